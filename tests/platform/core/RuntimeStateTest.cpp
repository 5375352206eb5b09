// Engine state belongs to its runtime: a new runtime starts clean, or from what was set before any ran.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/store/KeyValueStore.h"
#include "platform/util/Random.h"
#include "platform/util/Resources.h"

using namespace Engine;

namespace {

// Changes engine settings inside one runtime, or before one exists, and reads them back in a later
// one. Values set with no runtime alive become the launch values a new runtime starts from; values
// set while one runs end with it. Both tests therefore depend on the scopes that open and close a
// runtime.
void StepOnce() {
    Runtime::Current().Step(1.f / 60.f);
}

}  // namespace

TEST(RuntimeState, ASecondRuntimeDoesNotInheritWhatTheFirstChanged) {
    const std::filesystem::path launchRoot = Resources::Root();
    // Declared outside the first runtime so that it is still alive at the end; the throw from
    // Current then shows that the setting was dropped, not that the store died.
    KeyValueStore store;
    {
        Runtime first;
        Time::SetTimeScale(0.25f);
        Time::SetTargetFrameRate(30);
        StepOnce();
        Screen::SetSize(640, 480);
        Random::InitState(7);
        Resources::SetRoot("/tmp/elsewhere");
        KeyValueStore::SetCurrent(&store);
        SceneManager::RegisterBuilder("FirstOnly", [](Scene&) {});
    }
    Runtime second;
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_EQ(Time::TargetFrameRate(), -1);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTime(), 0.f);
    EXPECT_EQ(Screen::Width(), Screen::DEFAULT_WIDTH);
    EXPECT_EQ(Screen::Height(), Screen::DEFAULT_HEIGHT);
    EXPECT_EQ(Resources::Root(), launchRoot);
    EXPECT_THROW(KeyValueStore::Current(), std::logic_error);
    EXPECT_FALSE(SceneManager::HasBuilder("FirstOnly"));
}

TEST(RuntimeState, WhatIsSetBeforeAnyRuntimeRunsHoldsForEveryRuntimeAfter) {
    const std::filesystem::path launchRoot = Resources::Root();
    auto store = std::make_unique<KeyValueStore>();
    Screen::SetSize(540, 960);
    Random::InitState(42);
    Resources::SetRoot("/tmp/launch-assets");
    KeyValueStore::SetCurrent(store.get());
    SceneManager::RegisterBuilder("FromLaunch", [](Scene&) {});
    float firstDraw = 0.f;
    // The second pass shows that the size and seed changed at the end of the first did not reach
    // the launch values.
    for (int run = 0; run < 2; ++run) {
        Runtime runtime;
        EXPECT_EQ(Screen::Width(), 540);
        EXPECT_EQ(Resources::Root(), "/tmp/launch-assets");
        EXPECT_EQ(&KeyValueStore::Current(), store.get());
        EXPECT_TRUE(SceneManager::HasBuilder("FromLaunch"));
        const float draw = Random::Value();
        if (run == 0) firstDraw = draw;
        EXPECT_EQ(draw, firstDraw) << "each runtime starts from the launch seed";
        // Changes inside a runtime stay there.
        Screen::SetSize(100, 100);
        Random::InitState(1);
    }
    // A store that goes away is no longer current anywhere.
    store.reset();
    EXPECT_THROW(KeyValueStore::Current(), std::logic_error);
    // Launch values outlast the test, so the size and root are put back for tests that run later
    // in the same process.
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    Resources::SetRoot(launchRoot);
}
