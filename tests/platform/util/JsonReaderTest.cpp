// Reading authored JSON: typed fields, and errors that name the file, the field path and the expectation.
#include <gtest/gtest.h>

#include <functional>

#include "platform/util/DataError.h"
#include "platform/util/JsonReader.h"
#include "support/AssetRootScope.h"
#include "support/TempFolder.h"

using Engine::DataError;
using Engine::JsonReader;

namespace {

// Checks the JSON reader's typed access, its error texts, its file loading, its size and depth
// limits and its refusal of unknown keys. Most tests run a read through this helper, which turns a
// DataError into its message so that it can be compared as text. A read that succeeds gives a
// fixed marker that matches no expected message, and another exception type passes through and
// fails the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DataError& error) {
        return error.what();
    }
    return "(no error)";
}

}  // namespace

TEST(JsonReader, ReadsTypedFields) {
    const auto root = JsonReader::Parse(
        R"({"speed": 8, "ratio": 1.25, "on": true, "name": "Tower",
            "rows": [{"level": 1}, {"level": -2}], "pair": [10, 1]})",
        "test.json");
    // A whole number in the text is accepted where a float is asked for.
    EXPECT_FLOAT_EQ(root.Float("speed"), 8.f);
    EXPECT_FLOAT_EQ(root.Float("ratio"), 1.25f);
    EXPECT_TRUE(root.Bool("on"));
    EXPECT_EQ(root.String("name"), "Tower");
    const auto rows = root.Array("rows");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Int("level"), -2);
    // An element knows its place from the root, which is what lets later errors name it.
    EXPECT_EQ(rows[1].Path(), "rows[1]");
    EXPECT_EQ(root.Array("pair")[0].AsInt(), 10);
    EXPECT_TRUE(root.Has("speed"));
    // Keys are matched with their case.
    EXPECT_FALSE(root.Has("Speed"));
}

TEST(JsonReader, ErrorsNameFileFieldAndExpectation) {
    // One document holds the wrong value for each read below; the lambdas capture it by reference
    // and run later, in the loop.
    const auto doc = JsonReader::Parse(
        R"({"floorHeight": "high", "count": 2.5, "big": 3000000000, "flag": 1, "huge": 1e40,
            "tower": {"rows": [{"level": 1}, {"level": "two"}]}, "list": {}, "text": 5})",
        "assets/settings/TowerSettings.json");
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    // The limits differ by type: 3000000000 is whole but above the largest int, and 1e40 fits a
    // double but not a float, whose maximum is about 3.4e38. A flag of 1 is not taken as true.
    // Nested reads join their steps into one path, as in tower.rows[1].level.
    const Case cases[] = {
        {[&] { doc.Float("floorHeight"); },
         "assets/settings/TowerSettings.json: field 'floorHeight': expected a number, found a string"},
        {[&] { doc.Float("speed"); },
         "assets/settings/TowerSettings.json: field 'speed': missing, expected a number"},
        {[&] { doc.Int("count"); }, "field 'count': expected a whole number, found the number 2.5"},
        {[&] { doc.Int("big"); },
         "field 'big': expected a whole number from -2147483648 to 2147483647, found the number 3000000000"},
        {[&] { doc.Bool("flag"); }, "field 'flag': expected true or false, found the number 1"},
        {[&] { doc.Float("huge"); }, "field 'huge': expected a number in the range of a float"},
        {[&] { doc.Object("tower").Array("rows")[1].Int("level"); },
         "field 'tower.rows[1].level': expected a whole number, found a string"},
        {[&] { doc.Object("tower").Object("missing"); },
         "field 'tower.missing': missing, expected an object"},
        {[&] { doc.Array("list"); }, "field 'list': expected an array, found an object"},
        {[&] { doc.String("text"); }, "field 'text': expected a string, found the number 5"},
        {[&] { doc.Object("floorHeight"); }, "field 'floorHeight': expected an object, found a string"},
        {[&] { doc.Object("tower").Fail("expected at least one row"); },
         "assets/settings/TowerSettings.json: field 'tower': expected at least one row"},
    };
    // The message is searched for, not compared whole, so a case may leave out the file name in
    // front.
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.read).find(c.message), std::string::npos) << ErrorOf(c.read);

    const auto list = JsonReader::Parse("[1, 2]", "list.json");
    // The root has no path, so the message goes straight from the file name to the expectation.
    EXPECT_EQ(ErrorOf([&] { list.Int("a"); }), "list.json: expected an object, found an array");
}

