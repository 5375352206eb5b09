// Loaded scenes, the active one, scene builders by name, loads single or additive, survivors.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/RuntimeState.h"

namespace Engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// A queued scene load; done once the scene is built (at the end of the frame it was asked in).
class SceneLoad {
  public:
    SceneLoad() : _done(std::make_shared<bool>(false)) {}
    bool IsDone() const { return *_done; }
    // For co_await: waits until the load is done.
    ConditionAwaiter Wait() const {
        return WaitUntil([done = _done] { return *done; });
    }

  private:
    friend class SceneManager;
    std::shared_ptr<bool> _done;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static constexpr const char* SURVIVOR_SCENE = "DontDestroyOnLoad";

    static SceneManager& Get();
    // Builders registered before a runtime starts serve every runtime after; ones registered while a
    // runtime runs go with it.
    static void RegisterBuilder(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);

    SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // Queued: happens after this frame's pending destroys. Single unloads every other scene
    // except the survivors. Unknown names throw at once.
    SceneLoad LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // At once, for start-up, tools and tests.
    Scene& LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // An empty scene, made active; for tests.
    Scene& CreateScene(const std::string& name);
    void UnloadScene(const std::string& name);

    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    Scene* GetScene(const std::string& name) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    // Where new root objects go: the scene being built, else the active scene.
    Scene& CreationScene() const { return _building != nullptr ? *_building : *_active; }

    // Moves a root object (or the root of the given object) into the survivor scene.
    void DontDestroyOnLoad(GameObject& object);
    std::vector<GameObject*> AllRoots() const;

    void RunQueuedLoads();
    void UnloadAll();

  private:
    struct QueuedLoad {
        std::string name;
        LoadSceneMode mode;
        SceneLoad load;
    };
    struct BuilderRegistry {
        static constexpr bool FROM_LAUNCH = true;
        std::map<std::string, Builder> builders;
    };
    static std::map<std::string, Builder>& Builders();
    void Unload(Scene& scene);
    // Hooks run while roots wake or go may move or destroy other roots: walks use a snapshot.
    static std::vector<Handle<GameObject>> RootSnapshot(const Scene& scene);
    bool IsLoaded(const Scene& scene) const;
    void EnsureActiveScene();
    Scene& SurvivorScene();

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::vector<QueuedLoad> _queued;
};

}  // namespace Engine
