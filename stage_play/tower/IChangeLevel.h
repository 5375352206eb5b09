// A field object that computes a new level from the current one; nothing in the game implements it yet.
#pragma once

namespace Assets::MainGame::InGame::FieldObjects {

class IChangeLevel {
  public:
    virtual ~IChangeLevel() = default;
    virtual float CalcLevel(int baseLevel) = 0;
    virtual void SendHitSignal() = 0;
};

}  // namespace Assets::MainGame::InGame::FieldObjects
