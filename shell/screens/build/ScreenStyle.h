// The screens' colours and type sizes, for a 1080 x 1920 portrait reference screen.
#pragma once

#include "platform/math/Vector.h"

namespace UITemplate::Build {

// Holds the compile-time colours, type sizes and common measures that the screen builders share,
// so one edit here restyles them together. Colours are red, green, blue and alpha from 0 to 1.
// Builders also derive values from these, such as SMALL_SIZE + 4 for a 40-unit caption, so a
// change carries over to those.
struct ScreenStyle {
    static constexpr Engine::Color DIM{0.03f, 0.04f, 0.08f, 0.72f};
    static constexpr Engine::Color PANEL{0.13f, 0.16f, 0.26f, 0.97f};
    static constexpr Engine::Color PANEL_EDGE{0.36f, 0.44f, 0.66f, 1.f};
    static constexpr Engine::Color PANEL_DARK{0.09f, 0.11f, 0.19f, 1.f};
    static constexpr Engine::Color BAR{0.05f, 0.06f, 0.12f, 0.55f};
    static constexpr Engine::Color TEXT{1.f, 1.f, 1.f, 1.f};
    static constexpr Engine::Color TEXT_SOFT{0.78f, 0.82f, 0.92f, 1.f};
    static constexpr Engine::Color GOLD{1.f, 0.80f, 0.18f, 1.f};
    static constexpr Engine::Color GOLD_DARK{0.80f, 0.55f, 0.05f, 1.f};
    static constexpr Engine::Color GREEN{0.20f, 0.72f, 0.36f, 1.f};
    static constexpr Engine::Color BLUE{0.22f, 0.52f, 0.95f, 1.f};
    static constexpr Engine::Color RED{0.90f, 0.26f, 0.26f, 1.f};
    static constexpr Engine::Color GREY{0.42f, 0.45f, 0.52f, 1.f};
    static constexpr Engine::Color TRACK{0.22f, 0.25f, 0.34f, 1.f};
    // Alpha 0 draws nothing, yet an image in this colour still gives a touch area something to
    // hit, as on the title's start control.
    static constexpr Engine::Color CLEAR{0.f, 0.f, 0.f, 0.f};

    static constexpr float TITLE_SIZE = 96.f;
    static constexpr float HEADING_SIZE = 72.f;
    static constexpr float BODY_SIZE = 48.f;
    static constexpr float BUTTON_SIZE = 52.f;
    static constexpr float SMALL_SIZE = 36.f;

    static constexpr float BUTTON_HEIGHT = 150.f;
    // On the 1080-wide reference screen this leaves 90 units free on either side of a centred
    // panel.
    static constexpr float PANEL_WIDTH = 900.f;
};

}  // namespace UITemplate::Build
