// Implemented by components that react when a pointer goes down on their element or a child of it.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace Engine
