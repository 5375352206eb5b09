// Brings a stage template's field object markers to life.
#include "stage_play/scene/FieldObjectDresser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render_state/MeshRenderer.h"
#include "platform/render_state/MeshShapes.h"
#include "platform/ui/WorldLabel.h"
#include "shell/screens/general/TextMetrics.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_play/enemy/EnemyModel.h"
#include "stage_play/field/Bomb.h"
#include "stage_play/field/Coin.h"
#include "stage_play/field/Explosion.h"
#include "stage_play/field/Gate.h"
#include "stage_play/field/Obstacle.h"
#include "stage_play/scene/MeshBatch.h"
#include "stage_play/scene/ScenePieces.h"

namespace Assets::MainGame::Scene {

using namespace InGame::FieldObjects;
using Kind = FieldObjectMarker::Kind;

namespace {

// Gains are blue, losses red: a see-through panel in a solid frame.
const Engine::Color GOOD_PANEL{0.3f, 0.65f, 1.f, 0.45f};
const Engine::Color GOOD_FRAME{0.15f, 0.4f, 0.9f, 1.f};
const Engine::Color BAD_PANEL{1.f, 0.3f, 0.25f, 0.45f};
const Engine::Color BAD_FRAME{0.85f, 0.15f, 0.12f, 1.f};
const Engine::Color STEEL{0.55f, 0.57f, 0.62f, 1.f};
const Engine::Color HAZARD{0.95f, 0.75f, 0.1f, 1.f};
const Engine::Color COIN_GOLD{1.f, 0.82f, 0.18f, 1.f};

using Engine::MeshShapes;
using Engine::Vector3;

// Thickness of the posts and the lintel. The panel is cut by the same amount, so its sides end at
// the middle of the posts.
constexpr float GATE_POST = 0.12f;

// Scales first and moves second, so the position is not multiplied by the size. A unit box given
// width 0.12 at x = 1 reaches from 0.94 to 1.06.
Engine::Matrix4 Placement(const Vector3& at, const Vector3& size) {
    return glm::scale(glm::translate(Engine::Matrix4(1.f), at), size);
}

// A looping clip turning the listed parts once round an axis (degrees per key given by turn).
std::shared_ptr<Engine::AnimationClip> SpinClip(const char* name, float seconds,
                                                const std::vector<std::string>& parts,
                                                const Engine::Vector3& axis) {
    // The strings in parts must match the names the callers give the child objects, such as
    // Roller0 or Model. Rename a child and its curve no longer has a part to turn.
    auto clip = std::make_shared<Engine::AnimationClip>(name, seconds, true);
    for (const std::string& part : parts) {
        // Five keys a quarter turn apart: over 1.2 seconds they fall at 0, 0.3, 0.6, 0.9 and 1.2
        // with 0, -90, -180, -270 and -360 degrees. The first and last are the same orientation,
        // so the loop closes without a jump, but those two alone would show no turn at all; the
        // keys between them give the motion and its direction.
        for (int quarter = 0; quarter <= 4; ++quarter) {
            const float degrees = -90.f * static_cast<float>(quarter);
            clip->Curve(part).Rotation().Add(seconds * static_cast<float>(quarter) / 4.f,
                                             Engine::Rotation::Euler(axis * degrees));
        }
    }
    return clip;
}

// Wraps the clip in a controller with a single state, which carries the same name as the clip.
// Each call builds a new clip and controller, so nothing is shared between two obstacles or two
// coins.
std::shared_ptr<const Engine::AnimatorController> SpinController(const char* name, float seconds,
                                                                 const std::vector<std::string>& parts,
                                                                 const Engine::Vector3& axis) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState(name, SpinClip(name, seconds, parts, axis));
    return controller;
}

// Two posts and a lintel in one mesh, shared by every gate.
const std::shared_ptr<Engine::Mesh>& GateFrame() {
    // Built on the first call and kept for the rest of the program. Callers share this one mesh,
    // so a change made to it would show on every gate; the colour is therefore given to the
    // renderer and not to the mesh.
    static const std::shared_ptr<Engine::Mesh> mesh = [] {
        const Vector3 size = FieldObjectDresser::GATE_SIZE;
        MeshBatch batch;
        // Each post is set in by half its thickness, which puts its outer face exactly at half the
        // gate's width.
        for (const float side : {-1.f, 1.f}) {
            batch.Add(*MeshShapes::UnitBox(),
                      Placement({side * (size.x - GATE_POST) / 2.f, size.y / 2.f, 0.f},
                                {GATE_POST, size.y, GATE_POST}));
        }
        // The lintel is centred on the gate's height, so half of it rises above the posts, and it
        // overhangs them by 0.06 at each end.
        batch.Add(*MeshShapes::UnitBox(),
                  Placement({0.f, size.y, 0.f}, {size.x + GATE_POST, GATE_POST, GATE_POST}));
        return batch.Finish("GateFrame");
    }();
    return mesh;
}

// A roller one unit long along x and one across: a drum with four spiked blades round it, in two meshes.
const std::shared_ptr<Engine::Mesh>& RollerDrum() {
    static const std::shared_ptr<Engine::Mesh> mesh = [] {
        MeshBatch batch;
        // The cylinder stands upright, so it is first laid along x and then thinned to 0.6 across.
        // With the two swapped, the scale would shorten its length to 0.6 and leave an oval
        // section.
        batch.Add(*MeshShapes::UnitCylinder(), Placement(Vector3{0.f}, {1.f, 0.6f, 0.6f}) *
                                                   glm::mat4_cast(Engine::Rotation::Euler(0.f, 0.f, 90.f)));
        return batch.Finish("RollerDrum");
    }();
    return mesh;
}

// Kept apart from the drum because each shape takes one paint: the drum gets the hazard colour and
// the blades steel. Both are scaled alike by the obstacle, so they stay fitted to each other.
const std::shared_ptr<Engine::Mesh>& RollerBlades() {
    static const std::shared_ptr<Engine::Mesh> mesh = [] {
        MeshBatch batch;
        for (int blade = 0; blade < 4; ++blade) {
            // Blades sit at 45, 135, 225 and 315 degrees round the x axis.
            const Engine::Matrix4 turn =
                glm::mat4_cast(Engine::Rotation::Euler(45.f + 90.f * static_cast<float>(blade), 0.f, 0.f));
            // The blade is moved out from the axis before it is turned, so all four point outward.
            // It covers 0.075 to 0.525 from the axis; the drum's surface is at 0.3, which leaves
            // 0.225 sticking out.
            batch.Add(*MeshShapes::UnitBox(), turn * Placement({0.f, 0.3f, 0.f}, {0.9f, 0.45f, 0.07f}));
        }
        return batch.Finish("RollerBlades");
    }();
    return mesh;
}

// Builds the gate's trigger, panel, frame and label under the marker's object, then hands the
// label, the trigger's delegator and the effect to a new Gate. The pair is not set here, since the
// other gate may not be built yet; Dress links them afterwards.
Gate& DressGate(FieldObjectMarker& marker, const Engine::GameObject* effect) {
    Engine::GameObject& object = marker.GetGameObject();
    Engine::Transform& transform = object.GetTransform();
    const Vector3 size = FieldObjectDresser::GATE_SIZE;
    // The box is raised by half its height so that it stands on the marker's origin, as the panel
    // and posts do.
    Engine::BoxCollider& hitBox = ScenePieces::Trigger(transform, "HitBox", size, {0.f, size.y / 2.f, 0.f});
    auto& delegator = hitBox.GetGameObject().AddComponent<ColliderDelegator>();
    // A value of exactly zero counts as a loss and gets the red colours.
    const bool good = marker.BuffValue() > 0.f;
    const auto frame = ScenePieces::Paint("GateFrame", good ? GOOD_FRAME : BAD_FRAME);
    ScenePieces::Shape(
        transform, "Panel", MeshShapes::UnitBox(), {size.x - GATE_POST, size.y - GATE_POST, 0.05f},
        {0.f, (size.y - GATE_POST) / 2.f, 0.f}, ScenePieces::Paint("Panel", good ? GOOD_PANEL : BAD_PANEL));
    Engine::GameObject& frameObject = Engine::GameObject::Create("Frame", transform);
    frameObject.AddComponent<Engine::MeshRenderer>(GateFrame(), frame);
    Engine::GameObject& label = Engine::GameObject::Create("TxtBuff", transform);
    // On the panel, a little in front of it, sized to fit its width.
    const bool years = static_cast<GameParams::BuffType>(marker.GetGateType()) == GameParams::BuffType::LEVEL;
    label.GetTransform().SetLocalPosition({0.f, FieldObjectDresser::GATE_LABEL_HEIGHT, -0.1f});
    auto& text = label.AddComponent<Engine::WorldLabel>();
    text.SetBold(true);
    Gate& gate = object.AddComponent<Gate>();
    gate.SetParts({&text, &delegator, effect});
    // The marker's gate type is cast straight to BuffType, so the numbering of the two must stay
    // in step.
    gate.SetBuff(static_cast<GameParams::BuffType>(marker.GetGateType()), marker.BuffValue());
    // This function never writes the label's text itself, so the size can be fitted only after the
    // gate has received its label and its buff. Level gates prefer the smaller 0.55.
    text.SetSize(FieldObjectDresser::GateLabelSize(text.GetText(), years ? 0.55f : 0.8f));
    return gate;
}

// Makes the knocking volume from the obstacle's id and then derives posts and rollers from that
// volume, so a changed shape in ShapeOf carries the visible parts along with it.
void DressObstacle(FieldObjectMarker& marker) {
    Engine::GameObject& object = marker.GetGameObject();
    Engine::Transform& transform = object.GetTransform();
    const FieldObjectDresser::ObstacleShape shape = FieldObjectDresser::ShapeOf(marker.ObstacleId());
    Engine::GameObject& body = Engine::GameObject::Create("Collider", transform);
    body.AddComponent<Engine::BoxCollider>(shape.center, shape.size);
    // The collider sits on a child, so the info names the obstacle's own object as the root for
    // whoever hits it.
    body.AddComponent<ColliderInfo>(GameParams::ObjType::Obstacle.data(), &object);
    // Steel posts at both ends carry spiked rollers that turn inside the knocking volume; a tall
    // obstacle stacks them.
    const float top = shape.center.y + shape.size.y / 2.f;
    const auto steel = ScenePieces::Paint("Steel", STEEL);
    const auto hazard = ScenePieces::Paint("Hazard", HAZARD);
    for (const float side : {-1.f, 1.f}) {
        // Posts stand on the ground whatever the height of the volume, and end 0.1 above it. Their
        // inner faces touch the volume's sides: at width 1.2 a post covers 0.6 to 0.76 from the
        // middle.
        ScenePieces::Shape(transform, "Post", MeshShapes::UnitBox(), {0.16f, top + 0.1f, 0.3f},
                           {side * (shape.size.x / 2.f + 0.08f), (top + 0.1f) / 2.f, 0.f}, steel);
    }
    const float diameter = std::min(0.8f, shape.size.z * 1.6f);
    // About one roller for each 0.95 of height: 0.9 gives one and 2.9 gives three. The lower limit
    // keeps one roller on a volume so flat that the division would round to zero.
    const int rollers = std::max(1, static_cast<int>(std::round(shape.size.y / 0.95f)));
    std::vector<std::string> names;
    for (int i = 0; i < rollers; ++i) {
        const std::string name = "Roller" + std::to_string(i);
        names.push_back(name);
        Engine::GameObject& roller = Engine::GameObject::Create(name, transform);
        // Rollers are centred in equal slices of the height. The wall's three slices are about
        // 0.97 high, which puts the centres near 0.48, 1.45 and 2.42.
        const float step = shape.size.y / static_cast<float>(rollers);
        roller.GetTransform().SetLocalPosition(
            {shape.center.x, shape.center.y - shape.size.y / 2.f + step * (static_cast<float>(i) + 0.5f),
             shape.center.z});
        // The scale goes on the drum and blades, not on the roller object that the clip turns.
        // Height and depth share one diameter, so the roller stays round as it spins.
        const Vector3 scale{shape.size.x, diameter, diameter};
        ScenePieces::Shape(roller.GetTransform(), "Drum", RollerDrum(), scale, Vector3{0.f}, hazard);
        ScenePieces::Shape(roller.GetTransform(), "Blades", RollerBlades(), scale, Vector3{0.f}, steel);
    }
    auto& anim = object.AddComponent<Engine::Animator>(SpinController("Spin", 1.2f, names, {1.f, 0.f, 0.f}));
    // The rollers turn inside the knock volume, which stays put.
    anim.SetCullingMode(Engine::Animator::CullingMode::CullUpdateTransforms);
    object.AddComponent<Obstacle>(marker.ObstacleId(), &anim);
}

// Builds the bomb as three branches under the marker's object: the visible model, the trigger
// volume and the blast. The blast is not a child of the model, so hiding the model does not hide
// the explosion with it.
void DressBomb(FieldObjectMarker& marker) {
    Engine::GameObject& object = marker.GetGameObject();
    Engine::Transform& transform = object.GetTransform();
    // Half the bomb's height, used for the model, the trigger and the blast alike, so that they
    // share one middle. The model's parts are then placed from that middle and not from the
    // ground.
    const Vector3 center{0.f, FieldObjectDresser::BOMB_SIZE.y / 2.f, 0.f};
    Engine::GameObject& model = Engine::GameObject::Create("Model", transform);
    model.GetTransform().SetLocalPosition(center);
    Engine::Transform& shell = model.GetTransform();
    ScenePieces::Shape(shell, "Shell", MeshShapes::UnitSphere(), Vector3{0.9f}, Vector3{0.f},
                       ScenePieces::Paint("Bomb", {0.12f, 0.12f, 0.14f, 1.f}));
    ScenePieces::Shape(shell, "Band", MeshShapes::UnitCylinder(), {0.93f, 0.12f, 0.93f}, Vector3{0.f},
                       ScenePieces::Paint("BombBand", {0.85f, 0.15f, 0.12f, 1.f}));
    ScenePieces::Shape(shell, "Cap", MeshShapes::UnitCylinder(), {0.26f, 0.14f, 0.26f}, {0.f, 0.46f, 0.f},
                       ScenePieces::Paint("BombCap", STEEL));
    // The fuse covers 0.495 to 0.745 above the middle, so its foot is sunk in the cap and its tip
    // reaches into the spark, with no gaps between them.
    ScenePieces::Shape(shell, "Fuse", MeshShapes::UnitCylinder(), {0.05f, 0.25f, 0.05f}, {0.f, 0.62f, 0.f},
                       ScenePieces::Paint("Fuse", {0.75f, 0.65f, 0.45f, 1.f}));
    ScenePieces::Shape(shell, "Spark", MeshShapes::UnitSphere(), Vector3{0.12f}, {0.f, 0.77f, 0.f},
                       ScenePieces::Paint("Spark", {1.f, 0.9f, 0.3f, 1.f}));
    Engine::BoxCollider& volume =
        ScenePieces::Trigger(transform, "Coll", FieldObjectDresser::BOMB_SIZE, center);
    auto& delegator = volume.GetGameObject().AddComponent<ColliderDelegator>();
    Engine::GameObject& blast = Engine::GameObject::Create("Explosion", transform);
    blast.GetTransform().SetLocalPosition(center);
    Engine::GameObject& eff = Engine::GameObject::Create("Eff", blast.GetTransform());
    // A fireball of big hot sparks with dark smoke rising through it.
    Engine::ParticleSystem& fire = ScenePieces::Burst(eff, 60, {1.f, 0.55f, 0.1f, 1.f});
    // Settings are copied, changed and written back whole, which keeps the values from Burst that
    // are not named here.
    Engine::ParticleSettings fireSettings = fire.Settings();
    fireSettings.startSize = 0.45f;
    fireSettings.startSpeed = 5.f;
    fireSettings.shapeAngle = 180.f;
    fireSettings.shapeRadius = 0.3f;
    fire.SetSettings(fireSettings);
    Engine::GameObject& smoke = Engine::GameObject::Create("Smoke", eff.GetTransform());
    Engine::ParticleSystem& fumes = ScenePieces::Burst(smoke, 25, {0.25f, 0.23f, 0.22f, 0.8f});
    Engine::ParticleSettings smokeSettings = fumes.Settings();
    smokeSettings.startSize = 0.7f;
    smokeSettings.startSpeed = 1.5f;
    smokeSettings.startLifetime = 1.2f;
    // Negative gravity makes the smoke drift upward.
    smokeSettings.gravityModifier = -0.2f;
    smokeSettings.playOnAwake = true;
    fumes.SetSettings(smokeSettings);
    // Switched off until the explosion needs it. The smoke is a child and is held back with it;
    // its play-on-awake setting lets it start when the effect is switched on.
    eff.SetActive(false);
    auto& explosion = blast.AddComponent<Explosion>(&eff);
    object.AddComponent<Bomb>().SetParts({&explosion, &model, &delegator});
}

void DressCoin(FieldObjectMarker& marker) {
    Engine::GameObject& object = marker.GetGameObject();
    Engine::GameObject& model = Engine::GameObject::Create("Model", object.GetTransform());
    model.GetTransform().SetLocalPosition({0.f, 0.6f, 0.f});
    // A coin standing on its rim, turning about the upright.
    const auto gold = ScenePieces::Paint("Coin", COIN_GOLD);
    // The disc is tilted on its own child object because the clip writes the rotation of Model; a
    // tilt set on Model itself would be overwritten by the spin.
    ScenePieces::Shape(model.GetTransform(), "Disc", MeshShapes::UnitCylinder(), {0.6f, 0.08f, 0.6f},
                       Vector3{0.f}, gold)
        .GetTransform()
        .SetLocalRotation(Engine::Rotation::Euler(90.f, 0.f, 0.f));
    // Slightly thicker than the disc, 0.1 against 0.08, so it stands out by 0.01 on both sides and
    // the surfaces do not flicker against each other.
    ScenePieces::Shape(model.GetTransform(), "Face", MeshShapes::UnitCylinder(), {0.36f, 0.1f, 0.36f},
                       Vector3{0.f}, ScenePieces::Paint("CoinFace", {1.f, 0.93f, 0.45f, 1.f}))
        .GetTransform()
        .SetLocalRotation(Engine::Rotation::Euler(90.f, 0.f, 0.f));
    object.AddComponent<Engine::Animator>(SpinController("Turn", 1.6f, {"Model"}, {0.f, 1.f, 0.f}))
        .SetCullingMode(Engine::Animator::CullingMode::CullUpdateTransforms);
    object.AddComponent<Coin>();
}

}  // namespace

