/*
 * Asks the player for consent and keeps the answer as a set of consent keys, in memory and in a
 * JSON file. `Update` and `LoadForm` only report success or an error. `ShowForm` gets the answer
 * from the form or from the services file, replaces the store, writes it and then tells the
 * caller. The getters read from the store in memory.
 */
#include "desktop/local/ServicesConfig.h"
#include "desktop/local/ads/AdView.h"
#include "desktop/local/ads/LocalAds.h"
#include "engine/core/RunState.h"
#include "platform/Files.h"
#include "platform/ads/ConsentKit.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

using namespace LocalAds;
using namespace ConsentKeys;
using Steering = ServicesConfig::Consent;

constexpr char kKit[] = "consent";
constexpr char kFileName[] = "consent.json";
constexpr std::size_t kPurposes = 10;

Json ReadStore() {
    Files& files = Service<Files>();
    try {
        // A missing file counts as an empty object, which means that nobody has answered yet.
        return Json::Object(Json::Parse(files.Read(kFileName).value_or("{}")).Members());
    } catch (const JsonError&) {
        // A file that can't be parsed is treated like no answer, so the start goes on and the
        // player can be asked again.
        files.SetAside(kFileName);
        return Json::Object();
    }
}

Json StoreOf(bool isAccepted) {
    const char mark = isAccepted ? '1' : '0';
    const std::string purposes(kPurposes, mark);
    // A vendor's mark stands at the position of its number, counted from 1, so the zeros before it
    // fill the places of the others. Vendor 3 would give "001" when accepted and "000" when
    // declined.
    const std::string vendors = std::string(kDisplayAdsVendor - 1, '0') + mark;
    return Json::Object({{kGdprApplies, 1},
                         {PURPOSE_CONSENT_KEY, purposes},
                         {PURPOSE_LI_KEY, purposes},
                         {VENDOR_CONSENT_KEY, vendors},
                         {VENDOR_LI_KEY, vendors},
                         {kAdditionalConsent, std::string("1~") + (isAccepted ? kMediationProvider : "")}});
}

void BuildForm(Node& view, const std::function<void(bool isAccepted)>& answer) {
    ui::Shade(view, "dim");
    Node& panel = ui::Panel(view, "panel", {.size = {920, 1120}})->node();
    ui::PopIn(panel);
    ui::Ribbon(panel, "ConsentTitle", {.at = {0, 550}, .size = {700, 140}});
    ui::Bob(ui::Image(panel, "figure", "loading/figure/mint", {.at = {-60, 320}, .size = {270, 270}}), 8, 1.4f);
    ui::Sway(ui::Image(panel, "lock", "ui/icon/lock", {.at = {130, 280}, .size = {160, 160}}));
    ui::Label(panel, "body", {.at = {0, 10}, .size = {780, 300}, .term = "ConsentBody", .fontSize = 46});
    ui::Label(panel, "question",
              {.at = {0, -225}, .size = {780, 110}, .term = "ConsentQuestion", .color = ui::kViolet.lip});
    Button* decline = ui::Button(panel, "declineButton",
                                 {.at = {-210, -410},
                                  .size = {380, 150},
                                  .paint = ui::kBlue,
                                  .icon = "ui/icon/close",
                                  .term = "ConsentDecline"});
    Button* accept =
        ui::Button(panel, "acceptButton",
                   {.at = {210, -410}, .size = {380, 150}, .icon = "ui/icon/tick", .term = "ConsentAccept"});
    // `bind_front` keeps a copy of `answer` in each button, which therefore works after this
    // function has returned and its reference is gone.
    decline->onClick.Add(decline, std::bind_front(answer, false));
    accept->onClick.Add(accept, std::bind_front(answer, true));
}

/// Keeps the answer in the data folder.
class LocalConsent final : public ConsentKit {
public:
    void Reset() override { store_ = Json::Object(); }

    void Update(bool, Done done) override {
        Record(kKit, "updateConsent");
        Answer(std::move(done), IsOnline(), "there is no network");
    }

    void LoadForm(Done done) override { Answer(std::move(done), Choice() != Steering::Failed, "there is no form"); }

    void ShowForm(Done dismissed) override {
        Record(kKit, "showConsentForm");
        // The order matters: the store is replaced and written before `dismissed` runs, so a
        // caller that checks `CanRequestAds` in there sees the new answer. A refusal is no error,
        // so `dismissed` gets none either way.
        const auto answer = [this, dismissed = std::move(dismissed)](bool isAccepted) {
            form_.Close();
            store_ = StoreOf(isAccepted);
            Service<Files>().Write(kFileName, store_.Dump());
            dismissed(std::nullopt);
        };
        // Without Ask no form opens. Accept answers true, and Decline and Failed both answer
        // false. `Later` keeps `dismissed` from running inside this call.
        if (Choice() != Steering::Ask) return Later(std::bind_front(answer, Choice() == Steering::Accept));
        BuildForm(form_.Open("ConsentForm", AdView::Depth::Form), answer);
    }

    // A refusal fills the store as well, so this tells whether there is an answer, not which one.
    bool CanRequestAds() const override { return !store_.Members().empty(); }
    int GetInt(std::string_view key, int defaultValue) const override { return Read(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override { return Read(key, defaultValue); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return Read(key, std::string(defaultValue));
    }

private:
    static Steering Choice() { return Service<ServicesConfig>().consent; }

    static void Answer(Done done, bool hasWorked, const char* error) {
        // An empty optional means success; otherwise it carries the error text.
        Later(std::bind_front(std::move(done), hasWorked ? std::nullopt : std::optional<std::string>(error)));
    }

    template <class T>
    T Read(std::string_view key, T fallback) const {
        try {
            return store_.Get(key, fallback);
        } catch (const JsonError&) {
            // A value that can't be read as `T` gives the fallback instead of an error in the
            // caller.
            return fallback;
        }
    }

    // Read when the kit is made, so `Files` must be provided before `ProvideConsent` is called.
    Json store_ = ReadStore();
    AdView form_;
};

}  // namespace

void LocalAds::ProvideConsent() { Provide<ConsentKit>(std::make_shared<LocalConsent>()); }

}  // namespace wk
