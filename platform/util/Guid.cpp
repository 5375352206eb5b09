// Random identifiers (version 4) in the standard 36-character text form.
#include "platform/util/Guid.h"

#include <random>

namespace Engine {

Guid Guid::NewGuid() {
    thread_local std::random_device device;
    Guid guid;
    for (std::size_t i = 0; i < guid._bytes.size(); i += 4) {
        const std::uint32_t word = device();
        for (std::size_t k = 0; k < 4; ++k) guid._bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0F) | 0x40);
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3F) | 0x80);
    return guid;
}

std::string Guid::ToString() const {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(DIGITS[_bytes[i] >> 4]);
        text.push_back(DIGITS[_bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace Engine