// Returns the preferred size, or a smaller one if the widest line would overrun the label width;
// it never enlarges. If the limit were 2 and the widest line measured 4, a preferred 0.8 would
// need 3.2, so the result would be 0.5.
float FieldObjectDresser::GateLabelSize(const std::string& text, float preferred) {
    float widest = 0.f;
    std::size_t start = 0;
    // Running up to and including the text's length gives an empty text one pass. Without a
    // further newline, end becomes the length and the next start lies past it, which ends the
    // loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, UITemplate::Scripts::General::TextMetrics::Advance(
                                      std::string_view(text).substr(start, end - start), true));
        start = end + 1;
    }
    // The division is reached only when the widest line is too wide, so an empty label does not
    // divide by zero.
    return widest * preferred > GATE_LABEL_WIDTH ? GATE_LABEL_WIDTH / widest : preferred;
}

// Gives the size first and the centre second, the reverse of the BoxCollider call in
// DressObstacle. Heights count from the obstacle's origin: id 2 covers 1.05 to 1.95, id 3 covers 0
// to 2.9, and other ids, unknown ones included, cover 0 to 0.9.
FieldObjectDresser::ObstacleShape FieldObjectDresser::ShapeOf(int id) {
    switch (id) {
        // A bar across the height of the second floor from the bottom.
        case 2:
            return {{1.2f, 0.9f, 0.5f}, {0.f, 1.5f, 0.f}};
        // A wall as high as the three bottom floors.
        case 3:
            return {{1.f, 2.9f, 0.5f}, {0.f, 1.45f, 0.f}};
        // A low block: the bottom floor.
        default:
            return {{1.2f, 0.9f, 0.5f}, {0.f, 0.45f, 0.f}};
    }
}

