// A coin amount in short form on a label.
#include "shell/screens/general/CoinView.h"

#include <array>

#include "shell/screens/general/NumberFormat.h"

namespace UITemplate::Scripts::General {

namespace {

// Turns a coin amount into short label text by dividing it by the first unit it exceeds and
// appending that unit's suffix. ShortForm does the arithmetic and Output puts its result on the
// label, if there is one.
struct Unit {
    float size;
    const char* suffix;
};

// Largest first, because ShortForm takes the first match.
constexpr std::array<Unit, 5> UNITS{{{1e15f, "P"}, {1e12f, "T"}, {1e9f, "G"}, {1e6f, "M"}, {1e3f, "K"}}};

}  // namespace

std::string CoinView::ShortForm(float coinAmount, std::string_view format) {
    for (const Unit& unit : UNITS) {
        // Strictly above: with "F1", 1500 gives 1.5K, while exactly 1000000 falls through to K and
        // gives 1000.0K.
        if (coinAmount > unit.size) return NumberFormat::Format(coinAmount / unit.size, format) + unit.suffix;
    }
    return NumberFormat::Format(coinAmount, "F0");
}

void CoinView::Output(float coinAmount, std::string_view format) {
    if (Engine::Text* text = _viewText.Get()) text->SetText(ShortForm(coinAmount, format));
}

}  // namespace UITemplate::Scripts::General
