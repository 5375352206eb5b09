// A level or stage number after a fixed prefix.
#include "shell/screens/general/LevelView.h"

#include <cmath>

namespace UITemplate::Scripts::General {

void LevelView::Output(float level) {
    Engine::Text* text = _levelText.Get();
    if (text == nullptr) return;
    const double whole = std::trunc(static_cast<double>(level));
    text->SetText(_prefix + std::to_string(static_cast<long long>(whole)));
}

}  // namespace UITemplate::Scripts::General
