// Reads authored JSON with type checks; every fault is a DataError naming the file, field path and
// expectation.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A position in a loaded document; copies share the document. Errors read like
// "settings/TowerSettings.json: field 'Datas[2].Level': expected a whole number, found a string".
// The document remembers which members were read, so that a misspelt key can be refused afterwards.
class JsonReader {
  public:
    // Authored files are small; anything larger is refused before it is parsed.
    static constexpr std::size_t MAX_TEXT_BYTES = 4 << 20;
    // Nesting deeper than this is refused (authored records nest a handful of levels).
    static constexpr int MAX_DEPTH = 64;

    // source names the text in error messages (a file path as a rule).
    static JsonReader Parse(std::string_view text, std::string source);
    static JsonReader LoadFile(const std::string& path);
    // A file under the asset root (Resources).
    static JsonReader LoadAsset(std::string_view relativePath);

    // Parse/LoadFile/LoadAsset, then read(reader), then RejectUnread(): the way every authored record
    // is read, so that a key the reader does not know is an error.
    template <class ReadFunction>
    static auto ReadText(std::string_view text, std::string source, ReadFunction&& read) {
        return ReadAll(Parse(text, std::move(source)), read);
    }
    template <class ReadFunction>
    static auto ReadFile(const std::string& path, ReadFunction&& read) {
        return ReadAll(LoadFile(path), read);
    }
    template <class ReadFunction>
    static auto ReadAsset(std::string_view relativePath, ReadFunction&& read) {
        return ReadAll(LoadAsset(relativePath), read);
    }

    const std::string& Source() const;
    // "Datas[2].Level"; empty for the top level.
    const std::string& Path() const { return _path; }

    bool Has(std::string_view key) const;
    // Required members of an object; Field takes a value of any type.
    JsonReader Field(std::string_view key) const;
    JsonReader Object(std::string_view key) const;
    std::vector<JsonReader> Array(std::string_view key) const;
    int Int(std::string_view key) const;
    float Float(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string String(std::string_view key) const;

    // This value itself.
    std::vector<JsonReader> AsArray() const;
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;

    // For checks beyond types: throws a DataError about this value with the given problem text.
    [[noreturn]] void Fail(std::string_view problem) const;
    // Throws a DataError naming the first member, at any depth below this value, that no reader asked
    // for: a misspelt optional key would otherwise silently take its default.
    void RejectUnread() const;

  private:
    struct Document;

    JsonReader(std::shared_ptr<Document> document, const nlohmann::json* value, std::string path);

    template <class ReadFunction>
    static auto ReadAll(const JsonReader& reader, ReadFunction& read) {
        auto result = read(reader);
        reader.RejectUnread();
        return result;
    }

    // The member `key`, which must exist; `expected` describes it for the missing-field message.
    JsonReader Member(std::string_view key, std::string_view expected) const;
    void ExpectObject() const;
    [[noreturn]] void FailExpected(std::string_view expected) const;

    std::shared_ptr<Document> _document;
    const nlohmann::json* _value;
    std::string _path;
};

}  // namespace Engine
