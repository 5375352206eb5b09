// The keyed screen manager and the named-button table.
#include <gtest/gtest.h>

#include "shell/screens/ScreenFixture.h"
#include "shell/screens/manager/ButtonManager.h"
#include "shell/screens/manager/UIManager.h"
#include "support/Recorder.h"

using Torvane::TVUL::Utils::ButtonManager;
using UITemplate::UIList;
using UITemplate::UIManager;

// Tests a manager that opens at most one instance per key from registered templates, and a table
// that reaches buttons by name. MakeManager hands the templates for Title, Shop and Garden over to
// the manager; Reward is left out on purpose to show a key without one. Each template carries a
// Recorder writing to the shared log, from which the order of destruction is read.
class ScreenManager : public ScreenFixture {
  protected:
    // The position is not zero, so a test can see whether an instance keeps it. The recorder
    // writes under the template's name, as in Shop.OnDestroy.
    std::unique_ptr<Engine::GameObject> Template(const std::string& name) {
        auto prefab = Engine::GameObject::CreateTemplate(name);
        prefab->AddComponent<Engine::RectTransform>().SetAnchoredPosition({10.f, 20.f});
        prefab->AddComponent<Recorder>(&log, name);
        return prefab;
    }

    UIManager& MakeManager() {
        // The stage stands 300 units off the centre. An instance that kept its world place instead
        // of its local one would no longer read (10, 20).
        Engine::GameObject& stage = MakeElement("UIStage", Canvas(), {300.f, 0.f}, {100.f, 100.f});
        UIManager::Refs refs;
        refs.uiCanvas = &Canvas();
        refs.uiStage = &stage;
        refs.templates[UIList::Title] = Template("Title");
        refs.templates[UIList::Shop] = Template("Shop");
        refs.templates[UIList::Garden] = Template("Garden");
        // The templates are held by unique pointers, so the references can only be moved into the
        // manager.
        return Canvas().AddComponent<UIManager>(std::move(refs));
    }
};

TEST_F(ScreenManager, OpensOnceUnderTheStageKeepingLocalPlacement) {
    UIManager& manager = MakeManager();
    EXPECT_EQ(UIManager::Inst(), &manager);
    EXPECT_TRUE(manager.isInitialized());
    Engine::GameObject* title = manager.setUI(UIList::Title);
    ASSERT_NE(title, nullptr);
    // Setting a key that is already open returns the same instance and adds no second entry to the
    // open keys.
    EXPECT_EQ(manager.setUI(UIList::Title), title);
    EXPECT_EQ(manager.OpenKeys(), std::vector<UIList>{UIList::Title});
    EXPECT_EQ(title->GetTransform().Parent()->GetGameObject().Name(), "UIStage");
    EXPECT_EQ(title->GetComponent<Engine::RectTransform>()->AnchoredPosition(), Engine::Vector2(10.f, 20.f));
    EXPECT_TRUE(manager.CheckInstance(UIList::Title));
    EXPECT_EQ(manager.GetInstance(UIList::Title), title);

    // No template registered for the key: nothing opens.
    EXPECT_EQ(manager.setUI(UIList::Reward), nullptr);
    EXPECT_EQ(manager.GetPrefab(UIList::Reward), nullptr);
    EXPECT_FALSE(manager.CheckInstance(UIList::Reward));
}

TEST_F(ScreenManager, RemoveAllClosesFromTheLastOpened) {
    UIManager& manager = MakeManager();
    manager.setUI(UIList::Title);
    manager.setUI(UIList::Shop);
    // Drops what was logged while the screens opened, leaving only the closing.
    log.clear();
    manager.RemoveAllwindow();
    Step();
    const std::vector<std::string> destroyed(log.begin(), log.end());
    const auto shop = std::find(destroyed.begin(), destroyed.end(), "Shop.OnDestroy");
    const auto title = std::find(destroyed.begin(), destroyed.end(), "Title.OnDestroy");
    ASSERT_NE(shop, destroyed.end());
    ASSERT_NE(title, destroyed.end());
    // The iterators are compared by position in the log: Shop was opened last, so its entry must
    // come first.
    EXPECT_LT(shop, title);
    EXPECT_TRUE(manager.OpenKeys().empty());
    EXPECT_FALSE(manager.CheckInstance(UIList::Shop));
}

TEST_F(ScreenManager, RemovingAClosedKeyChangesNothing) {
    UIManager& manager = MakeManager();
    manager.setUI(UIList::Garden);
    // Shop has a template but was never opened, so Garden must stay open. Further down, the same
    // key is removed twice to the same effect.
    manager.removeUI(UIList::Shop);
    EXPECT_EQ(manager.OpenKeys(), std::vector<UIList>{UIList::Garden});
    manager.removeUI(UIList::Garden);
    manager.removeUI(UIList::Garden);
    EXPECT_TRUE(manager.OpenKeys().empty());
}

TEST_F(ScreenManager, CanvasPositionsOfScreenPoints) {
    UIManager& manager = MakeManager();
    auto& rect = *Canvas().GetComponent<Engine::RectTransform>();
    // The root canvas covers the 1080 x 1920 screen with its pivot at the centre.
    EXPECT_EQ(UIManager::ScreenToCanvasPos(rect, {540.f, 960.f}), Engine::Vector2(0.f, 0.f));
    // Measured from the centre: 640 - 540 = 100 and 1000 - 960 = 40.
    EXPECT_EQ(UIManager::ScreenToCanvasPos(rect, {640.f, 1000.f}), Engine::Vector2(100.f, 40.f));
    // For this canvas, world positions and screen points coincide, so the point comes back
    // unchanged.
    EXPECT_EQ(UIManager::ScreenToCanvasWorldPos(rect, {640.f, 1000.f}), Engine::Vector2(640.f, 1000.f));
    EXPECT_EQ(manager.UICanvas(), &Canvas());
}

TEST_F(ScreenManager, ButtonTableAttachesAndRemovesActions) {
    Engine::GameObject& panel = MakeElement("Panel", Canvas(), {0.f, 0.f}, {600.f, 600.f});
    auto& ok = MakeButton("OkButton", panel, {0.f, 0.f}, {200.f, 100.f});
    ButtonManager buttons;
    int clicks = 0;
    buttons.AddButtonAndAction(panel.GetTransform(), "OkButton", [&] { ++clicks; });
    EXPECT_EQ(buttons.Get("OkButton"), &ok);
    ASSERT_TRUE(Press("OkButton"));
    EXPECT_EQ(clicks, 1);

    buttons.SetInteractable("OkButton", false);
    EXPECT_FALSE(Pressable("OkButton"));
    buttons.SetInteractable("OkButton", true);
    buttons.SetActive("OkButton", false);
    EXPECT_FALSE(ok.GetGameObject().ActiveSelf());
    // SetActive ignores a name that is not in the table, while AddButtonAndAction throws when the
    // button cannot be found.
    buttons.SetActive("Missing", false);
    // The button has to be active again, or the press after RemoveActions would fail for the wrong
    // reason.
    buttons.SetActive("OkButton", true);

    // Only the actions go. The button can still be pressed, but the count stays at 1.
    buttons.RemoveActions();
    ASSERT_TRUE(Press("OkButton"));
    EXPECT_EQ(clicks, 1);
    // Release empties the table itself, so the name is no longer known.
    buttons.Release();
    EXPECT_EQ(buttons.Get("OkButton"), nullptr);

    EXPECT_THROW(buttons.AddButtonAndAction(panel.GetTransform(), "Missing", [] {}), std::logic_error);
}
