// Authored settings files: all load with the expected values; a damaged one names its file and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/util/DataError.h"
#include "platform/util/Resources.h"
#include "services/vibration/VibrateDatabase.h"
#include "shell/screens/reward/UIRewardParameters.h"
#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/EnemyEffectSettings.h"
#include "stage_play/settings/InGameSettings.h"
#include "support/AssetRootScope.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Assets::MainGame::InGame::FieldObjects::Enemy::EnemyEffectSettings;

namespace {

// Every file of assets/settings and what reads it; InGameSettings reads the four topic files itself.
const std::map<std::string, std::function<void()>>& Loaders() {
    // Loads the authored settings through their readers, checks the values the game leans on, and
    // checks the message that a damaged file gives. One table pairs file names with readers and
    // serves both the folder listing and the damage cases. Damage is done to copies in a temporary
    // folder, which becomes the asset root while they load, so the authored files stay as they
    // are. The table is a map ordered by file name, and that order decides which error comes up
    // first when more than one file is bad.
    static const std::map<std::string, std::function<void()>> loaders = {
        {"InGameSettings.json", [] { InGameSettings::LoadAsset(); }},
        {"TowerSettings.json", [] { TowerSettings::LoadAsset(); }},
        {"SoldierSettings.json", [] { SoldierSettings::LoadAsset(); }},
        {"EnemySettings.json", [] { EnemySettings::LoadAsset(); }},
        {"ObstacleSettings.json", [] { ObstacleSettings::LoadAsset(); }},
        {"AdModeSettings.json", [] { AdModeSettings::LoadAsset(); }},
        {"EnemyEffectSettings.json", [] { EnemyEffectSettings::LoadAsset(); }},
        {"VibrateDatabase.json", [] { Utility::Vibrate::VibrateDatabase::LoadAsset(); }},
        {"UIRewardParameters.json", [] { UITemplate::Scripts::Reward::UIRewardParameters::LoadAsset(); }},
    };
    return loaders;
}

const fs::path& AuthoredSettings() {
    static const fs::path folder = fs::path(TR_SOURCE_DIR) / "assets" / "settings";
    return folder;
}

// A file that cannot be opened gives an empty text, not an error; parsing that text in ErrorAfter
// then throws.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(SettingsFiles, EveryAuthoredFileLoads) {
    // The root is the parent of the settings folder, because the readers look for their files
    // under settings/ below it. It has to be set before the first load.
    const AssetRootScope root(AuthoredSettings().parent_path());
    int files = 0;
    for (const auto& entry : fs::directory_iterator(AuthoredSettings())) {
        const std::string name = entry.path().filename().string();
        const auto loader = Loaders().find(name);
        // Catches a file that nobody reads. The count at the end catches the reverse, a reader
        // whose file is gone from the folder.
        ASSERT_NE(loader, Loaders().end()) << name << " has no reader";
        EXPECT_NO_THROW(loader->second()) << name;
        ++files;
    }
    EXPECT_EQ(files, static_cast<int>(Loaders().size()));
}

TEST(SettingsFiles, AuthoredValuesMeetTheGamesExpectations) {
    const AssetRootScope root(AuthoredSettings().parent_path());
    const InGameSettings settings = InGameSettings::LoadAsset();
    EXPECT_GT(settings.Speed, 0.f);
    // Stops the case here if a topic record is absent, since the lines below go through these
    // pointers.
    ASSERT_TRUE(settings.TowerSettings && settings.SoldierSettings && settings.EnemySettings &&
                settings.ObstacleSettings);
    for (const TowerData& row : settings.TowerSettings->Datas) {
        // Stricter than the reader, whose own error text also allows a Level of 0.
        EXPECT_GE(row.Level, 1);
        EXPECT_LE(row.Level, TowerSettings::MAX_MODEL_RANK);
    }
    // Every level a floor can reach shows a model of rank 1 to 4.
    for (int years = 1; years <= 9999; ++years) {
        const int rank = settings.TowerSettings->FindModelRank(years);
        ASSERT_TRUE(rank >= 1 && rank <= TowerSettings::MAX_MODEL_RANK) << years;
    }
    // Soldier levels count from 1, so the last one asked for is MIN_ROWS itself.
    for (int level = 1; level <= SoldierSettings::MIN_ROWS; ++level) {
        EXPECT_GT(settings.SoldierSettings->GetData(level).hp, 0.f) << level;
    }
    EXPECT_GT(settings.EnemySettings->HP, 0.f);
    // 1.5 has an exact float value, so plain equality holds.
    EXPECT_EQ(settings.EnemySettings->WalkSpeed, 1.5f);
}

class DamagedSettings : public ::testing::Test {
  protected:
    // Copies all authored files into the temporary folder and overwrites what is there. The table
    // case below also calls it by hand to undo earlier damage.
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(AuthoredSettings())) {
            _folder.Write("settings/" + entry.path().filename().string(), ReadFile(entry.path()));
        }
    }

    // Applies `edit` to one file's JSON and returns the error of loading every settings record.
    std::string ErrorAfter(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        const fs::path path = _folder.Path() / "settings" / file;
        // The edit works on parsed JSON, so the file written back is still well formed and the
        // error must come from the changed field, not from the syntax.
        auto json = nlohmann::json::parse(ReadFile(path));
        edit(json);
        _folder.Write("settings/" + file, json.dump(2));
        return LoadError();
    }

    std::string LoadError() {
        const AssetRootScope root(_folder.Path());
        try {
            // Stops at the first DataError. InGameSettings.json sorts before the obstacle, soldier
            // and tower files and reads them itself, so damage in those already shows while it
            // loads, and the message must still name the topic file. An exception of another type
            // is not caught and fails the test.
            for (const auto& [name, loader] : Loaders()) loader();
        } catch (const Engine::DataError& error) {
            return error.what();
        }
        // A plain text in place of an empty one, so that a damage case which raises no error says
        // so in its failure message.
        return "(no error)";
    }

    TempFolder _folder;
};

