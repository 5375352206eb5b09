// The "AppLaunch" scene.
#include "shell/common/AppLaunchScene.h"

#include "platform/core/GameObject.h"
#include "shell/common/AppLaunch.h"

// Creates one object carrying AppLaunch, whose Start begins the launch routine.
void AppLaunchScene::Build(Engine::Scene&) {
    Engine::GameObject::Create("AppLaunch").AddComponent<AppLaunch>();
}
