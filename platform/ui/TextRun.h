// A stretch of text in one style, and a line as its runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace Engine {

struct TextRun {
    std::string text;
    // From colour markup; none means the label's own colour. The label's alpha applies either way.
    std::optional<Color> color;
    float size = 0.f;
    bool bold = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// An empty line has no runs and the label's font size.
using TextLine = std::vector<TextRun>;

}  // namespace Engine
