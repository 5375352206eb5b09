// Reports a stage file's fault at a member of an object, whether the file wrote that member or left its
// default.
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "platform/util/JsonReader.h"

namespace Assets::MainGame::InGame::Stages {

class StageFileFault {
  public:
    // Throws Engine::DataError naming the file, the field path and the problem.
    [[noreturn]] static void At(const Engine::JsonReader& json, std::string_view key,
                                std::string_view problem) {
        if (json.Has(key)) json.Field(key).Fail(problem);
        json.Fail(fmt::format("'{}' (left at its default) {}", key, problem));
    }
};

}  // namespace Assets::MainGame::InGame::Stages
