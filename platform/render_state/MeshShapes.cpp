// Mesh factories: faces as quads turned to face outward, round shapes as revolved profiles.
#include "platform/render_state/MeshShapes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Engine {
namespace {

// A point of a revolved profile: distance from the axis, height, and its normal in that plane.
struct ProfilePoint {
    // Zero puts the whole ring on the axis, which makes a pole.
    float radius;
    float y;
    // Together with normalY this gives the normal's outward and upward parts; Revolve normalises
    // the sum, so only their ratio and signs matter.
    float normalRadius;
    float normalY;
    // Texture coordinate along the profile, shared by the whole ring.
    float v;
};

// Collects vertices first and then faces that name them by index, turning each face to the side
// its caller asks for. Finish moves everything into a Mesh, so a builder makes one mesh.
class MeshBuilder {
  public:
    // Returns the new vertex's index for use in faces. Equal positions are not merged, which lets
    // neighbouring faces keep different normals and uvs at a shared corner.
    std::uint32_t Vertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        _vertices.push_back(position);
        _normals.push_back(normal);
        _uvs.push_back(uv);
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }

    // Two triangles over a, b, c, d in ring order, turned so they face along outward.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const Vector3& outward) {
        // The cross product of the diagonals points the way the ring a, b, c, d winds. Unlike one
        // corner's edges, it still gives a direction when two neighbouring corners coincide, as
        // they do at a pole.
        const Vector3 facing = glm::cross(_vertices[c] - _vertices[a], _vertices[d] - _vertices[b]);
        // Swapping b and d reverses the ring but keeps the a-c diagonal: 0, 1, 2, 3 becomes 0, 3,
        // 2, 1, giving triangles (0, 3, 2) and (0, 2, 1).
        if (glm::dot(facing, outward) < 0.f) std::swap(b, d);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // One triangle over a, b, c, turned so it faces along outward.
    void Facing(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
        const Vector3 facing = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        if (glm::dot(facing, outward) < 0.f) std::swap(b, c);
        Triangle(a, b, c);
    }

    // Each vertex came with a normal, so SetGeometry keeps those instead of averaging faces, which
    // would be wrong along hard edges.
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetGeometry(std::move(_vertices), std::move(_indices), std::move(_normals), std::move(_uvs));
        return mesh;
    }

    // Rings of the profile turned about the y axis; the seam is doubled so uvs wrap cleanly.
    void Revolve(const std::vector<ProfilePoint>& profile, int segments) {
        // Rings are appended after any vertices already present, so their indices start from this
        // offset.
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        // One more column than segments: the last repeats the first one's place but has u = 1
        // instead of 0. With 12 segments each ring holds 13 vertices.
        const int columns = segments + 1;
        for (const ProfilePoint& point : profile) {
            for (int s = 0; s <= segments; ++s) {
                const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(s) / segments;
                // Angle 0 points along +z and a quarter turn along +x.
                const Vector3 radial(std::sin(angle), 0.f, std::cos(angle));
                Vertex(radial * point.radius + Vector3(0.f, point.y, 0.f),
                       glm::normalize(radial * point.normalRadius + Vector3(0.f, point.normalY, 0.f)),
                       {static_cast<float>(s) / segments, point.v});
            }
        }
        // Each pair of neighbouring rings makes one band. Writing ring + 1 on the left avoids the
        // unsigned wrap that size() - 1 would give for an empty profile.
        for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
            for (int s = 0; s < segments; ++s) {
                const auto at = [&](std::size_t r, int c) {
                    // Vertices lie ring by ring: with 4 segments a ring has 5 columns, so ring 2,
                    // column 3 is first + 13.
                    return first + static_cast<std::uint32_t>(r * columns + c);
                };
                const std::uint32_t a = at(ring, s);
                const std::uint32_t b = at(ring, s + 1);
                const std::uint32_t c = at(ring + 1, s + 1);
                const std::uint32_t d = at(ring + 1, s);
                // The summed corner normals decide which way is out, so the profile may run up or
                // down. Where one ring is a pole, two corners coincide and Triangle drops the
                // empty half of the quad.
                Quad(a, b, c, d, _normals[a] + _normals[b] + _normals[c] + _normals[d]);
            }
        }
    }

    // A flat disc at height y facing up (or down).
    void Cap(float radius, float y, bool up, int segments) {
        const Vector3 normal = up ? VECTOR3_UP : -VECTOR3_UP;
        // The cap has its own centre and rim vertices instead of using the side's, so its flat
        // normal meets the side in a sharp edge.
        const std::uint32_t centre = Vertex({0.f, y, 0.f}, normal, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (int s = 0; s < segments; ++s) {
            const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(s) / segments;
            const Vector2 unit(std::sin(angle), std::cos(angle));
            // Maps the disc into the unit uv square around (0.5, 0.5); the rim point at angle 0
            // gets (0.5, 1).
            Vertex({unit.x * radius, y, unit.y * radius}, normal, unit * 0.5f + Vector2(0.5f));
        }
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = first + static_cast<std::uint32_t>(s);
            // The remainder closes the fan: with 12 segments the last triangle joins rim vertices
            // 11 and 0. No doubled seam is needed because these uvs do not wrap.
            std::uint32_t b = first + static_cast<std::uint32_t>((s + 1) % segments);
            // The rim runs the same way round for both kinds of cap, so one of them needs its
            // triangles reversed.
            if (glm::dot(glm::cross(_vertices[a] - _vertices[centre], _vertices[b] - _vertices[centre]),
                         normal) < 0.f) {
                std::swap(a, b);
            }
            Triangle(centre, a, b);
        }
    }

  private:
    // The length tested is twice the triangle's area. A dropped triangle leaves its vertices in
    // place, so indices already handed out stay valid.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Revolved poles give slivers of no area; they would only clutter the mesh.
        if (glm::length(glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a])) < 1e-12f)
            return;
        _indices.insert(_indices.end(), {a, b, c});
    }

    // The first three lists grow together in Vertex and share one index; _indices holds three
    // entries per triangle.
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<std::uint32_t> _indices;
};

