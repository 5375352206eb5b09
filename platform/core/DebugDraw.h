// Lines asked for by game code for a debug overlay; each lasts the frame it was drawn in.
#pragma once

#include <vector>

#include "platform/core/RuntimeService.h"
#include "platform/math/Vector.h"

namespace Engine {

class DebugDraw final : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::DebugDraw;

    struct Line {
        Vector3 from{0.f};
        Vector3 to{0.f};
        Color color;
    };

    // From start to start + direction, in the current runtime.
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color);

    // What this frame drew so far.
    const std::vector<Line>& Lines() const { return _lines; }

    // A new frame starts with no lines.
    void ReadInput() override { _lines.clear(); }

  private:
    std::vector<Line> _lines;
};

}  // namespace Engine
