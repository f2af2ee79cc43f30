/*
 * Builds the obstacle, gate, hole, shard and ball templates in code instead of loading them, and
 * registers a builder for each under a path. RegisterPrefabs is the entry point and picks Gate,
 * HoleTemplate or Obstacle by index. Shapes run from a 2D outline through Prism to a mesh, which
 * Draw attaches to the object and Hull turns into a collider. Everything stands on the plane z = 0
 * and grows towards negative z, which is why most colliders are centred at minus half their depth.
 */
#include "games/skorvel/Prefabs.h"

#include <cmath>
#include <memory>
#include <vector>

#include "games/skorvel/Assets.h"
#include "games/skorvel/ColorSwap.h"
#include "games/skorvel/Hole.h"
#include "games/skorvel/ShellFadeOut.h"
#include "games/skorvel/VisibilityTracker.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Prefabs.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/MeshCollider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace skorvel::game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kHalf = kObstacleSize / 2.0f;
// Depth of the slot's prisms: their front lies 0.02 nearer the camera than the floor plane, so the
// slot shows over a floor at z = 0.
constexpr float kHoleSurface = 0.02f;

// A flat-shaded convex prism: its outline in the screen plane, extruded from the floor (z = 0)
// towards the camera (z = -depth). Every face winds so that Cross(b - a, c - a) points outwards.
std::shared_ptr<engine::Mesh> Prism(const std::vector<engine::Vector2>& outline, float depth) {
    // Corners are not shared between faces, so RecalculateNormals gives each face its own flat
    // normal. An outline of n points yields 6n vertices and 4n - 4 triangles: 24 and 12 for a
    // rectangle.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    auto face = [&](const std::vector<Vector3>& corners, Vector3 outward) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        // A fan around the first corner, n - 2 triangles for n corners. It fills the face
        // correctly only if the outline is convex.
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            int a = base, b = base + static_cast<int>(i), c = base + static_cast<int>(i) + 1;
            // Compares the triangle's normal with the wanted direction and swaps two corners if
            // they disagree. An anticlockwise outline has its normal along +z, so the top cap is
            // swapped and the bottom cap is not.
            if (Vector3::Dot(Vector3::Cross(corners[i] - corners[0], corners[i + 1] - corners[0]), outward) < 0.0f)
                std::swap(b, c);
            triangles.insert(triangles.end(), {a, b, c});
        }
    };
    std::vector<Vector3> top, bottom;
    for (const auto& p : outline) {
        top.emplace_back(p.x, p.y, -depth);
        bottom.emplace_back(p.x, p.y, 0.0f);
    }
    face(top, {0.0f, 0.0f, -1.0f});
    face(bottom, {0.0f, 0.0f, 1.0f});
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first and so closes the side wall.
        const size_t j = (i + 1) % outline.size();
        // The edge's midpoint, seen from the origin, stands in for the outward direction. This
        // relies on the origin lying on the inner side of the edge.
        const engine::Vector2 mid = (outline[i] + outline[j]) * 0.5f;
        face({top[i], top[j], bottom[j], bottom[i]}, Vector3(mid.x, mid.y, 0.0f));
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

// Corners run anticlockwise from startDegrees: 90 puts the first one at the top, -90 at the
// bottom. Different radii give an oval.
std::vector<engine::Vector2> Polygon(int sides, float rx, float ry, float startDegrees) {
    std::vector<engine::Vector2> outline;
    for (int k = 0; k < sides; ++k) {
        const float a = (startDegrees + 360.0f * static_cast<float>(k) / static_cast<float>(sides)) * engine::Mathf::Deg2Rad;
        outline.emplace_back(rx * std::cos(a), ry * std::sin(a));
    }
    return outline;
}

std::vector<engine::Vector2> Rectangle(float w, float h) {
    return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
}

// A built-in shape scaled and moved, so its pivot can sit on the platform.
std::shared_ptr<engine::Mesh> Primitive(engine::PrimitiveType type, Vector3 scale, Vector3 offset) {
    // Works on a copy, so the mesh returned by CreatePrimitive is not changed.
    auto mesh = std::make_shared<engine::Mesh>(*engine::Mesh::CreatePrimitive(type));
    std::vector<Vector3> vertices = mesh->vertices();
    for (Vector3& v : vertices) v = Vector3(v.x * scale.x, v.y * scale.y, v.z * scale.z) + offset;
    mesh->SetVertices(vertices);
    // Only the bounds are recomputed. The normals stay right because every caller here scales
    // uniformly; an uneven scale would need new normals too.
    mesh->RecalculateBounds();
    return mesh;
}

