// Reads a number of the command line strictly: the whole word, finite, within the flag's range.
#pragma once

#include <string>
#include <string_view>

namespace App {

class ArgumentNumber {
  public:
    enum class Kind { Real, Whole };

    ArgumentNumber(Kind kind, double low, double high) : _kind(kind), _low(low), _high(high) {}

    // Why text is not such a number, in a few words that quote it short; empty when it is one.
    std::string Problem(std::string_view text) const;
    // The value of text, which Problem found sound.
    static double Read(std::string_view text);
    // A word as messages show it: long ones are cut, so that a message stays one short line.
    static std::string Quote(std::string_view word);

  private:
    Kind _kind;
    double _low;
    double _high;
};

}  // namespace App
