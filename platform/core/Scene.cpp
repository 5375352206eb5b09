// A named set of root objects.
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace Engine {

// Gives a scene its order number at construction and lists its roots as non-owning pointers.
Scene::Scene(std::string name) : _name(std::move(name)), _order(ComponentRegistry::NextOrder()) {}

// Defined here because destroying the owned roots needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

}  // namespace Engine
