// Material helpers: copies with every property, renderers given materials of their own.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render_state/MeshRenderer.h"
#include "support/RuntimeFixture.h"
#include "toolkit/util/Util.h"

using namespace Engine;

// Makes sure that copied materials carry their properties over and that a renderer can be given
// copies without touching materials shared with others. Two renderers start with the same two
// materials; one gets a copy in its first slot, the other in both. Materials are compared by
// pointer, since a copy has the same name and values as its source.
class UtilMaterial : public RuntimeFixture {};

TEST_F(UtilMaterial, ClonesCopyEveryPropertyAndChangeAlone) {
    Material base("Floor", {0.2f, 0.4f, 0.6f, 1.f}, "floor_tex");
    base.SetTextureOffset({0.25f, 0.5f});
    // Offsets are kept per texture name, so a copy that took just the main one would lose this
    // entry.
    base.SetTextureOffset("_DetailTex", {1.f, 2.f});
    const auto clone = Util::CloneMaterial(base);
    EXPECT_EQ(clone->Name(), "Floor");
    EXPECT_EQ(clone->GetColor(), base.GetColor());
    EXPECT_EQ(clone->Texture(), "floor_tex");
    EXPECT_EQ(clone->GetTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(clone->GetTextureOffset("_DetailTex"), Vector2(1.f, 2.f));
    // Changing the copy afterwards shows that the two hold separate values.
    clone->SetColor({1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(base.GetColor(), (Color{0.2f, 0.4f, 0.6f, 1.f}));
}

TEST_F(UtilMaterial, VariantizationLeavesTheSharedAssetsAlone) {
    const auto body = std::make_shared<Material>("Body");
    const auto trim = std::make_shared<Material>("Trim");
    auto& first = GameObject::Create("First").AddComponent<MeshRenderer>();
    auto& second = GameObject::Create("Second").AddComponent<MeshRenderer>();
    first.SetSharedMaterials({body, trim});
    second.SetSharedMaterials({body, trim});

    Util::VariantizationMaterial(first);
    EXPECT_NE(first.SharedMaterials()[0], body);
    // Just the first slot is replaced; the second still points to the shared material.
    EXPECT_EQ(first.SharedMaterials()[1], trim);
    // SharedMaterial gives the first slot, which is now the copy. The original must therefore
    // still have its default colour.
    first.SharedMaterial()->SetColor({0.f, 1.f, 0.f, 1.f});
    EXPECT_EQ(body->GetColor(), Color{});

    Util::VariantizationMaterials(second);
    ASSERT_EQ(second.SharedMaterials().size(), 2u);
    EXPECT_NE(second.SharedMaterials()[0], body);
    EXPECT_NE(second.SharedMaterials()[1], trim);
    EXPECT_EQ(second.SharedMaterials()[1]->Name(), "Trim");

    // Nothing to copy, nothing done.
    auto& bare = GameObject::Create("Bare").AddComponent<MeshRenderer>();
    // A renderer without materials has no first slot to read, so both calls must leave the list
    // empty.
    Util::VariantizationMaterial(bare);
    Util::VariantizationMaterials(bare);
    EXPECT_TRUE(bare.SharedMaterials().empty());
}
