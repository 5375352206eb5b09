// A level or stage number after a fixed prefix.
#include "shell/screens/general/LevelView.h"

#include <fmt/format.h>

#include <cmath>

namespace UITemplate::Scripts::General {

void LevelView::Output(float level) {
    Engine::Text* text = _levelText.Get();
    if (text == nullptr) return;
    // Whole numbers print as integers; beyond the integer range (or NaN) the value prints as it is.
    const double whole = std::trunc(static_cast<double>(level));
    if (std::fabs(whole) < 9.0e18) {
        text->SetText(_prefix + std::to_string(static_cast<long long>(whole)));
    } else {
        text->SetText(_prefix + fmt::format("{}", whole));
    }
}

}  // namespace UITemplate::Scripts::General
