#pragma once

#include <functional>

namespace wk {

/// What analytics, remote configuration and crash reporting have in common.
class ServiceSuite {
public:
    enum class Status { Available, Unavailable };

    virtual ~ServiceSuite() = default;

    /// Answers in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(Status)> done) = 0;
    /// From now on an uncaught exception is reported as fatal.
    virtual void EnableCrashReporting() = 0;
};

}  // namespace wk
