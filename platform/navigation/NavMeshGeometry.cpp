// Gathering build triangles in world space.
#include "platform/navigation/NavMeshGeometry.h"

namespace Engine {

// Collects triangles from meshes, index lists and boxes into one world-space soup for the
// navigation build. Each source appends its vertices first and offsets its indices by the count
// held before, so sources can be added in any order. Winding is corrected for mirroring
// transforms, because the build judges walkable slope by the side a triangle faces. Bounds grow
// with each vertex, and each triangle carries one walkable mark.
void NavMeshGeometry::AddMesh(const Mesh& mesh, const Matrix4& toWorld, bool walkable) {
    const int first = VertexCount();
    for (const Vector3& vertex : mesh.Vertices()) AddVertex(Vector3(toWorld * Vector4(vertex, 1.f)));
    // Only the upper 3x3 part matters, as translation can't mirror. A scale of (-1, 1, 1) gives
    // determinant -1 and turns triangles over.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.f;
    const auto& indices = mesh.Indices();
    // Stops before an incomplete last triangle: 7 indices give two triangles and the seventh is
    // ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(first + static_cast<int>(indices[i]), first + static_cast<int>(indices[i + 1]),
                    first + static_cast<int>(indices[i + 2]), mirrored, walkable);
    }
}

void NavMeshGeometry::AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                   const Matrix4& toWorld, bool walkable) {
    // Taken before the vertices are added: with 8 already held, index 2 of this list becomes 10.
    const int first = VertexCount();
    for (const Vector3& vertex : vertices) AddVertex(Vector3(toWorld * Vector4(vertex, 1.f)));
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2], mirrored, walkable);
    }
}

void NavMeshGeometry::AddBox(const Vector3& center, const Vector3& size, const Matrix4& toWorld,
                             bool walkable) {
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
    const Vector3 half = size * 0.5f;
    const int first = VertexCount();
    // Corner 5 is binary 101, so it lies at +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local =
            center + Vector3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                             (corner & 4) ? half.z : -half.z);
        AddVertex(Vector3(toWorld * Vector4(local, 1.f)));
    }
    // Each face as a, b, c, d, wound so cross(b - a, c - a) points out of the box.
    static constexpr int FACES[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                        {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.f;
    for (const auto& face : FACES) {
        // Splits the face along its a-c diagonal, keeping the winding in both halves. The face 2,
        // 6, 7, 3 is the +y side, which faces up when the box stands upright.
        AddTriangle(first + face[0], first + face[1], first + face[2], mirrored, walkable);
        AddTriangle(first + face[0], first + face[2], first + face[3], mirrored, walkable);
    }
}

// Swapping b and c reverses the normal, undoing the flip from the mirroring transform.
void NavMeshGeometry::AddTriangle(int a, int b, int c, bool mirrored, bool walkable) {
    if (mirrored) {
        _indices.insert(_indices.end(), {a, c, b});
    } else {
        _indices.insert(_indices.end(), {a, b, c});
    }
    // One mark per three indices keeps this list in step with the triangle numbers the builder
    // looks up.
    _walkable.push_back(walkable);
}

int NavMeshGeometry::AddVertex(const Vector3& point) {
    // The first point sets both bounds, so the box never includes an origin no vertex touches. The
    // test has to run before the insert below.
    if (_vertices.empty()) {
        _bounds = {point, point};
    } else {
        _bounds.min = glm::min(_bounds.min, point);
        _bounds.max = glm::max(_bounds.max, point);
    }
    _vertices.insert(_vertices.end(), {point.x, point.y, point.z});
    return VertexCount() - 1;
}

}  // namespace Engine
