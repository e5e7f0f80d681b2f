/*
 * Interface for making the device vibrate for a number of milliseconds.
 */
#pragma once

#include <chrono>

namespace wk {

class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
};

}  // namespace wk