TEST(JsonReader, MalformedTextNamesFileAndPlace) {
    const std::string message = ErrorOf([] { JsonReader::Parse("{\n  \"a\": 1,\n}", "broken.json"); });
    // rfind from position 0 finds the text only at the very start, which makes this a prefix test.
    EXPECT_EQ(message.rfind("broken.json: malformed JSON, parse error at line 3, column 1", 0), 0u)
        << message;
    EXPECT_NE(ErrorOf([] { JsonReader::Parse("", "empty.json"); }).find("empty.json: malformed JSON"),
              std::string::npos);
}

TEST(JsonReader, FilesAndAssets) {
    const TempFolder folder;
    const auto file = folder.Write("settings/Good.json", R"({"value": 3})");
    EXPECT_EQ(JsonReader::LoadFile(file.string()).Int("value"), 3);
    // The path is built in the platform's own form, so the expected message is built the same way.
    EXPECT_EQ(ErrorOf([&] { JsonReader::LoadFile((folder.Path() / "nothing.json").string()); }),
              (folder.Path() / "nothing.json").string() + ": cannot read the file");

    // Asset names are resolved against this root, and errors show the joined path. The scope is
    // declared after the folder and so ends before it.
    const AssetRootScope root(folder.Path());
    const auto asset = JsonReader::LoadAsset("settings/Good.json");
    EXPECT_EQ(asset.Int("value"), 3);
    EXPECT_EQ(ErrorOf([&] { asset.String("value"); }),
              (folder.Path() / "settings/Good.json").string() +
                  ": field 'value': expected a string, found the number 3");
    EXPECT_EQ(ErrorOf([] { JsonReader::LoadAsset("settings/Missing.json"); }),
              (folder.Path() / "settings/Missing.json").string() + ": no such file");
}

TEST(JsonReader, EveryFailureOfTheParserIsADataErrorNamingTheFile) {
    // Nesting this deep could exhaust the stack of a recursive parser that has no depth limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        std::string text;
        const char* message;
    };
    // 1e309 is beyond the largest double, about 1.8e308, so parsing itself fails, before a field
    // is read. The run of blanks is one byte over the size limit.
    const Case cases[] = {
        {R"({"radius": 1e309})", "big.json: malformed JSON, number overflow parsing '1e309'"},
        {R"({"radius": -1e309})", "big.json: malformed JSON, number overflow parsing '-1e309'"},
        {deep, "big.json: malformed JSON, nested deeper than 64 levels"},
        {std::string(JsonReader::MAX_TEXT_BYTES + 1, ' '), "bytes is more than the 4194304 bytes"},
    };
    for (const Case& c : cases) {
        const std::string message = ErrorOf([&] { JsonReader::Parse(c.text, "big.json"); });
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    const std::string nested =
        std::string(JsonReader::MAX_DEPTH, '[') + std::string(JsonReader::MAX_DEPTH, ']');
    // Exactly the maximum depth is still accepted; the limit itself is inside the range.
    EXPECT_NO_THROW(JsonReader::Parse(nested, "nested.json"));
}

TEST(JsonReader, RefusesTheFirstKeyNoReaderAskedFor) {
    const auto read = [](const JsonReader& json) {
        // A missing spread falls back to 3, so without the unknown-key check a misspelt one would
        // go unnoticed and give a wrong sum.
        float sum = json.Has("spread") ? json.Float("spread") : 3.f;
        for (const JsonReader& row : json.Array("rows")) sum += row.Float("level");
        return sum;
    };
    // The reader's own result comes back through ReadText: spread 2 plus level 1.
    EXPECT_FLOAT_EQ(JsonReader::ReadText(R"({"rows": [{"level": 1}], "spread": 2})", "s.json", read), 3.f);
    struct Case {
        const char* text;
        const char* message;
    };
    // Unknown keys are found inside array elements too. An unknown object is reported by its own
    // key, not by the keys within it.
    const Case cases[] = {
        {R"({"rows": [{"level": 1}], "spred": 2})", "s.json: field 'spred': unknown key"},
        {R"({"rows": [{"level": 1}, {"level": 2, "towr": 1}]})", "s.json: field 'rows[1].towr': unknown key"},
        {R"({"rows": [{"level": 1, "ofset": {"x": 1}}]})", "s.json: field 'rows[0].ofset': unknown key"},
    };
    // The whole message is compared here, so the path and wording must match exactly.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { JsonReader::ReadText(c.text, "s.json", read); }), c.message);
}
