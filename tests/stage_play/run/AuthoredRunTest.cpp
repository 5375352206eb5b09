// A whole run of the first authored stage, played through the start-up path by a scripted finger: the
// tower the script builds wins the goal fight, and the store and the analytics sink hold what they should.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedAnalyticsAgent.h"

class AuthoredRun : public RunFixture {};

TEST_F(AuthoredRun, TheFirstStageTakenOnItsBetterGatesIsWonAndRecorded) {
    // Left but for the second and the seventh pair: +3, +3, +4 and +2 floors and 120 more years, so
    // thirteen floors of rank 4 reach the goal.
    std::string script =
        "at 3 press StartControl\nat 3.2 down 200 960\nat 6.75 move 880 960\n"
        "at 9.25 move 200 960\nat 19.25 move 880 960\nat 21.75 move 200 960\nat 33 up\n";
    for (int second = 34; second <= 70; ++second)
        script += "at " + std::to_string(second) + " press LaunchButton4\n";
    script += "at 74 press GetCoinButton\n";
    Engine::Input::Service().AddSource(std::make_unique<Engine::InputScriptPlayer>(
        Engine::InputScript::Parse(script), Engine::ScriptClock::GameTime, Engine::Button::FindPressPoint));
    RegisterAuthored();
    ApplicationStart::Run({});
    StepUntil([&] { return Assets::MainGame::RunTally::Runs() == 1; }, 120.f);
    EXPECT_EQ(Assets::MainGame::RunTally::Wins(), 1);
    EXPECT_EQ(store.GetInt("User+Data_StageID"), 2);
    EXPECT_FLOAT_EQ(store.GetFloat("User+Data_Coin"), 200.f);
    std::vector<std::string> names;
    for (const auto& event : Engine::DeviceServices::Get().As<Engine::ScriptedAnalyticsAgent>()->events) {
        if (event.name.find("ProtoTest_") != std::string::npos) names.push_back(event.name);
    }
    const std::vector<std::string> expected{"Day0_ProtoTest_GameLoading_0",   "Day0_ProtoTest_GameLoading_25",
                                            "Day0_ProtoTest_GameLoading_50",  "Day0_ProtoTest_GameLoading_75",
                                            "Day0_ProtoTest_Splash",          "Day0_ProtoTest_HomeDisplay",
                                            "Day0_ProtoTest_GameLoading_100", "Day0_ProtoTest_StageClear_1",
                                            "ProtoTest_PlayTime_60",          "ALL_ProtoTest_INTStart"};
    EXPECT_EQ(names, expected);
}
