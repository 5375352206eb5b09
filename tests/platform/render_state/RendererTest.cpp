// Materials shared between renderers until instanced, and line points in either space.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/render_state/LineRenderer.h"
#include "platform/render_state/MeshRenderer.h"
#include "platform/render_state/MeshShapes.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Checks which renderers see a material change, what clones take over from a template, and where
// meshes and lines end up in the world. Reading SharedMaterial leaves sharing intact, while
// GetMaterial and Materials give the renderer its own copies, so the choice of accessor decides
// how far a SetColor reaches. Red is the change and white the untouched colour, which is also what
// a material has when none is given.
constexpr Color RED{1.f, 0.f, 0.f, 1.f};
constexpr Color WHITE{1.f, 1.f, 1.f, 1.f};

}  // namespace

class RendererTest : public RuntimeFixture {
  protected:
    // A null material is accepted here, for tests that look only at bounds or shadows.
    MeshRenderer& MakeRenderer(const char* name, std::shared_ptr<Material> material) {
        return GameObject::Create(name).AddComponent<MeshRenderer>(MeshShapes::Box(), std::move(material));
    }
};

TEST_F(RendererTest, SharedMaterialChangesReachEveryRendererUsingIt) {
    auto floor = std::make_shared<Material>("Floor");
    MeshRenderer& a = MakeRenderer("A", floor);
    MeshRenderer& b = MakeRenderer("B", floor);
    a.SharedMaterial()->SetColor(RED);
    EXPECT_EQ(b.SharedMaterial()->GetColor(), RED);
}

TEST_F(RendererTest, AnInstancedMaterialIsThisRenderersOwn) {
    auto floor = std::make_shared<Material>("Floor", WHITE, "floor.png");
    MeshRenderer& a = MakeRenderer("A", floor);
    MeshRenderer& b = MakeRenderer("B", floor);
    // This first call makes the copy and puts it in the renderer's slot; texture and colour come
    // from the original, and the name gains a suffix.
    Material* instance = a.GetMaterial();
    ASSERT_NE(instance, floor.get());
    EXPECT_TRUE(a.IsInstanced(0));
    EXPECT_EQ(instance->Texture(), "floor.png");
    EXPECT_EQ(instance->Name(), "Floor (Instance)");
    // Neither the original nor the other renderer may turn red, since both still use the first
    // material.
    instance->SetColor(RED);
    EXPECT_EQ(floor->GetColor(), WHITE);
    EXPECT_EQ(b.SharedMaterial()->GetColor(), WHITE);
    // The instance is kept: asking again gives the same one, and it is now the shared slot too.
    EXPECT_EQ(a.GetMaterial(), instance);
    EXPECT_EQ(a.SharedMaterial(), instance);
    EXPECT_FALSE(b.IsInstanced(0));
}

TEST_F(RendererTest, ClonesShareTheTemplatesMaterialsUntilTheyInstanceTheirOwn) {
    auto glow = std::make_shared<Material>("Glow");
    auto templateObject = GameObject::CreateTemplate("Floor");
    templateObject->AddComponent<MeshRenderer>(MeshShapes::Box(), glow);
    MeshRenderer& first = *GameObject::Instantiate(*templateObject).GetComponent<MeshRenderer>();
    MeshRenderer& second = *GameObject::Instantiate(*templateObject).GetComponent<MeshRenderer>();
    EXPECT_EQ(first.SharedMaterial(), glow.get());
    // Materials instances what it returns, so this loop colours only the first clone's copy. The
    // template's material and the second clone stay white.
    for (Material* material : first.Materials()) material->SetColor(RED);
    EXPECT_EQ(second.SharedMaterial()->GetColor(), WHITE);
    EXPECT_EQ(glow->GetColor(), WHITE);
    // Only materials are instanced; the mesh remains one shared object.
    EXPECT_EQ(first.GetMesh(), second.GetMesh());
}

