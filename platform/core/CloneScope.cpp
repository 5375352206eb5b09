// Handles made while a template is copied, remapped onto the copy.
#include "platform/core/CloneScope.h"

#include "platform/core/Object.h"

namespace Engine {

CloneScope::CloneScope() : _outer(_active) {
    _active = this;
}

CloneScope::~CloneScope() {
    _active = _outer;
}

void CloneScope::RemapAll(const CloneMap& map) {
    for (HandleBase* handle : _handles) handle->Remap(map);
}

}  // namespace Engine
