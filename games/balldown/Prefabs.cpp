/*
 * Assembles the game's prefabs in code and registers a builder for each under its path. Ring parts
 * and the finish platform share one geometry route: Sector lays out a wedge as a Solid,
 * Solid::Mesh converts it to the carrying object's axes, and Hull copies the result for a convex
 * collider. Vertices are laid out in ring space, so the rotation given to Solid::Mesh has to match
 * the one set on the object.
 */
#include "games/balldown/Prefabs.h"

#include <cmath>
#include <memory>
#include <vector>

#include "games/balldown/Effects.h"
#include "games/balldown/Figure.h"
#include "games/balldown/FinishLine.h"
#include "games/balldown/Inq.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/MeshCollider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/decal/ProjectedDecal.h"

namespace skorvel::balldown {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A part's own axes: its forward points down, so a splash dot laid on it projects onto its top
// and turns about the projection axis.
const Quaternion kPartTurn = Quaternion::Euler(90.0f, 0.0f, 0.0f);

// Faces of a solid, each wound so that Cross(b - a, c - a) points out of the solid.
struct Solid {
    // Each face appends its own corners, so neighbouring faces share no vertices and their normals
    // are not blended across an edge.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    void Face(const std::vector<Vector3>& corners, Vector3 outward) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        // Fans out from the first corner: four corners give triangles 0-1-2 and 0-2-3. The corners
        // must therefore go around a convex outline in order.
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            int a = base, b = base + static_cast<int>(i), c = base + static_cast<int>(i) + 1;
            // Just the sign counts, so outward may be a rough direction on the correct side of the
            // face. Sector lists top and bottom corners in the same order: the top already faces
            // up and stays, the bottom gets swapped.
            if (Vector3::Dot(Vector3::Cross(corners[i] - corners[0], corners[i + 1] - corners[0]), outward) < 0.0f)
                std::swap(b, c);
            triangles.insert(triangles.end(), {a, b, c});
        }
    }

    std::shared_ptr<engine::Mesh> Mesh(const Quaternion& into) const {
        std::vector<Vector3> local;
        local.reserve(vertices.size());
        // The object's own rotation will be applied to these vertices later, so its inverse is
        // applied here and the two cancel.
        const Quaternion inverse = Quaternion::Inverse(into);
        for (const Vector3& v : vertices) local.push_back(inverse * v);
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(std::move(local));
        mesh->SetTriangles(triangles);
        mesh->RecalculateNormals();
        return mesh;
    }
};

Vector3 OnRing(float radius, float degrees, float y) {
    // Angles start at +z and grow towards +x: 0 degrees gives (0, y, radius) and 90 gives (radius,
    // y, 0).
    const float a = degrees * engine::Mathf::Deg2Rad;
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

// A slab of the ring between two angles, round (several segments) or straight (one).
Solid Sector(float fromDegrees, float toDegrees, int segments, float inner, float outer, float top, float bottom) {
    Solid s;
    for (int k = 0; k < segments; ++k) {
        // From -18 to 18 degrees in 4 segments, the edges fall at -18, -9, 0, 9 and 18. Both ends
        // come from the same formula, so adjoining segments meet without a gap.
        const float a0 = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k) / static_cast<float>(segments);
        const float a1 = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k + 1) / static_cast<float>(segments);
        const float mid = (a0 + a1) / 2.0f;
        s.Face({OnRing(inner, a0, top), OnRing(outer, a0, top), OnRing(outer, a1, top), OnRing(inner, a1, top)},
               Vector3::up());
        s.Face({OnRing(inner, a0, bottom), OnRing(outer, a0, bottom), OnRing(outer, a1, bottom), OnRing(inner, a1, bottom)},
               Vector3::down());
        // The direction at the middle angle points away from the axis, which is outward for the
        // outer side; the inner side uses its negative.
        s.Face({OnRing(outer, a0, top), OnRing(outer, a1, top), OnRing(outer, a1, bottom), OnRing(outer, a0, bottom)},
               OnRing(1.0f, mid, 0.0f));
        s.Face({OnRing(inner, a0, top), OnRing(inner, a1, top), OnRing(inner, a1, bottom), OnRing(inner, a0, bottom)},
               -OnRing(1.0f, mid, 0.0f));
    }
    // The end caps lie outside the loop because the seams between segments are inside the slab.
    // Their directions point along the circle, away from the slab: a start at 0 degrees gives -90,
    // which is -x, while the slab extends towards +x.
    const Vector3 start = OnRing(1.0f, fromDegrees - 90.0f, 0.0f);
    const Vector3 end = OnRing(1.0f, toDegrees + 90.0f, 0.0f);
    s.Face({OnRing(inner, fromDegrees, top), OnRing(outer, fromDegrees, top), OnRing(outer, fromDegrees, bottom),
            OnRing(inner, fromDegrees, bottom)},
           start);
    s.Face({OnRing(inner, toDegrees, top), OnRing(outer, toDegrees, top), OnRing(outer, toDegrees, bottom),
            OnRing(inner, toDegrees, bottom)},
           end);
    return s;
}

