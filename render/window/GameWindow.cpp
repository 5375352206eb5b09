// The SDL window, its events and the real-time frame.
#include "render/window/GameWindow.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include "platform/audio/AudioEngine.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputService.h"
#include "platform/input/Screen.h"
#include "render/FrameRenderer.h"
#include "render/audio/SdlAudioDevice.h"
#include "render/gl/PngFile.h"
#include "render/window/Letterbox.h"

namespace Render {
namespace {

// A stall slows the game down instead of running a burst of steps that nobody sees.
constexpr int MOST_STEPS_PER_FRAME = 4;
// In seconds: with a step of 1/60 s, 15 ms of unstepped time already counts as a due step, because
// 15 + 2 exceeds 16.67.
constexpr double STEP_JITTER = 0.002;
// While paused the picture is only kept fresh, at a slow rate.
constexpr auto PAUSED_INTERVAL = std::chrono::milliseconds(50);

// A variable that is set but empty counts as missing; either display system is enough.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

// Acquires the video subsystem, the window and the context in that order. Each failing step fills
// whyNot and releases what the earlier steps acquired, in reverse, so a null result leaves nothing
// open.
std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::string& whyNot) {
    if (!HasDisplay()) {
        whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = fmt::format("no video: {}", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow(
        "Tower Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        whyNot = fmt::format("the window cannot be made: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // epoxy_gl_version gives ten times the major version plus the minor one, so 33 means 3.3. It
    // asks the current context, which SDL_GL_CreateContext has just made current; the null test
    // therefore comes first.
    if (context == nullptr || epoxy_gl_version() < 33) {
        whyNot = context == nullptr ? fmt::format("no OpenGL 3.3 context: {}", SDL_GetError())
                                    : "the OpenGL driver is older than 3.3";
        if (context != nullptr) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here the object owns
    // window and context, and its destructor releases them.
    return std::unique_ptr<GameWindow>(new GameWindow(window, context, settings));
}

GameWindow::GameWindow(SDL_Window* window, void* context, const WindowSettings& settings)
    : _window(window), _context(context), _settings(settings) {
    SDL_SetWindowMinimumSize(_window, 90, 160);
    _vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    // Some drivers (a virtual X server) accept the swap interval without waiting: the loop paces itself.
    if (settings.vsync) {
        SDL_DisplayMode mode;
        // The display's refresh rate sets the pace, with 60 standing in when the query fails or
        // the rate is unknown (0). At 60 the interval is about 16.7 ms. With vsync off
        // _frameInterval stays zero and PaceFrame waits only for a target frame rate.
        const int refresh =
            SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0 && mode.refresh_rate > 0
                ? mode.refresh_rate
                : 60;
        _frameInterval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refresh));
    }
}

// Releases in the reverse order of Open: the context before its window, then the one video
// subsystem reference Open took.
GameWindow::~GameWindow() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Has to run before the first Frame, which uses _renderer without a null check. Clearing
// _audioOpened makes the next stepped frame open a sound device for this runtime.
void GameWindow::Attach(Engine::Runtime& runtime) {
    _renderer = &runtime.Service<FrameRenderer>();
    _renderer->Attach(*this);
    _input = &runtime.Service<Engine::InputService>();
    _audioOpened = false;
}

void GameWindow::OpenAudio() {
    // Opening the sound device can take a good part of a second (a sound server, then ALSA, tried in
    // turn), so it waits until the first picture is up; until then the silent device keeps the time.
    _audioOpened = true;
    // When no device can be opened, the current one simply stays; the attempt is not repeated
    // until the next Attach.
    if (auto device = Engine::SdlAudioDevice::Open())
        Engine::AudioEngine::Current().SetDevice(std::move(device));
}

// In pixels, which on a high-DPI display can be more than the window size SDL reports; ToScreen
// bridges the two.
std::pair<int, int> GameWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(_window);
}

void GameWindow::SetSize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
}

// Adds the real time since the last frame to _unstepped, handles events, then spends that time in
// whole fixed steps. What is left over, positive or negative, carries into the next frame, so game
// time follows real time on average though each step has the same length.
void GameWindow::Frame(Engine::Runtime& runtime) {
    const Clock::time_point start = Clock::now();
    const double step = _settings.stepTime;
    // A first frame has no predecessor to measure from, so it is credited with exactly one step.
    _unstepped = _firstFrame ? step : _unstepped + std::chrono::duration<double>(start - _lastFrame).count();
    // With steps of 1/60 s the cap is about 67 ms: after a stall of 500 ms four steps run and the
    // other 433 ms are dropped for good.
    _unstepped = std::min(_unstepped, MOST_STEPS_PER_FRAME * step);
    // Cleared before the events are polled, because SetPaused may set it again during polling and
    // that has to last until the next frame.
    _firstFrame = false;
    _lastFrame = start;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event, runtime);
    // Checked after polling, so the key or window event that ends the pause is still seen while
    // the game is held.
    if (_paused) {
        _lastFrameWork.reset();
        _renderer->Draw();
        std::this_thread::sleep_until(start + PAUSED_INTERVAL);
        return;
    }
    Clock::time_point workStart = start;
    // A frame early by a hair of the display's jitter still steps; one earlier than that waits for its
    // step, so that every frame shows a new one.
    if (_unstepped + STEP_JITTER < step) {
        std::this_thread::sleep_for(std::chrono::duration<double>(step - _unstepped));
        const Clock::time_point woken = Clock::now();
        // Adds the time that really passed, since a sleep may overrun. _lastFrame moves along with
        // it, or the next frame would count the same stretch twice; workStart moves so that the
        // sleep is not counted as work.
        _unstepped += std::chrono::duration<double>(woken - _lastFrame).count();
        _lastFrame = woken;
        workStart = woken;
    }
    // With 33.5 ms unstepped and a step of 16.67 ms, (33.5 + 2) / 16.67 is 2.13, so two steps run.
    const int steps = std::max(1, static_cast<int>((_unstepped + STEP_JITTER) / step));
    for (int i = 1; i <= steps; ++i) runtime.Step(_settings.stepTime, i == steps);
    // May go below zero: a frame stepped at 15 ms leaves -1.67 ms, which the next frame has to
    // make up first.
    _unstepped -= steps * step;
    _lastFrameWork = std::chrono::duration<double>(Clock::now() - workStart).count();
    _renderer->RecordFrameTime(*_lastFrameWork);
    // A paused frame returns earlier, so the device is opened only after a frame that has stepped.
    if (!_audioOpened) OpenAudio();
    PaceFrame();
}