// Copies the drawn geometry, so the collision shape matches what is seen.
std::shared_ptr<const engine::ColliderMesh> Hull(const engine::Mesh& mesh) {
    auto hull = std::make_shared<engine::ColliderMesh>();
    hull->vertices = mesh.vertices();
    hull->triangles = mesh.triangles();
    return hull;
}

void Draw(GameObject& go, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// The outline each shape letter stands for, obstacle-sized at scale 1.
std::vector<engine::Vector2> Outline(int index) {
    switch (index) {
        case 1: return Polygon(20, kHalf, kHalf, 0.0f);           // C: round puck
        case 2: return Polygon(4, kHalf * 1.2f, kHalf * 1.2f, 0.0f);  // D: diamond
        case 3: return Polygon(3, kHalf * 1.15f, kHalf * 1.15f, 90.0f);  // U: triangle up
        case 5: return Polygon(6, kHalf, kHalf, 0.0f);            // H: hexagon
        case 6: return Polygon(5, kHalf, kHalf, 90.0f);           // X: pentagon
        case 7: return Polygon(3, kHalf * 1.15f, kHalf * 1.15f, -90.0f);  // A: triangle down
        case 8: return Polygon(16, kHalf, kHalf * 0.55f, 0.0f);   // W: flat oval
        case 9: return {{-kHalf, -kHalf}, {kHalf * 0.4f, -kHalf}, {kHalf, kHalf}, {-kHalf * 0.4f, kHalf}};  // Z
        case 10: {                                                 // Q: half disc
            std::vector<engine::Vector2> outline;
            for (int k = 0; k <= 12; ++k) {
                const float a = engine::Mathf::PI * static_cast<float>(k) / 12.0f;
                // The shift down by 0.4 kHalf puts the origin inside the shape: the flat edge lies
                // at -0.4 kHalf and the top at 0.6 kHalf. Unshifted, the flat edge's midpoint
                // would be the origin itself and give Prism no outward direction.
                outline.emplace_back(kHalf * std::cos(a), kHalf * std::sin(a) - kHalf * 0.4f);
            }
            return outline;
        }
        // Starting at 22.5 degrees turns flat sides, not corners, to the left, right, top and
        // bottom; they lie about 0.97 kHalf from the centre.
        case 14: return Polygon(8, kHalf * 1.05f, kHalf * 1.05f, 22.5f);  // L: octagon
        case 15: {                                                          // R: chamfered square
            // The cut taken off each corner, which leaves straight sides from -0.55 kHalf to 0.55
            // kHalf.
            const float c = kHalf * 0.45f;
            return {{-kHalf + c, -kHalf}, {kHalf - c, -kHalf}, {kHalf, -kHalf + c}, {kHalf, kHalf - c},
                    {kHalf - c, kHalf},   {-kHalf + c, kHalf}, {-kHalf, kHalf - c}, {-kHalf, -kHalf + c}};
        }
        case 16: return Polygon(7, kHalf, kHalf, 90.0f);  // E: heptagon
        default: return Rectangle(kObstacleSize, kObstacleSize);
    }
}

// A movable block: one collider on the root, so layer and tag changes reach all of it; upright,
// turning only in the screen plane.
void Obstacle(GameObject& root, int index) {
    root.SetLayer(kObstacleLayer);
    if (index == 4) {
        // Moved by -kHalf so the ball-shaped block rests on the floor plane; the collider below
        // uses the same centre and radius.
        Draw(root, Primitive(engine::PrimitiveType::Sphere, Vector3::one() * kObstacleSize, {0, 0, -kHalf}),
             Assets::obstacleMaterial(0));
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        sphere->SetRadius(kHalf);
        sphere->SetCenter({0.0f, 0.0f, -kHalf});
    } else if (index == 0 || index == 13) {
        Draw(root, Prism(Outline(0), kObstacleSize), Assets::obstacleMaterial(0));
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3::one() * kObstacleSize);
        box->SetCenter({0.0f, 0.0f, -kHalf});
    } else {
        auto mesh = Prism(Outline(index), kObstacleSize);
        auto* hull = root.AddComponent<engine::MeshCollider>();
        // A body moved by physics needs its mesh collider to be convex.
        hull->SetConvex(true);
        // The hull has to be copied before Draw, since the mesh pointer is moved away there.
        hull->SetSharedMesh(Hull(*mesh));
        Draw(root, std::move(mesh), Assets::obstacleMaterial(0));
    }
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Against the ball's kWholeMass of 1000, a block this light hardly slows the ball when hit.
    body->SetMass(1.0f);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationY);
    root.AddComponent<VisibilityTracker>();
}

