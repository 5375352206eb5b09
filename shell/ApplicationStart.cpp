// The application's start-up path.
#include "shell/ApplicationStart.h"

#include "platform/core/SceneManager.h"
#include "shell/common/AppLaunchScene.h"
#include "shell/common/CommonScene.h"
#include "shell/common/HXAppDefine.h"
#include "shell/common/HXCommon.h"
#include "shell/time/NTP.h"

// Run stores the settings, registers the scene builders by name, initializes the shared shell and
// then loads the launch scene. Builders must be registered before their scene is loaded by name.
void ApplicationStart::RegisterScenes() {
    Engine::SceneManager::RegisterBuilder(std::string(HXAppDefine::SceneName::Common), CommonScene::Build);
    Engine::SceneManager::RegisterBuilder(std::string(HXAppDefine::SceneName::AppLaunch),
                                          AppLaunchScene::Build);
}

void ApplicationStart::Run(const Settings& settings) {
    // Comes before any scene is built, because CommonScene::Build reads the advertising key.
    HXAppDefine::SetAccountKeys(settings.adsAppKey, settings.attributionKey);
    HXUL::Utils::NTP::SetEndpoint(settings.timeEndpoint);
    RegisterScenes();
    HXCommon::RuntimeInitializeOnLoad();
    Engine::SceneManager::Get().LoadSceneNow(std::string(HXAppDefine::SceneName::AppLaunch));
}