TEST_F(RendererTest, ClonesKeepTheTemplatesShadowSwitch) {
    auto templateObject = GameObject::CreateTemplate("Hedge");
    templateObject->AddComponent<MeshRenderer>(MeshShapes::Box()).SetCastsShadows(false);
    EXPECT_FALSE(GameObject::Instantiate(*templateObject).GetComponent<MeshRenderer>()->CastsShadows());
    // A renderer casts shadows unless told otherwise, so the false above must have come from the
    // template.
    EXPECT_TRUE(MakeRenderer("Wall", nullptr).CastsShadows());
}

TEST_F(RendererTest, TextureOffsetsAreKeptPerProperty) {
    Material material("Saber");
    EXPECT_EQ(material.GetTextureOffset(), Vector2(0.f));
    material.SetTextureOffset(Material::MAIN_TEXTURE, {-2.5f, 0.f});
    material.SetTextureOffset("_Glow", {0.f, 1.f});
    // Reading without a name means the main texture, and setting another property leaves it alone.
    EXPECT_EQ(material.GetTextureOffset(), Vector2(-2.5f, 0.f));
    EXPECT_EQ(material.GetTextureOffset("_Glow"), Vector2(0.f, 1.f));
}

TEST_F(RendererTest, EmptyMaterialSlotsAreRefusedAndNoMaterialReadsNull) {
    MeshRenderer& bare = GameObject::Create("Bare").AddComponent<MeshRenderer>(MeshShapes::Box());
    EXPECT_EQ(bare.GetMaterial(), nullptr);
    EXPECT_TRUE(bare.Materials().empty());
    EXPECT_THROW(bare.SetSharedMaterials({nullptr}), std::invalid_argument);
    // With no materials there are no slots, so even index 0 is out of range.
    EXPECT_THROW((void)bare.IsInstanced(0), std::out_of_range);
}

TEST_F(RendererTest, RendererBoundsFollowTheObject) {
    MeshRenderer& renderer = MakeRenderer("Box", nullptr);
    renderer.GetTransform().SetPosition({1.f, 2.f, 3.f});
    renderer.GetTransform().SetLocalScale({2.f, 1.f, 1.f});
    // The quarter turn swaps the x and z extents: the box, 2 long in x after scaling, spans 2 to 4
    // in z around 3 and 0.5 to 1.5 in x around 1.
    renderer.GetTransform().SetRotation(Rotation::Euler(0.f, 90.f, 0.f));
    const MeshBounds bounds = renderer.WorldBounds();
    EXPECT_NEAR(bounds.min.x, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.max.z, 4.f, 1e-5f);
    EXPECT_NEAR(bounds.Size().y, 1.f, 1e-5f);
}

TEST_F(RendererTest, LinePointsInLocalSpaceAreDrawnWhereTheObjectIs) {
    LineRenderer& line = GameObject::Create("Saber").AddComponent<LineRenderer>();
    line.GetTransform().SetPosition({0.f, 1.f, 0.f});
    // Index 1 is valid on a new line, which therefore starts with at least two points.
    line.SetPosition(1, {0.f, 0.f, 2.f});
    EXPECT_EQ(line.WorldPositions()[1], Vector3(0.f, 0.f, 2.f));
    // The stored point does not change, only its reading: (0, 0, 2) is now offset by the object's
    // (0, 1, 0).
    line.SetUseWorldSpace(false);
    EXPECT_EQ(line.WorldPositions()[1], Vector3(0.f, 1.f, 2.f));
    // Growing the line fills the new point with zero; the last valid index is then 2.
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(2), VECTOR3_ZERO);
    EXPECT_THROW(line.SetPosition(3, VECTOR3_ONE), std::out_of_range);
    EXPECT_THROW(line.SetPositionCount(-1), std::invalid_argument);
    EXPECT_THROW(line.SetWidth(-0.1f, 1.f), std::invalid_argument);
}
