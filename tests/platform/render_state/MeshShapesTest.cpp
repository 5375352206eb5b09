// Ready-made shapes: their size, and every face turned outward with normals to match.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render_state/MeshShapes.h"

using namespace Engine;

namespace {

// Builds each ready-made shape and checks its bounds, the winding of its triangles and the normals
// at their corners. A ShapeCase pairs a function that makes a mesh with the full size its bounds
// should have, so covering another closed shape centred on the origin takes one more entry in
// SHAPES. Planes and refused input have tests of their own.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
};

// Sizes are full extents: a radius of 0.5 gives a width of 1, and the capsule's height of 3
// includes its round ends.
const ShapeCase SHAPES[] = {
    {"box",
     [] {
         return MeshShapes::Box({1.f, 2.f, 3.f});
     },
     {1.f, 2.f, 3.f}},
    {"cylinder", [] { return MeshShapes::Cylinder(0.5f, 2.f, 16); }, {1.f, 2.f, 1.f}},
    {"tube", [] { return MeshShapes::Tube(0.5f, 2.f, 8); }, {1.f, 2.f, 1.f}},
    {"capsule", [] { return MeshShapes::Capsule(0.5f, 3.f, 16); }, {1.f, 3.f, 1.f}},
    {"sphere", [] { return MeshShapes::Sphere(1.f, 16); }, {2.f, 2.f, 2.f}},
    {"cone", [] { return MeshShapes::Cone(0.5f, 2.f, 16); }, {1.f, 2.f, 1.f}},
    {"shared unit box", [] { return MeshShapes::UnitBox(); }, {1.f, 1.f, 1.f}},
};

}  // namespace

TEST(MeshShapes, ShapesHaveTheirSizeAndFaceOutward) {
    for (const ShapeCase& shape : SHAPES) {
        SCOPED_TRACE(shape.name);
        const auto mesh = shape.make();
        const MeshBounds bounds = mesh->Bounds();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(bounds.Size()[axis], shape.size[axis], 1e-4f);
        // The facing test below measures from the origin, so the shape has to be centred on it.
        EXPECT_NEAR(glm::length(bounds.Center()), 0.f, 1e-4f);
        // Without triangles the loop below would pass without checking anything.
        ASSERT_GT(mesh->TriangleCount(), 0u);
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& i = mesh->Indices();
        for (std::size_t t = 0; t < i.size(); t += 3) {
            const Vector3 face = glm::cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]);
            const Vector3 centroid = (v[i[t]] + v[i[t + 1]] + v[i[t + 2]]) / 3.f;
            // On a convex shape around the origin, a face turned outward has its normal on the
            // same side as its centroid. A triangle with no area gives zero and fails as well.
            ASSERT_GT(glm::dot(face, centroid), 0.f) << "triangle " << t / 3 << " faces inward";
            for (std::size_t k = 0; k < 3; ++k) ASSERT_GT(glm::dot(n[i[t + k]], face), 0.f);
        }
    }
}

TEST(MeshShapes, APlaneFacesUpAndSpansItsSize) {
    const auto plane = MeshShapes::Plane(20.f, 40.f, 4);
    // Four cells along each side make 16 squares of two triangles each.
    EXPECT_EQ(plane->TriangleCount(), 32u);
    EXPECT_NEAR(plane->Bounds().Size().x, 20.f, 1e-5f);
    EXPECT_NEAR(plane->Bounds().Size().z, 40.f, 1e-5f);
    const auto& v = plane->Vertices();
    const auto& i = plane->Indices();
    for (std::size_t t = 0; t < i.size(); t += 3) {
        EXPECT_GT(glm::cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]).y, 0.f);
    }
    EXPECT_EQ(plane->Uvs().size(), v.size());
}

TEST(MeshShapes, ImpossibleShapesAndDamagedGeometryAreRefused) {
    EXPECT_THROW(MeshShapes::Box({0.f, 1.f, 1.f}), std::invalid_argument);
    // A capsule of radius 1 needs a height of 2 for its round ends alone, so a height of 1 is
    // refused.
    EXPECT_THROW(MeshShapes::Capsule(1.f, 1.f), std::invalid_argument);
    EXPECT_THROW(MeshShapes::Sphere(1.f, 2), std::invalid_argument);
    Mesh mesh;
    // Two indices do not make a triangle. Next, index 1 points past the single vertex, which is
    // reported as out of range, and last there are two normals for one vertex.
    EXPECT_THROW(mesh.SetGeometry({VECTOR3_ZERO}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(mesh.SetGeometry({VECTOR3_ZERO}, {0, 0, 1}), std::out_of_range);
    EXPECT_THROW(mesh.SetGeometry({VECTOR3_ZERO}, {0, 0, 0}, {VECTOR3_UP, VECTOR3_UP}),
                 std::invalid_argument);
}
