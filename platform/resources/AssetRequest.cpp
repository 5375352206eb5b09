// An asset load in flight.
#include "platform/resources/AssetRequest.h"

#include "platform/core/Time.h"

namespace Engine {

// Puts off the load until IsDone or GetAsset is called in a later frame, then runs it inside that
// call. Copies of a request share one state and so one result.
AssetRequest::AssetRequest(std::function<std::shared_ptr<Asset>()> load)
    : _state(std::make_shared<State>(State{std::move(load), Time::FrameCount()})) {}

bool AssetRequest::IsDone() const {
    if (_state->loaded) return true;
    if (Time::FrameCount() <= _state->startFrame) return false;
    _state->asset = _state->load();
    // Set after the load, so one that throws is tried again.
    _state->loaded = true;
    return true;
}

std::shared_ptr<Asset> AssetRequest::GetAsset() const {
    return IsDone() ? _state->asset : nullptr;
}

}  // namespace Engine
