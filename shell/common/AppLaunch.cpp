// The launch scene's component.
#include "shell/common/AppLaunch.h"

#include <string>

#include "shell/common/HXCommon.h"
#include "shell/loading/LoadingManager.h"

void AppLaunch::Start() {
    StartRoutine(Launch());
}

Engine::Routine AppLaunch::Launch() {
    co_await HXCommon::Init();
    HXUL::Manager::LoadingManager& loading = *HXCommon::Inst()->LoadingManager;
    loading.IsAppLaunch = true;
    // The load itself runs on the loading manager, so this scene's end does not cut it.
    StartRoutine(loading.BeginChangeScene(std::string(HXAppDefine::SceneName::MainGame), std::nullopt,
                                          LAUNCH_FADE_SECOND, false));
}
