// Small builders for scenes made by code to exercise the renderer: solids, strips, UI elements.
#pragma once

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render_state/Material.h"
#include "platform/render_state/Mesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Render {

class SceneKit {
  public:
    static std::shared_ptr<Engine::Material> Paint(const std::string& name, const Engine::Color& color);
    // A mesh renderer object at position (world), scaled.
    static Engine::GameObject& Solid(const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                                     std::shared_ptr<Engine::Material> material,
                                     const Engine::Vector3& position,
                                     const Engine::Vector3& scale = Engine::VECTOR3_ONE);
    // A flat strip, facing up, along an arc that starts at start heading forward and turns by
    // degrees (right when positive) over length.
    static std::shared_ptr<Engine::Mesh> CurvedStrip(const Engine::Vector3& start, float length,
                                                     float degrees, float width, int segments);
    // The camera marked main, looking from position at target.
    static Engine::GameObject& MainCamera(const Engine::Vector3& position, const Engine::Vector3& target,
                                          float fieldOfView = 60.f);
    // A root canvas laid out for the 1080 x 1920 reference screen.
    static Engine::GameObject& ScreenCanvas(const std::string& name);
    // An element anchored at anchor (fractions of the parent), centred at offset from it.
    static Engine::GameObject& Element(const std::string& name, Engine::GameObject& parent,
                                       Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);
    static Engine::Image& Panel(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                                Engine::Vector2 offset, Engine::Vector2 size, const Engine::Color& color);
    static Engine::Text& Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                               Engine::Vector2 offset, Engine::Vector2 size, const std::string& text,
                               float fontSize, const Engine::Color& color = {});
};

}  // namespace Render
