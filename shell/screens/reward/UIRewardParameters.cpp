// Timing of the reward screen: reading.
#include "shell/screens/reward/UIRewardParameters.h"

namespace UITemplate::Scripts::Reward {

// Builds the timing from a JSON record, delay first and speed second as the constructor expects;
// both are floats, so a swap would still compile.
UIRewardParameters UIRewardParameters::FromJson(const Engine::JsonReader& record) {
    return UIRewardParameters(record.Float("rouletteCancelButtonDelayTime"),
                              record.Float("rouletteSpeedRatio"));
}

UIRewardParameters UIRewardParameters::LoadAsset(std::string_view relativePath) {
    return Engine::JsonReader::ReadAsset(relativePath, FromJson);
}

}  // namespace UITemplate::Scripts::Reward
