// Keyframes for the block figures of soldiers and the giant: limbs swing about their x axis.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace Assets::MainGame::InGame::Soldiers {

class FigureClips {
  public:
    static std::shared_ptr<Engine::AnimationClip> Clip(const char* name, float length, bool loop);
    // The part at path turned degreesX about its x axis at time.
    static void Key(Engine::AnimationClip& clip, const std::string& path, float time, float degreesX);
    // Every clip keys every listed part at rest, so no pose is left over from the clip before.
    static void Rest(Engine::AnimationClip& clip, std::initializer_list<const char*> parts);
};

}  // namespace Assets::MainGame::InGame::Soldiers
