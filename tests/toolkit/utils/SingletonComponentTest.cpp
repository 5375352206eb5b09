// Scene singletons found on demand: lookup, the missing-instance line, duplicates.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "support/RuntimeFixture.h"
#include "toolkit/utils/SingletonComponent.h"

using namespace Engine;

namespace {

// Places a component singleton in a scene and checks lookup, rejection of a second one and
// forgetting after destruction. Awake stores the result of CheckInstance, and since it runs during
// AddComponent the tests can read accepted at once. Removal waits for the next step, so tests step
// before looking again.
struct Dialog : Torvane::TVUL::Utils::SingletonComponent<Dialog> {
    bool accepted = false;
    void Awake() override { accepted = CheckInstance(); }
};

}  // namespace

class SceneSingleton : public RuntimeFixture {
  protected:
    LogCapture capture;
};

TEST_F(SceneSingleton, MissingInstanceIsNullWithAnErrorLine) {
    // A failed lookup returns null and logs an error instead of throwing.
    EXPECT_EQ(Dialog::Instance(), nullptr);
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.Lines()[0].text, "Dialog is nothing");
}

TEST_F(SceneSingleton, FoundInTheSceneAndDuplicatesRemoveThemselves) {
    auto& dialog = GameObject::Create("holder").AddComponent<Dialog>();
    EXPECT_TRUE(dialog.accepted);
    EXPECT_EQ(Dialog::Instance(), &dialog);

    auto& duplicate = GameObject::Create("other").AddComponent<Dialog>();
    EXPECT_FALSE(duplicate.accepted);
    Step();
    // Only the duplicate component goes; its object must still be found for this line to work.
    EXPECT_EQ(GameObject::Find("other")->GetComponent<Dialog>(), nullptr);
    EXPECT_EQ(Dialog::Instance(), &dialog);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(SceneSingleton, DestroyingTheInstanceForgetsIt) {
    auto& dialog = GameObject::Create("holder").AddComponent<Dialog>();
    ASSERT_EQ(Dialog::Instance(), &dialog);
    Destroy(&dialog.GetGameObject());
    // Without this step the destroyed object would not yet be gone when the lookup runs.
    Step();
    EXPECT_EQ(Dialog::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Dialog is nothing"));
}