std::shared_ptr<const engine::ColliderMesh> Hull(const engine::Mesh& mesh) {
    auto hull = std::make_shared<engine::ColliderMesh>();
    hull->vertices = mesh.vertices();
    hull->triangles = mesh.triangles();
    return hull;
}

const std::shared_ptr<engine::Material>& RingMaterial() {
    static const auto m = MakeMaterial("BallDownRing", "Standard", Color::white());
    return m;
}

// A ring template: the root carries the Figure and its bump effects; its one part, the first
// child, is copied around the ring when a ring is made from it.
void Ring(GameObject& root, int parts, int segmentsPerPart) {
    // BuildObj does nothing on a root without children, so an Awake at this point could not
    // multiply the part.
    auto* figure = root.AddComponent<Figure>();
    // Keep this within 1 to Figure::kMaxParts: the wedge below is cut for the raw number, while
    // BuildObj places copies by the clamped one, and the two must agree for the ring to close.
    figure->m_numParts = parts;
    root.AddComponent<EffectProc>();
    // The wedge is centred on angle 0: 10 parts give a half-width of 18 degrees, so copies placed
    // every 36 degrees meet edge to edge.
    const float half = 180.0f / static_cast<float>(parts);
    // Straight sides meet at the corners: the corner radii are the polygon's.
    const float stretch = segmentsPerPart == 1 ? 1.0f / std::cos(half * engine::Mathf::Deg2Rad) : 1.0f;
    // With 6 straight parts the half-width is 30 degrees and the stretch 1 / cos 30, about 1.155.
    // The corners move out by that much, and the middle of each flat side stays at kRingInner or
    // kRingOuter.
    const auto mesh = Sector(-half, half, segmentsPerPart, kRingInner * stretch, kRingOuter * stretch, kPartTop,
                             kPartBottom)
                          .Mesh(kPartTurn);

    GameObject* part = GameObject::Create("Part", &root.transform());
    part->SetLayer(kRingLayer);
    // Undoes the inverse turn baked into the mesh, so the wedge lies flat in the ring again.
    part->transform().SetLocalRotation(kPartTurn);
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(RingMaterial());
    auto* collider = part->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(Hull(*mesh));
    // The convex shape also fills the slight hollow of a round part's inner side.
    collider->SetConvex(true);
    // Parts start out as triggers; Figure::SetMask makes walls of some through SetWall.
    collider->SetIsTrigger(true);
    part->AddComponent<FigurePart>();
}

}  // namespace

std::shared_ptr<engine::Material> MakeMaterial(const char* name, const char* shader, Color color) {
    auto m = std::make_shared<engine::Material>(shader);
    m->SetName(name);
    m->SetColor(color);
    return m;
}

std::shared_ptr<engine::Mesh> ScaledPrimitive(engine::PrimitiveType type, Vector3 scale) {
    // Scales a copy, so the primitive that others may use keeps its size. Normals are carried over
    // unchanged, which is exact for an even scale such as the one BallParts passes.
    auto mesh = std::make_shared<engine::Mesh>(*engine::Mesh::CreatePrimitive(type));
    std::vector<Vector3> vertices = mesh->vertices();
    for (Vector3& v : vertices) v = {v.x * scale.x, v.y * scale.y, v.z * scale.z};
    mesh->SetVertices(vertices);
    // The vertices have moved, so the copied bounds no longer fit.
    mesh->RecalculateBounds();
    return mesh;
}

// Particles thrown every way at up to `speed`, a little upwards.
engine::ParticleSystem* Burst(GameObject& go, float lifetime, float speed, float size, int count, Color color) {
    auto* ps = go.AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 0.2f;
    ps->main().startLifetime = lifetime;
    // All motion comes from the velocity ranges below: a speed of 3.5 gives x and z between -3.5
    // and 3.5, and y between 0.7 and 3.5.
    ps->main().startSpeed = 0.0f;
    ps->velocityOverLifetime().enabled = true;
    ps->velocityOverLifetime().x = engine::MinMaxCurve(-speed, speed);
    ps->velocityOverLifetime().y = engine::MinMaxCurve(0.2f * speed, speed);
    ps->velocityOverLifetime().z = engine::MinMaxCurve(-speed, speed);
    ps->main().startSize = size;
    ps->main().startColor = color;
    // The system waits to be played unless the caller turns this on, as FinishBurst does.
    ps->main().playOnAwake = false;
    // Nothing is emitted over time; the whole count comes out at time 0.
    ps->emission().rateOverTime = 0.0f;
    ps->emission().bursts = {engine::ParticleSystem::Burst(0.0f, static_cast<float>(count))};
    return ps;
}

