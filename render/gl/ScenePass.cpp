// Mesh batching and drawing.
#include "render/gl/ScenePass.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include <glm/matrix.hpp>

#include "platform/core/GameObject.h"
#include "platform/render_state/MeshRenderer.h"
#include "render/gl/BufferOffset.h"
#include "render/gl/FrustumCull.h"
#include "render/gl/MeshCache.h"
#include "render/gl/Shaders.h"
#include "render/gl/TextureCache.h"

namespace Render {

// Turns mesh renderers into instanced batches and replays them in several passes. Collect must
// come first in a frame: it fills _instances, _batches and _casters and uploads the instance
// buffer, and each batch only names a range of that buffer. DrawOpaque then sets the light
// uniforms on both mesh programs, which DrawTransparent relies on, while DrawGroundShadows draws
// the casters with a program of its own. DrawInstances is the shared last step: it sets the
// winding, points the mesh's vertex array at the batch's range and issues the call.
ScenePass::ScenePass()
    : _lit(Shaders::MESH_VERTEX, Shaders::MESH_FRAGMENT),
      _plain(Shaders::MESH_VERTEX, Shaders::MESH_PLAIN_FRAGMENT),
      _groundShadow(Shaders::GROUND_SHADOW_VERTEX, Shaders::GROUND_SHADOW_FRAGMENT) {
    glGenBuffers(1, &_instanceBuffer);
}

ScenePass::~ScenePass() {
    glDeleteBuffers(1, &_instanceBuffer);
}

// Works in three steps: groups the instances by key, lays the groups end to end in _instances so
// that each batch is one unbroken range, then orders the seen batches. The results of the previous
// call are replaced, not added to.
void ScenePass::Collect(MeshCache& meshes, TextureCache& textures, const FrameView& view,
                        const Engine::Matrix4& lightViewProjection, float farthest) {
    // Seen batches (transparent last), then shadow casters; both read the one instance buffer.
    _white = textures.White();
    // Kind (solid, see-through, caster), mesh, texture, and whether the instance is mirrored.
    using Key = std::tuple<int, GpuMesh*, GLuint, bool>;
    std::map<Key, std::vector<Instance>> grouped;
    // Per seen batch: whether all its instances are flat, and the widest one's footprint.
    std::map<Key, std::pair<bool, float>> flatness;
    for (Engine::MeshRenderer* renderer : Engine::GameObject::FindObjectsOfType<Engine::MeshRenderer>()) {
        const auto& mesh = renderer->GetMesh();
        if (!renderer->IsVisible() || mesh == nullptr || mesh->Indices().empty()) continue;
        const Engine::MeshBounds bounds = renderer->WorldBounds();
        const bool seen = !FrustumCull::Outside(view.viewProjection, bounds) &&
                          !FrustumCull::Beyond(view.position, farthest, bounds);
        const Engine::Material* material = renderer->SharedMaterial();
        const Engine::Color color = material != nullptr ? material->GetColor() : Engine::Color{};
        // An alpha of 1 is solid and 0.5 see-through; the margin keeps a value rounded just below
        // 1 among the solids.
        const bool transparent = color.a < 0.999f;
        // Flat level surfaces (ground, road) only receive shadows: nothing lies under them to shade.
        const bool flat = bounds.max.y - bounds.min.y < FLAT_HEIGHT;
        const bool casts = renderer->CastsShadows() && !transparent && !flat &&
                           !FrustumCull::Outside(lightViewProjection, bounds);
        // A renderer out of the camera's view can still throw a shadow into it, so only one that
        // fails both tests is dropped.
        if (!seen && !casts) continue;
        const GLuint texture = material != nullptr ? textures.Get(material->Texture()) : textures.White();
        const Engine::Vector2 offset =
            material != nullptr ? material->GetTextureOffset() : Engine::Vector2(0.f);
        const Engine::Matrix4& model = renderer->GetTransform().LocalToWorldMatrix();
        const glm::mat3 linear(model);
        // A scale of (2, 1, 1) gives (0.5, 1, 1) here, which keeps normals square to the stretched
        // faces; the vertex shader restores their length.
        const Engine::Matrix4 normal(glm::transpose(glm::inverse(linear)));
        // A mirroring scale turns the mesh's faces over, so its batch culls the other side.
        const bool mirrored = glm::determinant(linear) < 0.f;
        const Instance instance{
            model, normal, {color.r, color.g, color.b, color.a}, {offset.x, offset.y, 0.f, 0.f}};
        GpuMesh* gpu = &meshes.Get(mesh);
        if (seen) {
            const Key key{transparent ? 1 : 0, gpu, texture, mirrored};
            grouped[key].push_back(instance);
            const Engine::Vector3 size = bounds.max - bounds.min;
            // One tall instance makes the whole batch not flat; two flat ones of 4 and 100 square
            // units leave it flat with a footprint of 100.
            auto [entry, made] = flatness.try_emplace(key, flat, size.x * size.z);
            if (!made)
                entry->second = {entry->second.first && flat,
                                 std::max(entry->second.second, size.x * size.z)};
        }
        // A caster that is also seen is stored twice, once per kind, because each batch needs its
        // instances side by side in the buffer.
        if (casts) grouped[{2, gpu, texture, mirrored}].push_back(instance);
    }
    _instances.clear();
    _batches.clear();
    _casters.clear();
    for (auto& [key, instances] : grouped) {
        float nearest = std::numeric_limits<float>::max();
        for (const Instance& instance : instances) {
            const Engine::Vector3 offset = Engine::Vector3(instance.model[3]) - view.position;
            nearest = std::min(nearest, glm::dot(offset, offset));
        }
        const int kind = std::get<0>(key);
        // _instances.size() is read before this group is appended, so it is the batch's first
        // index: groups of 3 and 5 start at 0 and 3.
        Batch batch{std::get<1>(key),  std::get<2>(key), kind == 1, std::get<3>(key),
                    _instances.size(), instances.size(), nearest};
        if (const auto found = flatness.find(key); found != flatness.end()) {
            batch.flat = found->second.first;
            batch.footprint = found->second.second;
        }
        (kind == 2 ? _casters : _batches).push_back(batch);
        _instances.insert(_instances.end(), instances.begin(), instances.end());
    }
    // Solids first, near to far; then the flat surfaces under them, smallest first, so the land's wide
    // sheets come last and the depth test spares shading what already covers them.
    std::sort(_batches.begin(), _batches.end(), [](const Batch& a, const Batch& b) {
        if (a.flat != b.flat) return !a.flat;
        if (a.flat) return a.footprint < b.footprint;
        return a.nearest < b.nearest;
    });
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);
}

