// Implemented by components told of a click: down and up on the same element.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace Engine
