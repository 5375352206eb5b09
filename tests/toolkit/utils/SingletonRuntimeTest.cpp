// Singleton registries belong to the runtime: a second runtime finds none of the first one's.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "toolkit/behaviour/SingletonComponent.h"
#include "toolkit/utils/SingletonAsset.h"

using namespace Torvane::TVUL::Utils;

namespace {

int g_destroyed = 0;

struct RunAsset : SingletonAsset<RunAsset> {
    void OnDestroy() override { ++g_destroyed; }
};

struct RunManager : HXUL::Behaviour::SingletonComponent<RunManager> {};

}  // namespace

TEST(SingletonRuntime, ASecondRuntimeStartsWithoutTheFirstOnesSingletons) {
    g_destroyed = 0;
    {
        Engine::Runtime first;
        RunAsset::Create();
        Engine::GameObject::Create("manager").AddComponent<RunManager>();
        ASSERT_TRUE(RunAsset::HasInstance());
        ASSERT_NE(RunManager::Inst(), nullptr);
    }
    // The first runtime's asset went with it, through its destroy handler.
    EXPECT_EQ(g_destroyed, 1);
    Engine::Runtime second;
    EXPECT_FALSE(RunAsset::HasInstance());
    EXPECT_EQ(RunManager::Inst(), nullptr);
    RunAsset::Create();
    EXPECT_TRUE(RunAsset::HasInstance());
}
