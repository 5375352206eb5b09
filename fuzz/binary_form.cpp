// Fuzzes the binary form with the dictionaries the preferences store and a record of every field kind:
// decoding fails only with SerializationError, and a decoded value encodes to the bytes it came from.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/BinaryForm.h"

namespace {

struct Entry {
    int Id = 0;
    float Weight = 0;
    double Total = 0;
    bool On = false;
    std::optional<std::string> Note;
    std::vector<std::uint16_t> Marks;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::FieldTable("Entry", Field("Id", &Entry::Id), Field("Weight", &Entry::Weight),
                                  Field("Total", &Entry::Total), Field("On", &Entry::On),
                                  Field("Note", &Entry::Note), Field("Marks", &Entry::Marks));
    }
};

template <class T>
void Check(std::string_view bytes) {
    T value;
    try {
        value = Engine::BinaryForm::Decode<T>(bytes);
    } catch (const Engine::SerializationError&) {
        return;
    }
    const std::string encoded = Engine::BinaryForm::Encode(value);
    // A map's entries may come in any order, but they encode in key order.
    if constexpr (requires { typename T::key_type; }) {
        if (Engine::BinaryForm::Encode(Engine::BinaryForm::Decode<T>(encoded)) != encoded) std::abort();
    } else {
        if (encoded != bytes) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check<std::map<std::string, int>>(bytes);
    Check<std::map<int, float>>(bytes);
    Check<std::map<std::string, std::vector<Entry>>>(bytes);
    Check<Entry>(bytes);
    return 0;
}
