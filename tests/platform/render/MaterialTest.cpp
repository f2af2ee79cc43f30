/*
 * Checks which object a renderer or mesh filter hands out. The shared accessors return the common
 * object, so an edit through them reaches all its users, while material, materials and mesh put a
 * private copy in place on first access and return that same copy afterwards. Object identity is
 * therefore compared as often as values. The remaining tests cover material properties looked up
 * by name and the default material of sprites.
 */
#include "RenderFixture.h"
#include "platform/core/Prefabs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

using namespace engine;

namespace {

class Materials : public RenderTest {
protected:
    // Each test gets its own fixture object, so this material is built anew and edits do not carry
    // over. Its name lets the tests see how copies are named.
    std::shared_ptr<Material> shared = [] {
        auto m = std::make_shared<Material>("Standard");
        m->SetName("Brick");
        return m;
    }();

    // A primitive arrives with the stock material, so it is replaced here to keep a test's edits
    // away from other primitives.
    MeshRenderer* RendererUsing(const std::shared_ptr<Material>& material) {
        auto* r = Primitives::Create(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
        r->SetSharedMaterial(material);
        return r;
    }
};

TEST_F(Materials, MaterialIsTheRenderersOwnCopyMadeOnFirstAccess) {
    MeshRenderer* a = RendererUsing(shared);
    MeshRenderer* b = RendererUsing(shared);
    // The colour changes after both renderers were given the material but before the first access,
    // which shows that the copy is made on access and not on assignment.
    shared->SetColor(Color::green());

    const std::shared_ptr<Material> own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Brick (Instance)");
    EXPECT_EQ(own->color(), Color::green()) << "the copy starts from the shared values";
    EXPECT_EQ(a->material(), own) << "made once";
    EXPECT_EQ(a->sharedMaterial(), own) << "the renderer now uses its copy";

    own->SetColor(Color::red());
    EXPECT_EQ(shared->color(), Color::green());
    // Nobody asked this renderer for its own material, so it still uses the shared one.
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Giving the renderer a material again means the next access copies that one.
    a->SetSharedMaterial(shared);
    EXPECT_NE(a->material(), shared);
}

TEST_F(Materials, ChangingTheSharedMaterialChangesEveryUser) {
    MeshRenderer* a = RendererUsing(shared);
    MeshRenderer* b = RendererUsing(shared);
    a->sharedMaterial()->SetColor(Color::blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::blue());

    // The stock material is shared by every primitive, for the app run.
    auto* first = Primitives::Create(PrimitiveType::Sphere)->GetComponent<MeshRenderer>();
    auto* second = Primitives::Create(PrimitiveType::Quad)->GetComponent<MeshRenderer>();
    first->sharedMaterial()->SetFloat("_Glossiness", 0.25f);
    EXPECT_EQ(second->sharedMaterial()->GetFloat("_Glossiness"), 0.25f);
}

TEST_F(Materials, CloneSharesTheOriginalsCopyUntilItAsksForItsOwn) {
    MeshRenderer* original = RendererUsing(shared);
    original->material()->SetColor(Color::red());
    GameObject* clone = Instantiate(original->gameObject());
    auto* copy = clone->GetComponent<MeshRenderer>();
    // Cloning an object does not copy the material; both renderers point to the original's private
    // copy.
    EXPECT_EQ(copy->sharedMaterial(), original->sharedMaterial());

    // Owning a copy does not pass to the clone. Its first access copies once more, although the
    // material already is an instance, hence the doubled suffix in the name.
    copy->material()->SetColor(Color::yellow());
    EXPECT_EQ(original->material()->color(), Color::red());
    EXPECT_EQ(copy->material()->name(), "Brick (Instance) (Instance)");
}

TEST_F(Materials, MaterialsArrayCopiesEverySlot) {
    auto other = std::make_shared<Material>("Unlit/Color");
    MeshRenderer* r = RendererUsing(shared);
    r->SetSharedMaterials({shared, other});
    // One call replaces both slots. Later reads, shared or not, return these same two objects in
    // the same order.
    const auto own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[1], other);
    EXPECT_EQ(r->materials(), own);
    EXPECT_EQ(r->sharedMaterials(), own);
}

TEST_F(Materials, RendererWithoutMaterialGetsAFreshOne) {
    auto* r = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // An empty renderer starts from a new material, not the stock one, so editing it cannot change
    // the primitives.
    ASSERT_NE(r->material(), nullptr);
    EXPECT_NE(r->material(), Material::defaultMaterial());
}

TEST_F(Materials, MeshFilterMeshFollowsTheSameRule) {
    auto* filter = Primitives::Create(PrimitiveType::Cube)->GetComponent<MeshFilter>();
    auto* other = Primitives::Create(PrimitiveType::Cube)->GetComponent<MeshFilter>();
    // Fetched before mesh() is called, to keep hold of the built-in mesh for the comparisons.
    const auto builtIn = filter->sharedMesh();
    const auto own = filter->mesh();
    EXPECT_NE(own, builtIn);
    EXPECT_EQ(own->name(), "Cube Instance");
    EXPECT_EQ(filter->mesh(), own);
    // Cuts the copy down to one vertex. The built-in cube must keep its 24, four corners for each
    // of six faces.
    own->SetVertices({Vector3::zero()});
    EXPECT_EQ(other->sharedMesh(), builtIn);
    EXPECT_EQ(builtIn->vertexCount(), 24);
}

TEST_F(Materials, PropertiesByName) {
    Material m("Sprites/Default");
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    // The shader does not declare this property, so it is absent until SetFloat adds it to the
    // material below.
    EXPECT_FALSE(m.HasProperty("_Cutoff"));
    EXPECT_EQ(m.color(), Color::white());

    m.SetInt("_Mode", 3);
    EXPECT_EQ(m.GetFloat("_Mode"), 3.0f) << "ints are stored as floats";
    m.SetFloat("_Cutoff", 2.75f);
    // Reading a float as an int drops the fraction; rounding would give 3.
    EXPECT_EQ(m.GetInt("_Cutoff"), 2);
    EXPECT_TRUE(m.HasProperty("_Cutoff"));
    m.SetVector("_Tint", {0.1f, 0.2f, 0.3f, 0.4f});
    // Vectors and colours share their storage, with x, y, z, w read as r, g, b, a.
    EXPECT_EQ(m.GetColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Unknown names read as zero values, a transparent black for colours.
    EXPECT_EQ(m.GetColor("_Missing"), Color::clear());
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);

    auto texture = std::make_shared<Texture2D>(4, 4);
    m.SetMainTexture(texture);
    // The main texture calls are shorthand for "_MainTex". The offset is set by shorthand and read
    // by name, the scale the other way round.
    m.SetMainTextureOffset({0.5f, 0.25f});
    m.SetTextureScale("_MainTex", {2.0f, 3.0f});
    EXPECT_EQ(m.GetTexture("_MainTex"), texture);
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.5f, 0.25f));
    EXPECT_EQ(m.mainTextureScale(), Vector2(2.0f, 3.0f));

    EXPECT_EQ(m.renderQueue(), Shader::kTransparentQueue) << "sprite shaders draw after geometry";
    EXPECT_EQ(Material("Standard").renderQueue(), Shader::kGeometryQueue);
    // A queue set on the material takes precedence over the one its shader gives.
    m.SetRenderQueue(2450);
    EXPECT_EQ(m.renderQueue(), 2450);

    Material copy("Standard");
    copy.SetName("Copy");
    // Only the properties come across. The name and the shader stay those of the receiving
    // material.
    copy.CopyPropertiesFromMaterial(m);
    EXPECT_EQ(copy.GetFloat("_Cutoff"), 2.75f);
    EXPECT_EQ(copy.mainTextureOffset(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(copy.name(), "Copy");
    EXPECT_EQ(copy.shader()->name(), "Standard");
    EXPECT_EQ(Shader::Find("Standard"), copy.shader());
}

TEST_F(Materials, SpriteRenderersShareTheSpriteMaterial) {
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    // Neither renderer was given a material. Unlike a bare MeshRenderer, which starts with none,
    // both begin with the same one.
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->sharedMaterial()->name(), "Sprites-Default");
}

}  // namespace
