// The good bot against the authored stages and tuning: it wins every stage of the first catalogue cycle and
// the first stage again with the giant grown, each at the first try.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayedSession.h"
#include "support/TempDir.h"

using TestSupport::PlayedSession;

#if !defined(__SANITIZE_ADDRESS__)
TEST(AutoplayBalance, TheGoodBotWinsTheFirstCycleAndTheWrapWithoutALoss) {
    const TestSupport::TempDir root;
    constexpr int STAGES_AND_WRAP = 13;
    const PlayedSession session = PlayedSession::Play(
        {"--headless", "--autoplay", "--runs", std::to_string(STAGES_AND_WRAP), "--seed", "3"}, root.Path());
    ASSERT_EQ(session.process.code, 0) << session.process.err;
    EXPECT_EQ(session.summary.Int("wins"), STAGES_AND_WRAP);
    EXPECT_EQ(session.summary.Int("stage"), STAGES_AND_WRAP + 1);
}
#endif
