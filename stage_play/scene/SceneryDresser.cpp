// Road kerbs and markings, the land and its trees.
#include "stage_play/scene/SceneryDresser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render_state/MeshRenderer.h"
#include "platform/render_state/MeshShapes.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/stages/Goal.h"
#include "stage_play/scene/MeshBatch.h"
#include "stage_play/scene/ScenePieces.h"

namespace Assets::MainGame::Scene {

namespace {

using Engine::Vector3;
using InGame::Stages::RoadParts;
using InGame::Stages::RoadPath;

// Kerb stripes and dashes are this long along the road.
constexpr float STEP = 1.5f;
// Trees are the dearest scenery to draw (and to shadow): spaced so a frame holds a few dozen.
constexpr float TREE_SPACING = 5.5f;

struct Way {
    RoadPath path;
    float halfWidth;
    // The ground square around the way's surface, for a cheap first test before the exact distance.
    Engine::Vector2 low{0.f};
    Engine::Vector2 high{0.f};

    Way(const RoadPath& way, float half) : path(way), halfWidth(half) {
        low = high = {way.Start().x, way.Start().z};
        for (int i = 1; i <= BOUND_SAMPLES; ++i) {
            const Vector3 p = way.PointAt(static_cast<float>(i) / BOUND_SAMPLES);
            low = glm::min(low, Engine::Vector2(p.x, p.z));
            high = glm::max(high, Engine::Vector2(p.x, p.z));
        }
        // Between samples an arc bulges out by at most the sagitta of the step.
        float bulge = 0.f;
        if (way.IsArc()) {
            const float radius = glm::length(way.Start() - way.CircleCenter());
            const float step = radius > 0.f ? way.Length() / radius / BOUND_SAMPLES : 0.f;
            bulge = radius * (1.f - std::cos(step / 2.f));
        }
        low -= Engine::Vector2(half + bulge + 0.01f);
        high += Engine::Vector2(half + bulge + 0.01f);
    }
    // Whether the point may lie within margin of the way's edge.
    bool Near(const Vector3& point, float margin) const {
        return point.x >= low.x - margin && point.x <= high.x + margin && point.z >= low.y - margin &&
               point.z <= high.y + margin;
    }
    static constexpr int BOUND_SAMPLES = 8;
};

// The land's growth, merged by square cells of the ground: what lies behind the camera or beyond the fog
// is left out whole, and the cells are big enough that a frame draws only a few of them (on a software
// renderer a draw call costs more than a few thousand triangles).
constexpr float CELL = 120.f;
// Patches of grass lie no farther than this from the road; beyond it the fog has them.
constexpr float PATCH_REACH = 35.f;

struct Cell {
    MeshBatch grassLight;
    MeshBatch grassDark;
    MeshBatch trunks;
    MeshBatch pines;
    MeshBatch leaves;
    MeshBatch bushes;
};

struct Batches {
    MeshBatch kerbRed;
    MeshBatch kerbWhite;
    MeshBatch dashes;
    MeshBatch ground;
    MeshBatch arena;
    MeshBatch finishDark;
    MeshBatch finishLight;
    std::map<std::pair<int, int>, Cell> cells;

