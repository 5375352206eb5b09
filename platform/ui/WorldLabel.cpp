// World-space text labels.
#include "platform/ui/WorldLabel.h"

#include <stdexcept>

#include "platform/ui/RichText.h"

namespace Engine {

// Text, size and bold feed the markup parser, so their setters mark the cached lines stale, and
// Lines parses again on the next request. Markup is read in every case, with no plain mode.
void WorldLabel::SetText(std::string text) {
    _text = std::move(text);
    _linesValid = false;
}

void WorldLabel::SetSize(float size) {
    // Checked before anything is stored, so a rejected size leaves the label and its cached lines
    // as they were.
    if (size <= 0.f) throw std::invalid_argument("a label size must be positive");
    _size = size;
    _linesValid = false;
}

void WorldLabel::SetBold(bool bold) {
    _bold = bold;
    _linesValid = false;
}

const std::vector<TextLine>& WorldLabel::Lines() const {
    if (!_linesValid) {
        _lines = RichText::Parse(_text, _size, _bold);
        _linesValid = true;
    }
    return _lines;
}

}  // namespace Engine
