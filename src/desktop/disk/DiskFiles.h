#pragma once

#include <mutex>
#include <optional>
#include <set>

#include "desktop/disk/Descriptor.h"
#include "desktop/disk/WorkQueue.h"
#include "platform/Files.h"

namespace wk {

/// The data folder on disk. A process killed at any moment leaves each file whole, old or new.
class DiskFiles final : public Files {
public:
    /// Makes the folder and locks it; throws when that cannot be done.
    explicit DiskFiles(const std::filesystem::path& folder);

    std::optional<std::string> Read(std::string_view name) override;
    void Write(std::string_view name, std::string bytes) override;
    bool WriteNow(std::string_view name, std::string bytes) override;
    void Append(std::string_view name, std::string bytes, std::size_t limit) override;
    void SetAside(std::string_view name) override;
    void Drain() override { queue_.Drain(); }
    /// Throws for a name that leads out of the folder.
    std::filesystem::path PathOf(std::string_view name) const override;

private:
    bool Replace(const std::filesystem::path& path, std::string_view bytes) const;
    void AppendCapped(const std::filesystem::path& path, std::string_view bytes, std::size_t limit) const;
    /// Says why a write failed, once for each file until a write to it succeeds again: a full disk fails them all.
    void Failed(std::string_view what, const std::filesystem::path& path, std::string_view why) const;
    void Succeeded(const std::filesystem::path& path) const;

    std::filesystem::path folder_;
    std::optional<Descriptor> lock_;
    /// Damaged files that could not be set aside, and so are never written. Changed only while the queue is idle.
    std::set<std::filesystem::path> kept_;
    mutable std::mutex failingMutex_;
    /// Files whose failed write has been reported.
    mutable std::set<std::filesystem::path> failing_;
    WorkQueue queue_;
};

}  // namespace wk
