// Makes messages from a template under a parent; found in the loaded scenes on first use.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

class HXSystemMessageManager final : public Engine::Component {
  public:
    HXSystemMessageManager(std::unique_ptr<Engine::GameObject> prefab, Engine::Transform* parent);

    // Throws when no manager is in the loaded scenes.
    static HXSystemMessageManager& Inst();

    bool Initialized() const { return _initialized; }
    // A new message from the template with the text on its first label; the label, or null without one.
    Engine::Text* Show(const std::string& message);

  protected:
    void Awake() override { _initialized = true; }
    void OnDestroy() override;

  private:
    static inline Engine::Handle<HXSystemMessageManager> _inst;

    bool _initialized = false;
    std::unique_ptr<Engine::GameObject> _prefab;
    Engine::Handle<Engine::GameObject> _parent;
};
