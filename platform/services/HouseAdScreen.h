// The local advertisement's screens: a full-screen ad with a countdown and a close control, or a banner
// strip along the bottom of the screen.
#pragma once

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Engine {

class Text;

class HouseAdScreen {
  public:
    // Drawn above every game canvas.
    static constexpr int SORTING_ORDER = 30000;

    enum class Layout { FullScreen, Banner };

    // name names the root object; a banner has neither countdown nor close control (onClose unused).
    HouseAdScreen(Layout layout, const std::string& name, const std::string& headline,
                  std::function<void()> onClose);
    ~HouseAdScreen();
    HouseAdScreen(const HouseAdScreen&) = delete;
    HouseAdScreen& operator=(const HouseAdScreen&) = delete;

    // Whole seconds, rounded up, shown as "Closes in N".
    void ShowCountdown(double secondsLeft);
    void SetMessage(const std::string& text);
    void SetVisible(bool visible);
    bool Visible() const;

  private:
    Handle<GameObject> _root;
    Handle<Text> _countdown;
    Handle<Text> _message;
    int _shownSeconds = -1;
};

}  // namespace Engine
