// What a Bullet object stands for, and which pairs of them can report contacts.
#include "platform/physics/ProxyTag.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidbodyProxy.h"

namespace Engine {

Collider* ProxyTag::ColliderAt(int childIndex) const {
    if (collider != nullptr) return collider;
    if (body == nullptr || childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) {
        return nullptr;
    }
    return body->children[childIndex];
}

bool ProxyTag::Interact(const ProxyTag& a, const ProxyTag& b) {
    if (a.bodyId != 0 && a.bodyId == b.bodyId) return false;
    if (a.trigger || b.trigger) return a.bodyId != 0 || b.bodyId != 0;
    return a.dynamic || b.dynamic;
}

bool ProxyTag::Heard(const ProxyTag& a, const ProxyTag& b) {
    if (!a.trigger && !b.trigger) return true;
    return a.HasListener() || b.HasListener();
}

bool ProxyTag::HasListener() const {
    // A body's parts sit on objects of their own: counted as listening.
    return collider == nullptr || collider->GetGameObject().HasContactListener();
}

}  // namespace Engine
