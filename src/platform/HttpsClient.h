#pragma once

#include <functional>
#include <string>

namespace wk {

class HttpsClient {
public:
    virtual ~HttpsClient() = default;

    /// Fetches a page and drops it. `done` runs in a later frame, with whether that went without an error.
    virtual void Get(const std::string& url, std::function<void(bool isSuccess)> done) = 0;
};

}  // namespace wk
