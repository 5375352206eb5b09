// Reads a stage file's JSON with type checks; every fault is a StageFileError naming file, field path and
// fault.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Assets::MainGame::InGame::Stages {

// A position in a loaded document; copies share the document.
class StageJson {
  public:
    // source names the text in error messages.
    static StageJson Parse(std::string_view text, std::string source);
    static StageJson LoadFile(const std::string& path);

    const std::string& Source() const { return *_source; }
    // "pieces[2].parts[0].angle"; empty for the top level.
    const std::string& Path() const { return _path; }

    bool Has(std::string_view key) const;
    std::vector<StageJson> Array(std::string_view key) const;
    StageJson Object(std::string_view key) const;
    int Int(std::string_view key) const;
    float Float(std::string_view key) const;
    std::string String(std::string_view key) const;

    // Throws a StageFileError about this value.
    [[noreturn]] void Fail(std::string_view problem) const;
    // Throws a StageFileError about the member key of this object, present or not.
    [[noreturn]] void FailField(std::string_view key, std::string_view problem) const;

  private:
    StageJson(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value,
              std::shared_ptr<const std::string> source, std::string path);
    StageJson Member(std::string_view key, std::string_view expected) const;
    std::string PathOf(std::string_view key) const;

    std::shared_ptr<const nlohmann::json> _document;
    const nlohmann::json* _value;
    std::shared_ptr<const std::string> _source;
    std::string _path;
};

}  // namespace Assets::MainGame::InGame::Stages
