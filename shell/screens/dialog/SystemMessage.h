// A one-line toast: shows a message, holds it, then fades it out; on unscaled time.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace HXUL::Utils {

class SystemMessage final : public Engine::Component {
  public:
    SystemMessage(Engine::GameObject* root, Engine::Image* bg, Engine::Text* text)
        : _root(root), _bg(bg), _text(text) {}

    // The last created toast, or null.
    static SystemMessage* Inst() { return _inst.Get(); }
    // Keeps the timings for this and later messages and shows the message on the toast; null when there is
    // no toast.
    static Engine::Text* Start(const std::string& message, float dispTime, float fadeOutTime,
                               float bgFadeMaxAlpha);
    // Shows the message at full opacity and restarts the timing.
    Engine::Text* Set(const std::string& message);

    static float DispTime() { return _dispTime; }
    static float FadeOutTime() { return _fadeOutTime; }
    static float BgFadeMaxAlpha() { return _bgFadeMaxAlpha; }

  protected:
    void Awake() override { _inst = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetAlpha(float bgAlpha, float textAlpha);

    static inline Engine::Handle<SystemMessage> _inst;
    static inline float _dispTime = 2.f;
    static inline float _fadeOutTime = 1.f;
    static inline float _bgFadeMaxAlpha = 1.f;

    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::Image> _bg;
    Engine::Handle<Engine::Text> _text;
    float _elapsedTime = 0.f;
    bool _showing = false;
};

}  // namespace HXUL::Utils
