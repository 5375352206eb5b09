// The storey models by rank.
#include "stage_play/scene/StoreyModels.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render_state/MeshShapes.h"
#include "stage_play/scene/MeshBatch.h"
#include "stage_play/scene/ScenePieces.h"

namespace Assets::MainGame::Scene {

namespace {

using Engine::Color;
using Engine::MeshShapes;
using Engine::Vector3;

// Every storey of a rank shares its paints, so a tower of them draws in a few batches.
struct Paints {
    std::shared_ptr<Engine::Material> base;
    std::shared_ptr<Engine::Material> frame;
    std::shared_ptr<Engine::Material> trim;
    std::shared_ptr<Engine::Material> accent;
};

const Paints& PaintsOf(int rank) {
    static const std::array<Paints, 4> paints{
        // Rank 1: planks, dark posts, straw.
        Paints{ScenePieces::Paint("Planks", {0.62f, 0.42f, 0.24f, 1.f}),
               ScenePieces::Paint("Posts", {0.42f, 0.27f, 0.15f, 1.f}),
               ScenePieces::Paint("Straw", {0.9f, 0.76f, 0.38f, 1.f}),
               ScenePieces::Paint("Rope", {0.75f, 0.62f, 0.4f, 1.f})},
        // Rank 2: red brick, white trim, a green door.
        Paints{ScenePieces::Paint("Brick", {0.74f, 0.3f, 0.22f, 1.f}),
               ScenePieces::Paint("BrickDark", {0.58f, 0.22f, 0.17f, 1.f}),
               ScenePieces::Paint("Trim", {0.96f, 0.93f, 0.85f, 1.f}),
               ScenePieces::Paint("Shutter", {0.2f, 0.55f, 0.35f, 1.f})},
        // Rank 3: grey stone, dark lintels, an iron grille.
        Paints{ScenePieces::Paint("Stone", {0.6f, 0.62f, 0.66f, 1.f}),
               ScenePieces::Paint("StoneLight", {0.74f, 0.75f, 0.78f, 1.f}),
               ScenePieces::Paint("StoneDark", {0.42f, 0.44f, 0.5f, 1.f}),
               ScenePieces::Paint("Iron", {0.22f, 0.23f, 0.26f, 1.f})},
        // Rank 4: pale sandstone, blue roofs, gold and royal banners.
        Paints{ScenePieces::Paint("Sandstone", {0.93f, 0.88f, 0.76f, 1.f}),
               ScenePieces::Paint("SandstoneDark", {0.8f, 0.74f, 0.6f, 1.f}),
               ScenePieces::Paint("Roof", {0.22f, 0.38f, 0.85f, 1.f}),
               ScenePieces::Paint("Gold", {1.f, 0.8f, 0.22f, 1.f})},
    };
    return paints.at(static_cast<std::size_t>(rank - 1));
}

// Gathers a storey's parts into one merged mesh per paint: a storey is a handful of objects, however
// many parts it has.
class Storey {
  public:
    explicit Storey(Engine::Transform& model) : _model(model) {}

