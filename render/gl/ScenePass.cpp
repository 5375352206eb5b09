// Mesh batching and drawing.
#include "render/gl/ScenePass.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/render_state/MeshRenderer.h"
#include "render/gl/MeshCache.h"
#include "render/gl/Shaders.h"
#include "render/gl/ShadowMap.h"
#include "render/gl/TextureCache.h"

namespace Render {

ScenePass::ScenePass()
    : _lit(Shaders::MESH_VERTEX, Shaders::MESH_FRAGMENT),
      _depth(Shaders::SHADOW_VERTEX, Shaders::SHADOW_FRAGMENT) {
    glGenBuffers(1, &_instanceBuffer);
}

ScenePass::~ScenePass() {
    glDeleteBuffers(1, &_instanceBuffer);
}

void ScenePass::Collect(MeshCache& meshes, TextureCache& textures) {
    using Key = std::tuple<bool, GpuMesh*, GLuint>;
    std::map<Key, std::vector<Instance>> grouped;
    for (Engine::MeshRenderer* renderer : Engine::GameObject::FindObjectsOfType<Engine::MeshRenderer>()) {
        const auto& mesh = renderer->GetMesh();
        if (!renderer->IsVisible() || mesh == nullptr || mesh->Indices().empty()) continue;
        const Engine::Material* material = renderer->SharedMaterial();
        const Engine::Color color = material != nullptr ? material->GetColor() : Engine::Color{};
        const GLuint texture = material != nullptr ? textures.Get(material->Texture()) : textures.White();
        const Engine::Vector2 offset =
            material != nullptr ? material->GetTextureOffset() : Engine::Vector2(0.f);
        grouped[{color.a < 0.999f, &meshes.Get(mesh), texture}].push_back(
            {renderer->GetTransform().LocalToWorldMatrix(),
             {color.r, color.g, color.b, color.a},
             {offset.x, offset.y, 0.f, 0.f}});
    }
    _instances.clear();
    _batches.clear();
    for (auto& [key, instances] : grouped) {
        _batches.push_back(
            {std::get<1>(key), std::get<2>(key), std::get<0>(key), _instances.size(), instances.size()});
        _instances.insert(_instances.end(), instances.begin(), instances.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);
}

void ScenePass::BindInstances(const Batch& batch) const {
    glBindVertexArray(batch.mesh->VertexArray());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t base = batch.first * sizeof(Instance);
    constexpr GLsizei STRIDE = sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
                              reinterpret_cast<void*>(base + column * sizeof(Engine::Vector4)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, STRIDE,
                          reinterpret_cast<void*>(base + offsetof(Instance, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, STRIDE,
                          reinterpret_cast<void*>(base + offsetof(Instance, uvOffset)));
    glVertexAttribDivisor(8, 1);
}

void ScenePass::DrawShadows(const Engine::Matrix4& lightViewProjection, FrameCounters& counters) {
    _depth.Use();
    _depth.Set("uLightViewProjection", lightViewProjection);
    // Depth pushed back a little, so lit faces do not shadow themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.f);
    for (const Batch& batch : _batches) {
        if (batch.transparent) continue;
        BindInstances(batch);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++counters.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::Draw(const FrameView& view, const Lighting& lighting,
                     const Engine::Matrix4& lightViewProjection, const ShadowMap& shadows,
                     FrameCounters& counters) {
    _lit.Use();
    _lit.Set("uViewProjection", view.viewProjection);
    _lit.Set("uLightViewProjection", lightViewProjection);
    _lit.Set("uCameraPosition", view.position);
    _lit.Set("uSunDirection", lighting.sunDirection);
    _lit.Set("uSunColor", lighting.sunColor);
    _lit.Set("uSkyColor", lighting.skyColor);
    _lit.Set("uGroundColor", lighting.groundColor);
    _lit.Set("uFogColor", lighting.horizonColor);
    _lit.Set("uFogRange", lighting.fogRange);
    _lit.Set("uShadowTexel", ShadowMap::TexelSize());
    _lit.Set("uTexture", 0);
    _lit.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows.Texture());
    glActiveTexture(GL_TEXTURE0);
    DrawBatches(false, counters);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(true, counters);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    counters.meshRenderers += static_cast<int>(_instances.size());
}

void ScenePass::DrawBatches(bool transparent, FrameCounters& counters) {
    for (const Batch& batch : _batches) {
        if (batch.transparent != transparent) continue;
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        BindInstances(batch);
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++counters.drawCalls;
        counters.triangles += static_cast<int>(batch.mesh->TriangleCount() * batch.count);
    }
}

}  // namespace Render
