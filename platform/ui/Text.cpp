// UI text labels.
#include "platform/ui/Text.h"

#include <stdexcept>

#include "platform/ui/RichText.h"

namespace Engine {

// Setters only store their input and mark the cached lines stale; the next call to Lines rebuilds
// them once, however many setters ran before it. A new setter that affects the runs must clear
// _linesValid too.
void Text::SetText(std::string text) {
    _text = std::move(text);
    _linesValid = false;
}

void Text::SetFontSize(float size) {
    if (size <= 0.f) throw std::invalid_argument("a font size must be positive");
    _fontSize = size;
    _linesValid = false;
}

void Text::SetBold(bool bold) {
    _bold = bold;
    _linesValid = false;
}

void Text::SetRichTextEnabled(bool enabled) {
    _richText = enabled;
    _linesValid = false;
}

// Alignment is not an input to the parser, so the cached lines stay valid.
void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

// The reference is to the cache itself, whose contents are replaced by the first call after a
// change.
const std::vector<TextLine>& Text::Lines() const {
    if (!_linesValid) {
        _lines =
            _richText ? RichText::Parse(_text, _fontSize, _bold) : RichText::Plain(_text, _fontSize, _bold);
        _linesValid = true;
    }
    return _lines;
}

std::string Text::PlainText() const {
    return _richText ? RichText::StripMarkup(_text) : _text;
}

}  // namespace Engine
