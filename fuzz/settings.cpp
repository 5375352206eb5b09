// Fuzzes the authored settings readers and the person's settings file: the first byte picks the record, the
// rest is its JSON; each either reads or is refused with a DataError.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "app/UserSettings.h"

#include "platform/core/Debug.h"
#include "platform/util/DataError.h"
#include "platform/util/JsonReader.h"
#include "services/vibration/VibrateDatabase.h"
#include "shell/screens/reward/UIRewardParameters.h"
#include "stage_play/settings/AdModeSettings.h"
#include "stage_play/settings/EnemyEffectSettings.h"
#include "stage_play/settings/EnemySettings.h"
#include "stage_play/settings/ObstacleSettings.h"
#include "stage_play/settings/SoldierSettings.h"
#include "stage_play/settings/TowerSettings.h"

namespace {

template <class Record>
void Read(std::string_view text) {
    Engine::JsonReader::ReadText(text, "fuzz.json", Record::FromJson);
}

// The person's settings file is read from a path only.
void ReadUserSettings(std::string_view text) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tr-fuzz-settings-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    App::UserSettings::Load(file);
}

const std::array<std::function<void(std::string_view)>, 9> READERS{
    Read<TowerSettings>,
    Read<SoldierSettings>,
    Read<EnemySettings>,
    Read<ObstacleSettings>,
    Read<AdModeSettings>,
    Read<Assets::MainGame::InGame::FieldObjects::Enemy::EnemyEffectSettings>,
    Read<Utility::Vibrate::VibrateDatabase>,
    Read<UITemplate::Scripts::Reward::UIRewardParameters>,
    ReadUserSettings,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Engine::Debug::SetPrintLevel(Engine::LogLevel::Error);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        READERS[data[0] % READERS.size()](text);
    } catch (const Engine::DataError&) {
    }
    return 0;
}
