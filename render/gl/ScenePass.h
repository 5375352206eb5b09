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
class TextureCache;

class ScenePass {
  public:
    ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;
    ~ScenePass();

    // Gathers the mesh renderers in view (and not farther than farthest) into batches, nearest first so
    // the depth test spares the shading of what they hide, and the solids in the sun's view into shadow
    // casters; uploads what is new.
    void Collect(MeshCache& meshes, TextureCache& textures, const FrameView& view,
                 const Engine::Matrix4& lightViewProjection, float farthest);
    void DrawOpaque(const FrameView& view, const Lighting& lighting, FrameCounters& counters);
    // The casters' shadows on the level ground, each pixel darkened once; after the solids.
    void DrawGroundShadows(const FrameView& view, const Lighting& lighting, FrameCounters& counters);
    // With the light set by DrawOpaque; after the sky, as it blends over it.
    void DrawTransparent(FrameCounters& counters);

  private:
    // Boxes thinner than this, in world units, count as flat.
    static constexpr float FLAT_HEIGHT = 0.05f;
    // The level the road and the land lie at, where the shadows fall.
    static constexpr float GROUND_HEIGHT = 0.02f;
    static constexpr float SHADOW_DARKNESS = 0.35f;

    struct Instance {
        Engine::Matrix4 model;
        // The inverse transpose, for normals under any scale; its fourth column unused.
        Engine::Matrix4 normal;
        Engine::Vector4 color;
        Engine::Vector4 uvOffset;
    };
    struct Batch {
        GpuMesh* mesh = nullptr;
        GLuint texture = 0;
        bool transparent = false;
        bool mirrored = false;
        std::size_t first = 0;
        std::size_t count = 0;
        // Squared distance from the eye to the nearest instance's origin.
        float nearest = 0.f;
        bool flat = false;
        // The widest instance's ground area, in square world units.
        float footprint = 0.f;
    };

    void BindInstances(const Batch& batch) const;
    // One instanced call for the batch, with the winding that faces the camera.
    void DrawInstances(const Batch& batch, FrameCounters& counters) const;
    void DrawBatches(bool transparent, FrameCounters& counters);

    // Textured meshes, and the plain-coloured rest.
    GlProgram _lit;
    GlProgram _plain;
    GlProgram _groundShadow;
    GLuint _instanceBuffer = 0;
    GLuint _white = 0;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
    std::vector<Batch> _casters;
};

}  // namespace Render
