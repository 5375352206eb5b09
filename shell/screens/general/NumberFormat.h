// Numbers as the screens print them: the fixed-point formats "F0".."F9" and the general form.
#pragma once

#include <string>
#include <string_view>

namespace UITemplate::Scripts::General {

class NumberFormat {
  public:
    // "Fn" gives n decimals, halves rounded away from zero; an empty format gives the shortest text that
    // reads back as the same float. Any other format is a programming error.
    static std::string Format(float value, std::string_view format);
};

}  // namespace UITemplate::Scripts::General
