// A stage or catalogue file that cannot be used; the message names the file, the field and the fault.
#pragma once

#include <stdexcept>

namespace Assets::MainGame::InGame::Stages {

class StageFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Assets::MainGame::InGame::Stages
