// Timing of the reward screen: defaults of a fresh record and the authored file.
#include <gtest/gtest.h>

#include "platform/util/DataError.h"
#include "shell/screens/reward/UIRewardParameters.h"

using UITemplate::Scripts::Reward::UIRewardParameters;

// Compares the two timing values of a default-built record with those loaded from the authored
// file, so a change to either side alone fails here.
TEST(UIRewardParameters, FreshRecordAndAuthoredFile) {
    const UIRewardParameters fresh;
    EXPECT_FLOAT_EQ(fresh.RouletteCancelButtonDelayTime(), 2.0f);
    EXPECT_FLOAT_EQ(fresh.RouletteSpeedRatio(), 1.0f);

    const auto authored = UIRewardParameters::LoadAsset();
    EXPECT_FLOAT_EQ(authored.RouletteCancelButtonDelayTime(), 2.0f);
    EXPECT_FLOAT_EQ(authored.RouletteSpeedRatio(), 1.0f);

    // The text has one key and lacks the delay time, so reading it must throw rather than fall
    // back to the default.
    const auto missing = Engine::JsonReader::Parse(R"({"rouletteSpeedRatio": 1})", "UIRewardParameters.json");
    EXPECT_THROW(UIRewardParameters::FromJson(missing), Engine::DataError);
}
