// Base of the components a render layer draws: enabled flag and the materials, shared or instanced.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render_state/Material.h"

namespace Engine {

class Renderer : public Component {
  public:
    Renderer() = default;
    // A copy shares the materials; instancing on the copy makes instances of its own.
    Renderer(const Renderer& other);

    // Drawn while enabled on an active object.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // Whether the sun's shadow map draws it; scenery that shades nothing worth seeing turns it off.
    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }

    // The assets as assigned: changing one changes every renderer that uses it.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    Material* SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().get(); }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copies, made on first use and kept: changes touch no other renderer.
    // Null when the renderer has no material.
    Material* GetMaterial();
    std::vector<Material*> Materials();
    bool IsInstanced(std::size_t slot) const;

  private:
    Material& Instance(std::size_t slot);

    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _instanced;
    bool _castsShadows = true;
};

}  // namespace Engine
