// The written order of the engine's services: each frame step calls them in this order, and the
// runtime destroys them in reverse. A service made later still runs at its slot.
#pragma once

namespace Engine {

enum class ServiceSlot {
    // Touches, mouse and scripted input: read before anything else looks at the frame.
    Input,
    // The audio device's state is read with the input; sounds are mixed once the frame is drawn.
    Audio,
    // Pointer events reach the UI after the frame's hooks have placed it.
    UiEvents,
    // Device services (advertisements, analytics, notifications, vibration).
    Device,
    // Network clients; their answers come back through the main-thread queue.
    Network,
    // Toolkit timeouts.
    Timers,
    // The physics world steps in each physics step, then delivers contacts.
    Physics,
    // Tweens and sequences advance by game time.
    Tweens,
    // Animators advance and send their clip events.
    Animation,
    // Navigation agents move along the navmesh.
    Navigation,
    // Particle effects.
    Particles,
    // The game's own services, and any service that states no slot.
    Game,
    // Debug lines of the frame, kept for the draw.
    DebugDraw,
    // The window's renderer: its draw is the frame's last step.
    Window,
};

}  // namespace Engine
