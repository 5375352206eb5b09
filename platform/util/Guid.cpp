// Random identifiers (version 4) in the standard 36-character text form.
#include "platform/util/Guid.h"

#include <optional>
#include <random>

#include "platform/core/RuntimeState.h"

namespace Engine {
namespace {

// Unset: the device's entropy source.
struct IdentifierSequence {
    static constexpr bool FROM_LAUNCH = true;
    std::optional<std::uint64_t> state;
};

// splitmix64: every seed gives a full-period sequence of well-mixed words.
std::uint64_t NextWord(std::uint64_t& state) {
    // The state moves on by a fixed step through the reference; the mixing below works on a copy,
    // so it never feeds back into the sequence.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void Guid::SeedIdentifiers(std::uint32_t seed) {
    // Seeding again restarts the sequence, and with it the same ids.
    RuntimeState::Get<IdentifierSequence>().state = seed;
}

Guid Guid::NewGuid() {
    thread_local std::random_device device;
    // Held by reference so that each word drawn advances the stored state; a copy would repeat the
    // same id.
    std::optional<std::uint64_t>& seeded = RuntimeState::Get<IdentifierSequence>().state;
    Guid guid;
    for (std::size_t i = 0; i < guid._bytes.size(); i += 8) {
        const std::uint64_t word =
            seeded ? NextWord(*seeded) : (static_cast<std::uint64_t>(device()) << 32) | device();
        // Shifts take the lowest byte first whatever the machine's byte order, so a seed gives the
        // same ids everywhere.
        for (std::size_t k = 0; k < 8; ++k) guid._bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // The high half of byte 6 becomes the version, 4: 0xAB turns into 0x4B.
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0F) | 0x40);
    // The top two bits become the variant, 10: 0xFF turns into 0xBF, so this digit prints as 8, 9,
    // a or b.
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3F) | 0x80);
    return guid;
}

std::string Guid::ToString() const {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(DIGITS[_bytes[i] >> 4]);
        text.push_back(DIGITS[_bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace Engine
