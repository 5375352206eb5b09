// A fork's sign.
#include "stage_construction/road/ForkSign.h"

#include "stage_construction/road/Road_Fork.h"

namespace Assets::MainGame::InGame::Stages {

// Ties a sign to one direction of a fork through a handle, which is remapped on cloning with the
// clone map.
ForkSign::ForkSign(Road_Fork* fork, std::int32_t direction) : _fork(fork), _direction(direction) {}

Road_Fork* ForkSign::Fork() const {
    return _fork.Get();
}

void ForkSign::RemapReferences(const Engine::CloneMap& map) {
    _fork.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Stages
