// Material slots and instancing of a renderer.
#include "platform/render_state/Renderer.h"

#include <stdexcept>

namespace Engine {

// Keeps one flag per material slot telling whether the slot already holds this renderer's own
// copy. GetMaterial and Materials go through Instance, which replaces a shared material by a copy
// on first use. Copying a renderer clears the flags, so the new one clones before handing out a
// material for change.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      _materials(other._materials),
      _instanced(other._materials.size(), false),
      _castsShadows(other._castsShadows) {}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // All slots are checked before any is replaced, since Instance dereferences them without a
    // test.
    for (const auto& material : materials) {
        if (material == nullptr) throw std::invalid_argument("renderer material slot is empty");
    }
    _materials = std::move(materials);
    _instanced.assign(_materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

Material* Renderer::GetMaterial() {
    return _materials.empty() ? nullptr : &Instance(0);
}

std::vector<Material*> Renderer::Materials() {
    std::vector<Material*> instances;
    for (std::size_t slot = 0; slot < _materials.size(); ++slot) instances.push_back(&Instance(slot));
    return instances;
}

bool Renderer::IsInstanced(std::size_t slot) const {
    if (slot >= _instanced.size()) throw std::out_of_range("renderer has no such material slot");
    return _instanced[slot];
}

Material& Renderer::Instance(std::size_t slot) {
    if (!_instanced[slot]) {
        // The flag keeps this to one copy per slot, so the name suffix is added once.
        auto copy = std::make_shared<Material>(*_materials[slot]);
        copy->SetName(copy->Name() + " (Instance)");
        _materials[slot] = std::move(copy);
        _instanced[slot] = true;
    }
    return *_materials[slot];
}

}  // namespace Engine