void GameWindow::PaceFrame() {
    Clock::duration interval = _frameInterval;
    if (Engine::Time::TargetFrameRate() > 0) {
        interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / Engine::Time::TargetFrameRate()));
    }
    // Measured from the frame's start, so the work already done is part of the interval: at 16.7
    // ms, 5 ms of work leaves 11.7 ms to sleep. If the moment has passed, the call returns at
    // once.
    if (interval > Clock::duration::zero()) std::this_thread::sleep_until(_lastFrame + interval);
}

// Goes from window coordinates to drawable pixels, then through the letterbox to the game's
// screen. With a window of 540x960, a drawable of 1080x1920 and a screen of 540x960, the point
// (270, 240) becomes (540, 480) in the drawable and (270, 720) on the screen, whose y runs upward.
Engine::Vector2 GameWindow::ToScreen(float windowX, float windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const auto [drawableWidth, drawableHeight] = DrawableSize();
    const float scaleX =
        windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.f;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.f;
    // Worked out anew for each point, so a resized window needs no stored viewport brought up to
    // date.
    const Viewport viewport =
        Letterbox::Fit(drawableWidth, drawableHeight, Engine::Screen::Width(), Engine::Screen::Height());
    return Letterbox::ToScreen({windowX * scaleX, windowY * scaleY}, drawableHeight, viewport,
                               Engine::Screen::Size());
}

// Gives SDL's finger ids small touch numbers that stay fixed while the finger is held. With
// fingers 0 and 1 down, lifting 0 frees that number for the next finger while the other remains 1.
int GameWindow::FingerIndex(long long sdlFinger, bool release) {
    auto found = _fingers.find(sdlFinger);
    int index = 0;
    if (found != _fingers.end()) {
        index = found->second;
    } else {
        // The lowest number no finger holds, so the first finger down is touch 0.
        while (std::any_of(_fingers.begin(), _fingers.end(),
                           [&](const auto& held) { return held.second == index; }))
            ++index;
        _fingers.emplace(sdlFinger, index);
    }
    // Erased only after the number was looked up, so the Up event still carries the finger's own
    // number.
    if (release) _fingers.erase(sdlFinger);
    return index;
}

