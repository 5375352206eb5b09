// Strict numbers of the command line.
#include "app/ArgumentNumber.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace App {

// Judges a word of the command line with std::from_chars and later converts it in a second pass.
// Problem does all the checking and builds its messages with Quote; Read checks nothing and gives
// 0 for text that does not start with a number.
std::string ArgumentNumber::Quote(std::string_view word) {
    constexpr std::size_t SHOWN = 24;
    if (word.size() <= SHOWN) return fmt::format("'{}'", word);
    return fmt::format("'{}...' ({} characters)", word.substr(0, SHOWN), word.size());
}

double ArgumentNumber::Read(std::string_view text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string ArgumentNumber::Problem(std::string_view text) const {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer catches trailing text: 12abc stops at the a. An overflow such as 1e999 still
    // consumes the whole word, so it passes here and gets its own message below.
    if (text.empty() || end != text.data() + text.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range)) {
        return Quote(text) + " is not a number";
    }
    if (error == std::errc::result_out_of_range) return Quote(text) + " is too large or too small";
    // from_chars accepts inf and nan, and nan would slip through both range comparisons.
    if (!std::isfinite(value)) return Quote(text) + " is not a finite number";
    if (_kind == Kind::Whole && value != std::floor(value)) return Quote(text) + " is not a whole number";
    if (value < _low || value > _high)
        return fmt::format("{} does not lie from {} to {}", Quote(text), _low, _high);
    return {};
}

}  // namespace App
