// Small pieces of the shared scenes: the once-per-process object and the values handed between scenes.
#include <gtest/gtest.h>

#include <any>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/common/HXDontDestroySingleObject.h"
#include "shell/common/SceneData.h"
#include "support/RuntimeFixture.h"

namespace {

// Covers two unrelated helpers: a component that lets a single object survive scene changes, and a
// key-value bag that passes parameters between scenes. The first needs the runtime fixture and a
// frame step, while the second is plain data.
class SceneObjectsTest : public RuntimeFixture {};

TEST_F(SceneObjectsTest, SecondSingleObjectDestroysItsWholeObject) {
    Runtime().Scenes().CreateScene("Test");
    Engine::GameObject& first = Engine::GameObject::Create("First");
    first.AddComponent<HXDontDestroySingleObject>();
    Engine::GameObject& second = Engine::GameObject::Create("Second");
    Engine::GameObject::Create("Child", second.GetTransform());
    second.AddComponent<HXDontDestroySingleObject>();
    // The duplicate and its child are looked up after this frame has run.
    Step();
    EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Child"), nullptr);
    ASSERT_NE(HXDontDestroySingleObject::Instance(), nullptr);
    EXPECT_EQ(&HXDontDestroySingleObject::Instance()->GetGameObject(), &first);
    // The surviving object has been moved out of the Test scene.
    EXPECT_EQ(first.GetScene()->Name(), Engine::SceneManager::SURVIVOR_SCENE);
}

TEST(SceneData, SetParamMergesAndNullDoesNothing) {
    HXUL::Utils::SceneData data;
    // The text is wrapped in std::string because any_cast needs the exact stored type; a bare
    // literal would be held as a const char pointer and the cast would throw.
    const HXUL::Utils::Hashtable first{{"stage", 1}, {"mode", std::string("easy")}};
    const HXUL::Utils::Hashtable second{{"stage", 2}, {"bonus", true}};
    data.SetParam(&first);
    data.SetParam(&second);
    data.SetParam(nullptr);
    // The keys are stage, mode and bonus; the shared stage takes the later value, 2.
    EXPECT_EQ(data.GetParam().size(), 3u);
    EXPECT_EQ(std::any_cast<int>(data.GetParam().at("stage")), 2);
    EXPECT_EQ(std::any_cast<std::string>(data.GetParam().at("mode")), "easy");
    data.Clear();
    EXPECT_TRUE(data.GetParam().empty());
}

}  // namespace