namespace {

void Finish(GameObject& root) {
    Solid disc;
    constexpr int kSegments = 32;
    // Joins 32 straight wedges of 11.25 degrees into one mesh, since the platform, unlike a ring,
    // never comes apart.
    for (int k = 0; k < kSegments; ++k) {
        const Solid s = Sector(360.0f * static_cast<float>(k) / kSegments, 360.0f * static_cast<float>(k + 1) / kSegments,
                               1, kRingInner, kRingOuter, kPartTop, kPartBottom - 0.06f);
        const int base = static_cast<int>(disc.vertices.size());
        disc.vertices.insert(disc.vertices.end(), s.vertices.begin(), s.vertices.end());
        // Indices in a wedge start at 0 and have to be shifted past the vertices already stored. A
        // wedge has 6 faces of 4 corners, so index 0 of the third one becomes 48.
        for (int t : s.triangles) disc.triangles.push_back(base + t);
    }
    // The mesh sits on the unrotated root, so no turn needs cancelling.
    const auto mesh = disc.Mesh(Quaternion::identity());
    root.SetLayer(kRingLayer);
    root.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    static const auto gold = MakeMaterial("BallDownFinish", "Standard", Color(1.0f, 0.82f, 0.25f));
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(gold);
    auto* collider = root.AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(Hull(*mesh));
    // The convex shape closes the hole in the middle. It is left solid, so an ordinary ball lands
    // on it and reaches FinishLine::OnCollisionEnter.
    collider->SetConvex(true);
    root.AddComponent<FinishLine>()->m_prefParts = engine::Prefabs::Load(kFinishBurstPath);
}

void FinishBurst(GameObject& root) {
    root.transform().SetLocalPosition(Vector3::zero());
    GameObject* at = GameObject::Create("Confetti", &root.transform());
    at->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    engine::ParticleSystem* ps = Burst(*at, 1.2f, 3.5f, 0.09f, 80, Color(1.0f, 0.9f, 0.3f));
    ps->main().gravityModifier = 0.6f;
    ps->main().playOnAwake = true;
    ps->main().stopAction = engine::ParticleSystemStopAction::Destroy;
}

void SplashDot(GameObject& root) {
    // No mesh is assigned here; InqDot::Build has the decal rebuilt after FigurePart::BornInq has
    // placed the dot.
    root.AddComponent<engine::MeshFilter>();
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(MakeMaterial("BallDownDot", "Unlit/Transparent", Color::white()));
    auto* decal = root.AddComponent<engine::ProjectedDecal>();
    decal->SetSize(0.7f);
    decal->SetDepth(0.6f);
    // Limits the projection to the layer that ring parts and the finish platform are put on.
    decal->SetMask(1u << kRingLayer);
    root.AddComponent<InqDot>();
}

void BallParts(GameObject& root) {
    // The statics are made on the first call and shared by the pieces of every later one.
    static const auto mesh = ScaledPrimitive(engine::PrimitiveType::Cube, Vector3::one() * (kBallRadius * 0.8f));
    static const auto material = MakeMaterial("BallDownPiece", "Standard", Color::white());
    constexpr int kPieces = 8;
    for (int k = 0; k < kPieces; ++k) {
        GameObject* piece = GameObject::Create("Piece", &root.transform());
        const float a = 360.0f * static_cast<float>(k) / kPieces;
        // Pieces sit every 45 degrees at half the ball's radius, even ones below the centre and
        // odd ones above, so they start spread through the ball's volume.
        piece->transform().SetLocalPosition(OnRing(kBallRadius * 0.5f, a, (k % 2 ? 0.5f : -0.5f) * kBallRadius));
        piece->transform().SetLocalRotation(Quaternion::Euler(a, a * 0.5f, 0.0f));
        piece->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        piece->AddComponent<engine::Rigidbody>()->SetMass(0.1f);
    }
}

}  // namespace

void RegisterPrefabs() {
    // The numbers are parts and segments per part. One segment gives straight sides, so 6 and 1
    // make a hexagon and 8 and 1 an octagon; 10 and 4 or 8 and 5 make round rings in steps of 9
    // degrees.
    engine::Prefabs::Register(kShapePaths[0], [](GameObject& root) { Ring(root, 10, 4); });
    engine::Prefabs::Register(kShapePaths[1], [](GameObject& root) { Ring(root, 6, 1); });
    engine::Prefabs::Register(kShapePaths[2], [](GameObject& root) { Ring(root, 8, 5); });
    engine::Prefabs::Register(kShapePaths[3], [](GameObject& root) { Ring(root, 8, 1); });
    engine::Prefabs::Register(kFinishPath, Finish);
    engine::Prefabs::Register(kFinishBurstPath, FinishBurst);
    engine::Prefabs::Register(kSplashDotPath, SplashDot);
    engine::Prefabs::Register(kBallPartsPath, BallParts);
}

}  // namespace skorvel::balldown
