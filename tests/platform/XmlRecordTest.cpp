// Records as XML: the exact written form, round trips, older layouts, lists and arrays, and refusals.
#include "platform/serialization/XmlRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::SerializationError;
using Engine::XmlRecord;

enum class Mood { Calm, Angry };
// The unnamed parameter is never read; its type alone picks this overload for Mood. A value
// outside the two pairs has no name to be written under.
constexpr auto EnumNames(Mood) {
    return Engine::MakeEnumNames<Mood>("Mood", {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});
}

// The defaults differ from what zeroing would give, so a test can tell an element that was missing
// from one that was read: a Badge without a Level element must come back with 1.
struct Badge {
    int Level = 1;
    std::string Tag = "none";

    static constexpr auto Fields() {
        return Engine::FieldTable("Badge", Engine::Field("Level", &Badge::Level),
                                  Engine::Field("Tag", &Badge::Tag));
    }
};

// Holds one field for each kind of value the tests cover: numbers, flag, enum, text, optional,
// owned record, list of numbers and list of records. Several defaults are non-zero or non-empty so
// that a field left alone by the reader shows.
struct Sample {
    int Count = 7;
    long long Big = 0;
    float Ratio = 0.5f;
    double Precise = 0;
    bool Enabled = true;
    Mood State = Mood::Calm;
    std::string Name = "default";
    std::optional<int> Maybe;
    std::unique_ptr<Badge> Main;
    std::vector<float> Levels{1, 1, 1};
    std::vector<Badge> Badges;

    static constexpr auto Fields() {
        using Engine::Field;
        // The order of this table is the order of the written elements, so moving an entry changes
        // the text that the first test compares in full.
        return Engine::FieldTable("Sample", Field("Count", &Sample::Count), Field("Big", &Sample::Big),
                                  Field("Ratio", &Sample::Ratio), Field("Precise", &Sample::Precise),
                                  Field("Enabled", &Sample::Enabled), Field("State", &Sample::State),
                                  Field("Name", &Sample::Name), Field("Maybe", &Sample::Maybe),
                                  Field("Main", &Sample::Main), Field("Levels", &Sample::Levels),
                                  Field("Badges", &Sample::Badges));
    }
};

TEST(XmlRecordTest, WritesOneElementPerFieldInDeclarationOrderAndLeavesNullsOut) {
    // Maybe and Main stay unset here, which is why the expected text has no element for either of
    // them.
    Sample sample;
    sample.Count = -3;
    // This is 2^53 + 1, which a double cannot hold; a detour through double would write a last
    // digit of 2 instead of 3.
    sample.Big = 9007199254740993;
    // Must be written as 0.1. Widened to double and printed at full precision it would show the
    // float's rounding error.
    sample.Ratio = 0.1f;
    sample.Precise = 1e-7;
    sample.Enabled = false;
    sample.State = Mood::Angry;
    // Covers the three characters that are escaped in element text, while the double quotes are
    // expected to stay as they are.
    sample.Name = "<a & \"b\">";
    sample.Levels = {1.f, 2.5f};
    sample.Badges = {{2, "gold"}};

    EXPECT_EQ(XmlRecord::Write(sample),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Sample>\n"
              "  <Count>-3</Count>\n"
              "  <Big>9007199254740993</Big>\n"
              "  <Ratio>0.1</Ratio>\n"
              "  <Precise>1e-07</Precise>\n"
              "  <Enabled>false</Enabled>\n"
              "  <State>Angry</State>\n"
              "  <Name>&lt;a &amp; \"b\"&gt;</Name>\n"
              "  <Levels>\n"
              "    <float>1</float>\n"
              "    <float>2.5</float>\n"
              "  </Levels>\n"
              "  <Badges>\n"
              "    <Badge>\n"
              "      <Level>2</Level>\n"
              "      <Tag>gold</Tag>\n"
              "    </Badge>\n"
              "  </Badges>\n"
              "</Sample>\n");
}

TEST(XmlRecordTest, ReadsBackWhatItWrote) {
    Sample sample;
    // The magnitude of the smallest int does not fit in an int, so reading the digits first and
    // negating afterwards would overflow.
    sample.Count = std::numeric_limits<int>::min();
    // 2^24 + 1 has no float representation, so the literal is already rounded to 16777216 here;
    // the check below compares against that stored value.
    sample.Ratio = 16777217.f;
    // Needs 17 significant digits to come back as the same double; fewer would give 0.3.
    sample.Precise = 0.30000000000000004;
    // Outer spaces must survive, and so must the carriage return, which an XML parser turns into a
    // plain line feed if it stands unescaped in the text.
    sample.Name = "  spaced\r\n  テキスト ";
    // Zero is a value, not an absence: an optional holding 0 has to be written and come back
    // engaged.
    sample.Maybe = 0;
    sample.Main = std::make_unique<Badge>(Badge{5, ""});
    // Empty is not the default, which is three ones. The list therefore has to be written even
    // without items, or the reader would keep the default.
    sample.Levels = {};
    sample.Badges = {{1, "a"}, {2, "b"}};

    const Sample read = XmlRecord::Read<Sample>(XmlRecord::Write(sample));
    EXPECT_EQ(read.Count, sample.Count);
    EXPECT_EQ(read.Ratio, sample.Ratio);
    EXPECT_EQ(read.Precise, sample.Precise);
    EXPECT_EQ(read.Name, sample.Name);
    EXPECT_EQ(read.Maybe, 0);
    ASSERT_NE(read.Main, nullptr);
    EXPECT_EQ(read.Main->Level, 5);
    EXPECT_EQ(read.Main->Tag, "");
    EXPECT_TRUE(read.Levels.empty());
    ASSERT_EQ(read.Badges.size(), 2u);
    EXPECT_EQ(read.Badges[1].Tag, "b");
}

