// The goal-game launch panel: one button per soldier level with the count left; the first press starts the
// goal game, every press launches soldiers of its level.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "stage_play/ui/LaunchButton.h"

namespace Assets::MainGame::UI {

class UIGaming : public Engine::Cloneable<UIGaming, Engine::Component> {
  public:
    // The panel of the current run, from Initialize on.
    static inline Engine::Handle<UIGaming> Inst;

    // The button at index k serves soldier level k + 1; txt is the hint shown until the first press.
    void SetParts(const std::vector<LaunchButton*>& buttons, Engine::GameObject* txt);

    // Registers the panel and hides it.
    void Initialize();
    // Shows the panel, the hint and every button with the soldiers left of its level.
    void Activte();
    void Close();

    const std::vector<Engine::Handle<LaunchButton>>& Buttons() const { return _buttons; }
    bool IsButtonClick() const { return _isButtonClick; }
    // The top of the hint or the buttons, whichever shows higher, in screen pixels from the bottom; none
    // while the panel is hidden.
    std::optional<float> ShownTop() const;

  protected:
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Routine Press(int level);

    std::vector<Engine::Handle<LaunchButton>> _buttons;
    Engine::Handle<Engine::GameObject> _txt;
    bool _isButtonClick = false;
};

}  // namespace Assets::MainGame::UI
