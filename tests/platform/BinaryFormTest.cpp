// The binary form: dictionaries of scalars and records round-trip; damaged bytes are refused.
#include "platform/serialization/BinaryForm.h"

#include <gtest/gtest.h>

namespace {

using Engine::BinaryForm;

struct Entry {
    int Count = 0;
    std::string Label;
    std::optional<double> Weight;
    std::vector<bool> Flags;

    // The table ties each member to its name for the serializer, so a new member needs an entry
    // here as well as its declaration.
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::FieldTable("Entry", Field("Count", &Entry::Count), Field("Label", &Entry::Label),
                                  Field("Weight", &Entry::Weight), Field("Flags", &Entry::Flags));
    }
    // The comparison takes in all members, so a round trip that loses a value other than the
    // default is noticed.
    bool operator==(const Entry&) const = default;
};

TEST(BinaryFormTest, DictionariesRoundTrip) {
    using Entries = std::map<std::string, Entry>;
    // The second entry is the empty side of each kind: an empty key, an empty label, no weight and
    // no flags.
    const Entries entries{{"a", {-1, "x", 0.25, {true, false}}}, {"", {7, "", std::nullopt, {}}}};
    EXPECT_EQ(BinaryForm::Decode<Entries>(BinaryForm::Encode(entries)), entries);

    // The first key does not fit in 32 bits, so a narrowed key would come back changed.
    const std::map<long long, float> numbers{{-9000000000, -0.f}, {3, 1e30f}};
    EXPECT_EQ((BinaryForm::Decode<std::map<long long, float>>(BinaryForm::Encode(numbers))), numbers);
}

TEST(BinaryFormTest, RefusesDamagedBytes) {
    using Dictionary = std::map<int, std::string>;
    const std::string good = BinaryForm::Encode(Dictionary{{1, "one"}});
    // The length of 20 below is 4 bytes of count and two entries of 8, each a 4-byte key and a
    // 4-byte string length. It must be given because the literal is full of zero bytes.
    const std::string tag(BinaryForm::MAGIC);
    // Two entries under key 1: count, then key and an empty string, twice.
    const std::string repeatedKey = tag + std::string(
                                              "\2\0\0\0"
                                              "\1\0\0\0\0\0\0\0"
                                              "\1\0\0\0\0\0\0\0",
                                              20);
    // Apart from the empty text and the repeated key, each case is the good bytes with one change.
    // Cutting the last byte leaves two of the three letters that the string's length promises.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"wrong tag", "TRB0" + good.substr(tag.size())},
        {"truncated", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "x"},
        {"repeated key", repeatedKey},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        EXPECT_THROW(BinaryForm::Decode<Dictionary>(bytes), Engine::SerializationError);
    }
    // A bool is one byte holding 0 or 1; a 2 must be refused, not read as true.
    EXPECT_THROW(BinaryForm::Decode<bool>(tag + "\2"), Engine::SerializationError);
}

}  // namespace
