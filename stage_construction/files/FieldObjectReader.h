// Places a stage file's field objects on its road: by piece, way through it, distance along it and side
// offset.
#pragma once

#include <vector>

namespace Engine {
class JsonReader;
}

namespace Assets::MainGame::InGame::Stages {

class RoadBase;

class FieldObjectReader {
  public:
    // Each gate of a pair stands this far to its side of the centre line unless the file says otherwise.
    static constexpr float GATE_OFFSET = 1.f;
    static constexpr float COIN_SPACING = 2.f;
    // A stage holds at most this many markers (a row of coins counts each coin); more is a broken file,
    // not a stage, and would cost its build at every start.
    static constexpr int MAX_FIELD_OBJECTS = 4000;

    // Every object becomes a marked child of the road part it stands on; the pieces are laid out already.
    static void Place(const std::vector<Engine::JsonReader>& entries, const std::vector<RoadBase*>& pieces);
};

}  // namespace Assets::MainGame::InGame::Stages
