// Press feedback of a button: it swells to 1.2 times its size while held and settles back when released.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerUpHandler.h"

namespace Assets::MainGame::UI {

class ButtonPush : public Engine::Cloneable<ButtonPush, Engine::Component>,
                   public Engine::PointerDownHandler,
                   public Engine::PointerUpHandler {
  public:
    static constexpr float PUSH_SCALE = 1.2f;
    // Share of the remaining gap closed each frame.
    static constexpr float FOLLOW = 0.7f;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

    bool IsPush() const { return _isPush; }

  protected:
    void Awake() override;
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override { _btn.Remap(map); }

  private:
    Engine::Vector3 _defaultScale{1.f};
    bool _isPush = false;
    Engine::Handle<Engine::Button> _btn;
};

}  // namespace Assets::MainGame::UI
