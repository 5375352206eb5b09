// The launch panel's presses.
#include "stage_play/ui/UIGaming.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "stage_play/driver/GameSceneManager.h"
#include "stage_play/enemy/Enemy.h"
#include "stage_play/runner/Player.h"

namespace Assets::MainGame::UI {

namespace {

// Runs the launch panel, from showing the soldier counts to launching soldiers on a press.
// Initialize registers the panel and hides it, and Activte later shows it and gives each button
// its action and count. A click starts Press, which opens the goal game if it is not yet being
// played, launches soldiers and refreshes that button's count. Counts come from the runner's
// SoldierDic, and a missing runner or level counts as 0, which switches the button off.
int SoldiersLeft(int level) {
    InGame::Players::Player* player = InGame::Players::Player::Inst.Get();
    if (player == nullptr) return 0;
    auto found = player->SoldierDic.find(level);
    return found != player->SoldierDic.end() ? static_cast<int>(found->second.size()) : 0;
}

}  // namespace

void UIGaming::SetParts(const std::vector<LaunchButton*>& buttons, Engine::GameObject* txt) {
    _buttons.assign(buttons.begin(), buttons.end());
    _txt = txt;
}

void UIGaming::Initialize() {
    Inst = this;
    GetGameObject().SetActive(false);
}

std::optional<float> UIGaming::ShownTop() const {
    if (!GetGameObject().ActiveInHierarchy()) return std::nullopt;
    std::optional<float> top;
    const auto consider = [&top](const Engine::GameObject* object) {
        if (object == nullptr || !object->ActiveInHierarchy()) return;
        const auto* rect = object->GetComponent<Engine::RectTransform>();
        if (rect == nullptr) return;
        const Engine::Rect area = rect->ScreenRect();
        // The first shown element supplies its own top as the starting value. A hint ending at 545
        // and buttons ending at 350 give 545; if nothing qualifies, the result stays empty.
        top = std::max(top.value_or(area.y + area.height), area.y + area.height);
    };
    consider(_txt.Get());
    for (const auto& button : _buttons) consider(button ? &button->GetGameObject() : nullptr);
    return top;
}

void UIGaming::Activte() {
    GetGameObject().SetActive(true);
    if (_txt) _txt->SetActive(true);
    for (std::size_t k = 0; k < _buttons.size(); ++k) {
        LaunchButton* button = _buttons[k].Get();
        if (button == nullptr) continue;
        const int level = static_cast<int>(k) + 1;
        button->GetGameObject().SetActive(true);
        // The click action holds a handle instead of a bare this, so a click that outlives the
        // panel does nothing.
        Engine::Handle<UIGaming> self = this;
        button->Set(
            [self, level] {
                if (self) self->StartRoutine(self->Press(level));
            },
            SoldiersLeft(level));
    }
}

void UIGaming::Close() {
    GetGameObject().SetActive(false);
}

void UIGaming::OnDestroy() {
    // Another panel may have registered since, and its entry must stay.
    if (Inst.Get() == this) Inst = nullptr;
}

Engine::Routine UIGaming::Press(int level) {
    // The flag stays set across the wait below, so further presses on any button are dropped until
    // this one ends. Every later exit has to clear it, or the panel would stop responding.
    if (_isButtonClick) co_return;
    _isButtonClick = true;
    InGame::Players::Player* player = InGame::Players::Player::Inst.Get();
    if (player == nullptr) {
        Engine::Debug::LogError("the launch panel has no runner to launch from");
        _isButtonClick = false;
        co_return;
    }
    if (GameParams::State::Inst.Phase != GameParams::Phase::GOAL_GAME_PLAY) {
        if (_txt) _txt->SetActive(false);
        // The runner's opening has to finish before the driver and the enemy begin theirs.
        co_await player->BeginGoalGame();
        if (GameSceneManager* driver = GameSceneManager::Inst.Get()) driver->BeginGoalGame();
        if (InGame::Enemies::Enemy* enemy = InGame::Enemies::Enemy::Inst.Get()) {
            enemy->BeginGoalGame();
        } else {
            Engine::Debug::LogError("the goal game has no enemy");
        }
    }
    // Looked up again because the runner may have gone during the wait.
    player = InGame::Players::Player::Inst.Get();
    if (player != nullptr) player->LaunchSoldier(level);
    // Level 1 maps to index 0. A level of 0 would wrap to a huge index and fail the range test.
    const std::size_t index = static_cast<std::size_t>(level - 1);
    if (index < _buttons.size() && _buttons[index]) _buttons[index]->SetAmount(SoldiersLeft(level));
    _isButtonClick = false;
}

void UIGaming::RemapReferences(const Engine::CloneMap& map) {
    for (auto& button : _buttons) button.Remap(map);
    _txt.Remap(map);
}

}  // namespace Assets::MainGame::UI
