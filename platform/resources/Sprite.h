// A named picture; UI images show sprites by name.
#pragma once

#include "platform/resources/Asset.h"

namespace Engine {

class Sprite final : public Asset {
  public:
    using Asset::Asset;
};

}  // namespace Engine
