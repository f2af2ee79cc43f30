// The decal lays its disc on the surface ahead of it, in its own space, or nothing out of reach.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/decal/ProjectedDecal.h"

namespace engine {
namespace {

class ProjectedDecalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        GameObject* floor = GameObject::Create("Floor");
        floor->AddComponent<BoxCollider>()->SetSize({10.0f, 1.0f, 10.0f});  // top at y = 0.5
        GameObject* holder = GameObject::Create("Holder");
        holder->transform().SetPosition({1.0f, 2.0f, 0.0f});
        dot = GameObject::Create("Dot", &holder->transform());
        // Looking down, turned about its own axis, at half size.
        dot->transform().SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f) * Quaternion::Euler(0.0f, 0.0f, 37.0f));
        dot->transform().SetLocalScale(Vector3::one() * 0.5f);
        decal = dot->AddComponent<ProjectedDecal>();
        decal->SetSize(0.8f);
    }
    void TearDown() override { Engine::Reset(); }
    GameObject* dot = nullptr;
    ProjectedDecal* decal = nullptr;
};

TEST_F(ProjectedDecalTest, LaysADiscOnTheSurfaceAheadOfIt) {
    decal->SetDepth(3.0f);
    ASSERT_TRUE(decal->Rebuild());
    const Mesh& mesh = *dot->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh.vertexCount(), ProjectedDecal::kSegments + 1);
    const Vector3 centre = dot->transform().TransformPoint(mesh.vertices()[0]);
    EXPECT_NEAR(centre.x, 1.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f + ProjectedDecal::kLift, 1e-4f);
    for (int i = 1; i < mesh.vertexCount(); ++i) {
        const Vector3 p = dot->transform().TransformPoint(mesh.vertices()[size_t(i)]);
        EXPECT_NEAR(p.y, centre.y, 1e-4f);
        EXPECT_NEAR((p - centre).magnitude(), 0.5f * 0.8f * 0.5f, 1e-4f);  // size times scale
    }
    // The faces look up, out of the surface: Cross(b - a, c - a) points to the side they face.
    const auto tris = mesh.triangles();
    const Vector3 a = dot->transform().TransformPoint(mesh.vertices()[size_t(tris[0])]);
    const Vector3 b = dot->transform().TransformPoint(mesh.vertices()[size_t(tris[1])]);
    const Vector3 c = dot->transform().TransformPoint(mesh.vertices()[size_t(tris[2])]);
    EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0.0f);
}

TEST_F(ProjectedDecalTest, BuildsNothingWhenNoSurfaceIsInReach) {
    decal->SetDepth(1.0f);
    EXPECT_FALSE(decal->Rebuild());
    EXPECT_FALSE(decal->hasSurface());
    EXPECT_EQ(dot->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 0);
}

}  // namespace
}  // namespace engine