void RequirePositive(float value, const char* what) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(value > 0.f)) throw std::invalid_argument(std::string("mesh shape needs a positive ") + what);
}

// The smallest accepted count is least itself: 3 for round shapes, 1 for a plane.
void RequireSegments(int segments, int least) {
    if (segments < least) throw std::invalid_argument("mesh shape has too few segments");
}

// The round side of a cylinder, height tall, centred on the origin.
MeshBuilder TubeSide(float radius, float height, int segments) {
    // These checks also cover Cylinder and Tube, which do none of their own.
    RequirePositive(radius, "radius");
    RequirePositive(height, "height");
    RequireSegments(segments, 3);
    const float half = height * 0.5f;
    MeshBuilder builder;
    // Two rings with purely outward normals make the side shade as round. The builder is returned
    // unfinished so that Cylinder can still add its caps.
    builder.Revolve({{radius, -half, 1.f, 0.f, 0.f}, {radius, half, 1.f, 0.f, 1.f}}, segments);
    return builder;
}

// Points on a quarter circle of radius r around (0, centreY), from angle from to angle to (radians,
// 0 pointing out from the axis, positive upward).
void AddArc(std::vector<ProfilePoint>& profile, float r, float centreY, float from, float to, int steps,
            float height) {
    // Both ends are included, so steps bands need steps + 1 points.
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / steps;
        // The poles must sit exactly on the axis, or their slivers come out turned inward.
        float out = std::cos(angle);
        // The float cosine of a quarter turn is about -4.4e-8, not 0, which would put the ring
        // slightly past the axis.
        if (std::abs(out) < 1e-6f) out = 0.f;
        const float y = centreY + r * std::sin(angle);
        // Cosine and sine already form a unit normal. The v formula expects a shape centred on the
        // origin: for height 4, y = -2, 0 and 2 give 0, 0.5 and 1.
        profile.push_back({r * out, y, out, std::sin(angle), y / height + 0.5f});
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshShapes::Box(const Vector3& size) {
    RequirePositive(size.x, "width");
    RequirePositive(size.y, "height");
    RequirePositive(size.z, "depth");
    const Vector3 half = size * 0.5f;
    MeshBuilder builder;
    const Vector3 axes[3] = {VECTOR3_RIGHT, VECTOR3_UP, VECTOR3_FORWARD};
    for (int axis = 0; axis < 3; ++axis) {
        // Each of the six faces gets four vertices of its own, 24 in all, so that every face keeps
        // a flat normal and the full uv square.
        for (float sign : {1.f, -1.f}) {
            const Vector3 normal = axes[axis] * sign;
            // The next two axes in cyclic order span the face: for axis 1 they are axes 2 and 0.
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 v = axes[(axis + 2) % 3];
            // The product is per component, so only the face's own axis remains: a size of (2, 4,
            // 6) puts the second axis's faces 2 from the centre.
            const Vector3 centre = normal * half;
            const Vector3 du = u * half;
            const Vector3 dv = v * half;
            const std::uint32_t a = builder.Vertex(centre - du - dv, normal, {0.f, 0.f});
            const std::uint32_t b = builder.Vertex(centre + du - dv, normal, {1.f, 0.f});
            const std::uint32_t c = builder.Vertex(centre + du + dv, normal, {1.f, 1.f});
            const std::uint32_t d = builder.Vertex(centre - du + dv, normal, {0.f, 1.f});
            // The corner order is the same for both signs, so it winds the wrong way on one face
            // of each pair; Quad turns that one round.
            builder.Quad(a, b, c, d, normal);
        }
    }
    return builder.Finish("Box");
}

std::shared_ptr<Mesh> MeshShapes::Plane(float width, float depth, int segments) {
    RequirePositive(width, "width");
    RequirePositive(depth, "depth");
    RequireSegments(segments, 1);
    MeshBuilder builder;
    // The grid has one more point than cells each way: 2 segments give 9 vertices and 4 quads.
    const int columns = segments + 1;
    for (int z = 0; z <= segments; ++z) {
        for (int x = 0; x <= segments; ++x) {
            const Vector2 uv(static_cast<float>(x) / segments, static_cast<float>(z) / segments);
            // Subtracting 0.5 centres the plane on the origin, so a width of 10 runs from x = -5
            // to 5.
            builder.Vertex({(uv.x - 0.5f) * width, 0.f, (uv.y - 0.5f) * depth}, VECTOR3_UP, uv);
        }
    }
    for (int z = 0; z < segments; ++z) {
        for (int x = 0; x < segments; ++x) {
            // Matches the loops above, which add vertices row by row into an empty builder.
            const auto at = [&](int cx, int cz) { return static_cast<std::uint32_t>(cz * columns + cx); };
            builder.Quad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1), VECTOR3_UP);
        }
    }
    return builder.Finish("Plane");
}

