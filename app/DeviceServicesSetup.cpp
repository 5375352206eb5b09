// The desktop device services for this run of the game.
#include "app/DeviceServicesSetup.h"

#include "platform/services/DeviceServices.h"
#include "platform/services/LocalVibrator.h"
#include "render/input/SdlControllerRumble.h"

namespace App {

void DeviceServicesSetup::Install(const LaunchOptions& options) {
    auto& services = Engine::DeviceServices::Get();
    // The command line and the settings file accept only the three modes.
    services.InstallDesktop(
        options.dataDir,
        Engine::HouseAdAgent::ParseMode(options.adsMode).value_or(Engine::HouseAdAgent::Mode::Fill));
    auto vibrator = std::make_unique<Engine::LocalVibrator>();
    if (!options.headless) {
        if (auto rumble = Engine::SdlControllerRumble::Open()) {
            vibrator->SetRumble([rumble](std::int64_t milliseconds) { rumble->Rumble(milliseconds); });
        }
    }
    services.SetVibrator(std::move(vibrator));
}

}  // namespace App
