// Placement of a scene object: local position, rotation and scale under its parent, and world accessors.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/math/Vector.h"

namespace Engine {

class GameObject;

enum class Space { World, Self };

class Transform {
  public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    // World scale, exact only when no rotated parent carries a non-uniform scale.
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    const Matrix4& LocalToWorldMatrix() const;
    // Counts the times the world placement was worked out afresh: while it reads the same and nothing has
    // moved since, the world matrix is the one it was then.
    std::uint32_t WorldVersion() const { return _worldVersion; }
    bool WorldUnchangedSince(std::uint32_t version) const { return !_dirty && _worldVersion == version; }
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& target, const Vector3& up = VECTOR3_UP);

    Transform* Parent() const;
    // Moves this object under parent (null: a root of its scene). With worldPositionStays the
    // world placement is kept and the local values change; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

  private:
    friend class GameObject;
    void MarkDirty();
    void UpdateWorld() const;

    GameObject* _owner;
    Vector3 _localPosition{0.f};
    Quaternion _localRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 _localScale{1.f};
    mutable Matrix4 _world{1.f};
    mutable Quaternion _worldRotation{1.f, 0.f, 0.f, 0.f};
    mutable bool _dirty = true;
    mutable std::uint32_t _worldVersion = 0;
};

}  // namespace Engine