std::shared_ptr<Mesh> MeshShapes::Cylinder(float radius, float height, int segments) {
    // Must come before the caps, since it creates the builder and checks the sizes that Cap takes
    // as given.
    MeshBuilder builder = TubeSide(radius, height, segments);
    builder.Cap(radius, height * 0.5f, true, segments);
    builder.Cap(radius, -height * 0.5f, false, segments);
    return builder.Finish("Cylinder");
}

// Open at both ends, with faces turned outward only, so there is no inner wall.
std::shared_ptr<Mesh> MeshShapes::Tube(float radius, float height, int segments) {
    return TubeSide(radius, height, segments).Finish("Tube");
}

std::shared_ptr<Mesh> MeshShapes::Capsule(float radius, float height, int segments) {
    RequirePositive(radius, "radius");
    RequireSegments(segments, 3);
    // Height is the full height, both round ends included.
    if (height < 2.f * radius) throw std::invalid_argument("capsule must be at least as tall as it is wide");
    // Half the length of the straight part, and so the height of the upper arc's centre: radius
    // 0.5 and height 2 give 0.5. At the minimum height it is 0, both middle rings coincide, and
    // the band between them has no area and is dropped.
    const float straight = height * 0.5f - radius;
    // A quarter arc takes a quarter of the segments, so its steps turn about as far as those
    // around the axis; 16 segments give 4. The minimum of 2 keeps the ends rounded at low counts.
    const int arcSteps = std::max(2, segments / 4);
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    std::vector<ProfilePoint> profile;
    // The arcs run from the bottom pole to the top one. The lower ends and the upper begins at
    // full radius, so Revolve's band between those two rings is the straight side.
    AddArc(profile, radius, -straight, -quarter, 0.f, arcSteps, height);
    AddArc(profile, radius, straight, 0.f, quarter, arcSteps, height);
    MeshBuilder builder;
    builder.Revolve(profile, segments);
    return builder.Finish("Capsule");
}

