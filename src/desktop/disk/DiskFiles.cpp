/*
 * Stores named files in one folder that a lock reserves for a single running game. Write and
 * Append resolve the name at once and leave the disk work to `queue_`, while Read, WriteNow and
 * SetAside drain that queue first and so act after all earlier writes. Replace writes a whole file
 * through a temporary one and a rename. A damaged file that cannot be moved aside goes into
 * `kept_`, and Replace then refuses to overwrite it.
 */
#include "desktop/disk/DiskFiles.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <iostream>

namespace wk {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

void Report(std::string_view what, const fs::path& path, std::string_view why) {
    std::cerr << fmt::format("wobblekin: {} {}: {}\n", what, path.string(), why);
}

fs::path FreeNameBeside(const fs::path& path) {
    fs::path name = WithSuffix(path, ".damaged");
    // symlink_status looks at the link itself, so a link that leads nowhere also counts as a taken
    // name. With "a.damaged" there, the next try is "a.damaged-2".
    for (int number = 2; fs::exists(fs::symlink_status(name)); ++number) {
        name = WithSuffix(path, fmt::format(".damaged-{}", number));
    }
    return name;
}

}  // namespace

DiskFiles::DiskFiles(const fs::path& folder) : folder_(fs::absolute(folder)) {
    try {
        fs::create_directories(folder_);
        // The lock marks the folder as taken, not the presence of the file, so one left by a
        // killed game does no harm.
        if (lock_.emplace(folder_ / "lock", O_RDWR | O_CREAT).TryLock()) return;
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder_.string(), error.code().message()));
    }
    throw std::runtime_error(fmt::format("the data folder {} is in use by another running game", folder_.string()));
}

std::optional<std::string> DiskFiles::Read(std::string_view name) {
    Drain();
    try {
        return Descriptor(PathOf(name), O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        // A missing file is an ordinary answer and is not reported. One that exists but cannot be
        // read is moved away, so that a later write does not destroy it.
        if (error.code() != std::errc::no_such_file_or_directory) {
            Report("cannot read", PathOf(name), error.code().message());
            SetAside(name);
        }
        return std::nullopt;
    }
}

void DiskFiles::Write(std::string_view name, std::string bytes) {
    const fs::path path = PathOf(name);
    // A whole file written again while the last write of it still waits makes that one needless.
    queue_.Post([this, path, bytes = std::move(bytes)] { Replace(path, bytes); }, path.string());
}

bool DiskFiles::WriteNow(std::string_view name, std::string bytes) {
    // An older write of the same file still in the queue would otherwise land after this one and
    // undo it.
    Drain();
    return Replace(PathOf(name), bytes);
}

void DiskFiles::Append(std::string_view name, std::string bytes, std::size_t limit) {
    // Posted without the path as a key, unlike in Write: each append carries its own bytes, so a
    // later one does not replace it.
    queue_.Post([this, path = PathOf(name), bytes = std::move(bytes), limit] { AppendCapped(path, bytes, limit); });
}

void DiskFiles::SetAside(std::string_view name) {
    Drain();
    const fs::path path = PathOf(name);
    try {
        const fs::path aside = FreeNameBeside(path);
        fs::rename(path, aside);
        Report("set aside", path, "it is now " + aside.filename().string());
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return;
        Report("cannot set aside", path, error.code().message());
        kept_.insert(path);
    }
}

fs::path DiskFiles::PathOf(std::string_view name) const {
    // Normalizing first brings a way out to the front: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" becomes "b" and passes.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::invalid_argument(fmt::format("\"{}\" is no name inside the data folder", name));
    }
    return folder_ / relative;
}

bool DiskFiles::Replace(const fs::path& path, std::string_view bytes) const {
    if (kept_.contains(path)) {
        Failed("cannot write", path, "the damaged file of that name would be lost");
        return false;
    }
    // Lies beside the target, because a rename replaces a file in one step only within the same
    // file system.
    const fs::path temporary = WithSuffix(path, ".tmp");
    try {
        fs::create_directories(path.parent_path());
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // The bytes must be on disk before the rename, or a power cut could leave the final name
        // on an incomplete file.
        file.Sync();
        fs::rename(temporary, path);
        // The rename is a change to the folder, so the folder is synced too.
        Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
        Succeeded(path);
        return true;
    } catch (const std::system_error& error) {
        Failed("cannot write", path, error.code().message());
        // Removing the leftover may fail as well; with an error code it does not throw, and the
        // result is still false.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
}

void DiskFiles::AppendCapped(const fs::path& path, std::string_view bytes, std::size_t limit) const {
    try {
        // With a limit of 1000, a file of 950 bytes and 60 to add make 1010, so the file becomes
        // ".old", replacing an earlier one, and the 60 bytes start a new file.
        if (fs::exists(path) && fs::file_size(path) + bytes.size() > limit) fs::rename(path, WithSuffix(path, ".old"));
        Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
        Succeeded(path);
    } catch (const std::system_error& error) {
        Failed("cannot add to", path, error.code().message());
    }
}

void DiskFiles::Failed(std::string_view what, const fs::path& path, std::string_view why) const {
    // Replace runs both in queued work and directly from WriteNow, so the set needs a lock.
    const std::scoped_lock lock(failingMutex_);
    if (failing_.insert(path).second) Report(what, path, why);
}

void DiskFiles::Succeeded(const fs::path& path) const {
    const std::scoped_lock lock(failingMutex_);
    failing_.erase(path);
}

}  // namespace wk
