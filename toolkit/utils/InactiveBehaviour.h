// Deactivates its object when created, unless it was placed for the scene that is active.
#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"

namespace Torvane::TVUL::Utils {

class InactiveBehaviour : public Engine::Cloneable<InactiveBehaviour, Engine::Component> {
  public:
    // Empty: the object is deactivated in every scene.
    explicit InactiveBehaviour(std::string currentSceneName = "")
        : _currentSceneName(std::move(currentSceneName)) {}

  protected:
    void Awake() override;

  private:
    std::string _currentSceneName;
};

}  // namespace Torvane::TVUL::Utils
