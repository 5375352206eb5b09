// Timing of the reward screen: the delay before the get-coin button shows and the roulette's speed factor.
#pragma once

#include <string_view>

#include "platform/util/JsonReader.h"

namespace UITemplate::Scripts::Reward {

class UIRewardParameters {
  public:
    static constexpr std::string_view ASSET_PATH = "settings/UIRewardParameters.json";

    UIRewardParameters() = default;
    UIRewardParameters(float rouletteCancelButtonDelayTime, float rouletteSpeedRatio)
        : _rouletteCancelButtonDelayTime(rouletteCancelButtonDelayTime),
          _rouletteSpeedRatio(rouletteSpeedRatio) {}

    static UIRewardParameters FromJson(const Engine::JsonReader& record);
    static UIRewardParameters LoadAsset(std::string_view relativePath = ASSET_PATH);

    // Seconds.
    float RouletteCancelButtonDelayTime() const { return _rouletteCancelButtonDelayTime; }
    float RouletteSpeedRatio() const { return _rouletteSpeedRatio; }

  private:
    float _rouletteCancelButtonDelayTime = 2.0f;
    float _rouletteSpeedRatio = 1.0f;
};

}  // namespace UITemplate::Scripts::Reward
