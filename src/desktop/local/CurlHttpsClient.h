#pragma once

#include <chrono>
#include <filesystem>
#include <list>
#include <memory>

#include "platform/HttpsClient.h"

namespace wk {

/// Real requests through libcurl, advanced once a frame so that none holds the game up.
class CurlHttpsClient final : public HttpsClient {
public:
    struct Options {
        std::chrono::milliseconds timeout = std::chrono::seconds(8);
        /// The certificates to trust instead of the system's.
        std::filesystem::path authorities;
    };

    explicit CurlHttpsClient(Options options);
    ~CurlHttpsClient() override;

    void Get(const std::string& url, std::function<void(bool isSuccess)> done) override;

private:
    struct Transfer;

    void PollNextFrame();
    void Poll();

    Options options_;
    std::list<Transfer> transfers_;
};

}  // namespace wk
