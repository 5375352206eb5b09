// The physics world's record of one registered collider.
#include "platform/physics/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

ColliderProxy::ColliderProxy() = default;
ColliderProxy::~ColliderProxy() = default;

}  // namespace Engine