std::shared_ptr<Mesh> MeshShapes::Sphere(float radius, int segments) {
    RequirePositive(radius, "radius");
    RequireSegments(segments, 3);
    std::vector<ProfilePoint> profile;
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    // One arc covers the half circle from pole to pole. With 8 segments it takes 4 steps of 45
    // degrees, matching the 45 degrees between columns.
    AddArc(profile, radius, 0.f, -quarter, quarter, std::max(2, segments / 2), 2.f * radius);
    MeshBuilder builder;
    builder.Revolve(profile, segments);
    return builder.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshShapes::Cone(float radius, float height, int segments) {
    RequirePositive(radius, "radius");
    RequirePositive(height, "height");
    RequireSegments(segments, 3);
    const float half = height * 0.5f;
    // The side's normal leans up by the slope.
    const float slant = std::sqrt(radius * radius + height * height);
    MeshBuilder builder;
    // Each segment has three vertices of its own, because the normal at the tip differs from one
    // side face to the next.
    for (int s = 0; s < segments; ++s) {
        // Takes a fractional step so that the middle of a segment can be asked for too.
        const auto radial = [&](float step) {
            const float angle = 2.f * std::numbers::pi_v<float> * step / static_cast<float>(segments);
            return Vector3(std::sin(angle), 0.f, std::cos(angle));
        };
        const auto normal = [&](const Vector3& out) {
            // For radius 3 and height 4 the slant is 5, so the normal is 0.8 outward and 0.6 up.
            // The side runs 3 out for 4 down, and 0.8 * 3 - 0.6 * 4 = 0 confirms the right angle.
            return glm::normalize(out * (height / slant) + Vector3(0.f, radius / slant, 0.f));
        };
        const Vector3 a = radial(static_cast<float>(s));
        const Vector3 b = radial(static_cast<float>(s + 1));
        const Vector3 middle = radial(static_cast<float>(s) + 0.5f);
        // A single normal at the tip has to serve the whole face, so it is taken halfway between
        // the two base corners.
        const std::uint32_t tip = builder.Vertex({0.f, half, 0.f}, normal(middle), {0.5f, 1.f});
        const std::uint32_t first =
            builder.Vertex(a * radius - Vector3(0.f, half, 0.f), normal(a), {0.f, 0.f});
        const std::uint32_t second =
            builder.Vertex(b * radius - Vector3(0.f, half, 0.f), normal(b), {1.f, 0.f});
        // The horizontal middle direction is enough to tell outside from inside, since the side
        // face always leans partly outward.
        builder.Facing(tip, first, second, middle);
    }
    builder.Cap(radius, -half, false, segments);
    return builder.Finish("Cone");
}

// Built on the first call and then shared by every caller. The mesh itself is not const, so
// changing it through the pointer changes it for all of them.
const std::shared_ptr<Mesh>& MeshShapes::UnitBox() {
    static const std::shared_ptr<Mesh> mesh = Box(VECTOR3_ONE);
    return mesh;
}

// Diameter and height are both 1, so a scale gives the final size directly. Shared like UnitBox.
const std::shared_ptr<Mesh>& MeshShapes::UnitCylinder() {
    static const std::shared_ptr<Mesh> mesh = Cylinder(0.5f, 1.f, 12);
    return mesh;
}

// Radius 0.5 makes the diameter 1; 8 segments give 5 rings of 9 vertices. Shared like UnitBox.
const std::shared_ptr<Mesh>& MeshShapes::UnitSphere() {
    static const std::shared_ptr<Mesh> mesh = Sphere(0.5f, 8);
    return mesh;
}

// Base diameter and height are 1, centred at half height, with the tip at y = 0.5. Shared like
// UnitBox.
const std::shared_ptr<Mesh>& MeshShapes::UnitCone() {
    static const std::shared_ptr<Mesh> mesh = Cone(0.5f, 1.f, 12);
    return mesh;
}

}  // namespace Engine
