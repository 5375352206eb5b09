// Makers of the screens' scene objects: rectangles, images, labels, buttons and the shared displays.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/screens/general/CoinView.h"
#include "shell/screens/general/LevelView.h"

namespace UITemplate::Build {

// Positions are canvas units from the anchor point in the parent (y up); size in canvas units.
class UiElements {
  public:
    static constexpr Engine::Vector2 CENTER{0.5f, 0.5f};
    static constexpr Engine::Vector2 TOP{0.5f, 1.f};
    static constexpr Engine::Vector2 BOTTOM{0.5f, 0.f};
    static constexpr Engine::Vector2 TOP_LEFT{0.f, 1.f};
    static constexpr Engine::Vector2 TOP_RIGHT{1.f, 1.f};
    // A white disc on a clear ground, tinted by an image's colour.
    static constexpr const char* ROUND_SPRITE = "ui/Disc";

    // A rectangle pinned to an anchor of its parent, its pivot at its own matching point.
    static Engine::GameObject& Element(const std::string& name, Engine::GameObject& parent,
                                       Engine::Vector2 anchor, Engine::Vector2 position,
                                       Engine::Vector2 size);
    // A rectangle over the whole parent.
    static Engine::GameObject& Stretch(const std::string& name, Engine::GameObject& parent);
    static Engine::Image& Image(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                                Engine::Vector2 position, Engine::Vector2 size, Engine::Color color);
    static Engine::Text& Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                               Engine::Vector2 position, Engine::Vector2 size, const std::string& text,
                               float fontSize, Engine::Color color, bool bold = false);
    // A coloured button with a centred caption; the caption takes no touches.
    static Engine::Button& Button(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                                  Engine::Vector2 position, Engine::Vector2 size, Engine::Color color,
                                  const std::string& caption, float fontSize);
    // A dark full-screen backdrop that stops touches reaching what lies below.
    static Engine::Image& Dim(Engine::GameObject& parent);
    // A panel with a lighter edge; returns the inner panel, where content goes.
    static Engine::GameObject& Panel(const std::string& name, Engine::GameObject& parent,
                                     Engine::Vector2 position, Engine::Vector2 size);
    // A coin icon beside a bold amount.
    static Scripts::General::CoinView& Coins(const std::string& name, Engine::GameObject& parent,
                                             Engine::Vector2 anchor, Engine::Vector2 position,
                                             float fontSize);
    static Scripts::General::LevelView& Level(const std::string& name, Engine::GameObject& parent,
                                              Engine::Vector2 anchor, Engine::Vector2 position,
                                              float fontSize, const std::string& prefix);
};

}  // namespace UITemplate::Build
