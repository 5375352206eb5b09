// Fuzzes Base64 decoding: it fails only with SerializationError, and what it decodes encodes and decodes
// back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/serialization/Base64.h"
#include "platform/serialization/SerializationError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    try {
        bytes = Engine::Base64::Decode(text);
    } catch (const Engine::SerializationError&) {
        return 0;
    }
    if (Engine::Base64::Decode(Engine::Base64::Encode(bytes)) != bytes) std::abort();
    // Every byte string has a text form that decodes back.
    if (Engine::Base64::Decode(Engine::Base64::Encode(text)) != text) std::abort();
    return 0;
}
