// Builds the settings screen's scene objects under a canvas.
#pragma once

#include "platform/core/GameObject.h"
#include "shell/screens/settings/UISettings.h"

namespace UITemplate::Build {

class UISettingsBuilder {
  public:
    static UISettings& Build(Engine::GameObject& canvas);
};

}  // namespace UITemplate::Build
