// Draws the scene's mesh renderers, lit and shadowed, with one instanced call per mesh and texture.
#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "render/gl/FrameCounters.h"
#include "render/gl/FrameView.h"
#include "render/gl/GlProgram.h"
#include "render/gl/Lighting.h"

namespace Render {

class GpuMesh;
class MeshCache;
class ShadowMap;
class TextureCache;

class ScenePass {
  public:
    ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;
    ~ScenePass();

    // Gathers the visible mesh renderers of the loaded scenes into batches; uploads what is new.
    void Collect(MeshCache& meshes, TextureCache& textures);
    void DrawShadows(const Engine::Matrix4& lightViewProjection, FrameCounters& counters);
    void Draw(const FrameView& view, const Lighting& lighting, const Engine::Matrix4& lightViewProjection,
              const ShadowMap& shadows, FrameCounters& counters);

  private:
    struct Instance {
        Engine::Matrix4 model;
        Engine::Vector4 color;
        Engine::Vector4 uvOffset;
    };
    struct Batch {
        GpuMesh* mesh = nullptr;
        GLuint texture = 0;
        bool transparent = false;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void BindInstances(const Batch& batch) const;
    void DrawBatches(bool transparent, FrameCounters& counters);

    GlProgram _lit;
    GlProgram _depth;
    GLuint _instanceBuffer = 0;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
};

}  // namespace Render
