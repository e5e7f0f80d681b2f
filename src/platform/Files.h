#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wk {

/// The files of the data folder, by names relative to it. Changes take effect in the order they were asked for.
class Files {
public:
    virtual ~Files() = default;

    /// What was last written, queued writes included. Nothing when the file is absent, or was set aside because it
    /// could not be read.
    virtual std::optional<std::string> Read(std::string_view name) = 0;
    /// Queues the write. The file is replaced whole or not at all; a failure is reported on standard error.
    virtual void Write(std::string_view name, std::string bytes) = 0;
    /// As `Write`, but waits and tells whether it worked.
    [[nodiscard]] virtual bool WriteNow(std::string_view name, std::string bytes) = 0;
    /// Queues an addition to a log. One that would outgrow `limit` first becomes "<name>.old".
    virtual void Append(std::string_view name, std::string bytes, std::size_t limit) = 0;
    /// Keeps a damaged file under a name that nothing else has, so that the next write does not destroy it.
    virtual void SetAside(std::string_view name) = 0;
    /// Waits until all that was queued is done.
    virtual void Drain() = 0;
    virtual std::filesystem::path PathOf(std::string_view name) const = 0;
};

}  // namespace wk