// The colour-swap gate: a laser across the track. Children 0 to 2 are the spent beam, 3 and 4 the
// two colours' sparks, 5 the live beam and 6 the emitter posts.
void Gate(GameObject& root) {
    // The only collider of the gate. It spans x from -4.3 to 4.3, wider than the 7.5 beam, so
    // passing beside the visible beam still triggers it.
    auto* trigger = root.AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({8.6f, 0.3f, 2.0f});
    trigger->SetCenter({0.0f, 0.0f, -0.5f});
    root.AddComponent<ColorSwap>();
    auto beam = [&](const char* name, float x, float width, bool visible) {
        GameObject* go = GameObject::Create(name, &root.transform());
        go->transform().SetLocalPosition({x, 0.0f, -0.3f});
        Draw(*go, Prism(Rectangle(width, 0.08f), 0.08f), Assets::obstacleMaterial(0));
        go->SetActive(visible);
    };
    // Creation order fixes the child indices, so the calls down to "Posts" must keep their order
    // and a new child belongs after them. The two halves, 3.75 wide and centred at -1.875 and
    // 1.875, together cover the same stretch as the full beam.
    beam("Spent", 0.0f, 7.5f, false);
    beam("SpentLeft", -1.875f, 3.75f, false);
    beam("SpentRight", 1.875f, 3.75f, false);
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create(i == 0 ? "SparksA" : "SparksB", &root.transform());
        go->transform().SetLocalPosition({i == 0 ? -1.875f : 1.875f, 0.0f, -0.3f});
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->main().startLifetime = 0.6f;
        ps->main().startSpeed = 0.6f;
        ps->main().startSize = 0.12f;
        ps->main().maxParticles = 40;
        // 24 sparks a second living 0.6 s keep about 14 alive, well under the limit of 40.
        ps->emission().rateOverTime = 24.0f;
    }
    beam("Beam", 0.0f, 7.5f, true);
    GameObject* posts = GameObject::Create("Posts", &root.transform());
    Draw(*posts, Prism({{-3.95f, -0.2f}, {-3.55f, -0.2f}, {-3.55f, 0.2f}, {-3.95f, 0.2f}}, 0.6f), Assets::obstacleMaterial(5));
    // Hangs under "Posts" and not under the root, so both posts count as one child there. Each
    // post is centred where the beam ends, at x = -3.75 and 3.75.
    GameObject* post = GameObject::Create("Post", &posts->transform());
    Draw(*post, Prism({{3.55f, -0.2f}, {3.95f, -0.2f}, {3.95f, 0.2f}, {3.55f, 0.2f}}, 0.6f), Assets::obstacleMaterial(5));
}

// A hole in the platform: a dark slot with round ends, a wall for an end against the screen edge,
// and the layer changer over it that lets what enters sink.
void HoleTemplate(GameObject& root) {
    auto* hole = root.AddComponent<Hole>();
    auto part = [&](const char* name, std::shared_ptr<engine::Mesh> mesh, bool visible) {
        GameObject* go = GameObject::Create(name, &root.transform());
        Draw(*go, std::move(mesh), Assets::holeMaterial());
        go->SetActive(visible);
        return &go->transform();
    };
    // The parts are one unit high and left at the root's origin; the stored transforms are the
    // handles by which they can be placed and scaled. The walls start hidden, while the round ends
    // and the bridge start visible.
    hole->leftWall = part("leftWall", Prism(Rectangle(0.12f, 1.0f), 0.3f), false);
    hole->rightWall = part("rightWall", Prism(Rectangle(0.12f, 1.0f), 0.3f), false);
    hole->leftHalfCircle = part("leftHalfCircle", Prism(Polygon(24, 0.5f, 0.5f, 0.0f), kHoleSurface), true);
    hole->rightHalfCircle = part("rightHalfCircle", Prism(Polygon(24, 0.5f, 0.5f, 0.0f), kHoleSurface), true);
    hole->bridge = part("bridge", Prism(Rectangle(1.0f, 1.0f), kHoleSurface), true);
    GameObject* changer = GameObject::Create("layerChanger", &root.transform());
    auto* trigger = changer->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    // Sits on the same object as the trigger box, so that it receives the box's trigger events.
    changer->AddComponent<HoleTrigger>();
    hole->layerChanger = &changer->transform();
}

