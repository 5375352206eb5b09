// A UI image: a sprite (or a plain colour) over its rectangle, optionally filled only in part.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace Engine {

class Image final : public Cloneable<Image, Graphic> {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int FILL_ORIGIN_COUNT_LINEAR = 2;
    static constexpr int FILL_ORIGIN_COUNT_RADIAL = 4;

    // Empty draws a plain colour.
    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    // Resets the origin to the method's first one.
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // Within [0, 1]; only a Filled image shows it.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // The visible part in the element's own space: a fan around its first point (empty when nothing shows).
    // The whole rectangle keeps taking touches whatever the fill.
    std::vector<Vector2> FillPolygon() const;

  private:
    std::vector<Vector2> RadialPolygon() const;

    std::string _spriteName;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.f;
};

}  // namespace Engine
