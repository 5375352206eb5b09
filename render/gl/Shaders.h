// GLSL sources of the renderer's programs (OpenGL 3.3 core).
#pragma once

namespace Render::Shaders {

// Lit meshes, one instance per renderer: model matrix, colour and texture offset per instance. The sun
// and sky terms are worked out per vertex: over a flat face they are constant, and a software renderer
// pays for every value it interpolates and every operation it runs per pixel.
inline constexpr const char* MESH_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec2 aUvOffset;
layout(location = 9) in vec4 aNormal0;
layout(location = 10) in vec4 aNormal1;
layout(location = 11) in vec4 aNormal2;
uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform vec3 uCameraPosition;
// Linear in the position, so interpolating it stays exact over the widest ground cell.
out vec3 vToCamera;
// How much the normal looks up at the sky (0 down, 1 up) and how square it and its reverse face the
// sun; the side the camera sees is picked per pixel, as a smooth mesh's normals may turn away within
// one triangle.
out vec3 vTerms;
out float vFacing;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(aNormal0.xyz, aNormal1.xyz, aNormal2.xyz) * aNormal);
    vToCamera = uCameraPosition - world.xyz;
    vFacing = dot(normal, vToCamera);
    float sun = dot(normal, -uSunDirection);
    vTerms = vec3(normal.y * 0.5 + 0.5, max(sun, 0.0), max(-sun, 0.0));
    vColor = aColor;
    vUv = aUv + aUvOffset;
    gl_Position = uViewProjection * world;
}
)";

// The shared part of the two mesh fragment programs, after their inputs.
#define TOWER_MESH_FRAGMENT_BODY                                                         \
    "in vec3 vToCamera;\n"                                                               \
    "in vec3 vTerms;\n"                                                                  \
    "in float vFacing;\n"                                                                \
    "flat in vec4 vColor;\n"                                                             \
    "uniform vec3 uSunColor;\n"                                                          \
    "uniform vec3 uSkyColor;\n"                                                          \
    "uniform vec3 uGroundColor;\n"                                                       \
    "uniform vec3 uFogColor;\n"                                                          \
    "// Squared distances where the fog starts and where it hides everything.\n"         \
    "uniform vec2 uFogRangeSquared;\n"                                                   \
    "out vec4 fragColor;\n"                                                              \
    "vec4 Shade(vec4 albedo) {\n"                                                        \
    "    // Lit from the side the camera sees, whatever way the mesh happens to wind.\n" \
    "    vec2 terms = vFacing < 0.0 ? vec2(1.0 - vTerms.x, vTerms.z) : vTerms.xy;\n"     \
    "    vec3 light = mix(uGroundColor, uSkyColor, terms.x) + uSunColor * terms.y;\n"    \
    "    vec3 lit = albedo.rgb * vColor.rgb * light;\n"                                  \
    "    float fog = clamp((dot(vToCamera, vToCamera) - uFogRangeSquared.x) /\n"         \
    "                      (uFogRangeSquared.y - uFogRangeSquared.x), 0.0, 1.0);\n"      \
    "    return vec4(mix(lit, uFogColor, fog), albedo.a * vColor.a);\n"                  \
    "}\n"

// Textured meshes.
inline constexpr const char* MESH_FRAGMENT =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "uniform sampler2D uTexture;\n" TOWER_MESH_FRAGMENT_BODY
    "void main() { fragColor = Shade(texture(uTexture, vUv)); }\n";

// Plain-coloured meshes, most of them: no texture coordinates, no texture fetch.
inline constexpr const char* MESH_PLAIN_FRAGMENT =
    "#version 330 core\n" TOWER_MESH_FRAGMENT_BODY "void main() { fragColor = Shade(vec4(1.0)); }\n";

#undef TOWER_MESH_FRAGMENT_BODY

// Shadows laid flat on the level ground: each caster squashed along the sun's rays onto it, in the
// main picture, so the frame needs no pass of its own for them.
inline constexpr const char* GROUND_SHADOW_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform vec3 uCameraPosition;
uniform float uGroundHeight;
out vec3 vToCamera;
void main() {
    vec3 world = (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0)).xyz;
    vec3 ground = world - uSunDirection * ((max(world.y, uGroundHeight) - uGroundHeight) / uSunDirection.y);
    ground.y = uGroundHeight;
    vToCamera = uCameraPosition - ground;
    gl_Position = uViewProjection * vec4(ground, 1.0);
}
)";

