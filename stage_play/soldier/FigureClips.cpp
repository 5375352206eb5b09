// Keyframes for the block figures.
#include "stage_play/soldier/FigureClips.h"

#include "platform/math/Rotation.h"

namespace Assets::MainGame::InGame::Soldiers {

// Builds keyframed clips in which a part turns about x alone. Clip makes an empty clip, Rest gives
// the listed parts a zero angle at time 0 through Key, and the caller then keys the later
// movement.
std::shared_ptr<Engine::AnimationClip> FigureClips::Clip(const char* name, float length, bool loop) {
    return std::make_shared<Engine::AnimationClip>(name, length, loop);
}

void FigureClips::Key(Engine::AnimationClip& clip, const std::string& path, float time, float degreesX) {
    clip.Curve(path).Rotation().Add(time, Engine::Rotation::Euler(degreesX, 0.f, 0.f));
}

void FigureClips::Rest(Engine::AnimationClip& clip, std::initializer_list<const char*> parts) {
    for (const char* part : parts) Key(clip, part, 0.f, 0.f);
}

}  // namespace Assets::MainGame::InGame::Soldiers
