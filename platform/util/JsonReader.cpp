// Reads authored JSON (nlohmann_json) with type checks and errors that name file, field and expectation.
#include "platform/util/JsonReader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/util/DataError.h"
#include "platform/util/Resources.h"

namespace Engine {
namespace {

// A text is parsed once into a shared Document, and each JsonReader is a light view of one value
// in it, with the path that led there. Typed getters go through Member, which finds the field and
// records it as read, and then through an As method that checks the type. Failures leave as
// DataError with the source and path in front. RejectUnread compares the tree with the recorded
// reads, so it belongs after all the reading is done.
std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::number_float:
            return fmt::format("the number {}", value.get<double>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "the number " + value.dump();
        default:
            return "an unreadable value";
    }
}

// nlohmann's message after its "[json.exception.parse_error.101] " tag.
std::string ParseProblem(const nlohmann::json::exception& error) {
    const std::string_view what = error.what();
    // Only the first "] " ends the tag; later brackets belong to the message. A text without a tag
    // is kept whole.
    const auto tagEnd = what.find("] ");
    return std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

// Thrown from the parser's callback to stop at the depth limit.
struct TooDeep {};

std::string ChildPath(const std::string& path, std::string_view key) {
    // The root has an empty path, so its members get no leading dot: "waves", then
    // "waves[2].delay".
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

}  // namespace

// Shared by every reader made from one text. Readers and the read set hold raw pointers into root,
// so the tree must not be changed after parsing, and each reader's shared_ptr keeps it alive.
struct JsonReader::Document {
    std::string source;
    nlohmann::json root;
    // Members some reader asked for.
    std::unordered_set<const nlohmann::json*> read;
};

JsonReader::JsonReader(std::shared_ptr<Document> document, const nlohmann::json* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path)) {}

const std::string& JsonReader::Source() const {
    return _document->source;
}

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    // Tested before parsing, so an oversized text costs no tree.
    if (text.size() > MAX_TEXT_BYTES) {
        throw DataError(fmt::format("{}: {} bytes is more than the {} bytes an authored file may hold",
                                    document->source, text.size(), MAX_TEXT_BYTES));
    }
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The outermost container starts at depth 0, so exactly MAX_DEPTH nested levels pass and
        // the next one throws. Returning false would only drop the value silently, hence the
        // exception.
        if ((event == Event::object_start || event == Event::array_start) && depth >= MAX_DEPTH)
            throw TooDeep{};
        return true;
    };
    try {
        document->root = nlohmann::json::parse(text, limitDepth);
    } catch (const TooDeep&) {
        throw DataError(
            fmt::format("{}: malformed JSON, nested deeper than {} levels", document->source, MAX_DEPTH));
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors, and numbers beyond a double ("number overflow parsing '1e309'").
        throw DataError(fmt::format("{}: malformed JSON, {}", document->source, ParseProblem(error)));
    }
    // Taken before document is moved into the reader. The Document itself stays where it is on the
    // heap, so the pointer remains valid.
    const nlohmann::json* root = &document->root;
    return JsonReader(std::move(document), root, "");
}

JsonReader JsonReader::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(path + ": cannot read the file");
    std::error_code error;
    // Looks at the size before reading, so that a huge file is not pulled into memory. If the size
    // cannot be had, Parse still applies the same limit to the text.
    if (const auto size = std::filesystem::file_size(path, error); !error && size > MAX_TEXT_BYTES) {
        throw DataError(fmt::format("{}: {} bytes is more than the {} bytes an authored file may hold", path,
                                    size, MAX_TEXT_BYTES));
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!file && !file.eof()) throw DataError(path + ": cannot read the file");
    return Parse(text.str(), path);
}

JsonReader JsonReader::LoadAsset(std::string_view relativePath) {
    const auto text = Resources::LoadText(relativePath);
    if (!text) {
        // The full path is reported, so the message shows where the file was looked for.
        throw DataError(fmt::format("{}: no such file", Resources::PathOf(relativePath).string()));
    }
    return Parse(*text, Resources::PathOf(relativePath).string());
}

// Does not record the field as read: one that is only tested with Has is still an unknown key to
// RejectUnread. Gives false, not an error, when this value is not an object.
bool JsonReader::Has(std::string_view key) const {
    return _value->is_object() && _value->contains(key);
}

JsonReader JsonReader::Member(std::string_view key, std::string_view expected) const {
    // Without this, a lookup on a number or array would be reported as a missing field instead of
    // a wrong type.
    ExpectObject();
    const std::string path = ChildPath(_path, key);
    const auto found = _value->find(key);
    if (found == _value->end()) {
        throw DataError(fmt::format("{}: field '{}': missing, expected {}", Source(), path, expected));
    }
    // Recorded by the address of the node in the tree, before its type is checked. The set lives
    // in the Document, so reads through any copy or child reader count.
    _document->read.insert(&*found);
    return JsonReader(_document, &*found, path);
}

// Accepts any type, null included; the caller checks it with an As method.
JsonReader JsonReader::Field(std::string_view key) const {
    return Member(key, "a value");
}

