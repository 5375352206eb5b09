// Base of everything the engine owns and destroys (scene objects, components); gives weak handles.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/CloneScope.h"

namespace Engine {

class Object;

// Shared by an object and its handles; cleared when the object is deleted.
struct ObjectToken {
    Object* target = nullptr;
};

class Object {
  public:
    Object() : _token(std::make_shared<ObjectToken>(ObjectToken{this})) {}
    // A copy is a new object with its own identity.
    Object(const Object&) : Object() {}
    // Nothing is copied: an object keeps its identity.
    Object& operator=(const Object&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() { _token->target = nullptr; }

    const std::shared_ptr<ObjectToken>& Token() const { return _token; }

    // Marked for destruction at the end of the frame; handles still see it until then.
    bool IsDestroying() const { return _destroying; }

  private:
    friend class Runtime;
    friend class GameObject;
    friend class SceneManager;
    std::shared_ptr<ObjectToken> _token;
    bool _destroying = false;
    // Its destroy hooks have run (or it never woke): a teardown pass leaves it alone.
    bool _tornDown = false;
};

// The untyped part of a handle; every one made while a template is copied is remapped onto the copy.
class HandleBase {
  public:
    // Points at the clone of its target when the target was copied too.
    void Remap(const CloneMap& map) {
        Object* current = Target();
        if (current == nullptr) return;
        auto found = map.find(current);
        if (found != map.end()) _token = found->second->Token();
    }

  protected:
    HandleBase() { CloneScope::Track(this); }
    explicit HandleBase(std::shared_ptr<ObjectToken> token) : _token(std::move(token)) {
        CloneScope::Track(this);
    }
    HandleBase(const HandleBase& other) : _token(other._token) { CloneScope::Track(this); }
    HandleBase(HandleBase&& other) noexcept : _token(std::move(other._token)) { CloneScope::Track(this); }
    // Safe on itself: the token is shared and tracking is idempotent.
    HandleBase& operator=(const HandleBase& other) {  // NOLINT(bugprone-unhandled-self-assignment)
        _token = other._token;
        CloneScope::Track(this);
        return *this;
    }
    HandleBase& operator=(HandleBase&& other) noexcept {
        _token = std::move(other._token);
        CloneScope::Track(this);
        return *this;
    }
    ~HandleBase() { CloneScope::Forget(this); }

    Object* Target() const { return _token && _token->target != nullptr ? _token->target : nullptr; }

  private:
    std::shared_ptr<ObjectToken> _token;
};

// A weak reference that reads as null once its object is gone.
template <class T>
class Handle : public HandleBase {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : HandleBase(object != nullptr ? object->Token() : nullptr) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace Engine
