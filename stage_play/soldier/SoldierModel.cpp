// The soldier's figure, animations and parts.
#include "stage_play/soldier/SoldierModel.h"

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render_state/MeshRenderer.h"
#include "platform/render_state/MeshShapes.h"
#include "platform/render_state/ParticleSystem.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_play/settings/GameParams.h"
#include "stage_play/soldier/FigureClips.h"
#include "stage_play/soldier/SoldierAnimEvent.h"

namespace Assets::MainGame::InGame::Soldiers {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// Builds a complete soldier from boxes, a sphere and code-made animation clips. Build lays out an
// inactive root with a model and a death effect below it, adds level-dependent gear, wires the
// parts into a Soldier component and activates the root last. Controller supplies the animation
// states, which find the limbs by the names Build gives them, so the names in both places must
// agree. The state numbers must likewise match Soldier::AnimState.
const Color SKIN{0.96f, 0.78f, 0.62f, 1.f};
const Color BOOTS{0.2f, 0.16f, 0.14f, 1.f};
const Color STEEL{0.78f, 0.8f, 0.85f, 1.f};
const Color GOLD{1.f, 0.82f, 0.2f, 1.f};

// Each call makes a new material, so changing the colour of one soldier's part leaves the other
// soldiers alone.
std::shared_ptr<Engine::Material> Paint(const std::string& name, const Color& color) {
    return std::make_shared<Engine::Material>(name, color);
}

GameObject& Part(Transform& parent, const std::string& name, const Vector3& position) {
    GameObject& object = GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

// Every part is a shared unit mesh stretched to its size, so all soldiers draw in two batches.
void Mesh(Transform& parent, const std::string& name, const std::shared_ptr<Engine::Mesh>& unit,
          const Vector3& size, const Vector3& position, std::shared_ptr<Engine::Material> material) {
    GameObject& part = Part(parent, name, position);
    // The size is the scale of this object, and anything placed under it would be stretched as
    // well. That is why limbs are separate unscaled objects.
    part.GetTransform().SetLocalScale(size);
    part.AddComponent<Engine::MeshRenderer>(unit, std::move(material));
}

void Mesh(Transform& parent, const std::string& name, const Vector3& size, const Vector3& position,
          std::shared_ptr<Engine::Material> material) {
    Mesh(parent, name, Engine::MeshShapes::UnitBox(), size, position, std::move(material));
}

// A limb turns about its joint; its mesh hangs below it.
Transform& Limb(Transform& parent, const std::string& name, const Vector3& joint, const Vector3& size,
                std::shared_ptr<Engine::Material> material) {
    // The joint keeps scale 1, so weapons can hang from an arm undistorted. The mesh is shifted
    // down by half its length: a leg with its joint at 0.22 and a length of 0.22 has its centre at
    // 0.11 and reaches exactly to 0.
    Transform& limb = Part(parent, name, joint).GetTransform();
    Mesh(limb, "Mesh", size, {0.f, -size.y / 2.f, 0.f}, std::move(material));
    return limb;
}

// Positions are relative to the arm's joint. The arms are 0.2 long, so gear at y -0.18 sits near
// the lower end and swings with the arm. Weapons extend along z: the sword, 0.3 long and centred
// at 0.14, runs from -0.01 to 0.29.
void Arm(Transform& rightArm, Transform& leftArm, int level) {
    const auto steel = Paint("Steel", STEEL);
    const auto gold = Paint("Gold", GOLD);
    switch (level) {
        case 1:  // A wooden club.
            Mesh(rightArm, "Club", {0.05f, 0.05f, 0.22f}, {0.f, -0.18f, 0.1f},
                 Paint("Wood", {0.55f, 0.35f, 0.18f, 1.f}));
            break;
        case 2:  // A sword.
            Mesh(rightArm, "Sword", {0.03f, 0.03f, 0.3f}, {0.f, -0.18f, 0.14f}, steel);
            break;
        case 3:  // A spear and a shield.
            Mesh(rightArm, "Spear", {0.025f, 0.025f, 0.5f}, {0.f, -0.18f, 0.2f}, steel);
            Mesh(leftArm, "Shield", {0.04f, 0.2f, 0.16f}, {-0.04f, -0.14f, 0.04f}, steel);
            break;
        // Within Build this means level 4, since LevelColor has already refused anything outside 1
        // to 4.
        default:  // A golden blade and shield.
            Mesh(rightArm, "Blade", {0.04f, 0.04f, 0.36f}, {0.f, -0.18f, 0.17f}, gold);
            Mesh(leftArm, "Shield", {0.04f, 0.22f, 0.18f}, {-0.04f, -0.14f, 0.04f}, gold);
            break;
    }
}

// Gear adds up with level: 1 is bareheaded, 2 has a steel helmet, 3 adds a plume, and 4 turns the
// helmet gold and adds a cape.
void Headgear(Transform& model, int level) {
    if (level == 1) return;
    const Color helmet = level == 4 ? GOLD : STEEL;
    Mesh(model, "Helmet", {0.19f, 0.08f, 0.19f}, {0.f, 0.6f, 0.f}, Paint("Helmet", helmet));
    if (level >= 3) {
        // A plume, red for the knights, white for the champions.
        const Color plume = level == 3 ? Color{0.9f, 0.15f, 0.15f, 1.f} : Color{1.f, 1.f, 1.f, 1.f};
        // The plume spans 0.63 to 0.73 in height and so sinks slightly into the helmet, whose top
        // is at 0.64, leaving no gap.
        Mesh(model, "Plume", {0.04f, 0.1f, 0.14f}, {0.f, 0.68f, -0.01f}, Paint("Plume", plume));
    }
    if (level == 4) {
        // The torso's back is at z -0.07 and the cape fills -0.10 to -0.08, so the two do not
        // intersect.
        Mesh(model, "Cape", {0.22f, 0.28f, 0.02f}, {0.f, 0.34f, -0.09f},
             Paint("Cape", {0.75f, 0.1f, 0.15f, 1.f}));
    }
}

constexpr auto Clip = FigureClips::Clip;
constexpr auto Key = FigureClips::Key;

void Rest(Engine::AnimationClip& clip) {
    // These are paths below the object that carries the animator, the model, whose direct children
    // the limbs are. Renaming a limb in Build means renaming it here and in the clips.
    FigureClips::Rest(clip, {"LegL", "LegR", "ArmL", "ArmR"});
}

Engine::ParticleSettings DeathBurst() {
    Engine::ParticleSettings settings;
    settings.duration = 0.6f;
    settings.loop = false;
    settings.playOnAwake = true;
    settings.startLifetime = 0.6f;
    settings.startSpeed = 2.2f;
    settings.startSize = 0.1f;
    settings.startColor = {1.f, 1.f, 0.9f, 1.f};
    settings.gravityModifier = 0.4f;
    // With no steady emission, everything comes from the single burst of 14 at time 0. The
    // particles live 0.6 seconds, well within the time a dead soldier remains.
    settings.emissionRate = 0.f;
    settings.bursts = {{0.f, 14}};
    settings.shapeAngle = 180.f;
    settings.shapeRadius = 0.05f;
    // In world space the particles do not follow the soldier's transform once they are out.
    settings.simulationSpace = Engine::ParticleSpace::World;
    return settings;
}

}  // namespace

Color SoldierModel::LevelColor(int level) {
    switch (level) {
        case 1:
            return {0.3f, 0.72f, 0.3f, 1.f};
        case 2:
            return {0.22f, 0.45f, 0.95f, 1.f};
        case 3:
            return {0.62f, 0.28f, 0.85f, 1.f};
        case 4:
            return {0.95f, 0.62f, 0.12f, 1.f};
        default:
            throw std::invalid_argument("soldier levels run from 1 to 4, not " + std::to_string(level));
    }
}

std::shared_ptr<const Engine::AnimatorController> SoldierModel::Controller() {
    // Made on the first call and then shared by every soldier, hence const: what differs between
    // soldiers is kept in their own animators.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->AddInteger(Soldier::STATE, 0);
        auto idle = Clip("Idle", 1.f, true);
        Rest(*idle);
        Key(*idle, "ArmL", 0.5f, -6.f);
        Key(*idle, "ArmR", 0.5f, -6.f);
        Key(*idle, "ArmL", 1.f, 0.f);
        Key(*idle, "ArmR", 1.f, 0.f);
        auto run = Clip("Run", 0.4f, true);
        Rest(*run);
        // The sign pairs each leg with the opposite arm. At 0.1 LegL and ArmR are at 40 degrees
        // while LegR and ArmL are at -40; at 0.3 the angles are swapped. The key of 0 at 0.4
        // equals the rest key at 0, so the loop closes without a jump.
        for (const auto& [limb, sign] :
             {std::pair{"LegL", 1.f}, {"LegR", -1.f}, {"ArmL", -1.f}, {"ArmR", 1.f}}) {
            Key(*run, limb, 0.1f, 40.f * sign);
            Key(*run, limb, 0.3f, -40.f * sign);
            Key(*run, limb, 0.4f, 0.f);
        }
        auto attack = Clip("Attack", ATTACK_CLIP, true);
        Rest(*attack);
        // The right arm is raised by 0.2 and comes down at ATTACK_HIT, so that time has to lie
        // between 0.2 and ATTACK_CLIP for the keys to stay in order.
        Key(*attack, "ArmR", 0.2f, -150.f);
        Key(*attack, "ArmR", ATTACK_HIT, 20.f);
        Key(*attack, "ArmR", ATTACK_CLIP, 0.f);
        // Placed at the same time as the downswing key, so damage lands with the visible blow. The
        // name must be the one SoldierAnimEvent listens for.
        attack->AddEvent(ATTACK_HIT, SoldierAnimEvent::ATTACK);
        made->AddState("Idle", idle);
        made->AddState("Run", run);
        made->AddState("Attack", attack);
        // The position in this array is the value tested against the State parameter, so the order
        // must follow AnimState: Idle 0, Run 1, Attack 2.
        const char* states[] = {"Idle", "Run", "Attack"};
        for (int value = 0; value < 3; ++value) {
            // Leaving from any state, three transitions cover every change, and no pair of states
            // needs its own.
            made->AddAnyStateTransition(states[value])
                .WhenInteger(Soldier::STATE, Engine::AnimatorController::Test::Equals, value)
                .Over(0.08f);
        }
        return made;
    }();
    return controller;
}

