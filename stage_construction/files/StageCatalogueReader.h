// Reads the stage catalogue file (catalogue.json: id -> stage file) and the stage files it lists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "stage_construction/stages/StageDatabase.h"

namespace Assets::MainGame::InGame::Stages {

class StageCatalogueReader {
  public:
    static constexpr const char* CATALOGUE_FILE = "catalogue.json";

    struct Entry {
        std::int32_t id;
        std::filesystem::path file;
    };

    // The catalogue's entries in authoring order; throws Engine::DataError for a catalogue that cannot be
    // read or is empty.
    static std::vector<Entry> ReadEntries(const std::filesystem::path& stagesDirectory);
    // Every listed stage, loaded and laid out; throws Engine::DataError at the first bad file.
    static StageDatabase Load(const std::filesystem::path& stagesDirectory);
};

}  // namespace Assets::MainGame::InGame::Stages
