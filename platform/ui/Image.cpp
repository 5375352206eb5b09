// UI images and their fill shapes.
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

// Turns an image's fill settings into the polygon to draw. A simple image gives its whole
// rectangle, a linear fill moves one side inward, and a radial fill becomes a pie slice around the
// centre. The setters keep the amount and origin in range, so the polygon code uses them
// unchecked. The method has to be set before the origin, because it decides which origins exist
// and resets the current one.
constexpr float TWO_PI = 2.f * std::numbers::pi_v<float>;

float WrapAngle(float angle) {
    // fmod keeps the sign of its input, so -90 degrees stays negative here and needs a full turn
    // added to become 270.
    angle = std::fmod(angle, TWO_PI);
    return angle < 0.f ? angle + TWO_PI : angle;
}

}  // namespace

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    // Origins 2 and 3 exist only for the radial method; one kept across a change to a linear
    // method would be out of range.
    _fillOrigin = 0;
}

void Image::SetFillOrigin(int origin) {
    const int count =
        _fillMethod == FillMethod::Radial360 ? FILL_ORIGIN_COUNT_RADIAL : FILL_ORIGIN_COUNT_LINEAR;
    if (origin < 0 || origin >= count) {
        throw std::out_of_range("fill origin " + std::to_string(origin) +
                                " does not exist for this fill method");
    }
    _fillOrigin = origin;
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.f, 1.f);
}

std::vector<Vector2> Image::FillPolygon() const {
    const Rect rect = GetRectTransform().GetRect();
    Vector2 min = rect.Min(), max = rect.Max();
    if (_type == Type::Filled) {
        if (_fillAmount <= 0.f) return {};
        switch (_fillMethod) {
            case FillMethod::Horizontal:
                // With x from -50 to 50 and an amount of 0.25, origin 0 shows -50 to -25 and
                // origin 1 shows 25 to 50.
                if (_fillOrigin == 0) {
                    max.x = min.x + rect.width * _fillAmount;
                } else {
                    min.x = max.x - rect.width * _fillAmount;
                }
                break;
            case FillMethod::Vertical:
                if (_fillOrigin == 0) {
                    max.y = min.y + rect.height * _fillAmount;
                } else {
                    min.y = max.y - rect.height * _fillAmount;
                }
                break;
            case FillMethod::Radial360:
                return RadialPolygon();
        }
    }
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

std::vector<Vector2> Image::RadialPolygon() const {
    const Rect rect = GetRectTransform().GetRect();
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    // Bottom, right, top, left.
    constexpr float ORIGIN_ANGLES[] = {-0.5f * std::numbers::pi_v<float>, 0.f,
                                       0.5f * std::numbers::pi_v<float>, std::numbers::pi_v<float>};
    const float start = ORIGIN_ANGLES[_fillOrigin];
    const float turn = _fillClockwise ? -1.f : 1.f;
    const float sweep = _fillAmount * TWO_PI;
    // Follows a ray from the centre to the nearer of the side it would cross in x and the one in
    // y. With half sizes 50 and 25, a ray at 45 degrees meets the top first, at (25, 25). A
    // direction almost parallel to a side never reaches it, hence the infinity instead of a
    // division by nearly zero.
    auto onEdge = [&](float angle) {
        const Vector2 direction(std::cos(angle), std::sin(angle));
        const float toX = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY;
        const float toY = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY;
        return center + direction * std::min(toX, toY);
    };
    // Corners the sweep passes, by how far into the sweep they lie.
    std::vector<std::pair<float, Vector2>> corners;
    for (const Vector2 corner : {rect.Min(), Vector2(rect.x, rect.y + rect.height), rect.Max(),
                                 Vector2(rect.x + rect.width, rect.y)}) {
        const Vector2 offset = corner - center;
        // Measured from the start in the direction of the fill. For a square filled clockwise from
        // the bottom, the bottom-left corner lies 45 degrees in and the bottom-right one 315, so a
        // half fill passes only the two left corners.
        const float into = WrapAngle((std::atan2(offset.y, offset.x) - start) * turn);
        if (into < sweep) corners.emplace_back(into, corner);
    }
    // The outline has to meet the corners in sweep order, or the fan's triangles would overlap.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> polygon{center, onEdge(start)};
    for (const auto& [into, corner] : corners) polygon.push_back(corner);
    polygon.push_back(onEdge(start + turn * sweep));
    return polygon;
}

}  // namespace Engine
