// Puts the desktop device services of the launch options in place for the runtime that is starting.
#pragma once

#include "app/LaunchOptions.h"

namespace App {

class DeviceServicesSetup {
  public:
    // House ads of the --ads mode, analytics and notifications in the data directory, and in a window a
    // game controller's rumble for the vibrator.
    static void Install(const LaunchOptions& options);
};

}  // namespace App
