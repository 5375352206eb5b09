// A text label placed in the 3D world (level numbers over the runner, damage texts), drawn by the renderer.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextRun.h"

namespace Engine {

// Rich text as in Text; the label is centred on its Transform and takes no touches.
class WorldLabel final : public Cloneable<WorldLabel, Component> {
  public:
    static constexpr float DEFAULT_SIZE = 1.f;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Height of a line of text in world units.
    float Size() const { return _size; }
    void SetSize(float size);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    // When true the label turns to face the camera each frame it is drawn; else it faces its forward.
    bool FacesCamera() const { return _facesCamera; }
    void SetFacesCamera(bool faces) { _facesCamera = faces; }
    // When true the label is drawn over the scene, never hidden by what stands between it and the eye.
    bool OnTop() const { return _onTop; }
    void SetOnTop(bool onTop) { _onTop = onTop; }
    HorizontalAlignment GetAlignment() const { return _alignment; }
    void SetAlignment(HorizontalAlignment alignment) { _alignment = alignment; }

    const std::vector<TextLine>& Lines() const;

  private:
    std::string _text;
    Color _color;
    float _size = DEFAULT_SIZE;
    bool _bold = false;
    bool _facesCamera = true;
    bool _onTop = false;
    HorizontalAlignment _alignment = HorizontalAlignment::Center;
    mutable std::vector<TextLine> _lines;
    mutable bool _linesValid = false;
};

}  // namespace Engine
