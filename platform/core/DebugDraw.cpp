// Debug overlay lines of the current frame.
#include "platform/core/DebugDraw.h"

#include "platform/core/Runtime.h"

namespace Engine {

void DebugDraw::DrawRay(const Vector3& start, const Vector3& direction, const Color& color) {
    Runtime::Current().Service<DebugDraw>()._lines.push_back({start, start + direction, color});
}

}  // namespace Engine
