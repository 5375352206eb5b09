// An asset load in flight: done from the frame after it was asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/resources/Asset.h"

namespace Engine {

class AssetRequest {
  public:
    explicit AssetRequest(std::function<std::shared_ptr<Asset>()> load);

    bool IsDone() const;
    // Null until done, and when nothing was found.
    std::shared_ptr<Asset> GetAsset() const;

  private:
    struct State {
        std::function<std::shared_ptr<Asset>()> load;
        std::int64_t startFrame = 0;
        bool loaded = false;
        std::shared_ptr<Asset> asset;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine
