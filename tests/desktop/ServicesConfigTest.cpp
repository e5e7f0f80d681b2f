/*
 * Checks how parsing JSON alters a ServicesConfig: a key found in the text overwrites its member,
 * the other members keep what they held, and a wrong key or value throws a JsonError that leads
 * with the path to it.
 */
#include "desktop/local/ServicesConfig.h"

#include <gtest/gtest.h>

namespace wk {
namespace {

TEST(ServicesConfig, ChangesOnlyWhatIsNamed) {
    ServicesConfig config;
    config.systemLanguage = "ko";
    config.Parse(Json::Parse(R"({"network": "offline", "remote": {"status": "pending", "values": {"A": 1}}})"));

    EXPECT_EQ(config.network, ServicesConfig::Network::Offline);
    EXPECT_EQ(config.remote.status, ServicesConfig::Remote::Status::Pending);
    EXPECT_EQ(config.remote.values["A"].Int(), 1);
    EXPECT_EQ(config.systemLanguage, "ko");
}

TEST(ServicesConfig, NamesTheKeyThatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"netwrok": "local"})", "unknown key \"netwrok\""},
        {R"({"ads": {"reward": "show"}})", "ads: unknown key \"reward\""},
        {R"({"consent": "maybe"})", "consent: \"maybe\" is none of ask, accept, decline"},
        {R"({"remote": {"delay": -1}})", "remote: delay: "},
        {R"({"project": 3})", "project: "},
    };
    for (const auto& [text, message] : cases) {
        try {
            ServicesConfig().Parse(Json::Parse(text));
            ADD_FAILURE() << text << " was accepted";
        } catch (const JsonError& error) {
            // Just the start is compared, so the cases that end in a colon and a space fix the
            // path to the wrong value and leave the wording of the reason open.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

}  // namespace
}  // namespace wk
