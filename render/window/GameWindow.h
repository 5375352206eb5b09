// The desktop window of the game: SDL window and GL context, its events as input, and the real-time frame.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/math/Vector.h"
#include "render/window/WindowSettings.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {
class Runtime;
class InputService;
}  // namespace Engine

namespace Render {

class FrameRenderer;

// Esc, losing focus or minimising sends the application's pause notification and holds the game
// (frames are not stepped); Esc again, regaining focus or restoring resumes. F3 toggles the frame
// overlay, F4 the debug lines, F11 full screen, F12 writes a screenshot into the data directory.
// Closing the window asks the runtime to quit.
class GameWindow {
  public:
    // Null, with the reason in whyNot, when there is no display or no OpenGL 3.3 context can be made.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& whyNot);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // From now on the runtime draws here, reads the window's input and plays sound on the real device.
    // The window must outlive the runtime.
    void Attach(Engine::Runtime& runtime);
    // One frame in real time: events, then as many fixed runtime steps as the real time since the last
    // frame holds (at most a few), drawing the last (while paused, only a redraw), paced to the display.
    void Frame(Engine::Runtime& runtime);
    // Seconds the last frame spent stepping and drawing, pacing left out; none when it was held.
    std::optional<double> LastFrameWork() const { return _lastFrameWork; }
    // The last frame's picture as a PNG; false (with the reason in the log) when it cannot be written.
    bool WriteScreenshot(const std::filesystem::path& path);

    std::pair<int, int> DrawableSize() const;
    void Present();
    void SetSize(int width, int height);
    bool Paused() const { return _paused; }

  private:
    using Clock = std::chrono::steady_clock;

    GameWindow(SDL_Window* window, void* context, const WindowSettings& settings);
    void HandleEvent(const SDL_Event& event, Engine::Runtime& runtime);
    void HandleKey(int key, Engine::Runtime& runtime);
    void SetPaused(bool paused, Engine::Runtime& runtime);
    void PaceFrame();
    void OpenAudio();
    // A point in window coordinates as a screen pixel.
    Engine::Vector2 ToScreen(float windowX, float windowY) const;
    int FingerIndex(long long sdlFinger, bool release);
    void TakeF12Screenshot();

    SDL_Window* _window;
    void* _context;
    WindowSettings _settings;
    FrameRenderer* _renderer = nullptr;
    Engine::InputService* _input = nullptr;
    bool _paused = false;
    // Whether the pause came from losing focus or minimising, which regaining them undoes.
    bool _pausedByWindow = false;
    bool _vsync = false;
    bool _fullscreen = false;
    Clock::duration _frameInterval{};
    Clock::time_point _lastFrame{};
    bool _firstFrame = true;
    // The sound device opens after the first frame is drawn.
    bool _audioOpened = false;
    // Real time not yet stepped, in seconds.
    double _unstepped = 0.0;
    std::optional<double> _lastFrameWork;
    std::unordered_map<long long, int> _fingers;
};

}  // namespace Render