// Writes black whose alpha is the strength of the shadow, so under the blending set by
// DrawGroundShadows an alpha of 0.35 leaves 65 percent of the ground's colour. The fog term is the
// one the mesh programs use, so a shadow fades out just as the ground beneath it turns to fog
// colour. With a squared range of 1600 to 6400, a point 60 units away has fog (3600 - 1600) /
// 4800, about 0.42, and an alpha of about 0.2. The two ends of the range must differ, or the
// division breaks down.
inline constexpr const char* GROUND_SHADOW_FRAGMENT = R"(#version 330 core
in vec3 vToCamera;
uniform float uDarkness;
uniform vec2 uFogRangeSquared;
out vec4 fragColor;
void main() {
    float fog = clamp((dot(vToCamera, vToCamera) - uFogRangeSquared.x) /
                      (uFogRangeSquared.y - uFogRangeSquared.x), 0.0, 1.0);
    fragColor = vec4(0.0, 0.0, 0.0, uDarkness * (1.0 - fog));
}
)";

// The sky behind everything: a gradient from horizon to zenith with a glow around the sun.
inline constexpr const char* SKY_VERTEX = R"(#version 330 core
// The camera's axes, the right and up ones scaled to the half extents of the view at unit distance.
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
out vec3 vRay;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    // Linear in the corner, so interpolating it across the triangle gives every pixel's ray.
    vRay = uForward + uRight * corner.x + uUp * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* SKY_FRAGMENT = R"(#version 330 core
in vec3 vRay;
uniform vec3 uHorizonColor;
uniform vec3 uZenithColor;
uniform vec3 uGroundColor;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    vec3 ray = normalize(vRay);
    float up = ray.y;
    vec3 color = up >= 0.0 ? mix(uHorizonColor, uZenithColor, sqrt(up))
                           : mix(uHorizonColor, uGroundColor, clamp(-up * 4.0, 0.0, 1.0));
    // Powers by squaring: a tight glow (64th power) inside a wide one (8th).
    float glow = max(dot(ray, -uSunDirection), 0.0);
    float glow2 = glow * glow;
    float glow8 = glow2 * glow2 * glow2 * glow2;
    float glow64 = glow8 * glow8 * glow8 * glow8 * glow8 * glow8 * glow8 * glow8;
    color += vec3(1.0, 0.9, 0.7) * (glow64 * 0.6 + glow8 * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

// Unlit coloured geometry in the world: line strips, debug lines.
inline constexpr const char* COLOR_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Passes on the colour interpolated between the vertices: halfway along a line from red to blue it
// is (0.5, 0, 0.5). Neither light nor fog is applied, so a line looks the same at any distance.
// Alpha goes out unchanged and has an effect only if the caller has turned blending on. The input
// must keep the name and type that COLOR_VERTEX gives its output, or the two will not link.
inline constexpr const char* COLOR_FRAGMENT = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Particles: camera-facing soft discs, one instance each (centre, size, colour).
inline constexpr const char* PARTICLE_VERTEX = R"(#version 330 core
layout(location = 0) in vec4 aCenterSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2.0 - 1.0;
    vCorner = corner;
    vColor = aColor;
    vec3 world = aCenterSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * aCenterSize.w * 0.5;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The quad's corners lie at -1 and 1, so the dot product is the squared distance from the centre
// in units of half the particle's size. Opacity is full up to 0.3, a radius of about 0.55, and
// falls smoothly to nothing at radius 1. A squared distance of 0.65 is the middle of the ramp, so
// an alpha of 0.8 becomes 0.4 there. The quad's corners reach 2 and are discarded, which leaves a
// round disc. The colour is not multiplied by alpha, as the blending in ParticlePass::Draw does
// that.
inline constexpr const char* PARTICLE_FRAGMENT = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.3, 1.0, dot(vCorner, vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// Textured, coloured triangles: UI images, text glyphs (alpha from the glyph atlas) and world labels.
inline constexpr const char* QUAD_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlyph;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out float vGlyph;
void main() {
    vUv = aUv;
    vColor = aColor;
    vGlyph = aGlyph;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// One program serves both images and text, so they can share a draw call. The flag is
// interpolated, so the three vertices of a triangle must carry the same value, or it would switch
// modes partway across. For a glyph the atlas's red channel is coverage and scales only alpha: a
// coverage of 0.5 under an alpha of 0.5 gives 0.25. An image is multiplied by the vertex colour in
// all four channels. Nearly invisible pixels are discarded, so they leave no mark in the depth or
// stencil buffer either. The two samplers need different texture units to read different textures.
inline constexpr const char* QUAD_FRAGMENT = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vGlyph;
uniform sampler2D uTexture;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    if (vGlyph > 0.5) fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
    else fragColor = vColor * texture(uTexture, vUv);
    if (fragColor.a <= 0.002) discard;
}
)";

}  // namespace Render::Shaders
