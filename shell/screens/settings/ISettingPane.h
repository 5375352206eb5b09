// The visible content of the settings screen: switches and a close button wired by the screen.
#pragma once

#include <functional>

namespace UITemplate::Scripts::Setting {

class ISettingPane {
  public:
    using Read = std::function<bool()>;
    using Write = std::function<void(bool)>;

    virtual ~ISettingPane() = default;
    virtual void SetCloseAction(std::function<void()> action) = 0;
    virtual void SetSoundSettingAction(Read read, Write write) = 0;
    virtual void SetVibrateSettingAction(Read read, Write write) = 0;
    virtual void SetRestoreAction(std::function<void()> action) = 0;
    // Redraws the sound switch, then the vibration switch.
    virtual void Refresh() = 0;
};

}  // namespace UITemplate::Scripts::Setting
