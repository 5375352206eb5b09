// A text that rises 200 canvas units over its display time, fast at first and slowing to a stop.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace Assets::MainGame::InGame::Effects {

class FlyText : public Engine::Cloneable<FlyText, Engine::Component> {
  public:
    static constexpr float RISE = 200.f;

    Engine::Handle<Engine::Text> FlyTxt;

    void Init(const std::string& Text, float dispTime);

  protected:
    void RemapReferences(const Engine::CloneMap& map) override { FlyTxt.Remap(map); }
};

}  // namespace Assets::MainGame::InGame::Effects
