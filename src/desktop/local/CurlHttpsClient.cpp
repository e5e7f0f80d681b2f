/*
 * Runs HTTPS GET requests without blocking, telling each caller only whether the request
 * succeeded. Get puts a transfer in a list, and a poll that books itself again each frame advances
 * them all while the list is not empty. Transfers that have ended leave the list before their
 * callbacks run.
 */
#include "desktop/local/CurlHttpsClient.h"

#include <curl/curl.h>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace wk {
namespace {

constexpr long kMostRedirects = 5;

// Claiming every byte as handled matters: libcurl takes a smaller count as a write error and fails
// the transfer.
std::size_t DropBody(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) { return size * count; }

}  // namespace

struct CurlHttpsClient::Transfer {
    Transfer(const std::string& url, const Options& options, std::function<void(bool)> whenDone)
        : done(std::move(whenDone)) {
        curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, kMostRedirects);
        // Makes a response status of 400 or above count as a failure; otherwise a 404 would end as
        // CURLE_OK.
        curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up would wait for a name look-up that hangs.
        curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
        curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, DropBody);
        if (!options.authorities.empty()) curl_easy_setopt(request.get(), CURLOPT_CAINFO, options.authorities.c_str());
        isStarted = curl_multi_add_handle(driver.get(), request.get()) == CURLM_OK;
    }
    // The request has to leave the multi handle before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(driver.get(), request.get()); }

    /// Whether it succeeded, once it has ended.
    std::optional<bool> Advance() const {
        int count = 0;
        // A transfer that could not be started ends as a failure on its first poll, so its caller
        // still gets an answer.
        if (!isStarted || curl_multi_perform(driver.get(), &count) != CURLM_OK) return false;
        const CURLMsg* message = curl_multi_info_read(driver.get(), &count);
        if (!message) return std::nullopt;
        return message->data.result == CURLE_OK;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
    std::function<void(bool)> done;
    bool isStarted = false;
};

CurlHttpsClient::CurlHttpsClient(Options options) : options_(std::move(options)) {}

CurlHttpsClient::~CurlHttpsClient() = default;

void CurlHttpsClient::Get(const std::string& url, std::function<void(bool)> done) {
    // A list with something in it already has a poll booked, so only the first transfer books one.
    if (transfers_.empty()) PollNextFrame();
    transfers_.emplace_back(url, options_, std::move(done));
}

void CurlHttpsClient::PollNextFrame() {
    const auto poll = [this] { Poll(); };
    Tweens::Delay(Scenes::Persistent(), 0, poll, TimeBase::Real);
}

void CurlHttpsClient::Poll() {
    std::vector<Callback> answers;
    transfers_.remove_if([&answers](const Transfer& transfer) {
        const std::optional<bool> isSuccess = transfer.Advance();
        if (isSuccess) answers.emplace_back(std::bind_front(transfer.done, *isSuccess));
        return isSuccess.has_value();
    });
    // Booked before the answers run, as an answer may call Get. If the list is empty by then, Get
    // books the poll itself; booking after the answers could leave two polls running side by side.
    if (!transfers_.empty()) PollNextFrame();
    for (const Callback& answer : answers) answer();
}

}  // namespace wk