TEST(XmlRecordTest, NonFiniteFloatsRoundTrip) {
    Sample sample;
    sample.Levels = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::quiet_NaN()};
    const Sample read = XmlRecord::Read<Sample>(XmlRecord::Write(sample));
    ASSERT_EQ(read.Levels.size(), 3u);
    EXPECT_EQ(read.Levels[0], sample.Levels[0]);
    EXPECT_EQ(read.Levels[1], sample.Levels[1]);
    // NaN is unequal to itself, so EXPECT_EQ could not check this item.
    EXPECT_TRUE(std::isnan(read.Levels[2]));
}

TEST(XmlRecordTest, AnOlderLayoutIgnoresUnknownElementsAndKeepsDefaultsForMissingOnes) {
    // The elements also stand in a different order from the field table, there is no XML
    // declaration, and the number has blanks around it; none of this may stop the reading.
    const Sample read = XmlRecord::Read<Sample>(
        "<Sample><Retired>9</Retired><Name>kept</Name><Count> 12 </Count><Main><Tag>x</Tag></Main></Sample>");
    EXPECT_EQ(read.Count, 12);
    EXPECT_EQ(read.Name, "kept");
    ASSERT_NE(read.Main, nullptr);
    // Main was null in the default Sample, so the reader creates a Badge, and Level keeps the
    // default of that new object.
    EXPECT_EQ(read.Main->Level, 1);
    EXPECT_EQ(read.Main->Tag, "x");
    EXPECT_EQ(read.Ratio, 0.5f);
    EXPECT_TRUE(read.Enabled);
    EXPECT_EQ(read.Levels, (std::vector<float>{1, 1, 1}));
    EXPECT_FALSE(read.Maybe.has_value());
}

TEST(XmlRecordTest, RefusesTextThatIsNotARecordOfTheType) {
    // The first four fail as documents: empty, no markup, an unclosed root, a root of another
    // name. The others fail on one value: a fraction for an int, a number above the int limit of
    // 2147483647, a word that is not a boolean, an unknown enum name, and a bad item inside a
    // list.
    const char* unreadable[] = {
        "",
        "not xml at all",
        "<Sample><Count>1</Count>",
        "<Other><Count>1</Count></Other>",
        "<Sample><Count>1.5</Count></Sample>",
        "<Sample><Count>99999999999</Count></Sample>",
        "<Sample><Enabled>yes</Enabled></Sample>",
        "<Sample><State>Sleepy</State></Sample>",
        "<Sample><Levels><float>x</float></Levels></Sample>",
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        EXPECT_THROW(XmlRecord::Read<Sample>(text), SerializationError);
    }
}

TEST(XmlRecordTest, RefusesToWriteWhatXmlCannotCarry) {
    Sample unnamedEnum;
    // The cast is valid C++ because the enum is backed by int, but 7 has no entry in EnumNames and
    // so no text to write.
    unnamedEnum.State = static_cast<Mood>(7);
    EXPECT_THROW(XmlRecord::Write(unnamedEnum), SerializationError);
    Sample controlCharacter;
    // XML 1.0 does not allow U+0001 even as a character reference, so escaping cannot help and the
    // write has to fail.
    controlCharacter.Name = std::string("a\x01", 2);
    EXPECT_THROW(XmlRecord::Write(controlCharacter), SerializationError);
}

TEST(XmlRecordTest, ListsAreDocumentsOfItems) {
    const std::string text = XmlRecord::WriteList(std::vector<int>{3, -1});
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfInt>\n  <int>3</int>\n  "
              "<int>-1</int>\n</ArrayOfInt>\n");
    // The root name comes from the item type with its first letter raised: items called int sit in
    // ArrayOfInt.
    EXPECT_EQ(XmlRecord::ReadList<int>(text), (std::vector<int>{3, -1}));

    const std::vector<Badge> badges{{1, "a"}, {2, "b"}};
    const auto read = XmlRecord::ReadList<Badge>(XmlRecord::WriteList(badges));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].Level, 2);
    // The template argument is the item type, not the list. Items that are themselves lists of
    // strings are called ArrayOfString, and the outer list puts another ArrayOf in front.
    EXPECT_EQ(XmlRecord::ListName<std::vector<std::string>>(), "ArrayOfArrayOfString");
    // The root names another item type, so the document is refused before the question of whether
    // "a" is an int matters.
    EXPECT_THROW(XmlRecord::ReadList<int>("<ArrayOfString><string>a</string></ArrayOfString>"),
                 SerializationError);
}

TEST(XmlRecordTest, ANullArrayReadsBackAsNull) {
    // Three cases have to stay apart: no array, an array with items, and an array with none.
    EXPECT_EQ(XmlRecord::ReadArray<Mood>(XmlRecord::WriteArray<Mood>(std::nullopt)), std::nullopt);
    const std::optional<std::vector<Mood>> moods = std::vector{Mood::Angry};
    EXPECT_EQ(XmlRecord::ReadArray<Mood>(XmlRecord::WriteArray(moods)), moods);
    // An optional without a value never equals a vector, so this comparison fails if the empty
    // array comes back as null.
    EXPECT_EQ(XmlRecord::ReadArray<Mood>(
                  XmlRecord::WriteArray(std::optional<std::vector<Mood>>(std::vector<Mood>{}))),
              std::vector<Mood>{});
}

}  // namespace