    Cell& At(const Vector3& world) {
        return cells[{static_cast<int>(std::floor(world.x / CELL)),
                      static_cast<int>(std::floor(world.z / CELL))}];
    }
};

// Scenery is seen from afar and small on screen: fewer sides than the figures' shapes.
const Engine::Mesh& Trunk() {
    static const std::shared_ptr<Engine::Mesh> mesh = Engine::MeshShapes::Cylinder(0.5f, 1.f, 5);
    return *mesh;
}
const Engine::Mesh& Crown() {
    static const std::shared_ptr<Engine::Mesh> mesh = Engine::MeshShapes::Sphere(0.5f, 6);
    return *mesh;
}
const Engine::Mesh& PineCrown() {
    static const std::shared_ptr<Engine::Mesh> mesh = Engine::MeshShapes::Cone(0.5f, 1.f, 6);
    return *mesh;
}

// Whether a point stands clear of every way by margin beyond its edge.
bool Clear(const std::vector<Way>& ways, const Vector3& point, float margin) {
    return std::all_of(ways.begin(), ways.end(),
                       [&](const Way& way) { return way.path.DistanceTo(point) > way.halfWidth + margin; });
}

// Whether a point lies on another way's surface than the one it belongs to.
bool OnAnotherWay(const std::vector<Way>& ways, const Way& own, const Vector3& point) {
    return std::any_of(ways.begin(), ways.end(), [&](const Way& way) {
        return &way != &own && way.Near(point, 0.f) && way.path.DistanceTo(point) < way.halfWidth - 0.05f;
    });
}

Engine::Matrix4 Placement(const Engine::Matrix4& toStage, const Vector3& at, const Vector3& size) {
    return glm::scale(glm::translate(toStage, at), size);
}

void Kerbs(const std::vector<Way>& ways, const Way& way, const Engine::Matrix4& toStage, Batches& batches) {
    const int steps = std::max(1, static_cast<int>(std::round(way.path.Length() / STEP)));
    const auto local = [&](const Vector3& world) { return Vector3(toStage * Engine::Vector4(world, 1.f)); };
    for (int i = 0; i < steps; ++i) {
        const Vector3 from = way.path.PointAt(static_cast<float>(i) / static_cast<float>(steps));
        const Vector3 to = way.path.PointAt(static_cast<float>(i + 1) / static_cast<float>(steps));
        const Vector3 rightFrom = way.path.RotationAt(from) * Engine::VECTOR3_RIGHT;
        const Vector3 rightTo = way.path.RotationAt(to) * Engine::VECTOR3_RIGHT;
        const Vector3 up{0.f, SceneryDresser::KERB_HEIGHT, 0.f};
        MeshBatch& kerb = i % 2 == 0 ? batches.kerbRed : batches.kerbWhite;
        for (const float side : {-1.f, 1.f}) {
            const float inner = side * way.halfWidth;
            const float outer = side * (way.halfWidth + SceneryDresser::KERB_WIDTH);
            const Vector3 middle = (from + to) * 0.5f + (rightFrom + rightTo) * (0.5f * inner);
            // Where branches split or join, an edge runs over the other branch's surface: no kerb there.
            if (OnAnotherWay(ways, way, middle)) continue;
            const Vector3 a = local(from + rightFrom * inner + up);
            const Vector3 b = local(to + rightTo * inner + up);
            const Vector3 c = local(to + rightTo * outer + up);
            const Vector3 d = local(from + rightFrom * outer + up);
            kerb.Quad(a, b, c, d);
            // The face toward the road, down to the surface.
            const Vector3 inward = glm::normalize(Vector3(toStage * Engine::Vector4(rightFrom * -side, 0.f)));
            kerb.Quad(a, b, local(to + rightTo * inner), local(from + rightFrom * inner), inward);
        }
        // Dashes down the middle of an ordinary road, every other stripe.
        if (way.halfWidth <= RoadParts::DEFAULT_WIDTH / 2.f + 0.01f && i % 2 == 0) {
            const Vector3 lift{0.f, 0.01f, 0.f};
            const float half = 0.08f;
            const Vector3 start = from + (to - from) * 0.15f;
            const Vector3 end = from + (to - from) * 0.85f;
            if (OnAnotherWay(ways, way, start) || OnAnotherWay(ways, way, end)) continue;
            batches.dashes.Quad(local(start - rightFrom * half + lift), local(end - rightTo * half + lift),
                                local(end + rightTo * half + lift), local(start + rightFrom * half + lift));
        }
    }
}

void Trees(const std::vector<Way>& ways, const Way& way, const Engine::Matrix4& toStage,
           std::minstd_rand& random, Batches& batches) {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const int steps = std::max(1, static_cast<int>(way.path.Length() / TREE_SPACING));
    for (int i = 0; i < steps; ++i) {
        const Vector3 center =
            way.path.PointAt((static_cast<float>(i) + unit(random)) / static_cast<float>(steps));
        const Vector3 right = way.path.RotationAt(center) * Engine::VECTOR3_RIGHT;
        const Vector3 forward = way.path.RotationAt(center) * Engine::VECTOR3_FORWARD;
        for (const float side : {-1.f, 1.f}) {
            if (unit(random) < 0.35f) continue;
            const float out = way.halfWidth + 2.5f + unit(random) * unit(random) * 22.f;
            const Vector3 at =
                center + right * (side * out) + forward * ((unit(random) - 0.5f) * TREE_SPACING);
            if (!Clear(ways, at, SceneryDresser::CLEARANCE + 1.f)) continue;
            const float height = 2.2f + unit(random) * 2.f;
            const Vector3 foot = at - Vector3(0.f, SceneryDresser::GROUND_DROP, 0.f);
            Cell& cell = batches.At(at);
            cell.trunks.Add(Trunk(), Placement(toStage, foot + Vector3(0.f, height * 0.2f, 0.f),
                                               {0.25f, height * 0.4f, 0.25f}));
            if (unit(random) < 0.5f) {
                // A pine: two cones, the upper one smaller.
                cell.pines.Add(PineCrown(), Placement(toStage, foot + Vector3(0.f, height * 0.55f, 0.f),
                                                      {height * 0.5f, height * 0.55f, height * 0.5f}));
                cell.pines.Add(PineCrown(), Placement(toStage, foot + Vector3(0.f, height * 0.85f, 0.f),
                                                      {height * 0.36f, height * 0.4f, height * 0.36f}));
            } else {
                cell.leaves.Add(Crown(), Placement(toStage, foot + Vector3(0.f, height * 0.62f, 0.f),
                                                   {height * 0.55f, height * 0.5f, height * 0.55f}));
            }
        }
        // A bush now and then close to the kerb.
        if (unit(random) < 0.3f) {
            const float side = unit(random) < 0.5f ? -1.f : 1.f;
            const Vector3 at =
                center + right * (side * (way.halfWidth + SceneryDresser::CLEARANCE + 0.4f + unit(random)));
            if (!Clear(ways, at, SceneryDresser::CLEARANCE)) continue;
            const float size = 0.6f + unit(random) * 0.5f;
            batches.At(at).bushes.Add(Crown(),
                                      Placement(toStage, at - Vector3(0.f, SceneryDresser::GROUND_DROP, 0.f),
                                                {size * 1.3f, size, size * 1.3f}));
        }
    }
}

void Land(const std::vector<Way>& ways, const Vector3& low, const Vector3& high,
          const Engine::Matrix4& toStage, std::minstd_rand& random, Batches& batches) {
    const float y = low.y - SceneryDresser::GROUND_DROP;
    const float m = SceneryDresser::GROUND_MARGIN;
    const auto local = [&](float x, float h, float z) {
        return Vector3(toStage * Engine::Vector4(x, h, z, 1.f));
    };
    batches.ground.Quad(local(low.x - m, y, low.z - m), local(high.x + m, y, low.z - m),
                        local(high.x + m, y, high.z + m), local(low.x - m, y, high.z + m));
    // Patches of lighter and darker grass, a few per hundred square units.
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const float area = (high.x - low.x + 2.f * m) * (high.z - low.z + 2.f * m);
    const int patches = std::min(4000, static_cast<int>(area / 30.f));
    for (int i = 0; i < patches; ++i) {
        const float x = low.x - m + unit(random) * (high.x - low.x + 2.f * m);
        const float z = low.z - m + unit(random) * (high.z - low.z + 2.f * m);
        const float length = 1.5f + unit(random) * 4.f;
        const float width = 1.f + unit(random) * 2.5f;
        const float angle = unit(random) * 3.1416f;
        const Vector3 along{std::cos(angle) * length / 2.f, 0.f, std::sin(angle) * length / 2.f};
        const Vector3 across{-std::sin(angle) * width / 2.f, 0.f, std::cos(angle) * width / 2.f};
        const Vector3 c{x, y + 0.02f, z};
        if (Clear(ways, c, PATCH_REACH)) continue;
        Cell& cell = batches.At(c);
        MeshBatch& patch = i % 2 == 0 ? cell.grassLight : cell.grassDark;
        const auto put = [&](const Vector3& p) { return local(p.x, p.y, p.z); };
        patch.Quad(put(c - along - across), put(c + along - across), put(c + along + across),
                   put(c - along + across));
    }
}

// The goal ground in packed sand, and a chequered line across the road where the goal begins.
void GoalGround(const std::vector<Way>& ways, const Engine::Transform& goalLine,
                const Engine::Matrix4& toStage, Batches& batches) {
    const auto local = [&](const Vector3& world) { return Vector3(toStage * Engine::Vector4(world, 1.f)); };
    for (const Way& way : ways) {
        if (way.halfWidth <= RoadParts::DEFAULT_WIDTH / 2.f + 0.01f) continue;
        const Vector3 lift{0.f, 0.005f, 0.f};
        const Vector3 right = way.path.RotationAt(way.path.Start()) * Engine::VECTOR3_RIGHT * way.halfWidth;
        batches.arena.Quad(local(way.path.Start() - right + lift), local(way.path.End() - right + lift),
                           local(way.path.End() + right + lift), local(way.path.Start() + right + lift));
    }
    constexpr int SQUARES = 16;
    constexpr float ROWS = 2.f;
    const float width = RoadParts::DEFAULT_WIDTH * 2.f;
    const float square = width / SQUARES;
    const Vector3 right = goalLine.Right();
    const Vector3 forward = goalLine.Forward();
    const Vector3 start = goalLine.Position() - right * (width / 2.f) + Vector3(0.f, 0.01f, 0.f);
    for (int row = 0; row < static_cast<int>(ROWS); ++row) {
        for (int i = 0; i < SQUARES; ++i) {
            const Vector3 a = start + right * (square * static_cast<float>(i)) +
                              forward * (square * static_cast<float>(row));
            MeshBatch& paint = (i + row) % 2 == 0 ? batches.finishDark : batches.finishLight;
            paint.Quad(local(a), local(a + forward * square), local(a + forward * square + right * square),
                       local(a + right * square));
        }
    }
}

// Scenery casts no shadow unless asked: a kerb's, a bush's or a grass patch's would hardly show, and
// drawing them again for the sun is dear on a software renderer. Trees keep theirs.
void Attach(Engine::Transform& root, const char* name, MeshBatch& batch,
            const std::shared_ptr<Engine::Material>& paint, bool castsShadows = false) {
    if (batch.Empty()) return;
    Engine::GameObject& object = Engine::GameObject::Create(name, root);
    object.AddComponent<Engine::MeshRenderer>(batch.Finish(name), paint).SetCastsShadows(castsShadows);
}

}  // namespace

void SceneryDresser::Dress(Engine::GameObject& stage) {
    std::vector<Way> ways;
    for (const RoadParts* part : stage.GetComponentsInChildren<RoadParts>(true)) {
        for (int branch = 0; branch < part->BranchCount(); ++branch) {
            ways.emplace_back(part->Path(branch), part->Width() / 2.f);
        }
    }
    if (ways.empty()) return;
    Engine::Transform& root = stage.GetTransform();
    const Engine::Matrix4 toStage = glm::inverse(root.LocalToWorldMatrix());
    Vector3 low{std::numeric_limits<float>::max()};
    Vector3 high{std::numeric_limits<float>::lowest()};
    for (const Way& way : ways) {
        for (const Vector3& end : {way.path.Start(), way.path.End(), way.path.PointAt(0.5f)}) {
            low = glm::min(low, end);
            high = glm::max(high, end);
        }
    }
    // One fixed draw for every stage, apart from the game's own random numbers.
    std::minstd_rand random(20240611u);
    Batches batches;
    const auto Paint = ScenePieces::Paint;
    for (const Way& way : ways) {
        Kerbs(ways, way, toStage, batches);
        Trees(ways, way, toStage, random, batches);
    }
    Land(ways, low, high, toStage, random, batches);
    if (const auto* goal = stage.GetComponentInChildren<InGame::Stages::Goal>(true)) {
        GoalGround(ways, goal->GoalLine(), toStage, batches);
    }
    Attach(root, "Ground", batches.ground, Paint("Ground", {0.38f, 0.62f, 0.3f, 1.f}));
    Attach(root, "KerbRed", batches.kerbRed, Paint("KerbRed", {0.85f, 0.2f, 0.18f, 1.f}));
    Attach(root, "KerbWhite", batches.kerbWhite, Paint("KerbWhite", {0.95f, 0.95f, 0.93f, 1.f}));
    Attach(root, "Dashes", batches.dashes, Paint("Dashes", {0.97f, 0.95f, 0.85f, 1.f}));
    Attach(root, "Arena", batches.arena, Paint("Arena", {0.78f, 0.68f, 0.5f, 1.f}));
    Attach(root, "FinishDark", batches.finishDark, Paint("FinishDark", {0.12f, 0.12f, 0.14f, 1.f}));
    Attach(root, "FinishLight", batches.finishLight, Paint("FinishLight", {0.96f, 0.96f, 0.96f, 1.f}));
    const auto grassLight = Paint("GrassLight", {0.46f, 0.7f, 0.34f, 1.f});
    const auto grassDark = Paint("GrassDark", {0.3f, 0.52f, 0.25f, 1.f});
    const auto trunk = Paint("Trunks", {0.45f, 0.3f, 0.18f, 1.f});
    const auto pine = Paint("Pines", {0.16f, 0.42f, 0.24f, 1.f});
    const auto leaves = Paint("Leaves", {0.3f, 0.6f, 0.22f, 1.f});
    const auto bush = Paint("Bushes", {0.24f, 0.5f, 0.2f, 1.f});
    for (auto& [key, cell] : batches.cells) {
        Attach(root, "GrassLight", cell.grassLight, grassLight);
        Attach(root, "GrassDark", cell.grassDark, grassDark);
        Attach(root, "Trunks", cell.trunks, trunk, true);
        Attach(root, "Pines", cell.pines, pine, true);
        Attach(root, "Leaves", cell.leaves, leaves, true);
        Attach(root, "Bushes", cell.bushes, bush);
    }
}

}  // namespace Assets::MainGame::Scene
