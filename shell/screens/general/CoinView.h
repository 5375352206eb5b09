// A coin amount in short form (K, M, G, T, P) on a label.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace UITemplate::Scripts::General {

class CoinView final : public Engine::Cloneable<CoinView, Engine::Component> {
  public:
    CoinView() = default;
    explicit CoinView(Engine::Text* viewText) : _viewText(viewText) {}

    // The text for an amount: above a thousand it is divided down and given a suffix, formatted with
    // format; up to a thousand it is the whole amount.
    static std::string ShortForm(float coinAmount, std::string_view format);

    void Output(float coinAmount, std::string_view format = {});

    Engine::Text* ViewText() const { return _viewText.Get(); }
    void RemapReferences(const Engine::CloneMap& map) override { _viewText.Remap(map); }

  private:
    Engine::Handle<Engine::Text> _viewText;
};

}  // namespace UITemplate::Scripts::General
