// Loads assets by path: those code registers (templates, sprites), else sound or text files of the assets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Asset.h"
#include "platform/resources/AssetRequest.h"

namespace Engine {

class AssetLoader {
  public:
    // Makes the assets found at one path, afresh on every load.
    using Provider = std::function<std::vector<std::shared_ptr<Asset>>()>;

    static void Register(const std::string& path, Provider provider);
    static void Unregister(const std::string& path);

    // Everything at path: a registered provider's assets, else the sound file at path as an AudioClip
    // (AudioClip::Load), else the text file at path (as written, or with .txt, .json, .csv or .xml
    // added) as a TextAsset named after the file; empty when nothing is there.
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path);

    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
        std::vector<std::shared_ptr<T>> typed;
        for (auto& asset : LoadAll(path)) {
            if (auto cast = std::dynamic_pointer_cast<T>(asset)) typed.push_back(std::move(cast));
        }
        return typed;
    }

    // The first asset of type T at path, or null.
    template <class T = Asset>
    static std::shared_ptr<T> Load(std::string_view path) {
        for (auto& asset : LoadAll(path)) {
            if (auto cast = std::dynamic_pointer_cast<T>(asset)) return cast;
        }
        return nullptr;
    }

    template <class T = Asset>
    static AssetRequest LoadAsync(std::string path) {
        return AssetRequest([path = std::move(path)]() -> std::shared_ptr<Asset> { return Load<T>(path); });
    }
};

}  // namespace Engine
