// A sign standing before a fork, showing one branch; scenery that the fork removes when it takes that branch.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Assets::MainGame::InGame::Stages {

class Road_Fork;

class ForkSign : public Engine::Cloneable<ForkSign, Engine::Component> {
  public:
    ForkSign(Road_Fork* fork, std::int32_t direction);

    Road_Fork* Fork() const;
    std::int32_t Direction() const { return _direction; }

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Handle<Road_Fork> _fork;
    std::int32_t _direction;
};

}  // namespace Assets::MainGame::InGame::Stages
