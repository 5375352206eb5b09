// Scene objects: creation, cloning, activation and the component list.
#include "platform/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Engine {

// Builds, clones, activates and takes apart trees of objects, where a parent or scene owns its
// objects through unique_ptr and the links back up are plain pointers. Cloning runs in a fixed
// order: copy the tree, remap references, link it to its owner, register its components, settle
// the active flags, then wake it, so hooks meet a complete tree. Activation and waking both end in
// RefreshLive on each component, and walk over handle snapshots because that call can change the
// tree.
GameObject::GameObject(std::string name, Scene* scene)
    : _name(std::move(name)), _transform(*this), _scene(scene) {}

GameObject::~GameObject() {
    // Children first, so none outlives the transform it hangs from.
    _children.clear();
    // Left to the implicit member destruction, components would go before children, since members
    // are destroyed in reverse order of declaration.
    _components.clear();
}

GameObject& GameObject::Create(std::string name) {
    Scene& scene = SceneManager::Get().CreationScene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), &scene));
    GameObject& created = *object;
    // Order numbers only grow, so an object appended to the list also sorts last among its
    // siblings in the registry.
    created._siblingOrder = ComponentRegistry::NextOrder();
    scene._roots.push_back(std::move(object));
    return created;
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
    GameObject& owner = parent.GetGameObject();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), owner._scene));
    GameObject& created = *object;
    created._parent = &owner;
    // A new object's own flag is true, so its effective flag equals the parent's.
    created._activeInHierarchy = owner._activeInHierarchy;
    created._siblingOrder = ComponentRegistry::NextOrder();
    owner._children.push_back(std::move(object));
    return created;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

std::unique_ptr<GameObject> GameObject::CloneTree(Scene* scene, CloneMap& map) const {
    std::unique_ptr<GameObject> clone(new GameObject(_name, scene));
    // The map pairs each original object and component with its copy; the remapping passes and the
    // typed Instantiate look copies up in it.
    map[this] = clone.get();
    clone->_activeSelf = _activeSelf;
    clone->_transform._localPosition = _transform._localPosition;
    clone->_transform._localRotation = _transform._localRotation;
    clone->_transform._localScale = _transform._localScale;
    for (const auto& component : _components) {
        if (component->IsDestroying()) continue;
        std::unique_ptr<Component> copy = component->Clone();
        map[component.get()] = copy.get();
        copy->_gameObject = clone.get();
        copy->_attachOrder = ComponentRegistry::NextOrder();
        // Copies bypass Attach, so the listener count is rebuilt here from zero.
        if (copy->_takesContacts) ++clone->_contactListeners;
        clone->_components.push_back(std::move(copy));
    }
    for (const auto& child : _children) {
        if (child->IsDestroying()) continue;
        std::unique_ptr<GameObject> childClone = child->CloneTree(scene, map);
        childClone->_parent = clone.get();
        // Numbers are handed out in list order, which keeps the cloned siblings in the same
        // sequence as the originals.
        childClone->_siblingOrder = ComponentRegistry::NextOrder();
        clone->_children.push_back(std::move(childClone));
    }
    return clone;
}

GameObject& GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    return InstantiateMapped(original, parent, worldPositionStays, map);
}

GameObject& GameObject::InstantiateMapped(const GameObject& original, Transform* parent,
                                          bool worldPositionStays, CloneMap& map) {
    // A parent inside a template has no scene, so the clone becomes part of that template: it is
    // neither registered nor woken.
    Scene* scene = parent != nullptr ? parent->GetGameObject()._scene : &SceneManager::Get().CreationScene();
    std::unique_ptr<GameObject> owned;
    {
        CloneScope handles;
        owned = original.CloneTree(scene, map);
        handles.RemapAll(map);
    }
    GameObject& clone = *owned;
    clone._siblingOrder = ComponentRegistry::NextOrder();
    // Runs only once the whole tree is copied, because a component may refer to an object cloned
    // after it. The map also holds game objects, which the cast filters out.
    for (auto& [source, copy] : map) {
        if (auto* component = dynamic_cast<Component*>(copy)) component->RemapReferences(map);
    }
    if (parent != nullptr) {
        clone._parent = &parent->GetGameObject();
        clone._parent->_children.push_back(std::move(owned));
        // Without the flag the copied local values apply under the new parent: local (1,0,0) below
        // an unrotated, unscaled parent at (5,0,0) ends up at (6,0,0). With it, the original's
        // world position and rotation are restored; the local scale stays as copied.
        if (worldPositionStays) {
            clone._transform.SetPositionAndRotation(original._transform.Position(),
                                                    original._transform.Rotation());
        }
    } else {
        scene->_roots.push_back(std::move(owned));
        // A root has no parent to add an offset, so the world pose is taken from the original
        // whatever the flag says; the local values of a nested original would misplace it.
        clone._transform.SetPositionAndRotation(original._transform.Position(),
                                                original._transform.Rotation());
    }
    clone._transform.MarkDirty();
    // Must follow the linking, since tree order is worked out from parents, sibling orders and
    // scenes, and precede Wake, so that hooks can already find the new components by type.
    if (scene != nullptr) ComponentRegistry::Current().AddTree(clone);
    // Sets the flags of the whole subtree without running hooks; Wake then sees final values
    // everywhere.
    clone.SetActiveInHierarchyQuietly(clone._parent == nullptr || clone._parent->_activeInHierarchy);
    clone.Wake();
    return clone;
}

