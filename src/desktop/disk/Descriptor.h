#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wk {

/// An open file or folder. Whatever fails throws std::system_error.
class Descriptor {
public:
    /// `flags` are those of open(2).
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    std::string ReadAll() const;
    void WriteAll(std::string_view bytes) const;
    void Sync() const;
    /// False when someone else holds the lock. Ours ends with this object or with the process.
    bool TryLock() const;

private:
    int number_;
};

}  // namespace wk
