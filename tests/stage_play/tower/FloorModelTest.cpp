// A hurt floor flashes red and then shows its own colours again, whatever its rank.
#include "stage_play/tower/FloorModel.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "stage_play/scene/FloorTemplate.h"
#include "stage_play/tower/TowerFloor.h"
#include "support/RuntimeFixture.h"

using Assets::MainGame::InGame::Players::FloorModel;
using Assets::MainGame::InGame::Players::TowerFloor;

namespace {

class FloorModelTest : public RuntimeFixture {};

std::vector<Engine::Color> ColoursOf(FloorModel& model) {
    std::vector<Engine::Color> colours;
    for (auto* renderer : model.GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        // The storey's own parts, not its soldiers'.
        if (renderer->GetTransform().Parent() != &model.GetTransform()) continue;
        colours.push_back(renderer->SharedMaterial()->GetColor());
    }
    return colours;
}

TEST_F(FloorModelTest, AFlashTurnsRedAndGivesBackTheOwnColoursOfEveryRank) {
    auto floorTemplate = Assets::MainGame::Scene::FloorTemplate::Build();
    TowerFloor& floor = Engine::GameObject::Instantiate(*floorTemplate->GetComponent<TowerFloor>());
    Step();
    for (const auto& handle : floor.Models()) {
        FloorModel& model = *handle;
        model.GetGameObject().SetActive(true);
        const std::vector<Engine::Color> own = ColoursOf(model);
        ASSERT_GT(own.size(), 1u);
        model.StartRoutine(model.ChangeColor());
        for (const Engine::Color& colour : ColoursOf(model))
            EXPECT_EQ(colour, Engine::Color(1.f, 0.f, 0.f, 1.f));
        Step(static_cast<int>(FloorModel::FLASH_SECONDS / FRAME) + 2);
        EXPECT_EQ(ColoursOf(model), own);
        // A second flash ends on the same colours, not on the first flash's red.
        model.StartRoutine(model.ChangeColor());
        Step(static_cast<int>(FloorModel::FLASH_SECONDS / FRAME) + 2);
        EXPECT_EQ(ColoursOf(model), own);
    }
}

}  // namespace
