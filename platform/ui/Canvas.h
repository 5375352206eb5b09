// The root of a UI tree drawn over the screen; scales its layout from a reference resolution to the screen.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Engine {

class GameObject;
class RectTransform;

// A root canvas puts its own rectangle over the whole screen: world units below it are screen pixels
// (origin bottom-left, y up), and one canvas unit is ScaleFactor() pixels. A canvas below another canvas
// is an ordinary element of that canvas.
//
// The game's layouts are authored for a 1080 x 1920 portrait screen. The default, Expand, keeps that whole
// reference area on screen: a phone taller than 9:16 gets extra height, a tablet or a landscape window
// extra width, and nothing authored is cut off. MatchWidthOrHeight blends between fitting the width (0)
// and the height (1) in log space, for canvases that prefer one side.
class Canvas final : public Cloneable<Canvas, Component> {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static constexpr Vector2 REFERENCE_RESOLUTION{1080.f, 1920.f};

    static float ScaleFactorFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);
    // The outermost canvas above object (itself included), or null.
    static Canvas* RootOf(const GameObject& object);
    // Active root canvases in draw order: by sorting order, then as they appear in the scenes.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Brings every root canvas up to the current screen size (it also happens in each late update).
    static void RefreshAll();

    void SetScaleMode(ScaleMode mode);
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 fits the width, 1 the height; switches to MatchWidthOrHeight.
    void SetMatchWidthOrHeight(float match);
    void SetReferenceResolution(Vector2 resolution);
    // Canvases with a higher order are drawn above, and hit first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool IsRootCanvas() const;

    // Pixels per canvas unit, as last applied.
    float ScaleFactor() const { return _appliedScale; }
    // Applies the screen size when it or the settings changed since the last time.
    void Refresh();

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    float WantedScale() const;

    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode _matchMode = ScreenMatchMode::Expand;
    float _match = 0.f;
    Vector2 _reference = REFERENCE_RESOLUTION;
    int _sortingOrder = 0;
    bool _applied = false;
    Vector2 _appliedScreen{0.f};
    float _appliedScale = 1.f;
};

}  // namespace Engine
