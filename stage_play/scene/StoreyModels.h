// The four storey models of a tower floor, told apart by rank at a glance: a wooden hut, a brick house, a
// stone keep and a castle storey with battlements. Open at the sides, so the soldiers inside show.
#pragma once

#include <vector>

#include "platform/core/Transform.h"
#include "platform/render_state/MeshRenderer.h"

namespace Assets::MainGame::Scene {

class StoreyModels {
  public:
    // The slab the soldiers stand on is this high, the storey 1 high in all.
    static constexpr float SLAB_TOP = 0.3f;

    // Builds the storey of rank 1 to 4 under model; returns its renderers, which flash when it is hurt.
    static std::vector<Engine::MeshRenderer*> Build(Engine::Transform& model, int rank);
};

}  // namespace Assets::MainGame::Scene
