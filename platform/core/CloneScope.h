// While a template is copied, keeps every handle made or assigned, so the copy's handles can be
// pointed at the clones of their targets: no component has to remember to remap its handles.
#pragma once

#include <unordered_map>
#include <unordered_set>

namespace Engine {

class Object;
class HandleBase;

// Maps template objects to their clones while a subtree is copied.
using CloneMap = std::unordered_map<const Object*, Object*>;

class CloneScope {
  public:
    // Scopes nest: an inner copy keeps its own handles.
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    static void Track(HandleBase* handle) {
        if (_active != nullptr) [[unlikely]]
            _active->_handles.insert(handle);
    }
    static void Forget(HandleBase* handle) {
        if (_active != nullptr) [[unlikely]]
            _active->_handles.erase(handle);
    }

    // Every handle still alive that points into the template now points at the clone.
    void RemapAll(const CloneMap& map);

  private:
    // Per thread: a handle copied on a worker thread meanwhile is none of this copy's business.
    static constinit inline thread_local CloneScope* _active = nullptr;
    CloneScope* _outer;
    std::unordered_set<HandleBase*> _handles;
};

}  // namespace Engine
