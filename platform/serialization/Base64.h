// Base64 text (RFC 4648, standard alphabet, padded) of arbitrary bytes.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Base64 {
  public:
    static std::string Encode(std::string_view bytes);
    // White space is skipped; any other character outside the alphabet, or wrong padding, throws
    // SerializationError.
    static std::string Decode(std::string_view text);
};

}  // namespace Engine