GameObject& GameObject::Instantiate(const GameObject& original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
    GameObject& clone = Instantiate(original, parent, false);
    clone._transform.SetPositionAndRotation(position, rotation);
    return clone;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    for (GameObject* root : SceneManager::Get().AllRoots()) {
        root->ForEachInTree(false, [&](const GameObject& object) {
            // The walk cannot be stopped from inside, so the null test keeps the first match while
            // the rest of this root's tree is visited.
            if (found == nullptr && object._name == name) found = const_cast<GameObject*>(&object);
        });
        if (found != nullptr) break;
    }
    return found;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached._gameObject = this;
    attached._attachOrder = ComponentRegistry::NextOrder();
    if (attached._takesContacts) ++_contactListeners;
    _components.push_back(std::move(component));
    // The sorted insert reads the owner and attach order, so both are set above. Template
    // components stay out of the registry.
    if (_scene != nullptr) ComponentRegistry::Current().Add(attached);
    attached.RefreshLive();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && _activeSelf;
    // An unchanged flag means the subtree already agrees, so the walk stops here. A child switched
    // off by itself, for example, stays inactive when its parent is switched on, and nothing below
    // it is visited.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // A hook may flip this object back (the nested call has then brought the whole subtree in line)
    // or destroy it at once.
    const Handle<GameObject> self(this);
    for (const Handle<Component>& handle : ComponentSnapshot()) {
        if (!self || _activeInHierarchy != active) return;
        Component* component = StillAttached(handle);
        if (component == nullptr) continue;
        // Routines end only on deactivation, and before the component's live state is refreshed.
        if (!active && component->_routineCount > 0) Runtime::Current().Routines().StopOwnedBy(*component);
        component->RefreshLive();
    }
    // The test inside the loop runs before each component, so this one covers what the last
    // component's hook did.
    if (!self || _activeInHierarchy != active) return;
    for (const Handle<GameObject>& handle : ChildSnapshot()) {
        if (!self || _activeInHierarchy != active) return;
        if (GameObject* child = StillChild(handle)) child->UpdateActiveInHierarchy(active);
    }
}

void GameObject::SetActiveInHierarchyQuietly(bool parentActive) {
    _activeInHierarchy = parentActive && _activeSelf;
    for (auto& child : _children) child->SetActiveInHierarchyQuietly(_activeInHierarchy);
}

// False for templates, for scenes still being built, and for objects that are inactive or being
// destroyed.
bool GameObject::IsLive() const {
    return _scene != nullptr && !_scene->_building && _activeInHierarchy && !IsDestroying();
}

void GameObject::Wake() {
    // Stopping here skips the subtree too: nothing below an inactive object is active in the
    // hierarchy.
    if (!IsLive()) return;
    // A created hook may destroy this object at once.
    const Handle<GameObject> self(this);
    for (const Handle<Component>& handle : ComponentSnapshot()) {
        if (!self) return;
        if (Component* component = StillAttached(handle)) component->RefreshLive();
    }
    if (!self) return;
    for (const Handle<GameObject>& handle : ChildSnapshot()) {
        if (!self) return;
        if (GameObject* child = StillChild(handle)) child->Wake();
    }
}

std::vector<Handle<Component>> GameObject::ComponentSnapshot() const {
    std::vector<Handle<Component>> snapshot;
    snapshot.reserve(_components.size());
    for (const auto& component : _components) snapshot.emplace_back(component.get());
    return snapshot;
}

std::vector<Handle<GameObject>> GameObject::ChildSnapshot() const {
    std::vector<Handle<GameObject>> snapshot;
    snapshot.reserve(_children.size());
    for (const auto& child : _children) snapshot.emplace_back(child.get());
    return snapshot;
}

Component* GameObject::StillAttached(const Handle<Component>& component) const {
    Component* found = component.Get();
    // A handle can still resolve after its component has left this object, so the owner is
    // compared as well.
    return found != nullptr && found->_gameObject == this ? found : nullptr;
}

GameObject* GameObject::StillChild(const Handle<GameObject>& child) const {
    GameObject* found = child.Get();
    return found != nullptr && found->_parent == this ? found : nullptr;
}

// Changes only the scene pointers of the subtree; owner lists and registry entries are left to the
// caller.
void GameObject::MoveToScene(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->MoveToScene(scene);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
    if (_parent != nullptr) return _parent->_children;
    if (_scene == nullptr) throw std::logic_error("a template root is owned by its creator");
    return _scene->_roots;
}

void GameObject::DetachFromOwner() {
    if (_parent == nullptr && _scene == nullptr) {
        throw std::logic_error("a template root is destroyed by releasing it, not by Destroy");
    }
    auto& owner = OwnerList();
    auto at = std::find_if(owner.begin(), owner.end(), [this](const auto& o) { return o.get() == this; });
    if (at == owner.end()) return;
    // Ownership moves to a local before the slot is erased, so the destructor runs after the list
    // is whole again. This object dies when the function returns, so no member may be used after
    // that.
    std::unique_ptr<GameObject> self = std::move(*at);
    owner.erase(at);
}

void GameObject::RemoveComponent(Component& component) {
    auto at = std::find_if(_components.begin(), _components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (at == _components.end()) return;
    std::unique_ptr<Component> removed = std::move(*at);
    _components.erase(at);
    // The component is still alive here, held by the local, so its flag can be read; it is
    // destroyed on return.
    if (removed->_takesContacts) --_contactListeners;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

}  // namespace Engine
