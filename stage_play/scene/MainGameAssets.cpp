// What the main game scene refers to, loaded once per process.
#include "stage_play/scene/MainGameAssets.h"

#include "platform/util/Resources.h"
#include "stage_construction/files/StageCatalogueReader.h"
#include "stage_construction/stages/StageElement.h"
#include "stage_construction/stages/StageObject.h"
#include "stage_play/scene/FieldObjectDresser.h"
#include "stage_play/scene/FloorTemplate.h"
#include "stage_play/scene/ScenePieces.h"
#include "stage_play/scene/SceneryDresser.h"

namespace Assets::MainGame::Scene {

// Reads the catalogue and the tuning records, then leaves the assembly to Make, so loaded and
// hand-made catalogues are set up the same way. The arguments are evaluated in no fixed order, so
// no loader may depend on another having run.
std::shared_ptr<MainGameAssets> MainGameAssets::Load() {
    return Make(InGame::Stages::StageCatalogueReader::Load(Engine::Resources::PathOf("stages")),
                InGameSettings::LoadAsset(), ::AdModeSettings::LoadAsset(),
                Utility::Vibrate::VibrateDatabase::LoadAsset(),
                UITemplate::Scripts::Reward::UIRewardParameters::LoadAsset());
}

std::shared_ptr<MainGameAssets> MainGameAssets::Make(
    InGame::Stages::StageDatabase stageDB, InGameSettings settings, ::AdModeSettings adModeSettings,
    Utility::Vibrate::VibrateDatabase vibrateDatabase,
    UITemplate::Scripts::Reward::UIRewardParameters rewardParameters) {
    // The constructor is private, which std::make_shared could not reach, hence the plain new.
    std::shared_ptr<MainGameAssets> assets(new MainGameAssets());
    assets->_stageDB = std::move(stageDB);
    assets->_settings = std::move(settings);
    assets->_adModeSettings = adModeSettings;
    assets->_vibrateDatabase = std::move(vibrateDatabase);
    assets->_rewardParameters = rewardParameters;
    assets->_floorTemplate = FloorTemplate::Build();
    // Must exist before the preparation hook below takes its address.
    assets->_gateEffect = ScenePieces::BurstTemplate("GateEffect", 30, {1.f, 1.f, 0.6f, 1.f});
    const Engine::GameObject* gateEffect = assets->_gateEffect.get();
    // The hook captures a bare pointer and so does not keep the effect alive; the template stays
    // owned by these assets. Field objects are dressed before the scenery.
    assets->_stageDB.PrepareOnFirstUse([gateEffect](InGame::Stages::StageObject& stage) {
        FieldObjectDresser::Dress(stage.GetGameObject(), gateEffect);
        SceneryDresser::Dress(stage.GetGameObject());
    });
    return assets;
}

// Dereferenced without a check: it relies on FloorTemplate::Build having put a TowerFloor on the
// root. The reference is good only while these assets live.
const InGame::Players::TowerFloor& MainGameAssets::Floor() const {
    return *_floorTemplate->GetComponent<InGame::Players::TowerFloor>();
}

}  // namespace Assets::MainGame::Scene