Soldier& SoldierModel::Build(Transform& parent, int level, const Vector3& localPos) {
    // Called before any object is created, so a level outside 1 to 4 throws without leaving a
    // half-built soldier under the parent.
    const Color uniform = LevelColor(level);
    GameObject& root = Part(parent, "Soldier" + std::to_string(level), localPos);
    // Its parts are all in place before it wakes.
    root.SetActive(false);
    auto& agent = root.AddComponent<Engine::NavMeshAgent>();
    agent.SetRadius(AGENT_RADIUS);
    agent.SetSpeed(RUN_SPEED);
    agent.SetAcceleration(20.f);
    agent.SetAngularSpeed(720.f);
    // It rides the tower until the goal game puts it on the ground.
    agent.SetEnabled(false);

    GameObject& model = Part(root.GetTransform(), "Model", Engine::VECTOR3_ZERO);
    Transform& body = model.GetTransform();
    const auto cloth = Paint("Uniform", uniform);
    const auto skin = Paint("Skin", SKIN);
    const auto boots = Paint("Boots", BOOTS);
    // The figure stacks up from y 0: legs to 0.22, then the torso from 0.22 to 0.46. The belt is
    // 0.01 wider and deeper than the torso so that it shows around it.
    Mesh(body, "Torso", {0.22f, 0.24f, 0.14f}, {0.f, 0.34f, 0.f}, cloth);
    Mesh(body, "Belt", {0.23f, 0.04f, 0.15f}, {0.f, 0.24f, 0.f}, boots);
    Mesh(body, "Head", Engine::MeshShapes::UnitSphere(), Vector3{0.17f}, {0.f, 0.53f, 0.f}, skin);
    Limb(body, "LegL", {-0.06f, 0.22f, 0.f}, {0.08f, 0.22f, 0.09f}, boots);
    Limb(body, "LegR", {0.06f, 0.22f, 0.f}, {0.08f, 0.22f, 0.09f}, boots);
    Transform& armL = Limb(body, "ArmL", {-0.15f, 0.44f, 0.f}, {0.06f, 0.2f, 0.06f}, cloth);
    Transform& armR = Limb(body, "ArmR", {0.15f, 0.44f, 0.f}, {0.06f, 0.2f, 0.06f}, cloth);
    Arm(armR, armL, level);
    Headgear(body, level);

    auto& animator = model.AddComponent<Engine::Animator>(Controller());
    animator.SetKeepStateOnDisable(true);
    // The limbs carry no collider: unseen, they need no pose.
    animator.SetCullingMode(Engine::Animator::CullingMode::CullUpdateTransforms);
    auto& relay = model.AddComponent<SoldierAnimEvent>();
    // Centred at half of HEIGHT, so the capsule stands on the model's origin, level with the feet.
    auto& collider =
        model.AddComponent<Engine::CapsuleCollider>(Vector3{0.f, HEIGHT / 2.f, 0.f}, 0.12f, HEIGHT);
    auto& rigidbody = model.AddComponent<Engine::Rigidbody>();
    rigidbody.SetMass(0.3f);
    // As authored: riding the tower, the limp body is a kinematic trigger.
    collider.SetTrigger(true);
    rigidbody.SetKinematic(true);
    // The collider sits on the model, but the info carries the root, the object that holds the
    // Soldier component.
    model.AddComponent<FieldObjects::ColliderInfo>(std::string(GameParams::ObjType::Soldier), &root);

    GameObject& effect = Part(root.GetTransform(), "DeathEffect", {0.f, 0.3f, 0.f});
    effect.AddComponent<Engine::ParticleSystem>(DeathBurst());
    // The effect plays on waking, so it has to stay inactive until Dead switches it on; otherwise
    // it would burst as soon as the soldier appears.
    effect.SetActive(false);

    auto& soldier = root.AddComponent<Soldier>(level);
    // Has to come before the root is activated, because Awake goes through the collider and body
    // lists that this call fills.
    soldier.SetParts({&animator, {&collider}, {&rigidbody}, &model, &effect});
    relay.SetSoldier(&soldier);
    root.SetActive(true);
    return soldier;
}

}  // namespace Assets::MainGame::InGame::Soldiers
