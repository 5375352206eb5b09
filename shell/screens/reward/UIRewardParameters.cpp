// Timing of the reward screen: reading.
#include "shell/screens/reward/UIRewardParameters.h"

namespace UITemplate::Scripts::Reward {

UIRewardParameters UIRewardParameters::FromJson(const Engine::JsonReader& record) {
    return UIRewardParameters(record.Float("rouletteCancelButtonDelayTime"),
                              record.Float("rouletteSpeedRatio"));
}

UIRewardParameters UIRewardParameters::LoadAsset(std::string_view relativePath) {
    return FromJson(Engine::JsonReader::LoadAsset(relativePath));
}

}  // namespace UITemplate::Scripts::Reward