// Aims the mesh's vertex array at the batch by offsetting every instance attribute, because the
// draw call takes no first instance. With 160-byte records, a batch starting at 3 has base 480,
// its third model column at 512 and its normal matrix at 544. The pointers stay in that vertex
// array, so they must be set again for each batch, even when two share a mesh. The locations must
// match those in MESH_VERTEX.
void ScenePass::BindInstances(const Batch& batch) const {
    glBindVertexArray(batch.mesh->VertexArray());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t base = batch.first * sizeof(Instance);
    constexpr GLsizei STRIDE = sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
                              BufferOffset(base + column * sizeof(Engine::Vector4)));
        glVertexAttribDivisor(3 + column, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(9 + column);
        glVertexAttribPointer(
            9 + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
            BufferOffset(base + offsetof(Instance, normal) + column * sizeof(Engine::Vector4)));
        glVertexAttribDivisor(9 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, STRIDE, BufferOffset(base + offsetof(Instance, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, STRIDE,
                          BufferOffset(base + offsetof(Instance, uvOffset)));
    glVertexAttribDivisor(8, 1);
}

void ScenePass::DrawInstances(const Batch& batch, FrameCounters& counters) const {
    // A mirrored batch's faces are turned over: the other winding faces the camera.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    BindInstances(batch);
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++counters.drawCalls;
}

// Uniforms belong to a program, so both get the full set even if no solid uses one of them:
// DrawTransparent sets none itself.
void ScenePass::DrawOpaque(const FrameView& view, const Lighting& lighting, FrameCounters& counters) {
    for (GlProgram* program : {&_lit, &_plain}) {
        program->Use();
        program->Set("uViewProjection", view.viewProjection);
        program->Set("uCameraPosition", view.position);
        program->Set("uSunDirection", lighting.sunDirection);
        program->Set("uSunColor", lighting.sunColor);
        program->Set("uSkyColor", lighting.skyColor);
        program->Set("uGroundColor", lighting.groundColor);
        program->Set("uFogColor", lighting.horizonColor);
        // Squaring lets the shader compare squared distances without a root: 40 and 80 become 1600
        // and 6400.
        program->Set("uFogRangeSquared", lighting.fogRange * lighting.fogRange);
    }
    _lit.Use();
    _lit.Set("uTexture", 0);
    // Solids are closed and wound clockwise seen from outside: the faces turned away are never seen.
    glEnable(GL_CULL_FACE);
    DrawBatches(false, counters);
    glDisable(GL_CULL_FACE);
    counters.meshRenderers += static_cast<int>(_instances.size());
}

void ScenePass::DrawGroundShadows(const FrameView& view, const Lighting& lighting, FrameCounters& counters) {
    if (_casters.empty()) return;
    _groundShadow.Use();
    _groundShadow.Set("uViewProjection", view.viewProjection);
    _groundShadow.Set("uSunDirection", lighting.sunDirection);
    _groundShadow.Set("uCameraPosition", view.position);
    _groundShadow.Set("uGroundHeight", GROUND_HEIGHT);
    _groundShadow.Set("uDarkness", SHADOW_DARKNESS);
    _groundShadow.Set("uFogRangeSquared", lighting.fogRange * lighting.fogRange);
    // Overlapping shadows darken a pixel once: the stencil counts it.
    glEnable(GL_STENCIL_TEST);
    // The first fragment at a pixel finds 0, passes and raises it to 1; later ones fail. The
    // stencil must hold 0 when the pass begins.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows towards the eye, so they are not lost against ground drawn at the same
    // height.
    glPolygonOffset(-1.f, -4.f);
    // Squashed onto the ground, the faces turned to the sun cover a closed caster's shadow; the others,
    // turned over by the squashing, are culled.
    glEnable(GL_CULL_FACE);
    for (const Batch& batch : _casters) DrawInstances(batch, counters);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawTransparent(FrameCounters& counters) {
    glEnable(GL_BLEND);
    // The separate alpha factors keep an opaque target opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(true, counters);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ScenePass::DrawBatches(bool transparent, FrameCounters& counters) {
    // Solids near to far; see-through surfaces far to near, so nearer ones blend over farther ones.
    const GlProgram* inUse = nullptr;
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        // Walking the sorted list backwards gives the far to near order; flat sheets, sorted last,
        // are then drawn first.
        const Batch& batch = transparent ? _batches[_batches.size() - 1 - i] : _batches[i];
        if (batch.transparent != transparent) continue;
        // _plain shades with a constant white, so a batch that has the white texture needs neither
        // a bind nor a fetch.
        const bool textured = batch.texture != _white;
        GlProgram* program = textured ? &_lit : &_plain;
        if (program != inUse) {
            program->Use();
            inUse = program;
        }
        if (textured) glBindTexture(GL_TEXTURE_2D, batch.texture);
        DrawInstances(batch, counters);
        counters.triangles += static_cast<int>(batch.mesh->TriangleCount() * batch.count);
    }
}

}  // namespace Render
