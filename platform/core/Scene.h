// A named set of root objects, built by code when it is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    // While its builder runs, the created hooks of its objects wait until the scene is complete.
    bool IsBuilding() const { return _building; }
    std::vector<GameObject*> Roots() const;
    int RootCount() const { return static_cast<int>(_roots.size()); }

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;
    friend class ComponentRegistry;

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _building = false;
    // Scenes are walked in the order they were made.
    std::uint64_t _order;
};

}  // namespace Engine