// Works in two stages: quitting, window changes and keys are handled even while paused, and
// pointer events only after the check between the two switches.
void GameWindow::HandleEvent(const SDL_Event& event, Engine::Runtime& runtime) {
    using Action = Engine::InputEventSink::TouchAction;
    switch (event.type) {
        case SDL_QUIT:
            runtime.RequestQuit();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Only a pause that starts here is marked as the window's. If Esc has already
                    // paused the game, losing focus changes nothing and regaining it does not
                    // resume. Minimising may also bring a focus loss; the second event then finds
                    // the game paused.
                    if (!_paused) {
                        SetPaused(true, runtime);
                        _pausedByWindow = true;
                    }
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    if (_paused && _pausedByWindow) SetPaused(false, runtime);
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    runtime.RequestQuit();
                    return;
                default:
                    return;
            }
        case SDL_KEYDOWN:
            // Key repeats are dropped, otherwise holding Esc would keep flipping the pause.
            if (event.key.repeat == 0) HandleKey(event.key.keysym.sym, runtime);
            return;
        default:
            break;
    }
    // Pointer input while the game is held would land on a frozen picture: it is dropped.
    if (_paused || _input == nullptr) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come as finger events; SDL's mouse copies of them are ignored.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                               : event.button.button == SDL_BUTTON_RIGHT  ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            // Further buttons have no number here and are ignored.
            if (button < 0) return;
            _input->PushMouseButton(
                button, event.type == SDL_MOUSEBUTTONDOWN,
                ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            _input->PushMouseMove(
                ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return;
        case SDL_MOUSEWHEEL:
            _input->PushMouseWheel(event.wheel.preciseY);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A real touch screen is in use: the mouse stops standing in for touch 0.
            _input->SetMouseAsTouch(false);
            int windowWidth = 0;
            int windowHeight = 0;
            SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
            // SDL gives finger positions as fractions of the window from 0 to 1, while ToScreen
            // expects window coordinates; hence the multiplication by the window size.
            const Engine::Vector2 at = ToScreen(event.tfinger.x * static_cast<float>(windowWidth),
                                                event.tfinger.y * static_cast<float>(windowHeight));
            const bool up = event.type == SDL_FINGERUP;
            const int finger = FingerIndex(static_cast<long long>(event.tfinger.fingerId), up);
            _input->PushTouch(finger,
                              up                             ? Action::Up
                              : event.type == SDL_FINGERDOWN ? Action::Down
                                                             : Action::Move,
                              at);
            return;
        }
        default:
            return;
    }
}

void GameWindow::HandleKey(int key, Engine::Runtime& runtime) {
    switch (key) {
        case SDLK_ESCAPE:
            SetPaused(!_paused, runtime);
            // A pause made with Esc belongs to the player, so a later focus gain must not end it.
            _pausedByWindow = false;
            return;
        case SDLK_F3:
            _renderer->ToggleOverlay();
            return;
        case SDLK_F4:
            _renderer->ToggleDebugLines();
            return;
        case SDLK_F11:
            _fullscreen = !_fullscreen;
            // The desktop variant keeps the display's own mode; 0 returns to a normal window.
            SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            return;
        case SDLK_F12:
            TakeF12Screenshot();
            return;
        default:
            return;
    }
}

void GameWindow::SetPaused(bool paused, Engine::Runtime& runtime) {
    // Asking for the state already held does nothing, so the runtime and the recorder get one
    // notification per change.
    if (paused == _paused) return;
    _paused = paused;
    runtime.SendApplicationPause(paused);
    // Voices stop while held; the next frame hands them back where the engine's clock left them.
    if (paused) Engine::AudioEngine::Current().Device().Submit({});
    // The time spent paused is no frame time.
    _firstFrame = true;
    SDL_SetWindowTitle(_window, paused ? "Tower Runner (paused: Esc resumes)" : "Tower Runner");
    // A recorded run carries its pauses, so that its replay sends them too.
    if (_input != nullptr && _input->Recorder() != nullptr) _input->Recorder()->RecordPause(paused);
}

void GameWindow::TakeF12Screenshot() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    // Fifteen characters and the terminator fit the buffer. The name resolves to one second, so
    // two presses within the same second give the same path.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path path = _settings.dataDir / fmt::format("screenshot-{}.png", stamp);
    if (WriteScreenshot(path)) {
        Engine::Debug::Log("screenshot written to " + path.string());
        std::cout << "screenshot: " << path.string() << std::endl;
    }
}

bool GameWindow::WriteScreenshot(const std::filesystem::path& path) {
    const RgbaImage image = _renderer->Capture();
    // A directory that cannot be made is not reported here: the write that follows then fails and
    // logs the error.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    // A capture of zero width means there is no picture, and it fails before any file is touched.
    if (image.width == 0 || !PngFile::Write(path, image)) {
        Engine::Debug::LogError("the screenshot cannot be written to " + path.string());
        return false;
    }
    return true;
}

}  // namespace Render
