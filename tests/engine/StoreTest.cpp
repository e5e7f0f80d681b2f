/*
 * Checks the preference store and the text tools around it: Base64, JSON and string helpers. The
 * store tests set values through Prefs(), make the app save, and then compare the file's text or
 * restart the app to see what is read back. The JSON tests pin down what the store's file relies
 * on, such as exact number forms, escaping, member order and the refusal of unsound text. The
 * fixture's file storage outlives Restart(), which is how one run hands its data to the next.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <ranges>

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
    // A copy, since Restart replaces the store. The comparison covers the kind as well as the
    // value, so the float 2 must not come back as an int.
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
        // Save was called twice and the inner scope has ended, yet nothing may be written while
        // the outer scope is open.
        EXPECT_EQ(saved(), "");
    }
    EXPECT_EQ(saved(), R"({"mark":1,"reward":2})");
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAside) {
    // No text, an object cut short, valid JSON that is no object, and nesting far beyond the 65
    // levels the parser accepts. Each time the store starts empty and the file is gone from its
    // place.
    for (const std::string& damaged :
         {std::string(), std::string("{\"a\":1"), std::string("[1]"), std::string(100000, '[')}) {
        files.Write(Preferences::kFileName, damaged);
        Restart();
        EXPECT_TRUE(Prefs().All().empty());
        EXPECT_FALSE(files.Read(Preferences::kFileName));
    }
}

TEST_F(PreferencesTest, AValueItsReaderCannotUseReadsAsThatReadersDefaultAndTheRestStays) {
    // 3000000000 exceeds an int and -1e300 a float; these two, the bool, the null and the list are
    // dropped on loading, and the other four stay.
    const std::string written = R"({"coinTotal":3000000000,"turn":4,"whole":321.0,"half":0.5,"low":-1e300,)"
                                R"("flag":true,"none":null,"list":[1],"text":"x"})";
    files.Write(Preferences::kFileName, written);
    // Capturing starts before Restart because loading already reports the values it drops.
    testing::internal::CaptureStderr();
    Restart();
    // The hand-edited file stays beside the store, which is written again without what it cannot keep.
    EXPECT_EQ(files.Read(fmt::format("{}.damaged", Preferences::kFileName)), written);
    EXPECT_EQ(files.Read(Preferences::kFileName), R"({"half":0.5,"text":"x","turn":4,"whole":321.0})");

    enum class Read { Int, Float, Text };
    struct Case {
        const char* key;
        Read read;
        Preferences::Value fallback;
        Preferences::Value expected;
    };
    // The fallback must hold the kind that Read names, or std::get throws. 321.0 is whole and
    // serves as int 321, while 0.5 does not and yields the fallback 7. Two rows appear twice so
    // that a repeated complaint would show.
    const Case cases[] = {
        {"coinTotal", Read::Int, 50, 50}, {"coinTotal", Read::Int, 50, 50},   {"turn", Read::Int, 0, 4},
        {"whole", Read::Int, 0, 321},     {"whole", Read::Float, 0.f, 321.f}, {"half", Read::Float, 0.f, 0.5f},
        {"half", Read::Int, 7, 7},        {"half", Read::Int, 7, 7},          {"turn", Read::Float, 0.f, 4.f},
        {"low", Read::Float, 1.f, 1.f},   {"flag", Read::Int, 1, 1},          {"none", Read::Text, "d", "d"},
        {"list", Read::Int, 3, 3},        {"text", Read::Int, 5, 5},          {"text", Read::Text, "", "x"},
        {"turn", Read::Text, "t", "t"},   {"absent", Read::Int, 9, 9},
    };
    for (const Case& c : cases) {
        Preferences::Value read;
        switch (c.read) {
            case Read::Int: read = Prefs().GetInt(c.key, std::get<int>(c.fallback)); break;
            case Read::Float: read = Prefs().GetFloat(c.key, std::get<float>(c.fallback)); break;
            case Read::Text: read = Prefs().GetString(c.key, std::get<std::string>(c.fallback)); break;
        }
        EXPECT_EQ(read, c.expected) << c.key;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* key : {"coinTotal", "half", "low", "flag", "none", "list", "text", "turn"}) {
        const std::string named = fmt::format("\"{}\"", key);
        const std::size_t first = said.find(named);
        EXPECT_NE(first, std::string::npos) << key;
        EXPECT_EQ(said.find(named, first + 1), std::string::npos) << key << " is named more than once";
    }
    EXPECT_EQ(said.find("\"whole\""), std::string::npos);

    // A second run finds nothing more to set aside.
    Restart();
    EXPECT_EQ(files.Read(fmt::format("{}.damaged", Preferences::kFileName)), written);
    EXPECT_EQ(Prefs().GetInt("turn", 0), 4);
}

TEST_F(PreferencesTest, EverySaveWritesTheWholeStoreInKeyOrder) {
    // Builds the whole text afresh from All(), as the measure for what Save has written.
    const auto expected = [] {
        std::vector<Json::Member> members;
        for (const auto& [key, value] : Prefs().All()) members.push_back({key, Preferences::ToJson(value)});
        return Json::Object(std::move(members)).Dump();
    };
    const auto saved = [this] {
        Prefs().Save();
        return *files.Read(Preferences::kFileName);
    };
    // Storing even numbers alone lets the random keys below hit existing keys as well as the gaps
    // between them.
    for (int number = 0; number < 3000; number += 2) Prefs().SetInt(fmt::format("k{:05}", number), number);
    EXPECT_EQ(saved(), expected());

    std::mt19937 dice(7);
    // The range reaches past both ends: -5 gives k-0005, which sorts before k00000, and 3005 sorts
    // after k02998. The fixed seed lets a failing round be repeated.
    const auto anyKey = [&dice] { return fmt::format("k{:05}", std::uniform_int_distribution(-5, 3005)(dice)); };
    for (int round = 0; round < 200; ++round) {
        switch (round % 4) {
            case 0: Prefs().SetInt(anyKey(), round); break;
            case 1: Prefs().SetString(anyKey() + "x", "é\"" + std::to_string(round)); break;
            case 2: Prefs().DeleteKey(anyKey()); break;
            case 3: Prefs().SetFloat(anyKey(), 0.25f * static_cast<float>(round)); break;
        }
        ASSERT_EQ(saved(), expected()) << round;
    }
    // Many new keys in one place, and a store emptied.
    for (int number = 0; number < 5000; ++number) Prefs().SetInt(fmt::format("k01000-{}", number), number);
    EXPECT_EQ(saved(), expected());
    // Walks a copy of the values, since DeleteKey changes the store's own during the loop.
    for (const std::string& key : std::views::keys(Preferences::Values(Prefs().All()))) Prefs().DeleteKey(key);
    EXPECT_EQ(saved(), "{}");
    Prefs().SetInt("a", 1);
    EXPECT_EQ(saved(), R"({"a":1})");
}

TEST(Base64, FollowsTheStandardAndRefusesOtherText) {
    // The lengths cover each amount of padding. The one byte f is 0x66, bits 011001 10, which
    // gives Z (25), then g (32) and two padding signs.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe\xfd\xfc", "//79/A=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Padding missing or short, a lone letter, text after the padding, and a character outside the
    // alphabet.
    for (const char* broken : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(Base64::Decode(broken)) << broken;
}

TEST(Json, KeepsMemberOrderAndChecksWhatIsRead) {
    const std::string text = R"({"z":[true,null,-3],"a":{"x":0.1,"y":2.0}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json(json["a"].Vector()).Dump(), json["a"].Dump());
    // A missing member gives the default, but a present one of the wrong kind throws. 1e300 parses
    // as a number and is refused only when asked for as a float.
    EXPECT_EQ(json.Get("absent", 4), 4);
    EXPECT_THROW(json.Get("z", 4), JsonError);
    EXPECT_THROW(Json::Parse("1e300").Float(), JsonError);
}

TEST(Json, WritesAnyTextAsValidJson) {
    // Quotes, backslashes and control characters are escaped, while / and 0x7f pass unchanged. The
    // stray byte 0xff becomes U+FFFD, so that case cannot be read back to its source.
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

TEST(Json, ALargeObjectKeepsItsOrderAndARepeatedNameKeepsItsFirstPlace) {
    constexpr int kMembers = 100'000;
    const auto name = [](int number) { return fmt::format("k{:06}", number); };
    for (const bool isAscending : {true, false}) {
        std::vector<std::string> names;
        for (int number = 0; number < kMembers; ++number)
            names.push_back(name(isAscending ? number : kMembers - number));
        std::string text = "{";
        for (int place = 0; place < kMembers; ++place) text += fmt::format("\"{}\":{},", names[place], place);
        // Repeats two names at the end: the object must stay at 100,000 members, with the new
        // values at places 99,990 and 3.
        text += fmt::format(R"("{}":"last","{}":"again"}})", names[kMembers - 10], names[3]);
        const Json object = Json::Parse(text);
        const std::vector<Json::Member>& members = object.Members();
        ASSERT_EQ(members.size(), kMembers);
        for (int place = 0; place < kMembers; ++place) ASSERT_EQ(members[place].name, names[place]);
        EXPECT_EQ(members[kMembers - 10].value.String(), "last");
        EXPECT_EQ(members[3].value.String(), "again");
        EXPECT_EQ(members[4].value.Int(), 4);
    }
}

TEST(Json, ReadsNumbersAndRefusesWhatIsNotJson) {
    EXPECT_EQ(Json::Parse("-9223372036854775808").Int64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Json::Parse("9223372036854775807").Int64(), std::numeric_limits<std::int64_t>::max());
    // This is 2^64 - 1, too large for a signed 64-bit integer; it must not wrap to -1.
    EXPECT_FALSE(Json::Parse("18446744073709551615").IsInteger());
    EXPECT_EQ(Json::Parse("[0.5,-2e3]").Dump(), "[0.5,-2000.0]");
    constexpr std::size_t kDeepest = 65;
    EXPECT_NO_THROW(Json::Parse(std::string(kDeepest, '[') + std::string(kDeepest, ']')));
    // One level deeper than allowed throws. The byte 0xff, which writing replaces, is refused in
    // reading.
    for (const std::string& broken :
         {std::string(), std::string("1 2"), std::string("{\"a\"}"), std::string("[1,]"), std::string("\"\xff\""),
          std::string(kDeepest + 1, '[') + std::string(kDeepest + 1, ']')}) {
        EXPECT_THROW(Json::Parse(broken), JsonError) << broken;
    }
}

TEST(Strings, HandleAllThreeLanguagesAndOddInput) {
    EXPECT_EQ(ToUpper("phụ kiện đầu mắt ươm 몸"), "PHỤ KIỆN ĐẦU MẮT ƯƠM 몸");
    // The cut-off sequence E1 80 becomes one replacement character, as does the lone 80, and the z
    // between them survives.
    EXPECT_EQ(DecodeUtf8("a\xE1\x80z\x80"), U"a\uFFFDz\uFFFD");
    // There is no argument 2, so {2} stays as written, like the unclosed brace.
    EXPECT_EQ(Format("{1} {0} {2} {", 7, "x"), "x 7 {2} {");
    EXPECT_EQ(WithThousands(-123456), "-123,456");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits.
    EXPECT_FALSE(ParseInt("12x") || ParseInt("") || ParseInt("4294967296") || ParseFloat("nan"));
}

}  // namespace
}  // namespace wk
