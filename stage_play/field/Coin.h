// A coin standing on the road as scenery; it has no behaviour of its own.
#pragma once

#include "platform/core/Component.h"

namespace Assets::MainGame::InGame::FieldObjects {

class Coin : public Engine::Cloneable<Coin, Engine::Component> {};

}  // namespace Assets::MainGame::InGame::FieldObjects
