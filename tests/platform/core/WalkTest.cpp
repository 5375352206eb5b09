// Wake, activation and teardown walks go on past hooks that re-parent, destroy or deactivate objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Runs its action on the hook it is told, with its own object.
class Act : public Cloneable<Act, Component> {
  public:
    // An Act runs its action at just one of these moments and lets the other pass.
    enum Hook { AWAKE, DESTROY };
    Act(Hook hook, std::function<void(GameObject&)> action) : _hook(hook), _action(std::move(action)) {}

  protected:
    void Awake() override {
        if (_hook == AWAKE) _action(GetGameObject());
    }
    void OnDestroy() override {
        if (_hook == DESTROY) _action(GetGameObject());
    }

  private:
    Hook _hook;
    // The object is passed in and not captured, so one action can serve the Act of any tree, a
    // cloned one included.
    std::function<void(GameObject&)> _action;
};

GameObject& Sibling(GameObject& self, const char* name) {
    // Neither the parent nor the result of Find is checked, so self must still have its parent,
    // and the named sibling must still be under it.
    return self.GetTransform().Parent()->Find(name)->GetGameObject();
}

struct SiblingAction {
    const char* name;
    std::function<void(GameObject&)> act;
    // Whether b is expected to wake. There is no such flag for c, which has to wake in every case.
    bool siblingWakes;
};

// The first two actions take a out of the children being walked, the third removes b, and the last
// leaves b in place but inactive. A plain index walk would fail the first two: once a has left a,
// b, c, index 1 is c and b is skipped.
const SiblingAction WAKE_ACTIONS[] = {
    {"re-parents itself to the root", [](GameObject& self) { self.GetTransform().SetParent(nullptr); }, true},
    {"destroys itself now", [](GameObject& self) { DestroyImmediate(&self); }, true},
    {"destroys the next sibling now", [](GameObject& self) { DestroyImmediate(&Sibling(self, "b")); }, false},
    {"deactivates the next sibling", [](GameObject& self) { Sibling(self, "b").SetActive(false); }, false},
};

// Parent p with children a (acting as it wakes), b and c (recording).
void BuildFamily(GameObject& parent, const SiblingAction& action, std::vector<std::string>* log) {
    // The acting child is made first, so its hook runs while b and c still wait for theirs.
    GameObject::Create("a", parent.GetTransform()).AddComponent<Act>(Act::AWAKE, action.act);
    GameObject::Create("b", parent.GetTransform()).AddComponent<Recorder>(log, "b");
    GameObject::Create("c", parent.GetTransform()).AddComponent<Recorder>(log, "c");
}

}  // namespace

class Walks : public RuntimeFixture {
  protected:
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    void ExpectSiblingsWoke(const SiblingAction& action) {
        EXPECT_EQ(Logged("b.Awake"), action.siblingWakes) << action.name;
        EXPECT_TRUE(Logged("c.Awake")) << action.name;
    }
};

TEST_F(Walks, ActivatingAParentWakesEveryChildWhateverAnEarlierChildDoes) {
    for (const SiblingAction& action : WAKE_ACTIONS) {
        log.clear();
        // Families of earlier rounds are not removed here. Sibling searches under its own parent,
        // so their children of the same names are not picked up.
        GameObject& parent = GameObject::Create("p");
        // Switched off before the children are added, so nothing wakes while the family is built
        // and SetActive(true) wakes them all in one walk.
        parent.SetActive(false);
        BuildFamily(parent, action, &log);
        parent.SetActive(true);
        ExpectSiblingsWoke(action);
    }
}

TEST_F(Walks, LoadingASceneWakesEveryChildWhateverAnEarlierChildDoes) {
    for (const SiblingAction& action : WAKE_ACTIONS) {
        log.clear();
        // Registered anew each round under the same name. The builder holds action by reference,
        // which is fine as it is run by the load just below. Waking has to wait until the builder
        // is done, since a is added before the b that its action looks up.
        SceneManager::RegisterBuilder("Family",
                                      [&](Scene&) { BuildFamily(GameObject::Create("p"), action, &log); });
        SceneManager::Get().LoadSceneNow("Family");
        ExpectSiblingsWoke(action);
    }
}

TEST_F(Walks, CloningWakesEveryChildWhateverAnEarlierChildDoes) {
    for (const SiblingAction& action : WAKE_ACTIONS) {
        log.clear();
        // The template's own components must stay asleep; the hooks are to run on the copy, whose
        // recorders write to the same log.
        auto prefab = GameObject::CreateTemplate("p");
        BuildFamily(*prefab, action, &log);
        GameObject::Instantiate(*prefab);
        ExpectSiblingsWoke(action);
    }
}

TEST_F(Walks, TearingDownGoesOnPastADestroyHookThatMovesOrDestroysASibling) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> act;
        // Holds for a plain destroy of the parent; a scene unload takes b along in either case.
        bool siblingSurvives;
    };
    const Case cases[] = {
        {"re-parents the next sibling to the root",
         [](GameObject& self) { Sibling(self, "b").GetTransform().SetParent(nullptr); }, true},
        {"destroys the next sibling now", [](GameObject& self) { DestroyImmediate(&Sibling(self, "b")); },
         false},
    };
    for (const Case& c : cases) {
        for (const bool asScene : {false, true}) {
            log.clear();
            // Returns the parent for the destroy path; the scene path has no use for it.
            auto build = [&] {
                GameObject& parent = GameObject::Create("p");
                GameObject::Create("a", parent.GetTransform()).AddComponent<Act>(Act::DESTROY, c.act);
                GameObject::Create("b", parent.GetTransform()).AddComponent<Recorder>(&log, "b");
                GameObject::Create("c", parent.GetTransform()).AddComponent<Recorder>(&log, "c");
                return &parent;
            };
            if (asScene) {
                SceneManager::RegisterBuilder("Family", [&](Scene&) { build(); });
                SceneManager::Get().LoadSceneNow("Family");
                SceneManager::Get().CreateScene("Next");
                SceneManager::Get().UnloadScene("Family");
            } else {
                Destroy(build());
                // Destroy only asks for the removal; the step carries it out.
                Step();
            }
            const std::string where = std::string(c.name) + (asScene ? " (scene unload)" : " (destroy)");
            // A root of an unloading scene goes down with it.
            const bool survives = c.siblingSurvives && !asScene;
            // Counts instead of searching, so a b destroyed by the hook and then met again by the
            // walk would show up as 2.
            EXPECT_EQ(std::count(log.begin(), log.end(), "b.OnDestroy"), survives ? 0 : 1) << where;
            EXPECT_EQ(std::count(log.begin(), log.end(), "c.OnDestroy"), 1) << where;
            GameObject* moved = GameObject::Find("b");
            // Being found is not enough: a surviving b must also still be active and enabled, so
            // the teardown may not have half reached it.
            EXPECT_EQ(moved != nullptr && moved->GetComponent<Recorder>()->IsActiveAndEnabled(), survives)
                << where;
            // Otherwise the next round would find this b by name. The line its OnDestroy logs goes
            // with the clear at the start of that round.
            if (moved != nullptr) DestroyImmediate(moved);
        }
    }
}
