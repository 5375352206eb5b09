// A hint label on the in-run canvas, kept by id by the effect manager.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace Assets::MainGame::InGame::Effects {

class TmpText : public Engine::Cloneable<TmpText, Engine::Component> {
  public:
    Engine::Handle<Engine::Text> Text;

    void SetText(const std::string& text) {
        if (Text) Text->SetText(text);
    }

  protected:
    void RemapReferences(const Engine::CloneMap& map) override { Text.Remap(map); }
};

}  // namespace Assets::MainGame::InGame::Effects