// Run this once per stage: the helpers add children and components without looking for earlier
// ones, so a second run would double them.
void FieldObjectDresser::Dress(Engine::GameObject& stage, const Engine::GameObject* gateEffect) {
    std::map<const FieldObjectMarker*, Gate*> gates;
    for (FieldObjectMarker* marker : stage.GetComponentsInChildren<FieldObjectMarker>(true)) {
        switch (marker->GetKind()) {
            case Kind::GATE:
                gates[marker] = &DressGate(*marker, gateEffect);
                break;
            case Kind::OBSTACLE:
                DressObstacle(*marker);
                break;
            case Kind::BOMB:
                DressBomb(*marker);
                break;
            case Kind::COIN:
                DressCoin(*marker);
                break;
            case Kind::ENEMY:
                InGame::Enemies::EnemyModel::Build(marker->GetGameObject());
                break;
        }
    }
    // Linking waits for a second pass because a gate's partner may come later in the stage. Each
    // gate is linked from its own marker, so a pair named on one side only is linked one way.
    for (auto& [marker, gate] : gates) {
        // The lookup throws std::out_of_range if the partner is not a gate dressed in this same
        // call.
        if (const FieldObjectMarker* pair = marker->PairGate()) gate->SetPairGate(gates.at(pair));
    }
}

}  // namespace Assets::MainGame::Scene