    void Add(const std::shared_ptr<Engine::Mesh>& mesh, const Vector3& size, const Vector3& center,
             const std::shared_ptr<Engine::Material>& material) {
        const Engine::Matrix4 placement = glm::scale(glm::translate(Engine::Matrix4(1.f), center), size);
        auto found = std::find_if(_batches.begin(), _batches.end(),
                                  [&](const auto& entry) { return entry.first == material; });
        if (found == _batches.end()) found = _batches.insert(_batches.end(), {material, MeshBatch{}});
        found->second.Add(*mesh, placement);
    }
    void Box(const Vector3& size, const Vector3& center, const std::shared_ptr<Engine::Material>& paint) {
        Add(MeshShapes::UnitBox(), size, center, paint);
    }
    // Four of a part, one at each corner (±x, ±z).
    void Corners(const std::shared_ptr<Engine::Mesh>& mesh, const Vector3& size, float x, float y, float z,
                 const std::shared_ptr<Engine::Material>& paint) {
        for (const float sx : {-1.f, 1.f}) {
            for (const float sz : {-1.f, 1.f}) Add(mesh, size, {sx * x, y, sz * z}, paint);
        }
    }
    // A beam along each of the four edges at height y, the storey width wide.
    void Ring(float width, float thickness, float height, float y,
              const std::shared_ptr<Engine::Material>& paint) {
        const float edge = (width - thickness) / 2.f;
        for (const float s : {-1.f, 1.f}) {
            Box({width, height, thickness}, {0.f, y, s * edge}, paint);
            Box({thickness, height, width - 2.f * thickness}, {s * edge, y, 0.f}, paint);
        }
    }
    std::vector<Engine::MeshRenderer*> Finish() {
        std::vector<Engine::MeshRenderer*> renderers;
        for (auto& [material, batch] : _batches) {
            Engine::GameObject& part = Engine::GameObject::Create(material->Name(), _model);
            renderers.push_back(
                &part.AddComponent<Engine::MeshRenderer>(batch.Finish(material->Name()), material));
        }
        return renderers;
    }

