// The runner's figure.
#include "stage_play/scene/RunnerFigure.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/render_state/MeshShapes.h"
#include "stage_play/scene/ScenePieces.h"
#include "stage_play/soldier/FigureClips.h"

namespace Assets::MainGame::Scene {

namespace {

using Engine::MeshShapes;
using Engine::Vector3;
using InGame::Soldiers::FigureClips;

// Arms held out forward against the tower while the legs run.
std::shared_ptr<const Engine::AnimatorController> RunController() {
    // Built on the first call and shared by every figure after that.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        auto run = FigureClips::Clip("Push", 0.45f, true);
        // The legs mirror each other: at 0.11 LegL is at 45 degrees and LegR at -45, and at 0.34
        // they have changed places. The first and last keys are equal, so the stride can repeat
        // without a jump. The names must match those Build gives the limbs.
        for (const auto& [limb, sign] : {std::pair{"LegL", 1.f}, {"LegR", -1.f}}) {
            FigureClips::Key(*run, limb, 0.f, 0.f);
            FigureClips::Key(*run, limb, 0.11f, 45.f * sign);
            FigureClips::Key(*run, limb, 0.34f, -45.f * sign);
            FigureClips::Key(*run, limb, 0.45f, 0.f);
        }
        // The arms stay near -75 and sway in opposite directions: at 0.22 ArmL is at -69 and ArmR
        // at -81.
        for (const auto& [arm, sway] : {std::pair{"ArmL", 6.f}, {"ArmR", -6.f}}) {
            FigureClips::Key(*run, arm, 0.f, -75.f);
            FigureClips::Key(*run, arm, 0.22f, -75.f + sway);
            FigureClips::Key(*run, arm, 0.45f, -75.f);
        }
        made->AddState("Push", run);
        return made;
    }();
    return controller;
}

Engine::Transform& Limb(Engine::Transform& body, const char* name, const Vector3& joint, const Vector3& size,
                        const std::shared_ptr<Engine::Material>& paint) {
    Engine::Transform& limb = Engine::GameObject::Create(name, body).GetTransform();
    limb.SetLocalPosition(joint);
    ScenePieces::Shape(limb, "Mesh", MeshShapes::UnitBox(), size, {0.f, -size.y / 2.f, 0.f}, paint);
    return limb;
}

}  // namespace

// Builds the figure as a tree: the torso carries chest, head, cap and arms, while the legs hang
// directly from the body. Leaning the torso therefore takes the arms along but leaves the legs as
// they are.
void RunnerFigure::Build(Engine::Transform& parent, const Vector3& foot) {
    Engine::GameObject& figure = Engine::GameObject::Create("RunnerFigure", parent);
    Engine::Transform& body = figure.GetTransform();
    // The offset is in the parent's frame, so SCALE on the next line does not stretch it.
    body.SetLocalPosition(foot - Vector3{0.f, 0.f, BEHIND});
    body.SetLocalScale(Vector3{SCALE});
    const auto shirt = ScenePieces::Paint("RunnerShirt", {0.95f, 0.55f, 0.1f, 1.f});
    const auto trousers = ScenePieces::Paint("RunnerTrousers", {0.2f, 0.3f, 0.6f, 1.f});
    const auto skin = ScenePieces::Paint("RunnerSkin", {0.96f, 0.78f, 0.62f, 1.f});
    const auto cap = ScenePieces::Paint("RunnerCap", {0.85f, 0.12f, 0.12f, 1.f});
    // The body leans into the push.
    Engine::Transform& torso = Engine::GameObject::Create("Torso", body).GetTransform();
    // The torso pivots at the same height as the leg joints, so the lean bends the figure at the
    // hips. The chest's centre at 0.13 is half its height, which sets its lower edge on that
    // pivot.
    torso.SetLocalPosition({0.f, 0.3f, 0.f});
    torso.SetLocalRotation(Engine::Rotation::Euler(15.f, 0.f, 0.f));
    ScenePieces::Shape(torso, "Chest", MeshShapes::UnitBox(), {0.26f, 0.26f, 0.16f}, {0.f, 0.13f, 0.f},
                       shirt);
    ScenePieces::Shape(torso, "Head", MeshShapes::UnitSphere(), Vector3{0.18f}, {0.f, 0.36f, 0.f}, skin);
    ScenePieces::Shape(torso, "Cap", MeshShapes::UnitBox(), {0.19f, 0.06f, 0.22f}, {0.f, 0.44f, 0.03f}, cap);
    Limb(torso, "ArmL", {-0.16f, 0.24f, 0.f}, {0.07f, 0.22f, 0.07f}, shirt);
    Limb(torso, "ArmR", {0.16f, 0.24f, 0.f}, {0.07f, 0.22f, 0.07f}, shirt);
    // A joint at 0.3 and a length of 0.3 put the soles at height 0, level with the foot position
    // passed in.
    Limb(body, "LegL", {-0.07f, 0.3f, 0.f}, {0.09f, 0.3f, 0.1f}, trousers);
    Limb(body, "LegR", {0.07f, 0.3f, 0.f}, {0.09f, 0.3f, 0.1f}, trousers);
    // Its limbs only show.
    figure.AddComponent<Engine::Animator>(RunController())
        .SetCullingMode(Engine::Animator::CullingMode::CullUpdateTransforms);
}

}  // namespace Assets::MainGame::Scene
