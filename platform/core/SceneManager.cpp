// Loaded scenes and scene changes.
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Engine {
namespace {
constexpr const char* EMPTY_SCENE = "Untitled";
}

std::map<std::string, SceneManager::Builder>& SceneManager::Builders() {
    return RuntimeState::Get<BuilderRegistry>().builders;
}

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    if (!builder) throw std::invalid_argument("scene builder for '" + name + "' is empty");
    Builders()[name] = std::move(builder);
}

bool SceneManager::HasBuilder(const std::string& name) {
    return Builders().contains(name);
}

SceneManager& SceneManager::Get() {
    return Runtime::Current().Scenes();
}

SceneManager::SceneManager() {
    CreateScene(EMPTY_SCENE);
}

SceneManager::~SceneManager() {
    UnloadAll();
}

SceneLoad SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasBuilder(name)) throw std::invalid_argument("no scene named '" + name + "'");
    SceneLoad load;
    _queued.push_back({name, mode, load});
    return load;
}

Scene& SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    // Unloading under a hook or routine of the scene being unloaded would pull the floor from under it.
    if (mode == LoadSceneMode::Single && Runtime::Current().IsWalkingFrame()) {
        throw std::logic_error("a single scene load during a frame must be queued with LoadScene");
    }
    auto builder = Builders().find(name);
    if (builder == Builders().end()) throw std::invalid_argument("no scene named '" + name + "'");
    if (mode == LoadSceneMode::Single) {
        // The active scene goes last, so the destroy hooks of the others still find one.
        std::vector<Scene*> leaving;
        for (auto& scene : _scenes) {
            if (scene->Name() != SURVIVOR_SCENE && scene.get() != _active) leaving.push_back(scene.get());
        }
        if (_active != nullptr && _active->Name() != SURVIVOR_SCENE) leaving.push_back(_active);
        // A destroy hook may unload one of the others first.
        for (Scene* scene : leaving) {
            if (IsLoaded(*scene)) Unload(*scene);
        }
    }
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *_scenes.back();
    if (mode == LoadSceneMode::Single || _active == nullptr) _active = &scene;
    Scene* outer = _building;
    _building = &scene;
    scene._building = true;
    try {
        builder->second(scene);
    } catch (...) {
        scene._building = false;
        _building = outer;
        throw;
    }
    scene._building = false;
    _building = outer;
    // Created hooks run once every object of the scene exists, so they can find each other. A hook
    // may move its root to the survivors or destroy another root, so walk a snapshot.
    for (const Handle<GameObject>& root : RootSnapshot(scene)) {
        if (GameObject* object = root.Get()) object->Wake();
    }
    return scene;
}

std::vector<Handle<GameObject>> SceneManager::RootSnapshot(const Scene& scene) {
    std::vector<Handle<GameObject>> roots;
    roots.reserve(scene._roots.size());
    for (const auto& root : scene._roots) roots.emplace_back(root.get());
    return roots;
}

bool SceneManager::IsLoaded(const Scene& scene) const {
    return std::any_of(_scenes.begin(), _scenes.end(),
                       [&](const auto& loaded) { return loaded.get() == &scene; });
}

Scene& SceneManager::CreateScene(const std::string& name) {
    _scenes.push_back(std::make_unique<Scene>(name));
    _active = _scenes.back().get();
    return *_active;
}

void SceneManager::UnloadScene(const std::string& name) {
    if (Scene* scene = GetScene(name)) Unload(*scene);
    EnsureActiveScene();
}

void SceneManager::Unload(Scene& scene) {
    Runtime& runtime = Runtime::Current();
    // Destroy hooks may create roots here (while it is the active scene), destroy or move others:
    // passes over snapshots repeat until every root still here has been torn down.
    for (bool again = true; again;) {
        again = false;
        for (const Handle<GameObject>& handle : RootSnapshot(scene)) {
            GameObject* root = handle.Get();
            if (root == nullptr || root->_tornDown || root->_scene != &scene || root->_parent != nullptr)
                continue;
            runtime.TearDown(*root);
            again = true;
        }
    }
    auto at = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> removed = std::move(*at);
    _scenes.erase(at);
    if (_active == &scene) _active = nullptr;
    removed.reset();
}

void SceneManager::EnsureActiveScene() {
    if (_active != nullptr) return;
    for (auto& scene : _scenes) {
        if (scene->Name() != SURVIVOR_SCENE) _active = scene.get();
    }
    if (_active == nullptr) CreateScene(EMPTY_SCENE);
}

void SceneManager::UnloadAll() {
    if (!Runtime::Exists()) return;
    // The active scene goes last, as in a single load.
    while (!_scenes.empty()) {
        Scene* next = _scenes.back().get();
        if (next == _active && _scenes.size() > 1) next = _scenes[_scenes.size() - 2].get();
        Unload(*next);
    }
    _active = nullptr;
}

Scene* SceneManager::GetScene(const std::string& name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::SurvivorScene() {
    if (Scene* survivors = GetScene(SURVIVOR_SCENE)) return *survivors;
    _scenes.push_back(std::make_unique<Scene>(SURVIVOR_SCENE));
    return *_scenes.back();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (root._scene == nullptr) throw std::logic_error("a template cannot survive scene changes");
    Scene& survivors = SurvivorScene();
    if (root._scene == &survivors) return;
    // Objects of a scene still being built have not woken; the survivor scene is complete, so they
    // wake now. Otherwise the object is awake, or its wake is under way (this call came from a
    // created hook) and must not run the rest of its hooks out of order.
    const bool wakeNow = root._scene->_building;
    auto& roots = root._scene->_roots;
    auto at = std::find_if(roots.begin(), roots.end(), [&](const auto& o) { return o.get() == &root; });
    ComponentRegistry::Current().RemoveTree(root);
    std::unique_ptr<GameObject> moved = std::move(*at);
    roots.erase(at);
    root.MoveToScene(&survivors);
    root._siblingOrder = ComponentRegistry::NextOrder();
    survivors._roots.push_back(std::move(moved));
    ComponentRegistry::Current().AddTree(root);
    if (wakeNow) root.Wake();
}

std::vector<GameObject*> SceneManager::AllRoots() const {
    std::vector<GameObject*> roots;
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->_roots) roots.push_back(root.get());
    }
    return roots;
}

void SceneManager::RunQueuedLoads() {
    if (_queued.empty()) return;
    std::vector<QueuedLoad> queued;
    queued.swap(_queued);
    for (auto& load : queued) {
        LoadSceneNow(load.name, load.mode);
        *load.load._done = true;
    }
}

}  // namespace Engine
