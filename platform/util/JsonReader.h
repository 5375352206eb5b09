// Reads authored JSON with type checks; every fault is a DataError naming the file, field path and
// expectation.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A position in a loaded document; copies share the document. Errors read like
// "settings/TowerSettings.json: field 'Datas[2].Level': expected a whole number, found a string".
class JsonReader {
  public:
    // source names the text in error messages (a file path as a rule).
    static JsonReader Parse(std::string_view text, std::string source);
    static JsonReader LoadFile(const std::string& path);
    // A file under the asset root (Resources).
    static JsonReader LoadAsset(std::string_view relativePath);

    const std::string& Source() const { return *_source; }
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

  private:
    JsonReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value,
               std::shared_ptr<const std::string> source, std::string path);

    // The member `key`, which must exist; `expected` describes it for the missing-field message.
    JsonReader Member(std::string_view key, std::string_view expected) const;
    void ExpectObject() const;
    [[noreturn]] void FailExpected(std::string_view expected) const;

    std::shared_ptr<const nlohmann::json> _document;
    const nlohmann::json* _value;
    std::shared_ptr<const std::string> _source;
    std::string _path;
};

}  // namespace Engine
