#pragma once

#include <functional>
#include <string_view>

namespace wk {

/// What analytics, remote configuration and crash reporting have in common.
class ServiceSuite {
public:
    enum class Status { Available, Unavailable };

    virtual ~ServiceSuite() = default;

    /// Answers in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(Status)> done) = 0;
    virtual void EnableCrashReporting() = 0;
    /// The host tells of an exception that nothing caught. It is reported only once reporting is on.
    virtual void ReportFatal(std::string_view reason) = 0;
};

}  // namespace wk
