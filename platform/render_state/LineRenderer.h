// Draws a strip through a list of points, in world space or in its object's space.
#pragma once

#include <vector>

#include "platform/render_state/Renderer.h"

namespace Engine {

class LineRenderer : public Cloneable<LineRenderer, Renderer> {
  public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    // The points where they are drawn, whatever space they are kept in.
    std::vector<Vector3> WorldPositions() const;

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    // A closed loop joins the last point back to the first.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float start, float end);
    const Color& StartColor() const { return _startColor; }
    const Color& EndColor() const { return _endColor; }
    void SetColors(const Color& start, const Color& end);

  private:
    void CheckIndex(int index) const;

    std::vector<Vector3> _positions{Vector3(0.f), Vector3(0.f, 0.f, 1.f)};
    bool _useWorldSpace = true;
    bool _loop = false;
    float _startWidth = 1.f;
    float _endWidth = 1.f;
    Color _startColor;
    Color _endColor;
};

}  // namespace Engine
