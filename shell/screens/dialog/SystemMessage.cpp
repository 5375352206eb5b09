// A one-line toast that holds and fades out.
#include "shell/screens/dialog/SystemMessage.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace HXUL::Utils {

namespace {

// Times a toast through hold, fade and hiding. The static Start stores the timings, which all
// toasts share, and passes the text to Set; Update then moves _elapsedTime through the phases
// while _showing is true.
float CubicOut(float x) {
    const float rest = 1.f - x;
    return 1.f - rest * rest * rest;
}

}  // namespace

Engine::Text* SystemMessage::Start(const std::string& message, float dispTime, float fadeOutTime,
                                   float bgFadeMaxAlpha) {
    // Stored even when there is no toast to show the message.
    _dispTime = dispTime;
    _fadeOutTime = fadeOutTime;
    _bgFadeMaxAlpha = bgFadeMaxAlpha;
    SystemMessage* inst = Inst();
    return inst != nullptr ? inst->Set(message) : nullptr;
}

Engine::Text* SystemMessage::Set(const std::string& message) {
    if (Engine::Text* text = _text.Get()) text->SetText(message);
    if (Engine::GameObject* root = _root.Get()) root->SetActive(true);
    SetAlpha(_bgFadeMaxAlpha, 1.f);
    _elapsedTime = 0.f;
    _showing = true;
    return _text.Get();
}

void SystemMessage::Start() {
    // A message set in the toast's very first frame stays.
    if (_showing) return;
    if (Engine::GameObject* root = _root.Get()) root->SetActive(false);
    SetAlpha(0.f, 0.f);
}

void SystemMessage::Update() {
    if (!_showing) return;
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (_elapsedTime < _dispTime) {
        _elapsedTime += dt;
    } else if (_elapsedTime < _dispTime + _fadeOutTime) {
        // A fade time of 0 never reaches this division, as the branch needs _elapsedTime below
        // _dispTime + _fadeOutTime.
        const float t = std::clamp((_elapsedTime - _dispTime) / _fadeOutTime, 0.f, 1.f);
        // Drops fast, then levels off: halfway, CubicOut gives 0.875 and the ratio is 0.125, so a
        // background of 0.8 is down to 0.1.
        const float ratio = 1.f - CubicOut(t);
        SetAlpha(_bgFadeMaxAlpha * ratio, ratio);
        _elapsedTime += dt;
    } else {
        // The last fade step may end above zero, so switching the root off removes what is left.
        if (Engine::GameObject* root = _root.Get()) root->SetActive(false);
        _showing = false;
    }
}

void SystemMessage::OnDestroy() {
    // A newer toast may have taken the handle, and it must stay reachable.
    if (_inst == this) _inst = nullptr;
}

void SystemMessage::SetAlpha(float bgAlpha, float textAlpha) {
    if (Engine::Image* bg = _bg.Get()) {
        // Only the alpha is replaced, so the colours set in the scene survive.
        Engine::Color color = bg->GetColor();
        color.a = bgAlpha;
        bg->SetColor(color);
    }
    if (Engine::Text* text = _text.Get()) {
        Engine::Color color = text->GetColor();
        color.a = textAlpha;
        text->SetColor(color);
    }
}

}  // namespace HXUL::Utils
