// A named set of root objects, built by code when it is loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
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

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _building = false;
};

}  // namespace Engine
