/*
 * Pins down the JSON text that saves are made of: how numbers, strings, enums, containers and
 * records are written, and what reading does with text that doesn't fit. Most cases go both ways
 * through ExpectRoundTrip. The rest cover one direction, such as damaged input, which must be
 * logged once and give nothing, or single members that fall back to their defaults. The last tests
 * choose the type at run time and write dump files.
 */
#include <limits>
#include <set>
#include <sstream>

#include "engine/platform/Files.h"
#include "save/json/EasyDeserializer.h"
#include "save/json/EasySerializer.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using namespace std::string_literals;
using JsonTest = GameTest;
using Floats = std::numeric_limits<float>;
using Doubles = std::numeric_limits<double>;

enum class Suit { Hearts, Spades };
ENGINE_ENUM(Suit, Hearts, Spades)

struct Hand {
    // The defaults differ from zero and empty in most fields, so a field that kept its default can
    // be told from one that was reset.
    int count = 7;
    float weight = 0.5f;
    Suit suit = Suit::Spades;
    std::string name = "none";
    std::vector<int> cards{1};
    OrderedMap<int, int> byId{{3, 4}};
    OrderedMap<Suit, bool> bySuit;
    std::optional<std::set<std::string>> tags;

    bool operator==(const Hand&) const = default;
    ENGINE_RECORD(Hand, (count, weight, suit, name, cards, byId, bySuit, tags))
};

template <class T>
void ExpectRoundTrip(const T& value, const std::string& text) {
    EXPECT_EQ(EasySerializer::Serialize(value), text);
    // Reading into an optional keeps a failed read, which gives nullopt, apart from a value that
    // happens to equal the default.
    EXPECT_EQ(EasyDeserializer::Deserialize<std::optional<T>>(text), value) << text;
}

// Whole floats keep a ".0" so that they differ from integers, and very large or small ones switch
// to an exponent. The text for the largest float is rounded up slightly and must still read back
// as that float.
TEST_F(JsonTest, NumbersHaveTheirSavedForm) {
    const std::pair<float, const char*> floats[] = {{1, "1.0"},
                                                    {0.1f, "0.1"},
                                                    {-0.75f, "-0.75"},
                                                    {1e-5f, "1E-05"},
                                                    {1e15f, "1E+15"},
                                                    {1e10f, "10000000000.0"},
                                                    {Floats::max(), "3.40282346638529E+38"},
                                                    {Floats::lowest(), "-3.40282346638529E+38"},
                                                    {-Floats::infinity(), "-Infinity"}};
    for (const auto& [value, text] : floats) ExpectRoundTrip(value, text);
    ExpectRoundTrip(1749988800.12345, "1749988800.12345");
    // Fifteen digits round the largest double upwards, past what a double can hold, yet the text
    // has to read back as that same double.
    ExpectRoundTrip(Doubles::max(), "1.79769313486232E+308");
    ExpectRoundTrip(-2, "-2");

    EXPECT_EQ(EasySerializer::Serialize(1 / 3.0f), "0.3333333");
    EXPECT_EQ(EasySerializer::Serialize(Floats::quiet_NaN()), "NaN");
    // NaN is unequal to itself, so ExpectRoundTrip can't check it.
    EXPECT_TRUE(std::isnan(EasyDeserializer::Deserialize<float>("NaN")));
}

