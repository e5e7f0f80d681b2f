#include "desktop/local/LocalHttps.h"

#include "desktop/local/CurlHttpsClient.h"
#include "desktop/local/EventLog.h"
#include "desktop/local/ServicesConfig.h"
#include "engine/core/RunState.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace wk {
namespace {

constexpr float kAnswerSeconds = 0.2f;

class LocalHttps final : public HttpsClient {
public:
    explicit LocalHttps(bool isOnline) : isOnline_(isOnline) {}

    void Get(const std::string& url, std::function<void(bool)> done) override {
        RunState<EventLog>().Record("https", "httpsGet", Json::Object({{"url", url}}));
        // The delay keeps the callback from running inside Get, as with a real request.
        Tweens::Delay(Scenes::Persistent(), kAnswerSeconds, std::bind_front(std::move(done), isOnline_),
                      TimeBase::Real);
    }

private:
    bool isOnline_;
};

}  // namespace

void ProvideHttps(const ServicesConfig& config) {
    if (config.network == ServicesConfig::Network::Real) {
        Provide<HttpsClient>(std::make_shared<CurlHttpsClient>(CurlHttpsClient::Options{}));
    } else {
        // Of the simulated networks, only Local answers with success.
        Provide<HttpsClient>(std::make_shared<LocalHttps>(config.network == ServicesConfig::Network::Local));
    }
}

}  // namespace wk
