// Rich-text markup.
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace Engine {
namespace {

// Splits text into lines of styled runs. The reader walks the text once, sending plain stretches
// to the line builder under the style in force and letting recognised tags change that style;
// whatever is not a valid tag stays in the text as written. Open colours and sizes are kept on
// separate stacks and bold as a count, so tags of different kinds may close in any order and
// styles carry over line breaks. Stripping markup runs the same parser and keeps only the text.
std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold in non-ASCII text.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Accepts a number only when it takes up the whole text, so "12px" fails. from_chars takes no
// leading plus or blanks, but it does read "inf" and "nan", which the finite check turns away.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Color FromHex(unsigned value) {
    return {static_cast<float>((value >> 16) & 0xff) / 255.f, static_cast<float>((value >> 8) & 0xff) / 255.f,
            static_cast<float>(value & 0xff) / 255.f, 1.f};
}

const std::map<std::string, Color>& NamedColors() {
    // Built on first use and then shared. Keys are lower case because ParseColor lowers the name
    // before looking it up.
    static const std::map<std::string, Color> colors{
        {"aqua", FromHex(0x00ffff)},    {"black", FromHex(0x000000)},     {"blue", FromHex(0x0000ff)},
        {"brown", FromHex(0xa52a2a)},   {"cyan", FromHex(0x00ffff)},      {"darkblue", FromHex(0x0000a0)},
        {"fuchsia", FromHex(0xff00ff)}, {"green", FromHex(0x008000)},     {"grey", FromHex(0x808080)},
        {"gray", FromHex(0x808080)},    {"lightblue", FromHex(0xadd8e6)}, {"lime", FromHex(0x00ff00)},
        {"magenta", FromHex(0xff00ff)}, {"maroon", FromHex(0x800000)},    {"navy", FromHex(0x000080)},
        {"olive", FromHex(0x808000)},   {"orange", FromHex(0xffa500)},    {"purple", FromHex(0x800080)},
        {"red", FromHex(0xff0000)},     {"silver", FromHex(0xc0c0c0)},    {"teal", FromHex(0x008080)},
        {"white", FromHex(0xffffff)},   {"yellow", FromHex(0xffff00)},
    };
    return colors;
}

struct Style {
    std::optional<Color> color;
    float size;
    bool bold;
};

// Builds lines of runs, joining neighbours of the same style.
class LineBuilder {
  public:
    void Append(std::string_view text, const Style& style) {
        // Skipping empty text keeps empty runs out, so a blank line is a line without runs.
        if (text.empty()) return;
        TextLine& line = _lines.back();
        if (!line.empty() && line.back().color == style.color && line.back().size == style.size &&
            line.back().bold == style.bold) {
            line.back().text += text;
        } else {
            line.push_back({std::string(text), style.color, style.size, style.bold});
        }
    }
    void Break() { _lines.emplace_back(); }
    // Moves the lines out, so nothing may be appended to the builder afterwards.
    std::vector<TextLine> Take() { return std::move(_lines); }

  private:
    // Starts with one line so that Append has a last line to write to; empty text therefore gives
    // one empty line.
    std::vector<TextLine> _lines{TextLine{}};
};

class MarkupReader {
  public:
    MarkupReader(float size, bool bold) : _base{std::nullopt, size, bold} {}

    std::vector<TextLine> Read(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t stop = text.find_first_of("<\n", at);
            // At the end of the text stop is npos, and the minimum turns it into the text's
            // length.
            _builder.Append(text.substr(at, std::min(stop, text.size()) - at), Current());
            if (stop == std::string_view::npos) break;
            at = stop;
            if (text[at] == '\n') {
                _builder.Break();
                ++at;
                continue;
            }
            const std::size_t close = text.find('>', at);
            // The tag reaches to the next '>', even across other '<' signs. In "a < b <b>c</b>"
            // the first try reads " b <b", which is no tag.
            if (close != std::string_view::npos && Apply(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
            } else {
                // Only the '<' is written out and reading resumes right behind it, so a real tag
                // or line break inside the rejected stretch is still found.
                _builder.Append("<", Current());
                ++at;
            }
        }
        return _builder.Take();
    }

  private:
    // The innermost open tag wins, and the base style applies once its stack is empty. Bold from
    // the base can't be switched off by a tag.
    Style Current() const {
        return {_colors.empty() ? _base.color : _colors.back(), _sizes.empty() ? _base.size : _sizes.back(),
                _bolds > 0 || _base.bold};
    }

    // Returns false without changing any style, so the caller can show the tag as text. That
    // covers unknown names, bad values, a value on a tag that takes none, and a closing tag with
    // nothing open. Names match in any case, but blanks are not trimmed.
    bool Apply(std::string_view tag) {
        const std::string name = Lower(tag.substr(0, tag.find('=')));
        const bool hasValue = tag.find('=') != std::string_view::npos;
        const std::string_view value = hasValue ? Unquote(tag.substr(tag.find('=') + 1)) : std::string_view{};
        if (name == "b" && !hasValue) {
            ++_bolds;
        } else if (name == "/b" && !hasValue && _bolds > 0) {
            --_bolds;
        } else if (name == "color" && hasValue) {
            const auto color = RichText::ParseColor(value);
            if (!color) return false;
            _colors.push_back(*color);
        } else if (name == "/color" && !hasValue && !_colors.empty()) {
            _colors.pop_back();
        } else if (name == "size" && hasValue) {
            const auto size = ReadSize(value);
            if (!size) return false;
            _sizes.push_back(*size);
        } else if (name == "/size" && !hasValue && !_sizes.empty()) {
            _sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    // Relative sizes build on the size in force, not the base: from 20, "50%" gives 10 and a
    // second "50%" inside it gives 5.
    std::optional<float> ReadSize(std::string_view value) const {
        if (value.empty()) return std::nullopt;
        const float current = Current().size;
        // Tested before the sign, so "+50%" goes to ParseFloat with its plus and is rejected
        // rather than taken as a step.
        if (value.back() == '%') {
            const auto percent = ParseFloat(value.substr(0, value.size() - 1));
            if (!percent || *percent < 0.f) return std::nullopt;
            return current * *percent / 100.f;
        }
        if (value.front() == '+' || value.front() == '-') {
            const auto step = ParseFloat(value.substr(1));
            if (!step) return std::nullopt;
            // A step below zero stops there: "-30" at size 20 gives 0.
            return std::max(0.f, current + (value.front() == '+' ? *step : -*step));
        }
        const auto size = ParseFloat(value);
        if (!size || *size < 0.f) return std::nullopt;
        return size;
    }

    Style _base;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    int _bolds = 0;
    LineBuilder _builder;
};

}  // namespace

std::vector<TextLine> RichText::Parse(std::string_view text, float size, bool bold) {
    return MarkupReader(size, bold).Read(text);
}

std::vector<TextLine> RichText::Plain(std::string_view text, float size, bool bold) {
    LineBuilder builder;
    const Style style{std::nullopt, size, bold};
    std::size_t at = 0;
    // Runs once more after a final line break, so text ending in one gives an empty last line, as
    // Parse does.
    while (true) {
        const std::size_t stop = text.find('\n', at);
        builder.Append(text.substr(at, std::min(stop, text.size()) - at), style);
        if (stop == std::string_view::npos) break;
        builder.Break();
        at = stop + 1;
    }
    return builder.Take();
}

std::string RichText::StripMarkup(std::string_view text) {
    std::string plain;
    bool first = true;
    // The size is arbitrary, since only the runs' text is used. Tags that Parse rejects remain in
    // the result.
    for (const TextLine& line : Parse(text, 1.f, false)) {
        // Breaks go between lines, so the result has as many as the input: "a\n" parses to two
        // lines and comes back as "a\n".
        if (!first) plain += '\n';
        first = false;
        for (const TextRun& run : line) plain += run.text;
    }
    return plain;
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        const auto named = NamedColors().find(Lower(value));
        if (named == NamedColors().end()) return std::nullopt;
        return named->second;
    }
    const std::string_view digits = value.substr(1);
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // Turns away a bare "#", stray characters and numbers too large for an unsigned.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Channel 0 is the leftmost. For "#f80", channel 1 shifts by one digit to get 8, and times 17
    // makes it 136, the same as writing the digit twice (0x88). Called only for the lengths below,
    // where the shift can't be negative.
    auto channel = [&](int index, int width) {
        const int shift = static_cast<int>(digits.size()) - (index + 1) * width;
        const unsigned mask = width == 1 ? 0xf : 0xff;
        const unsigned raw = (number >> (shift * 4)) & mask;
        return static_cast<float>(width == 1 ? raw * 17 : raw) / 255.f;
    };
    // The length is taken from the digits, not the number, so leading zeros count; forms without
    // an alpha channel are opaque.
    switch (digits.size()) {
        case 3:
            return Color{channel(0, 1), channel(1, 1), channel(2, 1), 1.f};
        case 4:
            return Color{channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
        case 6:
            return Color{channel(0, 2), channel(1, 2), channel(2, 2), 1.f};
        case 8:
            return Color{channel(0, 2), channel(1, 2), channel(2, 2), channel(3, 2)};
        default:
            return std::nullopt;
    }
}

}  // namespace Engine