TEST_F(DamagedSettings, ErrorsNameTheFileAndTheField) {
    using Json = nlohmann::json;
    struct Case {
        const char* file;
        std::function<void(Json&)> edit;
        const char* message;
    };
    // The edits cover missing fields, wrong types, values out of range, too few rows and a link to
    // an absent file. Rows are named by their index from 0: removing row 3 of the soldiers leaves
    // 3 where 4 are needed, and the tower's last row is Datas[3], which may not have Level 0
    // although other rows may. A case changes one thing, so the expected message has one cause.
    const Case cases[] = {
        {"TowerSettings.json", [](Json& j) { j.erase("CollisionForce"); },
         "TowerSettings.json: field 'CollisionForce': missing, expected a number"},
        {"EnemySettings.json", [](Json& j) { j["HP"] = "lots"; },
         "EnemySettings.json: field 'HP': expected a number, found a string"},
        {"SoldierSettings.json", [](Json& j) { j["Datas"][1].erase("hp"); },
         "SoldierSettings.json: field 'Datas[1].hp': missing, expected a number"},
        {"SoldierSettings.json", [](Json& j) { j["Datas"].erase(3); },
         "SoldierSettings.json: field 'Datas': expected at least 4 rows (soldier levels 1 to 4), found 3"},
        {"TowerSettings.json", [](Json& j) { j["Datas"][0]["Years"] = Json::array({1}); },
         "TowerSettings.json: field 'Datas[0].Years': expected a range of two whole numbers [left, right]"},
        {"TowerSettings.json", [](Json& j) { j["Datas"][2]["Level"] = 5; },
         "TowerSettings.json: field 'Datas[2]': Level 5 is neither a model rank from 1 to 4 nor 0"},
        {"TowerSettings.json", [](Json& j) { j["Datas"].back()["Level"] = 0; },
         "TowerSettings.json: field 'Datas[3]': the last row is the fallback"},
        {"TowerSettings.json", [](Json& j) { j["CameraDatas"] = Json::array(); },
         "TowerSettings.json: field 'CameraDatas': expected at least one row"},
        {"TowerSettings.json", [](Json& j) { j["CameraDatas"][0]["CameraID"] = 1.5; },
         "TowerSettings.json: field 'CameraDatas[0].CameraID': expected a whole number, found the number "
         "1.5"},
        {"TowerSettings.json", [](Json& j) { j["CameraDatas"][2]["CameraID"] = 3; },
         "TowerSettings.json: field 'CameraDatas[2]': CameraID 3 is not one of the run cameras 0 to 2"},
        {"InGameSettings.json", [](Json& j) { j["Speed"] = -8; },
         "InGameSettings.json: field 'Speed': a runner cannot run backwards"},
        {"EnemySettings.json", [](Json& j) { j["WalkSpeed"] = -1; },
         "EnemySettings.json: field 'WalkSpeed': expected 0 or more"},
        {"ObstacleSettings.json", [](Json& j) { j["Datas"][1]["AnimSpeed"] = -1.5; },
         "ObstacleSettings.json: field 'Datas[1].AnimSpeed': expected 0 or more"},
        {"ObstacleSettings.json", [](Json& j) { j["Datas"][0]["ID"] = "1"; },
         "ObstacleSettings.json: field 'Datas[0].ID': expected a whole number, found a string"},
        {"AdModeSettings.json", [](Json& j) { j["ON"] = 0; },
         "AdModeSettings.json: field 'ON': expected true or false, found the number 0"},
        {"EnemyEffectSettings.json", [](Json& j) { j.erase("enableBloodEffect"); },
         "EnemyEffectSettings.json: field 'enableBloodEffect': missing, expected true or false"},
        {"InGameSettings.json", [](Json& j) { j["Speed"] = nullptr; },
         "InGameSettings.json: field 'Speed': expected a number, found null"},
        {"InGameSettings.json", [](Json& j) { j["EnemySettings"] = "Enemy.json"; },
         "InGameSettings.json: field 'EnemySettings': no such file settings/Enemy.json under the asset root"},
        {"UIRewardParameters.json", [](Json& j) { j["rouletteSpeedRatio"] = Json::array(); },
         "UIRewardParameters.json: field 'rouletteSpeedRatio': expected a number, found an array"},
    };
    for (const Case& c : cases) {
        // Restores all files before the next edit. Without it, the AdModeSettings.json damaged in
        // one case would load first in the next and its error would hide the one for
        // EnemyEffectSettings.json.
        SetUp();
        const std::string message = ErrorAfter(c.file, c.edit);
        // Looks for the text anywhere in the message, so a folder path in front of the file name
        // does not matter.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.file << ": " << message;
    }
}

TEST_F(DamagedSettings, MalformedTextNamesTheFile) {
    // The text breaks off inside an open array. It is written directly because ErrorAfter writes
    // JSON that has been parsed and can only give well-formed files.
    _folder.Write("settings/ObstacleSettings.json", "{\"Datas\": [");
    const std::string message = LoadError();
    EXPECT_NE(message.find("settings/ObstacleSettings.json: malformed JSON, parse error at line 1"),
              std::string::npos)
        << message;
}

TEST_F(DamagedSettings, UndamagedCopiesLoad) {
    // The counterpart to the damage cases: it shows that the copies load as they are, so the
    // errors above come from the edits and not from the copying.
    EXPECT_EQ(LoadError(), "(no error)");
}