JsonReader JsonReader::Object(std::string_view key) const {
    JsonReader member = Member(key, "an object");
    // Checked here so that a wrong type is reported at once, even if no member is ever asked for.
    member.ExpectObject();
    return member;
}

std::vector<JsonReader> JsonReader::Array(std::string_view key) const {
    return Member(key, "an array").AsArray();
}

int JsonReader::Int(std::string_view key) const {
    return Member(key, "a whole number").AsInt();
}
float JsonReader::Float(std::string_view key) const {
    return Member(key, "a number").AsFloat();
}
bool JsonReader::Bool(std::string_view key) const {
    return Member(key, "true or false").AsBool();
}
std::string JsonReader::String(std::string_view key) const {
    return Member(key, "a string").AsString();
}

std::vector<JsonReader> JsonReader::AsArray() const {
    // FailExpected always throws, so the code after such a check can rely on the type.
    if (!_value->is_array()) FailExpected("an array");
    std::vector<JsonReader> elements;
    elements.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i) {
        // Elements carry their index in the path, such as "waves[2]", but are not recorded as
        // read, since RejectUnread tests object members only.
        elements.push_back(JsonReader(_document, &(*_value)[i], fmt::format("{}[{}]", _path, i)));
    }
    return elements;
}

int JsonReader::AsInt() const {
    constexpr auto LOW = std::numeric_limits<int>::min();
    constexpr auto HIGH = std::numeric_limits<int>::max();
    // The parser stores non-negative integers as unsigned. They are compared unsigned because
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range test.
    if (_value->is_number_unsigned()) {
        if (_value->get<std::uint64_t>() > static_cast<std::uint64_t>(HIGH)) {
            FailExpected(fmt::format("a whole number from {} to {}", LOW, HIGH));
        }
        return static_cast<int>(_value->get<std::uint64_t>());
    }
    // A number written with a fraction or exponent is stored as floating point, so 5.0 is refused
    // here as well as 5.5.
    if (!_value->is_number_integer()) FailExpected("a whole number");
    const auto value = _value->get<std::int64_t>();
    if (value < LOW || value > HIGH) FailExpected(fmt::format("a whole number from {} to {}", LOW, HIGH));
    return static_cast<int>(value);
}

float JsonReader::AsFloat() const {
    // Whole numbers are accepted too, so 3 is read as 3.0.
    if (!_value->is_number()) FailExpected("a number");
    const auto value = _value->get<double>();
    // Must come before the cast, which is undefined for a double outside float's range: 1e39 fits
    // a double but not a float. Ordinary rounding to float is allowed.
    if (std::abs(value) > std::numeric_limits<float>::max()) FailExpected("a number in the range of a float");
    return static_cast<float>(value);
}

bool JsonReader::AsBool() const {
    if (!_value->is_boolean()) FailExpected("true or false");
    return _value->get<bool>();
}

std::string JsonReader::AsString() const {
    if (!_value->is_string()) FailExpected("a string");
    return _value->get<std::string>();
}

void JsonReader::ExpectObject() const {
    if (!_value->is_object()) FailExpected("an object");
}

void JsonReader::Fail(std::string_view problem) const {
    // An empty path means the root value, which has no field to name.
    if (_path.empty()) throw DataError(fmt::format("{}: {}", Source(), problem));
    throw DataError(fmt::format("{}: field '{}': {}", Source(), _path, problem));
}

// Throws at the first unread member found under this reader's value. Reading a member does not
// cover what is inside it: an object fetched with Field still has each of its own members checked.
void JsonReader::RejectUnread() const {
    // Depth is bounded by MAX_DEPTH, but a work list keeps this independent of it.
    std::vector<JsonReader> pending{*this};
    while (!pending.empty()) {
        // Moved out before pop_back destroys the slot; the pushes below may also reallocate the
        // list.
        const JsonReader current = std::move(pending.back());
        pending.pop_back();
        const nlohmann::json& value = *current._value;
        if (value.is_object()) {
            for (auto member = value.cbegin(); member != value.cend(); ++member) {
                // Compared by address, not by key, so the same key in two objects is tracked
                // separately. All members of an object are tested before any of them is entered.
                if (!_document->read.contains(&member.value())) {
                    JsonReader(_document, &member.value(), ChildPath(current._path, member.key()))
                        .Fail("unknown key");
                }
            }
            // Reversed, so that the work list visits the members in order.
            for (auto member = value.crbegin(); member != value.crend(); ++member) {
                pending.push_back(
                    JsonReader(_document, &member.value(), ChildPath(current._path, member.key())));
            }
        } else if (value.is_array()) {
            // Pushed from last to first so that element 0 is taken next. The decrement inside the
            // test lets the unsigned index stop at 0 without wrapping, and an empty array pushes
            // nothing.
            for (std::size_t i = value.size(); i-- > 0;) {
                pending.push_back(JsonReader(_document, &value[i], fmt::format("{}[{}]", current._path, i)));
            }
        }
    }
}

void JsonReader::FailExpected(std::string_view expected) const {
    // A string under "delay" reads "field 'delay': expected a number, found a string".
    Fail(fmt::format("expected {}, found {}", expected, Describe(*_value)));
}

}  // namespace Engine
