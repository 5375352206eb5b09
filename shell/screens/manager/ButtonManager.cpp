// A table of named buttons with their click actions.
#include "shell/screens/manager/ButtonManager.h"

namespace Torvane::TVUL::Utils {

// Ties click handlers to buttons looked up by name in the inherited table. A button has to be
// added before an action or an interactable state can reach it, since unknown names are silently
// ignored. A missing child makes Add throw before any handler is attached.
void ButtonManager::AddButtonAndAction(Engine::Transform& transform, const std::string& name,
                                       std::function<void()> action) {
    Add(transform, name, true);
    AddActionToButton(name, std::move(action));
}

void ButtonManager::AddActionToButton(const std::string& name, std::function<void()> action) {
    if (Engine::Button* button = Get(name); button != nullptr && action)
        button->OnClick().Add(std::move(action));
}

void ButtonManager::SetInteractable(const std::string& name, bool interactable) {
    if (Engine::Button* button = Get(name)) button->SetInteractable(interactable);
}

void ButtonManager::RemoveActions() {
    for (const auto& [name, button] : dict) {
        if (Engine::Button* live = button.Get()) live->OnClick().Clear();
    }
}

void ButtonManager::Release() {
    // Must come before the base clears the table, through which the buttons are found.
    RemoveActions();
    UIComponentManager::Release();
}

}  // namespace Torvane::TVUL::Utils
