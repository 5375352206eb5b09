// Numbers as the screens print them.
#include "shell/screens/general/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace UITemplate::Scripts::General {

namespace {

int DecimalsOf(std::string_view format) {
    if (format.size() == 2 && (format[0] == 'F' || format[0] == 'f') && format[1] >= '0' &&
        format[1] <= '9') {
        return format[1] - '0';
    }
    throw std::invalid_argument("unsupported number format: " + std::string(format));
}

}  // namespace

std::string NumberFormat::Format(float value, std::string_view format) {
    if (format.empty()) return fmt::format("{}", value);
    const int decimals = DecimalsOf(format);
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // A float times a power of ten up to 10^9 is exact in a double, so the halves are the true ones.
    const double scaled = static_cast<double>(value) * std::pow(10.0, decimals);
    if (std::fabs(scaled) >= 9.0e18) return fmt::format("{:.{}f}", value, decimals);
    const std::int64_t units = std::llround(scaled);
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    if (decimals > 0) {
        const auto width = static_cast<std::size_t>(decimals);
        if (digits.size() <= width) digits = std::string(width + 1 - digits.size(), '0') + digits;
        const std::size_t point = digits.size() - width;
        digits = digits.substr(0, point) + "." + digits.substr(point);
    }
    return negative ? "-" + digits : digits;
}

}  // namespace UITemplate::Scripts::General
