// Reads the stage catalogue and its stage files.
#include "stage_construction/files/StageCatalogueReader.h"

#include "stage_construction/files/StageFileReader.h"
#include "stage_construction/files/StageJson.h"

namespace Assets::MainGame::InGame::Stages {

std::vector<StageCatalogueReader::Entry> StageCatalogueReader::ReadEntries(
    const std::filesystem::path& stagesDirectory) {
    const StageJson catalogue = StageJson::LoadFile((stagesDirectory / CATALOGUE_FILE).string());
    std::vector<Entry> entries;
    for (const StageJson& stage : catalogue.Array("stages")) {
        entries.push_back({stage.Int("id"), stagesDirectory / stage.String("file")});
    }
    if (entries.empty()) catalogue.FailField("stages", "the catalogue needs at least one stage");
    return entries;
}

StageDatabase StageCatalogueReader::Load(const std::filesystem::path& stagesDirectory) {
    StageDatabase database;
    for (const Entry& entry : ReadEntries(stagesDirectory)) {
        database.Add(entry.id, StageFileReader::Load(entry.file.string()));
    }
    return database;
}

}  // namespace Assets::MainGame::InGame::Stages
