/*
 * Owns a file descriptor from open to close; opening, reading, writing and syncing go through
 * Checked, which retries interrupted calls and throws on failure.
 */
#include "desktop/disk/Descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace wk {
namespace {

// Applies only when open creates the file, and the process's umask narrows it.
constexpr mode_t kFileMode = 0666;

/// Repeats a system call that a signal interrupted, and throws for one that failed.
template <class SystemCall>
auto Checked(SystemCall call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

}  // namespace

// O_CLOEXEC keeps the descriptor out of programs started from here, which could otherwise hold the
// lock on after the game ends.
Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number_(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, kFileMode); })) {}

Descriptor::~Descriptor() { close(number_); }

std::string Descriptor::ReadAll() const {
    std::string bytes;
    std::array<char, 16384> block{};
    // A count of 0 is the end of the file.
    while (const auto count = Checked([&] { return read(number_, block.data(), block.size()); })) {
        bytes.append(block.data(), count);
    }
    return bytes;
}

// One write may take only part: if 4 of 10 bytes go out, the next round sends the other 6.
void Descriptor::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked([&] { return write(number_, bytes.data(), bytes.size()); }));
}

void Descriptor::Sync() const {
    Checked([this] { return fsync(number_); });
}

bool Descriptor::TryLock() const {
    if (flock(number_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    throw std::system_error(errno, std::generic_category());
}

}  // namespace wk
