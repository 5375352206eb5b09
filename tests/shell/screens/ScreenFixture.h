// A 1080 x 1920 UI runtime with an in-memory store, and presses of controls by their scene object's name.
#pragma once

#include <string>

#include "platform/core/Debug.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/UiFixture.h"

class ScreenFixture : public UiFixture {
  protected:
    ScreenFixture() { Engine::KeyValueStore::SetCurrent(&_store); }
    ~ScreenFixture() override { Engine::KeyValueStore::SetCurrent(nullptr); }

    Engine::KeyValueStore& Store() { return _store; }

    // A root canvas for the screen under test.
    Engine::GameObject& Canvas() {
        if (_canvas == nullptr) _canvas = &MakeCanvas("TestCanvas");
        return *_canvas;
    }

    // What a script's "press NAME" does: a tap at the centre of the active, interactable button of that name.
    bool Press(const std::string& name) {
        const auto point = Engine::Button::FindPressPoint(name);
        if (!point) return false;
        Tap(*point);
        return true;
    }
    static bool Pressable(const std::string& name) {
        return Engine::Button::FindPressPoint(name).has_value();
    }

    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    Engine::LogCapture capture;

  private:
    Engine::KeyValueStore _store;
    Engine::GameObject* _canvas = nullptr;
};
