// Base of what is loaded by path: text files, sprites, scene-object templates, sprite atlases.
#pragma once

#include <string>

#include "platform/core/Object.h"

namespace Engine {

class Asset : public Object {
  public:
    explicit Asset(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

  private:
    std::string _name;
};

}  // namespace Engine
