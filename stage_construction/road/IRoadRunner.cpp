// Finding the runner from the road.
#include "stage_construction/road/IRoadRunner.h"

#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::Stages {

Engine::Component* IRoadRunner::Find() {
    return dynamic_cast<Engine::Component*>(Engine::GameObject::FindObjectOfType<IRoadRunner>());
}

}  // namespace Assets::MainGame::InGame::Stages
