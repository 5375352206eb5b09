// A table of a screen's named buttons with their click actions.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "shell/screens/manager/UIComponentManager.h"

namespace Torvane::TVUL::Utils {

class ButtonManager final : public UIComponentManager<Engine::Button> {
  public:
    // Adds the child button name of transform and attaches action to its click.
    void AddButtonAndAction(Engine::Transform& transform, const std::string& name,
                            std::function<void()> action);
    void AddActionToButton(const std::string& name, std::function<void()> action);
    void SetInteractable(const std::string& name, bool interactable);
    // Every click handler of every stored button that still exists.
    void RemoveActions();
    void Release() override;
};

}  // namespace Torvane::TVUL::Utils
