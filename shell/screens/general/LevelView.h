// A level or stage number after a fixed prefix, on a label.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace UITemplate::Scripts::General {

class LevelView final : public Engine::Cloneable<LevelView, Engine::Component> {
  public:
    LevelView() = default;
    LevelView(Engine::Text* levelText, std::string prefix)
        : _levelText(levelText), _prefix(std::move(prefix)) {}

    // The level is cut to a whole number, toward zero.
    void Output(float level);

    Engine::Text* LevelText() const { return _levelText.Get(); }
    const std::string& Prefix() const { return _prefix; }
    void RemapReferences(const Engine::CloneMap& map) override { _levelText.Remap(map); }

  private:
    Engine::Handle<Engine::Text> _levelText;
    std::string _prefix;
};

}  // namespace UITemplate::Scripts::General
