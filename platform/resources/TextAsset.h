// A text file of the authored data, whole.
#pragma once

#include <string>

#include "platform/resources/Asset.h"

namespace Engine {

class TextAsset final : public Asset {
  public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

  private:
    std::string _text;
};

}  // namespace Engine
