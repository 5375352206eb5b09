// A runtime with a 1080 x 1920 screen, a canvas, helpers to place UI elements and push touches by hand.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/InputService.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/RuntimeFixture.h"

// Sets a fixed portrait screen on top of the base runtime, then offers builders for a canvas and
// its elements and a way to feed touches into the input service. Builders return references to
// live objects, each layer adding components to what the one before made. Pushed touches take
// effect when a frame is stepped. Elements are placed in canvas units from the parent's centre,
// while touches use screen pixels: an element at (0, 0) on the canvas is hit at (540, 960).
class UiFixture : public RuntimeFixture {
  protected:
    using TouchAction = Engine::InputEventSink::TouchAction;

    UiFixture() { Engine::Screen::SetSize(1080, 1920); }
    // The screen size is global, so it goes back to the defaults before the next test.
    ~UiFixture() override {
        Engine::Screen::SetSize(Engine::Screen::DEFAULT_WIDTH, Engine::Screen::DEFAULT_HEIGHT);
    }

    Engine::InputService& Input() { return Runtime().Service<Engine::InputService>(); }
    Engine::EventSystem& Events() { return Runtime().Service<Engine::EventSystem>(); }

    Engine::GameObject& MakeCanvas(const std::string& name = "Canvas") {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Canvas>();
        return object;
    }

    // An element centred at center (canvas units from its parent's centre) with the given size.
    static Engine::GameObject& MakeElement(const std::string& name, Engine::GameObject& parent,
                                           Engine::Vector2 center, Engine::Vector2 size) {
        Engine::GameObject& object = Engine::GameObject::Create(name, parent.GetTransform());
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return object;
    }

    static Engine::Image& MakeImage(const std::string& name, Engine::GameObject& parent,
                                    Engine::Vector2 center, Engine::Vector2 size) {
        return MakeElement(name, parent, center, size).AddComponent<Engine::Image>();
    }

    // The button shares its object with the image, so both cover the same rectangle.
    static Engine::Button& MakeButton(const std::string& name, Engine::GameObject& parent,
                                      Engine::Vector2 center, Engine::Vector2 size) {
        Engine::GameObject& object = MakeImage(name, parent, center, size).GetGameObject();
        return object.AddComponent<Engine::Button>();
    }

    // A tap of finger 0: down this frame, up the next.
    void Tap(Engine::Vector2 at) {
        // The step between the two pushes puts press and release in separate frames.
        Input().PushTouch(0, TouchAction::Down, at);
        Step();
        Input().PushTouch(0, TouchAction::Up, at);
        Step();
    }
};