  private:
    Engine::Transform& _model;
    // In the order first painted, so the same storey is always built the same way.
    std::vector<std::pair<std::shared_ptr<Engine::Material>, MeshBatch>> _batches;
};

// Posts and turrets: their ends stand on the slab and under the eave or roof, so only their sides are
// seen; eight sides are round enough at their size.
const std::shared_ptr<Engine::Mesh>& Shaft() {
    static const std::shared_ptr<Engine::Mesh> mesh = MeshShapes::Tube(0.5f, 1.f, 8);
    return mesh;
}

// The gold tips on the turrets are a few pixels across.
const std::shared_ptr<Engine::Mesh>& Tip() {
    static const std::shared_ptr<Engine::Mesh> mesh = MeshShapes::Sphere(0.5f, 4);
    return mesh;
}

constexpr float TOP = 1.f;
constexpr float SLAB = StoreyModels::SLAB_TOP;

void WoodenHut(Storey& storey, const Paints& paint) {
    const float width = 1.1f;
    storey.Box({width, SLAB, width}, {0.f, SLAB / 2.f, 0.f}, paint.base);
    // Plank seams across the slab's back and front.
    for (const float z : {-1.f, 1.f})
        storey.Box({width + 0.02f, 0.04f, 0.05f}, {0.f, 0.2f, z * 0.5f}, paint.frame);
    storey.Corners(Shaft(), {0.09f, TOP - SLAB, 0.09f}, 0.48f, (SLAB + TOP) / 2.f, 0.48f, paint.frame);
    // Rope rails on the sides and a straw eave on top.
    for (const float x : {-1.f, 1.f})
        storey.Box({0.03f, 0.03f, width}, {x * 0.48f, 0.58f, 0.f}, paint.accent);
    storey.Ring(width + 0.1f, 0.14f, 0.1f, TOP - 0.05f, paint.trim);
}

void BrickHouse(Storey& storey, const Paints& paint) {
    const float width = 1.16f;
    storey.Box({width, SLAB, width}, {0.f, SLAB / 2.f, 0.f}, paint.base);
    storey.Box({width + 0.04f, 0.05f, width + 0.04f}, {0.f, SLAB - 0.02f, 0.f}, paint.trim);
    storey.Corners(MeshShapes::UnitBox(), {0.16f, TOP - SLAB, 0.16f}, 0.5f, (SLAB + TOP) / 2.f, 0.5f,
                   paint.frame);
    // Low side walls with a shutter each, and a white cornice.
    for (const float x : {-1.f, 1.f}) {
        storey.Box({0.08f, 0.26f, width - 0.3f}, {x * 0.53f, SLAB + 0.13f, 0.f}, paint.base);
        storey.Box({0.1f, 0.16f, 0.3f}, {x * 0.54f, SLAB + 0.14f, 0.f}, paint.accent);
    }
    storey.Ring(width + 0.04f, 0.12f, 0.1f, TOP - 0.05f, paint.trim);
}

void StoneKeep(Storey& storey, const Paints& paint) {
    const float width = 1.22f;
    storey.Box({width, SLAB, width}, {0.f, SLAB / 2.f, 0.f}, paint.base);
    // Coursed stone: a light band under a dark one.
    storey.Box({width + 0.03f, 0.08f, width + 0.03f}, {0.f, 0.1f, 0.f}, paint.frame);
    storey.Corners(MeshShapes::UnitBox(), {0.22f, TOP - SLAB, 0.22f}, 0.5f, (SLAB + TOP) / 2.f, 0.5f,
                   paint.frame);
    // Buttresses at the corners' foot and heavy lintels on every side.
    storey.Corners(MeshShapes::UnitBox(), {0.3f, 0.3f, 0.3f}, 0.52f, SLAB + 0.15f, 0.52f, paint.trim);
    storey.Ring(width, 0.16f, 0.16f, TOP - 0.08f, paint.trim);
    for (const float x : {-1.f, 1.f}) {
        for (const float z : {-0.2f, 0.f, 0.2f}) {
            storey.Box({0.03f, TOP - SLAB - 0.16f, 0.03f}, {x * 0.56f, (SLAB + TOP - 0.16f) / 2.f, z},
                       paint.accent);
        }
    }
}

void CastleStorey(Storey& storey, const Paints& paint) {
    const float width = 1.3f;
    storey.Box({width, SLAB, width}, {0.f, SLAB / 2.f, 0.f}, paint.base);
    // The battlement walk round the slab: merlons with gaps between them.
    const float edge = width / 2.f - 0.06f;
    for (int i = 0; i < 4; ++i) {
        const float along = -0.45f + 0.3f * static_cast<float>(i);
        for (const float s : {-1.f, 1.f}) {
            storey.Box({0.14f, 0.14f, 0.12f}, {along, SLAB + 0.07f, s * edge}, paint.frame);
            storey.Box({0.12f, 0.14f, 0.14f}, {s * edge, SLAB + 0.07f, along}, paint.frame);
        }
    }
    // Round turrets at the corners with blue cone roofs and gold tips.
    storey.Corners(Shaft(), {0.24f, TOP - SLAB, 0.24f}, 0.58f, (SLAB + TOP) / 2.f, 0.58f, paint.base);
    storey.Corners(MeshShapes::UnitCone(), {0.32f, 0.3f, 0.32f}, 0.58f, TOP + 0.1f, 0.58f, paint.trim);
    storey.Corners(Tip(), {0.06f, 0.06f, 0.06f}, 0.58f, TOP + 0.27f, 0.58f, paint.accent);
    // A gold band and a royal banner on each side.
    storey.Box({width + 0.02f, 0.05f, width + 0.02f}, {0.f, 0.08f, 0.f}, paint.accent);
    for (const float x : {-1.f, 1.f}) {
        storey.Box({0.03f, 0.42f, 0.28f}, {x * (width / 2.f + 0.02f), SLAB + 0.36f, 0.f}, paint.trim);
    }
}

}  // namespace

std::vector<Engine::MeshRenderer*> StoreyModels::Build(Engine::Transform& model, int rank) {
    Storey storey(model);
    const Paints& paint = PaintsOf(rank);
    switch (rank) {
        case 1:
            WoodenHut(storey, paint);
            break;
        case 2:
            BrickHouse(storey, paint);
            break;
        case 3:
            StoneKeep(storey, paint);
            break;
        case 4:
            CastleStorey(storey, paint);
            break;
        default:
            throw std::invalid_argument("storey ranks run from 1 to 4, not " + std::to_string(rank));
    }
    return storey.Finish();
}

}  // namespace Assets::MainGame::Scene
