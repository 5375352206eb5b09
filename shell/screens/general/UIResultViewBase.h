// Base of a result view: built once, then redrawn; shows or hides its own object.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace UITemplate {

class UIResultViewBase : public Engine::Component {
  public:
    virtual void Construct() = 0;
    virtual void UpdateView() = 0;
    void SetActive(bool active) { GetGameObject().SetActive(active); }
};

}  // namespace UITemplate
