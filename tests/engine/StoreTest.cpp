#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Base64.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/store/Preferences.h"
#include "support/TestApp.h"

namespace wk {
namespace {

struct PreferencesTest : testing::Test, TestApp {};

TEST_F(PreferencesTest, FocusLossSavesEveryKindOfValue) {
    Prefs().SetInt("int", -7);
    Prefs().SetFloat("whole", 2);
    Prefs().SetFloat("fraction", 0.1f);
    Prefs().SetString("text", "괴물 \"x\"");
    const Preferences::Values written = Prefs().All();
    app->SetFocus(false);
    Restart();
    EXPECT_EQ(Prefs().All(), written);
    EXPECT_EQ(Prefs().GetInt("text", 5), 5);
}

TEST_F(PreferencesTest, WritesSavedTogetherReachTheFileInOneSave) {
    const auto saved = [this] { return files.Read(Preferences::kFileName).value_or(""); };
    {
        const Preferences::SaveTogether outer(Prefs());
        Prefs().SetInt("mark", 1);
        Prefs().Save();
        {
            const Preferences::SaveTogether inner(Prefs());
            Prefs().SetInt("reward", 2);
            Prefs().Save();
        }
        EXPECT_EQ(saved(), "");
    }
    EXPECT_EQ(saved(), R"({"mark":1,"reward":2})");
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAside) {
    for (const std::string& damaged : {std::string(), std::string("{\"a\":1"), std::string("[1]"),
                                       std::string("{\"a\":1,\"b\":99999999999}"), std::string(100000, '[')}) {
        files.Write(Preferences::kFileName, damaged);
        Restart();
        EXPECT_TRUE(Prefs().All().empty());
        EXPECT_FALSE(files.Read(Preferences::kFileName));
    }
}

TEST(Base64, FollowsTheStandardAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe\xfd\xfc", "//79/A=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* broken : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(Base64::Decode(broken)) << broken;
}

TEST(Json, KeepsMemberOrderAndChecksWhatIsRead) {
    const std::string text = R"({"z":[true,null,-3],"a":{"x":0.1,"y":2.0}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json(json["a"].Vector()).Dump(), json["a"].Dump());
    EXPECT_EQ(json.Get("absent", 4), 4);
    EXPECT_THROW(json.Get("z", 4), JsonError);
    EXPECT_THROW(Json::Parse("1e300").Float(), JsonError);
}

TEST(Json, WritesAnyTextAsValidJson) {
    const std::pair<std::string, std::string> cases[] = {{"plain words/1", R"("plain words/1")"},
                                                         {"say \"hi\" \\o/", R"("say \"hi\" \\o/")"},
                                                         {"tab\tline\n\x01\x7f", "\"tab\\tline\\n\\u0001\x7f\""},
                                                         {"괴물 phụ", "\"괴물 phụ\""},
                                                         {"bad \xff", "\"bad \xEF\xBF\xBD\""}};
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json(text).Dump(), written);
        if (!text.ends_with('\xff')) {
            EXPECT_EQ(Json::Parse(written).String(), text);
        }
    }
    EXPECT_EQ(Json::Parse(R"({"a":[],"b":{},"a":[1,{}]})").Dump(), R"({"a":[1,{}],"b":{}})");
}

TEST(Json, ReadsNumbersAndRefusesWhatIsNotJson) {
    EXPECT_EQ(Json::Parse("-9223372036854775808").Int64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Json::Parse("9223372036854775807").Int64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(Json::Parse("18446744073709551615").IsInteger());
    EXPECT_EQ(Json::Parse("[0.5,-2e3]").Dump(), "[0.5,-2000.0]");
    constexpr std::size_t kDeepest = 65;
    EXPECT_NO_THROW(Json::Parse(std::string(kDeepest, '[') + std::string(kDeepest, ']')));
    for (const std::string& broken :
         {std::string(), std::string("1 2"), std::string("{\"a\"}"), std::string("[1,]"), std::string("\"\xff\""),
          std::string(kDeepest + 1, '[') + std::string(kDeepest + 1, ']')}) {
        EXPECT_THROW(Json::Parse(broken), JsonError) << broken;
    }
}

TEST(Strings, HandleAllThreeLanguagesAndOddInput) {
    EXPECT_EQ(ToUpper("phụ kiện đầu mắt ươm 몸"), "PHỤ KIỆN ĐẦU MẮT ƯƠM 몸");
    EXPECT_EQ(DecodeUtf8("a\xE1\x80z\x80"), U"a\uFFFDz\uFFFD");
    EXPECT_EQ(Format("{1} {0} {2} {", 7, "x"), "x 7 {2} {");
    EXPECT_EQ(WithThousands(-123456), "-123,456");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_FALSE(ParseInt("12x") || ParseInt("") || ParseInt("4294967296") || ParseFloat("nan"));
}

}  // namespace
}  // namespace wk
