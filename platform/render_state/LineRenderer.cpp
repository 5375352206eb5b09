// Line points, widths and colours.
#include "platform/render_state/LineRenderer.h"

#include <stdexcept>

#include "platform/core/Transform.h"

namespace Engine {

// Existing points keep their values; shrinking drops points from the end, and zero leaves an empty
// line.
void LineRenderer::SetPositionCount(int count) {
    if (count < 0) throw std::invalid_argument("line point count cannot be negative");
    _positions.resize(static_cast<std::size_t>(count), VECTOR3_ZERO);
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    CheckIndex(index);
    _positions[static_cast<std::size_t>(index)] = position;
}

// Returns a fresh list, so editing it does not move the line. Object-space points go through the
// transform at the time of the call, so the result goes stale once the object moves.
std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) return _positions;
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    for (const Vector3& point : _positions) world.push_back(GetTransform().TransformPoint(point));
    return world;
}

void LineRenderer::SetWidth(float start, float end) {
    // Both widths are checked before either is stored, so a throw leaves the old pair in place.
    if (start < 0.f || end < 0.f) throw std::invalid_argument("line width cannot be negative");
    _startWidth = start;
    _endWidth = end;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    _startColor = start;
    _endColor = end;
}

void LineRenderer::CheckIndex(int index) const {
    // The negative test must precede the callers' cast to size_t, which would turn -1 into a huge
    // index. With the two default points, 0 and 1 pass and 2 throws.
    if (index < 0 || index >= PositionCount()) throw std::out_of_range("line has no point at that index");
}

}  // namespace Engine
