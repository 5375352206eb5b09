// Reads a stage file and builds its stage as a template: road pieces, goal area and field objects, laid out.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"

namespace Engine {
class JsonReader;
}

namespace Assets::MainGame::InGame::Stages {

class RoadBase;

class StageFileReader {
  public:
    // Road parts of all pieces and branches together; authored stages hold a few dozen, and each part
    // costs the stage's build at every start.
    static constexpr int MAX_ROAD_PARTS = 1000;

    // The template's root carries the StageObject. Throws Engine::DataError for a file that cannot be used.
    static std::unique_ptr<Engine::GameObject> Load(const std::string& path);
    static std::unique_ptr<Engine::GameObject> Read(std::string_view text, const std::string& source);

  private:
    static std::unique_ptr<Engine::GameObject> Build(const Engine::JsonReader& file);
    // parts counts the road parts read so far.
    static RoadBase& ReadPiece(const Engine::JsonReader& piece, Engine::Transform& stage, int index,
                               int& parts);
};

}  // namespace Assets::MainGame::InGame::Stages