// Shards of a glass block: four upright pieces, each a body of its own.
void Fractured(GameObject& root) {
    for (int i = 0; i < 4; ++i) {
        GameObject* piece = GameObject::Create("Shard", &root.transform());
        // PlayerController ends the run only on "Enemy", so touching a shard does no harm.
        piece->SetTag("Neutral");
        piece->SetLayer(kObstacleLayer);
        // Indices 0 to 3 run lower left, lower right, upper left, upper right. With centres at 0.5
        // kHalf and sides of 0.9 kHalf, a shard covers 0.05 to 0.95 kHalf, which leaves a gap of
        // 0.1 kHalf between neighbours.
        piece->transform().SetLocalPosition({(i % 2 == 0 ? -0.5f : 0.5f) * kHalf, (i < 2 ? -0.5f : 0.5f) * kHalf, 0.0f});
        Draw(*piece, Prism(Rectangle(kHalf * 0.9f, kHalf * 0.9f), kObstacleSize * 0.8f), Assets::glassShardMaterial());
        auto* box = piece->AddComponent<engine::BoxCollider>();
        box->SetSize({kHalf * 0.9f, kHalf * 0.9f, kObstacleSize * 0.8f});
        box->SetCenter({0.0f, 0.0f, -kObstacleSize * 0.4f});
        auto* body = piece->AddComponent<engine::Rigidbody>();
        // Four shards of 0.25 add up to the mass of one whole block.
        body->SetMass(0.25f);
        piece->AddComponent<VisibilityTracker>();
    }
}

// The broken ball: eight pieces flying apart.
void FracturedBall(GameObject& root) {
    for (int i = 0; i < 8; ++i) {
        GameObject* piece = GameObject::Create("Piece", &root.transform());
        piece->SetTag("Neutral");
        // The three bits of i choose the side on each axis: i = 5 gives (0.18, -0.18, 0.18). No
        // piece sits at the centre, because fractureAnimation pushes each one along its local
        // position.
        const Vector3 at((i & 1) ? 0.18f : -0.18f, (i & 2) ? 0.18f : -0.18f, (i & 4) ? 0.18f : -0.18f);
        piece->transform().SetLocalPosition(at);
        Draw(*piece, Primitive(engine::PrimitiveType::Sphere, Vector3::one() * 0.38f, Vector3::zero()),
             Assets::obstacleMaterial(0));
        piece->AddComponent<engine::SphereCollider>()->SetRadius(0.19f);
        // Body and renderer have to share one object, since fractureAnimation looks for the
        // renderer on the body's own object to pass on the ball's material.
        piece->AddComponent<engine::Rigidbody>()->SetMass(20.0f);
    }
}

void BallShell(GameObject& root) {
    // The factor 2.3 against BallMesh's 2.0 makes the shell's radius 15 percent larger than the
    // ball's, so it encloses the ball. It has no collider.
    Draw(root, Primitive(engine::PrimitiveType::Sphere, Vector3::one() * (kBallRadius * 2.3f), Vector3::zero()),
         Assets::shellMaterial());
    root.AddComponent<ShellFadeOut>();
}

}  // namespace

// Index 3 gives "Prefabs/Skorvel/Obstacles/3". Lookups must use the same path as the registration,
// so both should build it here.
std::string ObstaclePath(int index) { return "Prefabs/Skorvel/Obstacles/" + std::to_string(index); }
std::string FracturedPath(int index) { return "Prefabs/Skorvel/Fractured/" + std::to_string(index); }

std::shared_ptr<engine::Mesh> BallMesh() {
    // Built on the first call and then shared, so changing the returned mesh changes it for every
    // user.
    static auto mesh = Primitive(engine::PrimitiveType::Sphere, Vector3::one() * (kBallRadius * 2.0f), Vector3::zero());
    return mesh;
}

// Makes a new mesh on each call, centred in x and y, with its back on z = 0 and its front at
// -size.z.
std::shared_ptr<engine::Mesh> BlockMesh(Vector3 size) { return Prism(Rectangle(size.x, size.y), size.z); }

void RegisterPrefabs() {
    for (int i = 0; i < kObstacleTemplateCount; ++i) {
        // The index is captured by value because the loop variable is gone once the loop ends,
        // while the builder may run later.
        engine::Prefabs::Register(ObstaclePath(i), [i](GameObject& root) {
            // Gate and hole bypass Obstacle and so get no rigidbody, obstacle layer or
            // VisibilityTracker from it.
            if (i == kGateTemplate) {
                Gate(root);
            } else if (i == kHoleTemplate) {
                HoleTemplate(root);
            } else {
                Obstacle(root, i);
            }
        });
        // Every index gets the same shard builder, gate and hole included, so a fractured path
        // exists for each obstacle path.
        engine::Prefabs::Register(FracturedPath(i), Fractured);
    }
    engine::Prefabs::Register(kFracturedBallPath, FracturedBall);
    engine::Prefabs::Register(kBallShellPath, BallShell);
}

}  // namespace skorvel::game
