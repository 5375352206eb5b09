// The giant's figure, animations and parts.
#include "stage_play/enemy/EnemyModel.h"

#include <string>
#include <utility>

#include "platform/math/Rotation.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render_state/MeshRenderer.h"
#include "platform/render_state/MeshShapes.h"
#include "stage_play/effects/Billboard.h"
#include "stage_play/enemy/EnemyAnimEvent.h"
#include "stage_play/enemy/HpGaugeBar.h"
#include "stage_play/soldier/FigureClips.h"

namespace Assets::MainGame::InGame::Enemies {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Assembles the giant from boxes hung on joints and supplies the clips that move those joints. The
// controller picks one of five states by the integer that Enemy::ChangeAnim sets, and the stomp
// and kick clips carry events that EnemyAnimEvent passes on to the enemy. Build adds everything to
// a deactivated marker, links the parts and only then restores its active state, since Enemy and
// HpGaugeBar pick up their links in Awake. Joint names in Build and the paths in the clips must
// agree.
std::shared_ptr<Engine::Material> Paint(const std::string& name, const Color& color) {
    return std::make_shared<Engine::Material>(name, color);
}

GameObject& Part(Transform& parent, const std::string& name, const Vector3& position) {
    GameObject& object = GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

// The giant's parts stretch the one shared box, so the whole figure draws in a single batch.
GameObject& Box(Transform& parent, const std::string& name, const Vector3& size, const Vector3& position,
                std::shared_ptr<Engine::Material> material) {
    GameObject& object = Part(parent, name, position);
    object.GetTransform().SetLocalScale(size);
    object.AddComponent<Engine::MeshRenderer>(Engine::MeshShapes::UnitBox(), std::move(material));
    return object;
}

// The gauge's parts keep a mesh of their own size: the bar's fill is scaled along x by the hit points.
GameObject& GaugeBox(Transform& parent, const std::string& name, const Vector3& size, const Vector3& position,
                     std::shared_ptr<Engine::Material> material) {
    GameObject& object = Part(parent, name, position);
    object.AddComponent<Engine::MeshRenderer>(Engine::MeshShapes::Box(size), std::move(material));
    return object;
}

// A joint has no mesh and is left unscaled, so the boxes below it keep their own sizes and turn
// about its origin.
Transform& Joint(Transform& parent, const std::string& name, const Vector3& position) {
    return Part(parent, name, position).GetTransform();
}

using Soldiers::FigureClips;
constexpr auto Clip = FigureClips::Clip;
constexpr auto Key = FigureClips::Key;

// Names the joints that the clips below turn, as paths from the Model object that carries the
// animator.
void Rest(Engine::AnimationClip& clip) {
    FigureClips::Rest(clip, {"Body/LegL", "Body/LegR", "Body/ArmL", "Body/ArmR", "Body"});
}

void Swing(Engine::AnimationClip& clip, float length, float degrees) {
    for (const auto& [limb, sign] :
         {std::pair{"Body/LegL", 1.f}, {"Body/LegR", -1.f}, {"Body/ArmL", -1.f}, {"Body/ArmR", 1.f}}) {
        // For the walk (1.2 s, 22 degrees) LegL and ArmR reach 22 at 0.3 s, -22 at 0.9 s and 0 at
        // 1.2 s, while LegR and ArmL mirror them; ending at 0 lets the loop join smoothly.
        Key(clip, limb, length * 0.25f, degrees * sign);
        Key(clip, limb, length * 0.75f, -degrees * sign);
        Key(clip, limb, length, 0.f);
    }
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> EnemyModel::Controller() {
    // Built on the first call and shared afterwards, so one set of clips serves each giant.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->AddInteger(Enemy::STATE, 0);
        auto idle = Clip("Idle", 2.f, true);
        Rest(*idle);
        Key(*idle, "Body/ArmL", 1.f, -5.f);
        Key(*idle, "Body/ArmR", 1.f, -5.f);
        Key(*idle, "Body/ArmL", 2.f, 0.f);
        Key(*idle, "Body/ArmR", 2.f, 0.f);
        auto walk = Clip("Walk", 1.2f, true);
        Rest(*walk);
        Swing(*walk, 1.2f, 22.f);
        auto stomp = Clip("Stomp", STOMP_CLIP, true);
        Rest(*stomp);
        Key(*stomp, "Body/LegR", 0.4f, -70.f);
        // The leg is up at 0.4 s and down at 0.6 s, the moment the Attack event below fires, so
        // changing this time moves the damage with it. The clip loops and Stomp plays at speed 1,
        // so a lasting stomp lands once a second.
        Key(*stomp, "Body/LegR", STOMP_LANDS, 5.f);
        Key(*stomp, "Body/LegR", STOMP_CLIP, 0.f);
        Key(*stomp, "Body/ArmL", 0.4f, -40.f);
        Key(*stomp, "Body/ArmR", 0.4f, -40.f);
        Key(*stomp, "Body/ArmL", STOMP_CLIP, 0.f);
        Key(*stomp, "Body/ArmR", STOMP_CLIP, 0.f);
        stomp->AddEvent(STOMP_LANDS, EnemyAnimEvent::ATTACK);
        // Not looped, so the event that ends the run fires once per kick.
        auto kick = Clip("Kick", KICK_CLIP, false);
        Rest(*kick);
        Key(*kick, "Body/LegR", 0.4f, 45.f);
        Key(*kick, "Body/LegR", KICK_LANDS, -95.f);
        Key(*kick, "Body/LegR", KICK_CLIP, -20.f);
        Key(*kick, "Body", KICK_LANDS, 10.f);
        Key(*kick, "Body", KICK_CLIP, 0.f);
        kick->AddEvent(KICK_LANDS, EnemyAnimEvent::KICK);
        auto down = Clip("Down", 1.5f, false);
        Rest(*down);
        // Topples backward about its heels.
        Key(*down, "Body", 1.2f, -88.f);
        Key(*down, "Body/ArmL", 1.2f, -160.f);
        Key(*down, "Body/ArmR", 1.2f, -150.f);
        made->AddState("Idle", idle);
        made->AddState("Walk", walk);
        made->AddState("Stomp", stomp);
        made->AddState("Kick", kick);
        made->AddState("Down", down);
        // The index is the value of Enemy::AnimState, so this order must follow the enum: 2 has to
        // select Stomp. A new state needs an entry here and a higher loop bound.
        const char* states[] = {"Idle", "Walk", "Stomp", "Kick", "Down"};
        for (int value = 0; value < 5; ++value) {
            made->AddAnyStateTransition(states[value])
                .WhenInteger(Enemy::STATE, Engine::AnimatorController::Test::Equals, value)
                .Over(0.15f);
        }
        return made;
    }();
    return controller;
}

Enemy& EnemyModel::Build(GameObject& marker) {
    // Kept for the end of the build, so that a marker that was inactive, such as one in a
    // template, stays asleep.
    const bool wasActive = marker.ActiveSelf();
    // Its parts are all in place before it wakes.
    marker.SetActive(false);
    Transform& root = marker.GetTransform();
    auto& agent = marker.AddComponent<Engine::NavMeshAgent>();
    agent.SetRadius(AGENT_RADIUS);
    agent.SetAngularSpeed(120.f);

    const auto hide = Paint("GiantHide", {0.48f, 0.14f, 0.22f, 1.f});
    const auto armour = Paint("GiantArmour", {0.22f, 0.2f, 0.24f, 1.f});
    const auto bone = Paint("GiantHorn", {0.93f, 0.88f, 0.74f, 1.f});
    const auto eyes = Paint("GiantEyes", {1.f, 0.9f, 0.1f, 1.f});

    GameObject& model = Part(root, "Model", Engine::VECTOR3_ZERO);
    Transform& body = Joint(model.GetTransform(), "Body", Engine::VECTOR3_ZERO);
    // The hips sit at 1.8, the length of the thigh box, so a box centred 0.9 below them reaches
    // down to the ground.
    Transform& legL = Joint(body, "LegL", {-0.5f, 1.8f, 0.f});
    Transform& legR = Joint(body, "LegR", {0.5f, 1.8f, 0.f});
    for (Transform* leg : {&legL, &legR}) {
        Box(*leg, "Thigh", {0.72f, 1.8f, 0.72f}, {0.f, -0.9f, 0.f}, hide);
        Box(*leg, "Greave", {0.78f, 0.6f, 0.78f}, {0.f, -1.2f, 0.02f}, armour);
    }
    Box(legL, "FootL", {0.85f, 0.35f, 1.15f}, {0.f, -1.65f, 0.18f}, armour);
    // The right foot is the one handed to the enemy, because the Kick clip swings LegR and
    // Enemy::Kick passes this foot's position to the tower.
    GameObject& foot = Box(legR, "FootR", {0.85f, 0.35f, 1.15f}, {0.f, -1.65f, 0.18f}, armour);
    Box(body, "Pelvis", {1.6f, 0.5f, 0.95f}, {0.f, 1.95f, 0.f}, armour);
    Box(body, "Torso", {2.1f, 1.7f, 1.25f}, {0.f, 3.0f, 0.f}, hide);
    Box(body, "Breastplate", {1.5f, 1.0f, 0.1f}, {0.f, 3.05f, 0.65f}, armour);
    Box(body, "ShoulderL", {0.8f, 0.45f, 0.9f}, {-1.2f, 3.85f, 0.f}, armour);
    Box(body, "ShoulderR", {0.8f, 0.45f, 0.9f}, {1.2f, 3.85f, 0.f}, armour);
    Box(body, "Head", {1.0f, 0.9f, 0.95f}, {0.f, 4.3f, 0.05f}, hide);
    Box(body, "EyeL", {0.2f, 0.1f, 0.06f}, {-0.22f, 4.4f, 0.53f}, eyes);
    Box(body, "EyeR", {0.2f, 0.1f, 0.06f}, {0.22f, 4.4f, 0.53f}, eyes);
    Box(body, "Jaw", {0.8f, 0.2f, 0.1f}, {0.f, 4.0f, 0.53f}, bone);
    GameObject& hornL = Box(body, "HornL", {0.16f, 0.6f, 0.16f}, {-0.42f, 4.9f, 0.f}, bone);
    hornL.GetTransform().SetLocalRotation(Engine::Rotation::Euler(0.f, 0.f, 25.f));
    GameObject& hornR = Box(body, "HornR", {0.16f, 0.6f, 0.16f}, {0.42f, 4.9f, 0.f}, bone);
    hornR.GetTransform().SetLocalRotation(Engine::Rotation::Euler(0.f, 0.f, -25.f));
    for (const auto& [name, x] : {std::pair{"ArmL", -1.35f}, {"ArmR", 1.35f}}) {
        Transform& arm = Joint(body, name, {x, 3.6f, 0.f});
        Box(arm, "Upper", {0.58f, 1.9f, 0.58f}, {0.f, -0.95f, 0.f}, hide);
        Box(arm, "Fist", {0.78f, 0.7f, 0.78f}, {0.f, -2.1f, 0.f}, armour);
    }
    auto& animator = model.AddComponent<Engine::Animator>(Controller());
    // Enemy remembers the state it last sent and skips repeats, so an animator that reset itself
    // while disabled would fall out of step with it.
    animator.SetKeepStateOnDisable(true);
    auto& relay = model.AddComponent<EnemyAnimEvent>();

    // The sensor and the gauge hang on the root, not on Body, so they do not tip over with the
    // figure in the Down clip.
    GameObject& sensor = Part(root, "Sensor", {0.f, 0.5f, 0.f});
    // This radius holds only until Enemy::TakeSettings replaces it with AtkRange; it finds the
    // sphere through the delegator, so both must share this object.
    sensor.AddComponent<Engine::SphereCollider>(1.5f).SetTrigger(true);
    auto& delegator = sensor.AddComponent<FieldObjects::ColliderDelegator>();
    delegator.RootObj = &marker;

    GameObject& gauge = Part(root, "HpGauge", {0.f, GAUGE_HEIGHT, 0.f});
    gauge.AddComponent<Effects::Billboard>(Effects::Billboard::Mode::EqualCameraRotation);
    auto& slider = gauge.AddComponent<Engine::Slider>();
    slider.SetValueWithoutNotify(1.f);
    GaugeBox(gauge.GetTransform(), "Frame", {GAUGE_WIDTH + 0.12f, 0.36f, 0.06f}, Engine::VECTOR3_ZERO,
             Paint("GaugeFrame", {0.08f, 0.06f, 0.08f, 1.f}));
    // The fill's front face lies at -0.02 - 0.04 = -0.06, ahead of the frame's at -0.03, so the
    // frame does not cover it.
    GameObject& fill = GaugeBox(gauge.GetTransform(), "Fill", {GAUGE_WIDTH, 0.26f, 0.08f}, {0.f, 0.f, -0.02f},
                                Paint("GaugeFill", {0.92f, 0.12f, 0.1f, 1.f}));
    // Must be the same width as the fill's mesh, or the bar's left edge would drift as it shrinks.
    gauge.AddComponent<HpGaugeBar>().SetParts(&slider, &fill, GAUGE_WIDTH);

    auto& enemy = marker.AddComponent<Enemy>();
    enemy.SetParts({&animator, &delegator, &slider, &foot.GetTransform()});
    relay.SetEnemy(&enemy);
    marker.SetActive(wasActive);
    return enemy;
}

}  // namespace Assets::MainGame::InGame::Enemies
