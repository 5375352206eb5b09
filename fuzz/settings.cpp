// Fuzzes the authored settings readers: the first byte picks the record, the rest is its JSON; each either
// reads or is refused with a DataError.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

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

const std::array<std::function<void(std::string_view)>, 8> READERS{
    Read<TowerSettings>,
    Read<SoldierSettings>,
    Read<EnemySettings>,
    Read<ObstacleSettings>,
    Read<AdModeSettings>,
    Read<Assets::MainGame::InGame::FieldObjects::Enemy::EnemyEffectSettings>,
    Read<Utility::Vibrate::VibrateDatabase>,
    Read<UITemplate::Scripts::Reward::UIRewardParameters>,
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