TEST_F(JsonTest, TextsAreWrittenAsAscii) {
    // The s suffix keeps the zero byte inside the string. Control characters with a short escape
    // use it, while the character 1 is written as it is.
    ExpectRoundTrip("\"\\/ \0\a\b\t\n\f\r\x01"s, R"("\"\\/ \0\a\b\t\n\f\r)"
                                                 "\x01\"");
    // A character beyond 16 bits becomes two escapes, a surrogate pair.
    ExpectRoundTrip("в🎲"s, R"("\u0432\ud83c\udfb2")");
    // The backslash is doubled, so reading gives back a backslash and a 0, not a zero byte.
    ExpectRoundTrip("\\0 NaN ["s, R"("\\0 NaN [")");
    // Each byte that isn't valid UTF-8 becomes U+FFFD. The literal is split because the b would
    // otherwise be read as part of the hex escape.
    EXPECT_EQ(EasySerializer::Serialize("a\xff"
                                        "b\xe2"s),
              R"("a\ufffdb\ufffd")");
    EXPECT_EQ(EasyDeserializer::Deserialize<std::string>(R"( "\/\u043A" )"), "/к");
}

TEST_F(JsonTest, ARecordIsAnObjectOfItsFields) {
    // A map with integer keys is written as a list of Key and Value pairs in insertion order, so
    // 1044 stays before 1042. A map with enum keys becomes an object.
    ExpectRoundTrip(
        Hand{.cards = {}, .byId = {{1044, 1}, {1042, 2}}, .bySuit = {{Suit::Spades, true}}, .tags = {{"x"}}},
        R"({"count":7,"weight":0.5,"suit":"Spades","name":"none","cards":[],)"
        R"("byId":[{"Key":1044,"Value":1},{"Key":1042,"Value":2}],"bySuit":{"Spades":true},"tags":["x"]})");
    EXPECT_EQ(EasySerializer::Serialize(std::optional<Hand>()), "null");
    // An empty map can be read from either form.
    for (const char* empty : {R"({"byId":{}})", R"({"byId":[]})"}) {
        EXPECT_EQ(EasyDeserializer::Deserialize<Hand>(empty), Hand{.byId = {}});
    }
}

// A misfit costs just its own member: the name after it is still read. 2147483648 is one more than
// an int holds, and 18446744073709551615 would become -1 if it were simply cut down to 32 bits.
TEST_F(JsonTest, AMemberThatDoesNotFitKeepsItsDefault) {
    for (const char* member :
         {R"("count":"9")", R"("count":1.5)", R"("count":2147483648)", R"("count":1e999)",
          R"("count":18446744073709551615)", R"("Count":9)", R"("weight":1e39)", R"("weight":-1e999)",
          R"("suit":"Clubs")", R"("cards":null)", R"("byId":{"a":1})", R"("tags":5)"}) {
        const std::string text = fmt::format(R"({{{},"name":"read"}})", member);
        EXPECT_EQ(EasyDeserializer::Deserialize<Hand>(text), Hand{.name = "read"}) << text;
    }
    const Hand hand =
        EasyDeserializer::Deserialize<Hand>(R"({"cards":[5,"x",6],"byId":[7,{"Key":1},{"Key":2,"Value":3}]})");
    // A bad list element becomes 0 and keeps its place, whereas a map entry without both parts is
    // dropped.
    EXPECT_EQ(hand, (Hand{.cards = {5, 0, 6}, .byId = {{2, 3}}}));
}

TEST_F(JsonTest, MalformedTextIsLoggedAndGivesNothing) {
    // Nesting this deep must be refused with an error, not followed until the stack runs out.
    const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {""s, "{"s, R"({"count":1,})"s, R"({"name":"\)"s, "{} {}"s, "{}\0x"s, bottomless}) {
        errors.clear();
        EXPECT_EQ(EasyDeserializer::Deserialize<std::optional<Hand>>(text), std::nullopt);
        EXPECT_EQ(errors.size(), 1u) << text.substr(0, 20);
    }
}

TEST_F(JsonTest, ATypeCanBeChosenAtRunTime) {
    const JsonType type = JsonType::Of<Hand>();
    const std::string text = EasySerializer::SerializeObj(type, Hand{.count = 1});
    EXPECT_EQ(std::any_cast<Hand>(EasyDeserializer::Deserialize(type, text)).count, 1);
    // A text or a value that doesn't match the chosen type gives an empty result.
    EXPECT_FALSE(EasyDeserializer::Deserialize(type, "5").has_value());
    EXPECT_EQ(EasySerializer::SerializeObj(type, 5), "");
}

TEST_F(JsonTest, ADumpStaysInTheWorkingFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    // Dumps go to the current folder under a name made from the value, so the test moves there for
    // a moment. The second value would climb out of the folder if it were used as a path.
    std::filesystem::current_path(DataFolder::Path());
    EasySerializer::SerializeBinary(42);
    EasySerializer::SerializeBinary("../escaped"s);
    std::filesystem::current_path(before);

    std::istringstream dump(Files::Read(DataFolder::Path() / "42BINARYStream.txt").value_or(""));
    EXPECT_EQ(EasyDeserializer::DeserializeBinary<int>(dump), 42);
    EXPECT_FALSE(Files::Exists(DataFolder::Path() / "../escapedBINARYStream.txt"));
}

}  // namespace
}  // namespace brimhold
