// Scene building helpers.
#include "render/test_scene/SceneKit.h"

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Camera.h"
#include "platform/render_state/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Render {

// Assembles objects for scenes written in code. The world helpers join a mesh, a material and a
// transform, and CurvedStrip computes its mesh point by point. On the interface side, Panel and
// Label both go through Element, which fixes the placement, and then add their own component. The
// returned references let callers change what the parameters do not cover.
std::shared_ptr<Engine::Material> SceneKit::Paint(const std::string& name, const Engine::Color& color) {
    return std::make_shared<Engine::Material>(name, color);
}

Engine::GameObject& SceneKit::Solid(const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                                    std::shared_ptr<Engine::Material> material,
                                    const Engine::Vector3& position, const Engine::Vector3& scale) {
    Engine::GameObject& object = Engine::GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// Walks along the arc in equal straight steps, laying a left and a right vertex at each stop and
// joining neighbouring pairs with two triangles. segments must be at least 1 and width above 0, as
// both are divisors. 48 segments give 49 pairs, 98 vertices and 288 indices.
std::shared_ptr<Engine::Mesh> SceneKit::CurvedStrip(const Engine::Vector3& start, float length, float degrees,
                                                    float width, int segments) {
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector3> normals;
    std::vector<Engine::Vector2> uvs;
    std::vector<std::uint32_t> indices;
    const float turn = glm::radians(degrees);
    Engine::Vector3 at = start;
    const float step = length / static_cast<float>(segments);
    for (int i = 0; i <= segments; ++i) {
        const float heading = turn * static_cast<float>(i) / static_cast<float>(segments);
        const Engine::Vector3 forward(std::sin(heading), 0.f, std::cos(heading));
        // Heading 0 looks along +z with right along +x, so a positive turn bends the strip towards
        // +x.
        const Engine::Vector3 right(forward.z, 0.f, -forward.x);
        vertices.push_back(at - right * (width * 0.5f));
        vertices.push_back(at + right * (width * 0.5f));
        normals.insert(normals.end(), 2, Engine::VECTOR3_UP);
        // Dividing by width makes the texture repeat once per width of strip, which keeps it
        // unstretched: 90 long and 6 wide gives 15 repeats.
        const float v = step * static_cast<float>(i) / width;
        uvs.push_back({0.f, v});
        uvs.push_back({1.f, v});
        at += forward * step;
        // The last pair only closes the strip; there is no next pair to join it to.
        if (i == segments) break;
        // base is this pair's left vertex and base + 1 its right. base + 2 and base + 3 are added
        // by the next pass, which the break above guarantees will come.
        const auto base = static_cast<std::uint32_t>(i * 2);
        // Clockwise seen from above.
        indices.insert(indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
    auto mesh = std::make_shared<Engine::Mesh>("CurvedStrip");
    mesh->SetGeometry(std::move(vertices), std::move(indices), std::move(normals), std::move(uvs));
    return mesh;
}

Engine::GameObject& SceneKit::MainCamera(const Engine::Vector3& position, const Engine::Vector3& target,
                                         float fieldOfView) {
    Engine::GameObject& object = Engine::GameObject::Create("Main Camera");
    object.GetTransform().SetPosition(position);
    // The direction to target depends on where the camera stands, so the position must be set
    // first.
    object.GetTransform().LookAt(target);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(fieldOfView);
    return object;
}

// Created without a parent, which makes it a root; no layout size is set here, so the Canvas
// defaults decide it.
Engine::GameObject& SceneKit::ScreenCanvas(const std::string& name) {
    Engine::GameObject& object = Engine::GameObject::Create(name);
    object.AddComponent<Engine::RectTransform>();
    object.AddComponent<Engine::Canvas>();
    return object;
}

Engine::GameObject& SceneKit::Element(const std::string& name, Engine::GameObject& parent,
                                      Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Both anchors are the same point, so the size delta is the element's full size and does not
    // stretch with the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

Engine::Image& SceneKit::Panel(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                               Engine::Vector2 offset, Engine::Vector2 size, const Engine::Color& color) {
    auto& image = Element(name, parent, anchor, offset, size).AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::Text& SceneKit::Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                              Engine::Vector2 offset, Engine::Vector2 size, const std::string& text,
                              float fontSize, const Engine::Color& color) {
    auto& label = Element(name, parent, anchor, offset, size).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // Keeps the text from catching taps meant for what lies beneath it.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace Render
