// Util's material helpers: copies to change without touching the shared asset.
#include "platform/render_state/Material.h"
#include "platform/render_state/Renderer.h"
#include "toolkit/util/Util.h"

// Gives renderers their own material copies, so that later changes do not reach other users of the
// shared ones. Both variantization methods clone through here and hand a whole new list back to
// the renderer.
std::shared_ptr<Engine::Material> Util::CloneMaterial(const Engine::Material& baseMaterial) {
    return std::make_shared<Engine::Material>(baseMaterial);
}

void Util::VariantizationMaterial(Engine::Renderer& renderer) {
    const Engine::Material* first = renderer.SharedMaterial();
    if (first == nullptr) return;
    std::vector<std::shared_ptr<Engine::Material>> materials = renderer.SharedMaterials();
    // Only the first slot is replaced; the other slots go on sharing their materials.
    materials.front() = CloneMaterial(*first);
    renderer.SetSharedMaterials(std::move(materials));
}

void Util::VariantizationMaterials(Engine::Renderer& renderer) {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const auto& material : renderer.SharedMaterials()) materials.push_back(CloneMaterial(*material));
    renderer.SetSharedMaterials(std::move(materials));
}
