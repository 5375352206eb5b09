// A UI text label: rich or plain text, font size, bold, alignment; laid out into lines of styled runs.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextRun.h"

namespace Engine {

// Lines break at '\n'; wrapping long lines to the rectangle needs font metrics and is the renderer's.
class Text final : public Cloneable<Text, Graphic> {
  public:
    static constexpr float DEFAULT_FONT_SIZE = 36.f;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    // When false, markup is shown as written.
    bool RichTextEnabled() const { return _richText; }
    void SetRichTextEnabled(bool enabled);
    HorizontalAlignment GetHorizontalAlignment() const { return _horizontal; }
    VerticalAlignment GetVerticalAlignment() const { return _vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

    const std::vector<TextLine>& Lines() const;
    // What is shown, without markup.
    std::string PlainText() const;

  private:
    std::string _text;
    float _fontSize = DEFAULT_FONT_SIZE;
    bool _bold = false;
    bool _richText = true;
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
    mutable std::vector<TextLine> _lines;
    mutable bool _linesValid = false;
};

}  // namespace Engine
