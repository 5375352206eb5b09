// Placement of a scene object; world values are cached and refreshed when a parent moves.
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"

namespace Engine {

// Keeps the local position, rotation and scale as the source values and works out the world matrix
// and rotation only when they are read. Local setters end in MarkDirty, which flags the subtree;
// world getters go through UpdateWorld, which refreshes the parents first. World setters convert
// to the parent's space and then use the local setters, so they invalidate the same cache.
// SetParent relinks the owning object and then restores the placement through those same setters.
Vector3 Transform::LocalEulerAngles() const {
    return Rotation::ToEuler(_localRotation);
}

void Transform::SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Rotation::Euler(degrees));
}

void Transform::MarkDirty() {
    // A dirty transform's subtree is dirty already: a child refreshing itself refreshes its parent first.
    if (_dirty) return;
    _dirty = true;
    for (auto& child : _owner->_children) child->_transform.MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!_dirty) return;
    // Translation, rotation and scale composed column by column: the same sums as the full matrix
    // products, without the terms that are known to be zero.
    const glm::mat3 rotation = glm::mat3_cast(_localRotation);
    // Reading the parent's matrix refreshes it first, so the recursion climbs until it meets a
    // clean ancestor or the root. This is why a clean transform can rely on clean parents.
    if (const Transform* parent = Parent()) {
        const Matrix4& above = parent->LocalToWorldMatrix();
        for (int column = 0; column < 3; ++column) {
            // Scale applies along the object's own axes, before the rotation and the parent:
            // column 0 is the rotated x axis times scale x.
            const Vector3 axis = rotation[column] * _localScale[column];
            _world[column] = above[0] * axis.x + above[1] * axis.y + above[2] * axis.z;
        }
        _world[3] = above[0] * _localPosition.x + above[1] * _localPosition.y + above[2] * _localPosition.z +
                    above[3];
        // Renormalized at each level so that rounding errors do not build up down a deep
        // hierarchy.
        _worldRotation = glm::normalize(parent->Rotation() * _localRotation);
    } else {
        for (int column = 0; column < 3; ++column)
            _world[column] = glm::vec4(rotation[column] * _localScale[column], 0.f);
        _world[3] = glm::vec4(_localPosition, 1.f);
        _worldRotation = _localRotation;
    }
    _dirty = false;
    // Counts recomputations, not setter calls: three moves before one read raise it by one.
    ++_worldVersion;
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return Vector3(_world[3]);
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

Vector3 Transform::EulerAngles() const {
    return Rotation::ToEuler(Rotation());
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplied up the chain on each call and not cached. A local scale of 3 under a parent of 2
    // gives 6.
    return parent != nullptr ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    // The parent's matrix is inverted here, so its world scale must not be zero on any axis.
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the local one is inverse(parent) * world.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Rotation::Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const {
    return Rotation() * VECTOR3_FORWARD;
}
Vector3 Transform::Right() const {
    return Rotation() * VECTOR3_RIGHT;
}
Vector3 Transform::Up() const {
    return Rotation() * VECTOR3_UP;
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return _world;
}

Matrix4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(LocalToWorldMatrix() * Vector4(point, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(WorldToLocalMatrix() * Vector4(point, 1.f));
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    // With w = 0 the translation drops out while rotation and scale still apply: under a uniform
    // scale of 2, a vector of length 1 comes back with length 2. TransformDirection would keep the
    // length at 1.
    return Vector3(LocalToWorldMatrix() * Vector4(vector, 0.f));
}

void Transform::Translate(const Vector3& delta, Space space) {
    // In Self space the delta is rotated but not scaled, so its length stays in world units.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion turn = Rotation::Euler(eulerDegrees);
    // The order of the product picks the axes: a turn on the right goes about the object's own
    // axes, a turn on the left about the world's.
    if (space == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    SetRotation(Rotation::LookRotation(target - Position(), up));
}

Transform* Transform::Parent() const {
    return _owner->_parent != nullptr ? &_owner->_parent->_transform : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = *_owner;
    GameObject* newParent = parent != nullptr ? &parent->GetGameObject() : nullptr;
    // Setting the same parent again changes nothing, so the object keeps its place among its
    // siblings.
    if (newParent == self._parent) return;
    // A cycle would make the walks up the parents endless. This check and the next come before any
    // change, so a throw leaves the hierarchy as it was.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        throw std::invalid_argument("cannot parent an object under itself or its own child");
    }
    if (newParent == nullptr && self._scene == nullptr) {
        throw std::logic_error("a template's child cannot become a root");
    }
    // Taken while the old parent is still linked, since these values are computed through it.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    // It leaves the registry's order at its old place and rejoins at its new one.
    ComponentRegistry* registry = Runtime::Exists() ? &ComponentRegistry::Current() : nullptr;
    if (registry != nullptr && self._scene != nullptr) registry->RemoveTree(self);
    auto& oldOwner = self.OwnerList();
    auto at = std::find_if(oldOwner.begin(), oldOwner.end(), [&](const auto& o) { return o.get() == &self; });
    // Ownership is taken out before the erase; erasing the filled entry would destroy the object,
    // and this transform with it.
    std::unique_ptr<GameObject> moved = std::move(*at);
    oldOwner.erase(at);

    Scene* oldScene = self._scene;
    self._parent = newParent;
    Scene* newScene = newParent != nullptr ? newParent->_scene : oldScene;
    if (newScene != oldScene) self.MoveToScene(newScene);
    self._siblingOrder = ComponentRegistry::NextOrder();
    // OwnerList is asked again because the parent and scene have changed by now; the object goes
    // in last, with a fresh sibling order to match.
    self.OwnerList().push_back(std::move(moved));
    if (registry != nullptr && newScene != nullptr) registry->AddTree(self);

    // MarkDirty returns at once on a dirty transform. Clearing the flag first makes it reach the
    // children, whose world values depend on the new parent too.
    _dirty = false;
    MarkDirty();
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : VECTOR3_ONE;
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is 0, the world value is kept as the local one.
        const auto safeDivide = [](float a, float b) { return b != 0.f ? a / b : a; };
        SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    // A root counts as having an active parent. Activity and waking come last, when the links and
    // the placement are final.
    self.UpdateActiveInHierarchy(newParent == nullptr || newParent->_activeInHierarchy);
    self.Wake();
}

int Transform::ChildCount() const {
    return static_cast<int>(_owner->_children.size());
}

Transform& Transform::GetChild(int index) const {
    auto& children = _owner->_children;
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw std::out_of_range("child index out of range");
    return children[index]->_transform;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& child : _owner->_children) {
        if (child->Name() != head) continue;
        // For "Arm/Hand", head is "Arm" and the rest, "Hand", is looked up below it. If the first
        // "Arm" has no "Hand", the loop goes on to the next child of that name.
        if (slash == std::string_view::npos) return &child->_transform;
        if (Transform* found = child->_transform.Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* node = this; node != nullptr; node = node->Parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* node = this;
    while (Transform* parent = node->Parent()) node = parent;
    return *node;
}

}  // namespace Engine
