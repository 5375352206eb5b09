// Reads the stage catalogue and its stage files.
#include "stage_construction/files/StageCatalogueReader.h"

#include "platform/util/JsonReader.h"
#include "stage_construction/files/StageFileFault.h"
#include "stage_construction/files/StageFileReader.h"

namespace Assets::MainGame::InGame::Stages {

// Turns the catalogue's list into pairs of id and path, with file names resolved against the
// stages directory, then loads each listed stage into a database under its id. The list order is
// kept throughout.
std::vector<StageCatalogueReader::Entry> StageCatalogueReader::ReadEntries(
    const std::filesystem::path& stagesDirectory) {
    const auto read = [&](const Engine::JsonReader& catalogue) {
        std::vector<Entry> entries;
        for (const Engine::JsonReader& stage : catalogue.Array("stages")) {
            entries.push_back({stage.Int("id"), stagesDirectory / stage.String("file")});
        }
        if (entries.empty())
            StageFileFault::At(catalogue, "stages", "the catalogue needs at least one stage");
        return entries;
    };
    return Engine::JsonReader::ReadFile((stagesDirectory / CATALOGUE_FILE).string(), read);
}

StageDatabase StageCatalogueReader::Load(const std::filesystem::path& stagesDirectory) {
    StageDatabase database;
    // Nothing is caught here, so one bad stage file abandons the whole load and no partly filled
    // database is returned.
    for (const Entry& entry : ReadEntries(stagesDirectory)) {
        database.Add(entry.id, StageFileReader::Load(entry.file.string()));
    }
    return database;
}

}  // namespace Assets::MainGame::InGame::Stages
