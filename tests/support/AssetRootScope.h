// Points the asset root at another folder for one test and puts the previous root back afterwards.
#pragma once

#include <filesystem>

#include "platform/util/Resources.h"

class AssetRootScope {
  public:
    explicit AssetRootScope(const std::filesystem::path& root) : _previous(Engine::Resources::Root()) {
        Engine::Resources::SetRoot(root);
    }
    ~AssetRootScope() { Engine::Resources::SetRoot(_previous); }
    AssetRootScope(const AssetRootScope&) = delete;
    AssetRootScope& operator=(const AssetRootScope&) = delete;

  private:
    std::filesystem::path _previous;
};
