// Implemented by components told each frame a pointer that went down on their element moves.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

class PointerDragHandler {
  public:
    virtual ~PointerDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace Engine
