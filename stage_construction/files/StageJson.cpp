// Reads a stage file's JSON with type checks.
#include "stage_construction/files/StageJson.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "stage_construction/files/StageFileError.h"

namespace Assets::MainGame::InGame::Stages {

// Wraps a parsed JSON document in small typed views, each made of a pointer to one value, its path
// from the root and shared ownership of the document and source name. Parse makes the root view,
// and Member derives child views from it with a longer path. The typed getters go through Member,
// then check the type, so a StageFileError can name the source and the exact field. Views stay
// valid after their parent is gone, because each keeps the document alive.
StageJson::StageJson(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value,
                     std::shared_ptr<const std::string> source, std::string path)
    : _document(std::move(document)), _value(value), _source(std::move(source)), _path(std::move(path)) {}

StageJson StageJson::Parse(std::string_view text, std::string source) {
    auto sourceName = std::make_shared<const std::string>(std::move(source));
    try {
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
        // Taken before the document is moved into the view; the move leaves the JSON value at the
        // same address.
        const nlohmann::json* root = document.get();
        return StageJson(std::move(document), root, std::move(sourceName), "");
    } catch (const nlohmann::json::parse_error& error) {
        throw StageFileError(fmt::format("{}: malformed JSON: {}", *sourceName, error.what()));
    }
}

StageJson StageJson::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StageFileError(path + ": cannot read the file");
    std::ostringstream text;
    // An empty file gives empty text, which Parse then reports as malformed JSON.
    text << file.rdbuf();
    return Parse(text.str(), path);
}

// At the root, goal stays goal; below it, length becomes goal.length.
std::string StageJson::PathOf(std::string_view key) const {
    return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
}

void StageJson::Fail(std::string_view problem) const {
    if (_path.empty()) throw StageFileError(fmt::format("{}: {}", *_source, problem));
    throw StageFileError(fmt::format("{}: field '{}': {}", *_source, _path, problem));
}

// For a member that does not exist, so there is no view of it whose Fail could give the path.
void StageJson::FailField(std::string_view key, std::string_view problem) const {
    throw StageFileError(fmt::format("{}: field '{}': {}", *_source, PathOf(key), problem));
}

bool StageJson::Has(std::string_view key) const {
    // A member written as null still counts as present; a value that is not an object has no
    // members.
    return _value->is_object() && _value->contains(key);
}

// Finds a member or throws; expected only words the message for a missing one, and checking the
// type is left to the caller.
StageJson StageJson::Member(std::string_view key, std::string_view expected) const {
    if (!_value->is_object()) Fail("expected an object");
    const auto found = _value->find(key);
    if (found == _value->end()) FailField(key, fmt::format("missing, expected {}", expected));
    return StageJson(_document, &*found, _source, PathOf(key));
}

std::vector<StageJson> StageJson::Array(std::string_view key) const {
    const StageJson member = Member(key, "an array");
    if (!member._value->is_array()) member.Fail("expected an array");
    std::vector<StageJson> elements;
    for (std::size_t i = 0; i < member._value->size(); ++i) {
        elements.push_back(
            StageJson(_document, &(*member._value)[i], _source, fmt::format("{}[{}]", member._path, i)));
    }
    return elements;
}

StageJson StageJson::Object(std::string_view key) const {
    StageJson member = Member(key, "an object");
    if (!member._value->is_object()) member.Fail("expected an object");
    return member;
}

int StageJson::Int(std::string_view key) const {
    const StageJson member = Member(key, "a whole number");
    // Goes by how the number is written: 3 passes, but 3.0 is stored as a floating-point value and
    // is refused.
    if (!member._value->is_number_integer()) member.Fail("expected a whole number");
    const auto value = member._value->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        member.Fail("expected a whole number in the range of an int");
    }
    return static_cast<int>(value);
}

float StageJson::Float(std::string_view key) const {
    const StageJson member = Member(key, "a number");
    // Whole numbers are accepted too, so 5 and 5.0 give the same float.
    if (!member._value->is_number()) member.Fail("expected a number");
    const auto value = member._value->get<double>();
    // Tested as a double before narrowing: 1e39 fits a double but exceeds the largest float, about
    // 3.4e38.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        member.Fail("expected a number in the range of a float");
    return static_cast<float>(value);
}

std::string StageJson::String(std::string_view key) const {
    const StageJson member = Member(key, "a string");
    if (!member._value->is_string()) member.Fail("expected a string");
    return member._value->get<std::string>();
}

}  // namespace Assets::MainGame::InGame::Stages
