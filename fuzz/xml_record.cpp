// Fuzzes the object-record XML reader with a record of every field kind, and lists of ints and records:
// reading never fails other than with SerializationError, and what it read writes back stably.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/XmlRecord.h"

namespace {

// Runs the same bytes through three reader and writer pairs: a single record, a list of ints and
// an array of records. The two record types combine plain fields that have defaults with an enum,
// an optional, an owned record and lists. Each pair goes through read, write, read and write, and
// the run aborts if the two written texts differ.
enum class Mood { Calm, Angry };
// The argument is unnamed because only its type matters: it picks the overload for this enum.
constexpr auto EnumNames(Mood) {
    return Engine::MakeEnumNames<Mood>("Mood", {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});
}

struct Badge {
    int Level = 1;
    std::string Tag = "none";

    static constexpr auto Fields() {
        return Engine::FieldTable("Badge", Engine::Field("Level", &Badge::Level),
                                  Engine::Field("Tag", &Badge::Tag));
    }
};

struct Sample {
    int Count = 7;
    long long Big = 0;
    unsigned char Small = 0;
    float Ratio = 0.5f;
    double Precise = 0;
    bool Enabled = true;
    Mood State = Mood::Calm;
    std::string Name = "default";
    std::optional<int> Maybe;
    std::unique_ptr<Badge> Main;
    // Starts non-empty, so a reader that appended instead of replacing would add three more
    // entries on the second pass and fail the text comparison.
    std::vector<float> Levels{1, 1, 1};
    std::vector<Badge> Badges;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::FieldTable("Sample", Field("Count", &Sample::Count), Field("Big", &Sample::Big),
                                  Field("Small", &Sample::Small), Field("Ratio", &Sample::Ratio),
                                  Field("Precise", &Sample::Precise), Field("Enabled", &Sample::Enabled),
                                  Field("State", &Sample::State), Field("Name", &Sample::Name),
                                  Field("Maybe", &Sample::Maybe), Field("Main", &Sample::Main),
                                  Field("Levels", &Sample::Levels), Field("Badges", &Sample::Badges));
    }
};

// Writing what was read, reading that and writing again must give the same text.
template <class Read, class Write>
void CheckStable(std::string_view text, Read read, Write write) {
    std::string first;
    try {
        first = write(read(text));
    } catch (const Engine::SerializationError&) {
        // Refusal ends the check quietly, while any other exception escapes and fails the run.
        return;
    }
    // This read is outside the try block, so refusing text that the writer itself produced also
    // fails the run. Comparing text rather than values keeps a NaN field from counting as a
    // difference.
    if (write(read(first)) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Engine::XmlRecord;
    CheckStable(text, XmlRecord::Read<Sample>, [](const Sample& value) { return XmlRecord::Write(value); });
    CheckStable(text, XmlRecord::ReadList<int>,
                [](const std::vector<int>& value) { return XmlRecord::WriteList(value); });
    CheckStable(text, XmlRecord::ReadArray<Badge>,
                [](const std::optional<std::vector<Badge>>& value) { return XmlRecord::WriteArray(value); });
    return 0;
}
