/*
 * Checks built-in primitives and hand-built meshes. The parameterized suite creates one primitive
 * per Shape row and compares name, material, bounds and winding with that row. The Meshes tests
 * build geometry in code and check what comes back for bounds, normals, submeshes and rejected
 * triangle lists. The last test installs a process-wide hook on Primitives and has to take it out
 * again.
 */
#include "RenderFixture.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using namespace engine;

namespace {

// One expected primitive: its type, the object name Create gives it, and the size of its local
// bounds. Quad and Plane are flat, so one component of size is 0.
struct Shape {
    PrimitiveType type;
    const char* name;
    Vector3 size;
};

class PrimitiveShapes : public RenderTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(PrimitiveShapes, HaveTheirSizeAndFaceOutwards) {
    const Shape shape = GetParam();
    GameObject* go = Primitives::Create(shape.type);
    EXPECT_EQ(go->name(), shape.name);
    auto* filter = go->GetComponent<MeshFilter>();
    auto* renderer = go->GetComponent<MeshRenderer>();
    // An assert, not an expect, because both pointers are dereferenced below.
    ASSERT_TRUE(filter && renderer);
    EXPECT_EQ(renderer->sharedMaterial(), Material::defaultMaterial());

    const Mesh& mesh = *filter->sharedMesh();
    EXPECT_EQ(mesh.bounds().center, Vector3::zero());
    EXPECT_EQ(mesh.bounds().size(), shape.size);
    EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());
    EXPECT_EQ(mesh.uv().size(), mesh.vertices().size());

    // Clockwise seen from outside: each face's winding normal agrees with the vertex normals.
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const std::vector<int> triangles = mesh.triangles();
    // Without this an empty index list would skip the loop and pass the winding check unseen.
    ASSERT_FALSE(triangles.empty());
    ASSERT_EQ(triangles.size() % 3, 0u);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const auto a = static_cast<size_t>(triangles[i]), b = static_cast<size_t>(triangles[i + 1]),
                   c = static_cast<size_t>(triangles[i + 2]);
        // With vertices (0,0,0), (0,1,0), (1,0,0) this cross product is (0,0,-1), so a triangle
        // that looks clockwise from -Z faces -Z.
        const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        // Summing the three vertex normals lets curved shapes pass, where no single normal equals
        // the face normal. The strict comparison also fails a triangle of zero area, whose cross
        // product is zero.
        ASSERT_GT(Vector3::Dot(face, n[a] + n[b] + n[c]), 0.0f) << "triangle " << i / 3;
    }

    go->transform().SetPosition({1.0f, 2.0f, 3.0f});
    go->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    EXPECT_EQ(renderer->bounds().center, Vector3(1.0f, 2.0f, 3.0f));
    // World bounds follow the transform: a 1x2x1 cylinder scaled by 2 measures 2x4x2, while the
    // mesh itself keeps its size.
    EXPECT_EQ(renderer->bounds().size(), shape.size * 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveShapes,
                         ::testing::Values(Shape{PrimitiveType::Cube, "Cube", {1, 1, 1}},
                                           Shape{PrimitiveType::Sphere, "Sphere", {1, 1, 1}},
                                           Shape{PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}},
                                           Shape{PrimitiveType::Capsule, "Capsule", {1, 2, 1}},
                                           Shape{PrimitiveType::Quad, "Quad", {1, 1, 0}},
                                           Shape{PrimitiveType::Plane, "Plane", {10, 0, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

class Meshes : public RenderTest {};

TEST_F(Meshes, RotatedRendererBoundsEncloseTheTurnedBox) {
    GameObject* go = Primitives::Create(PrimitiveType::Cube);
    go->transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    const Vector3 size = go->GetComponent<MeshRenderer>()->bounds().size();
    // A unit cube turned 45 degrees about Y reaches 0.5·cos45 + 0.5·sin45 = 0.707 either side on X
    // and Z, so the enclosing box is 1.414 wide. Y is untouched.
    EXPECT_NEAR(size.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(size.y, 1.0f, 1e-5f);
    EXPECT_NEAR(size.z, std::sqrt(2.0f), 1e-5f);
}

TEST_F(Meshes, BuiltInCodeWithNormalsAndSubmeshes) {
    Mesh mesh;
    // The fifth vertex is left out of the first triangle list, yet bounds still reach its x = 2
    // and z = 5.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 5}});
    mesh.SetTriangles({0, 1, 2, 2, 1, 3});
    EXPECT_EQ(mesh.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(2, 1, 5));
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.normals()[0], Vector3::back()) << "clockwise from -Z faces -Z";
    EXPECT_EQ(mesh.normals()[4], Vector3::zero()) << "a vertex in no triangle";

    mesh.SetSubMeshCount(2);
    // The second argument is the submesh index. Submesh 0 keeps its six indices when the count
    // grows, and triangles() joins the submeshes in order.
    mesh.SetTriangles({2, 3, 4}, 1);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 3, 2, 3, 4}));
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{2, 3, 4}));

    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_EQ(mesh.subMeshCount(), 1);
}

TEST_F(Meshes, BadTrianglesAreRefusedWithAnError) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    // A count that is no multiple of three, an index equal to the vertex count, and a negative
    // index. Each logs one error and leaves the earlier triangles in place.
    for (const std::vector<int>& bad : {std::vector<int>{0, 1}, std::vector<int>{0, 1, 3}, std::vector<int>{-1, 0, 1}}) {
        ErrorLog errors;
        mesh.SetTriangles(bad);
        EXPECT_EQ(errors.lines.size(), 1u);
        EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    }
    ErrorLog errors;
    mesh.SetTriangles({0, 1, 2}, 3);
    EXPECT_EQ(errors.lines.size(), 1u) << "no such submesh";
}

TEST_F(Meshes, ColliderHookSeesEveryNewPrimitive) {
    std::vector<PrimitiveType> seen;
    // The hook captures seen by reference, so it must be removed before this test returns. It runs
    // once the renderer is attached.
    Primitives::SetColliderHook([&](GameObject& go, PrimitiveType type) {
        EXPECT_NE(go.GetComponent<MeshRenderer>(), nullptr);
        seen.push_back(type);
    });
    Primitives::Create(PrimitiveType::Capsule);
    Primitives::Create(PrimitiveType::Plane);
    Primitives::SetColliderHook(nullptr);
    EXPECT_EQ(seen, (std::vector<PrimitiveType>{PrimitiveType::Capsule, PrimitiveType::Plane}));
}

}  // namespace
