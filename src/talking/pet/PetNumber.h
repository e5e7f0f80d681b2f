#pragma once

namespace wk {

/// One of the pet's stored numbers, from 0 to 100, which falls by one every `period` seconds.
class PetNumber {
public:
    static constexpr int kFull = 100;

    PetNumber(const char* key, int period, int fallback = 0) : key_(key), period_(period), fallback_(fallback) {}

    int Value() const { return value_; }
    bool IsFull() const { return value_ >= kFull; }
    float Period() const { return static_cast<float>(period_); }

    void Load();
    /// Clamps, stores and saves. True when this filled it.
    bool Set(int value);
    bool Add(int amount);
    /// Takes off what that much time costs; the caller saves the store.
    void Elapse(float seconds);

private:
    const char* key_;
    int period_;
    int fallback_;
    int value_ = 0;
};

}  // namespace wk
