// Finding components by type gives what a walk of the loaded scenes gives, in the same order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Every step changes the scenes, then compares the quick search by type with a plain walk of all
// roots and their children, both with and without inactive objects. The marks carry labels, so a
// wrong order shows up as readable text. Templates live outside the scenes, so their components
// must stay out of the results until they are cloned or moved in.
struct Mark : Cloneable<Mark, Component> {
    explicit Mark(std::string label) : label(std::move(label)) {}
    std::string label;
};
struct Special : Cloneable<Special, Mark> {
    using Cloneable::Cloneable;
};
struct Other : Cloneable<Other, Component> {};
// An interface beside Component, as the game's road runner is.
struct Steerable {
    // The virtual destructor makes the interface polymorphic, which a dynamic cast from a
    // component needs, as the interface does not derive from Component.
    virtual ~Steerable() = default;
};
struct Wheel : Cloneable<Wheel, Component>, Steerable {};

template <class T>
std::vector<T*> Walk(bool includeInactive) {
    // This is the reference answer: scenes in their order, then roots in theirs, then each root's
    // subtree.
    std::vector<T*> found;
    for (const auto& scene : SceneManager::Get().Scenes()) {
        for (GameObject* root : scene->Roots()) {
            for (T* component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
        }
    }
    return found;
}

std::vector<std::string> Labels(const std::vector<Mark*>& marks) {
    std::vector<std::string> labels;
    for (const Mark* mark : marks) labels.push_back(mark->label);
    return labels;
}

// Only objects with a mark can be found, inactive ones included; if two share a name, the first in
// walk order is returned. A missing name throws, so a bad step fails there and not through a null
// pointer.
GameObject& Named(const char* name) {
    for (const auto& scene : SceneManager::Get().Scenes()) {
        for (GameObject* root : scene->Roots()) {
            for (Mark* mark : root->GetComponentsInChildren<Mark>(true)) {
                if (mark->GetGameObject().Name() == name) return mark->GetGameObject();
            }
        }
    }
    throw std::logic_error(std::string("no object ") + name);
}

Transform& At(const char* name) {
    return Named(name).GetTransform();
}

}  // namespace

class FindByType : public RuntimeFixture {
  protected:
    // a (b (c), d), e: every object carries a mark named after it, some an Other or a Special too.
    void SetUp() override {
        GameObject& a = Make("a", nullptr);
        GameObject& b = Make("b", &a.GetTransform());
        Make("c", &b.GetTransform()).AddComponent<Other>();
        // A Special is also a Mark, so this object gives two entries in a search for marks, "d"
        // and then "d+".
        Make("d", &a.GetTransform()).AddComponent<Special>("d+");
        Make("e", nullptr);
        // The first query of a type meets components made before it.
        ExpectAsWalk("built");
        // The template is made after the first searches, so its components register while the
        // types are already being tracked.
        _template = GameObject::CreateTemplate("t");
        _template->AddComponent<Mark>("t");
        GameObject& child = GameObject::Create("tc", _template->GetTransform());
        child.AddComponent<Special>("tc");
    }

    static GameObject& Make(const char* name, Transform* parent) {
        // A root needs the other overload, because the parent is passed by reference and cannot be
        // null.
        GameObject& object = parent != nullptr ? GameObject::Create(name, *parent) : GameObject::Create(name);
        object.AddComponent<Mark>(name);
        return object;
    }

    void ExpectAsWalk(const std::string& step) {
        // Both settings are asked each time, since a change of activity alters one result and must
        // leave the other as it was.
        for (bool includeInactive : {false, true}) {
            EXPECT_EQ(Labels(GameObject::FindObjectsOfType<Mark>(includeInactive)),
                      Labels(Walk<Mark>(includeInactive)))
                << step << (includeInactive ? " (with inactive)" : "");
            EXPECT_EQ(GameObject::FindObjectsOfType<Special>(includeInactive), Walk<Special>(includeInactive))
                << step;
            EXPECT_EQ(GameObject::FindObjectsOfType<Other>(includeInactive), Walk<Other>(includeInactive))
                << step;
        }
    }

    // The fixture owns the template, which keeps it alive for the steps that clone it or take its
    // child.
    std::unique_ptr<GameObject> _template;
};

TEST_F(FindByType, FollowsEveryChangeOfTheScenesInWalkOrder) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes build on one another, so their order matters: "b3" must be added before it can
    // be destroyed, and the template is cloned before its child is moved out.
    const Change changes[] = {
        {"a component added to an early object", [] { Named("b").AddComponent<Mark>("b2"); }},
        {"a child added in the middle", [] { Make("b3", &At("b")); }},
        {"a parent deactivated", [] { Named("b").SetActive(false); }},
        {"a parent reactivated", [] { Named("b").SetActive(true); }},
        {"a template cloned under an early object",
         [this] { GameObject::Instantiate(*_template, &At("b")); }},
        {"a scene object cloned as a root", [] { GameObject::Instantiate(Named("a")); }},
        {"an early object moved under a later one", [] { At("b").SetParent(&At("e")); }},
        {"an object made a root", [] { At("d").SetParent(nullptr); }},
        {"a template's child moved into the scene",
         [this] { _template->GetTransform().Find("tc")->SetParent(&At("a")); }},
        {"a root kept across scene changes", [] { DontDestroyOnLoad(Named("a")); }},
        {"a later scene with its own roots",
         [] {
             SceneManager::Get().CreateScene("more");
             Make("m", nullptr);
         }},
        {"an object destroyed",
         [this] {
             // Destroy is completed during the frame, so the step is part of the change; the
             // immediate form further down needs none.
             Destroy(&Named("c"));
             Step();
         }},
        {"a component destroyed",
         [this] {
             Destroy(Named("e").GetComponent<Mark>());
             Step();
         }},
        {"an object destroyed now", [] { DestroyImmediate(&Named("b3")); }},
        {"a scene unloaded", [] { SceneManager::Get().UnloadScene("more"); }},
    };
    for (const Change& change : changes) {
        change.apply();
        // The name of the change goes into the failure message, which tells at which point the two
        // orders parted.
        ExpectAsWalk(change.name);
    }
}

TEST_F(FindByType, FirstOfTypeIsTheFirstActiveInWalkOrder) {
    EXPECT_EQ(GameObject::FindObjectOfType<Mark>()->label, "a");
    Named("a").SetActive(false);
    // Switching off "a" also hides "b", "c" and "d" below it, so the next active mark is on the
    // second root.
    EXPECT_EQ(GameObject::FindObjectOfType<Mark>()->label, "e");
    EXPECT_EQ(GameObject::FindObjectOfType<Mark>(true)->label, "a");
    // The only Special in the scenes sits on "d", under the inactive root, and is found only when
    // inactive objects are asked for.
    EXPECT_EQ(GameObject::FindObjectOfType<Special>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Special>(true)->label, "d+");
}

TEST_F(FindByType, FindsComponentsByAnInterfaceTheyImplement) {
    // Asking before any wheel exists checks that an empty answer does not stick once one is added.
    EXPECT_EQ(GameObject::FindObjectOfType<Steerable>(), nullptr);
    Wheel& wheel = Named("c").AddComponent<Wheel>();
    // The interface is a second base, so its address can differ from the component's; the cast
    // gives the pointer the search should return.
    EXPECT_EQ(GameObject::FindObjectOfType<Steerable>(), static_cast<Steerable*>(&wheel));
    Destroy(&wheel);
    Step();
    EXPECT_TRUE(GameObject::FindObjectsOfType<Steerable>().empty());
}
