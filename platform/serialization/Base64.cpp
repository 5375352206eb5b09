// Base64 text of arbitrary bytes.
#include "platform/serialization/Base64.h"

#include <array>
#include <cstdint>

#include "platform/serialization/SerializationError.h"

namespace Engine {
namespace {

// Encode packs three bytes into a 24-bit group and writes it as four 6-bit symbols; Decode drops
// white space and reverses this group by group. Both rest on this one alphabet: encoding indexes
// it directly, decoding uses a table derived from it at compile time.
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NOT_IN_ALPHABET = -1;

constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    // Zero is the value of 'A', so unused entries need a mark of their own.
    table.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr std::array<std::int8_t, 256> DECODE = DecodeTable();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give 2 groups, 8 symbols.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The unsigned casts keep bytes from 0x80 up from spreading their sign over the
        // neighbours. "Man" is 0x4D616E, read as 19, 22, 5, 46: "TWFu".
        const std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16 |
                                    static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                    static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) text.push_back(ALPHABET[group >> shift & 0x3f]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) return text;
    // One or two bytes are left, and the missing ones count as zero bits: "M" becomes "TQ==".
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text.push_back(ALPHABET[group >> 18 & 0x3f]);
    text.push_back(ALPHABET[group >> 12 & 0x3f]);
    text.push_back(rest == 2 ? ALPHABET[group >> 6 & 0x3f] : '=');
    text.push_back('=');
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text) {
        if (!IsSpace(c)) symbols.push_back(c);
    }
    // Counted after white space is gone, so wrapped lines do not matter; empty text passes and
    // gives no bytes.
    if (symbols.size() % 4 != 0) throw SerializationError("Base64 text whose length is not a multiple of 4");

    std::string bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        const bool last = i + 4 == symbols.size();
        const int padding = (symbols[i + 3] == '=') + (symbols[i + 2] == '=');
        if (padding > 0 && !last) throw SerializationError("Base64 padding before the end of the text");
        // The loop below would refuse this '=' as well; testing here names the padding as the
        // cause.
        if (symbols[i + 2] == '=' && symbols[i + 3] != '=')
            throw SerializationError("malformed Base64 padding");
        std::uint32_t group = 0;
        // Padding is counted in the last two places only, so a '=' in the first two is looked up
        // and refused.
        for (int k = 0; k < 4 - padding; ++k) {
            const std::int8_t value = DECODE[static_cast<unsigned char>(symbols[i + k])];
            if (value == NOT_IN_ALPHABET) {
                throw SerializationError(std::string("character '") + symbols[i + k] + "' is not Base64");
            }
            group |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
        }
        bytes.push_back(static_cast<char>(group >> 16 & 0xff));
        // Two padding signs leave one byte in the group, one leaves two, none leaves three.
        if (padding < 2) bytes.push_back(static_cast<char>(group >> 8 & 0xff));
        if (padding < 1) bytes.push_back(static_cast<char>(group & 0xff));
    }
    return bytes;
}

}  // namespace Engine
