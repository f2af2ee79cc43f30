/*
 * Builds a ring, or an arc of one, as a hollow cylinder mesh with outer and inner walls, two caps
 * and, when a slice is removed, two flat end faces. The baseObjects overloads set the dimensions
 * and the UpdateMesh methods set the slice; both lead to GenerateGeometry, which rebuilds the
 * whole mesh each time. Inside it, vertices and triangles are written at computed indexes into
 * arrays sized beforehand, so the counts and the index formulas must change together.
 */
#include "games/fireball/RingObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshFilter.h"

namespace skorvel::fireball {

using engine::Vector2;
using engine::Vector3;

namespace {

// With radial mapping the texture's height is split in thirds: the outer wall takes 0 to 0.333,
// the top cap 0.333 to 0.666 and the inner wall the rest up to 1. The bottom cap spans the full
// height.
constexpr float kThird = 0.333f;
constexpr float kTwoThirds = 0.666f;

Vector3 Direction(float angle) { return Vector3(std::cos(angle), 0.0f, std::sin(angle)).normalized(); }

}  // namespace

void RingObject::Awake() { EnsureMesh(); }

// Lets the update methods run before Awake. A mesh already on the filter is taken over and
// rewritten, so any other user of that shared mesh sees the change.
engine::Mesh& RingObject::EnsureMesh() {
    if (!mesh) {
        engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
        if (!filter) filter = gameObject().AddComponent<engine::MeshFilter>();
        if (!filter->sharedMesh()) filter->SetSharedMesh(std::make_shared<engine::Mesh>());
        mesh = filter->sharedMesh();
    }
    return *mesh;
}

void RingObject::UpdateMesh_New(float _slice) {
    slice = _slice;
    GenerateGeometry(EnsureMesh(), radius0, radius1, height, sides, heightSegments, slice, radialMapping, _normalType,
                     _pivotpos);
}

// Adds to the stored slice where UpdateMesh_New replaces it: a slice of 90 followed by a call with
// 30 gives 120 degrees removed.
void RingObject::UpdateMesh(float _slice) {
    GenerateGeometry(EnsureMesh(), radius0, radius1, height, sides, heightSegments, slice + _slice, radialMapping,
                     _normalType, _pivotpos);
    slice += _slice;
}

void RingObject::baseObjects(float _innerRadius, float _outerradius, float slicefactor) {
    radius0 = _innerRadius;
    radius1 = _outerradius;
    // Wider rings get more sides to stay round: an outer radius of 2.5 gives 85. GenerateGeometry
    // caps the number at 100, which is reached at radius 4.
    sides = static_cast<int>(_outerradius * 10.0f) + 60;
    UpdateMesh_New(slicefactor);
}

void RingObject::baseObjects(float _innerRadius, float _outerradius, float slicefactor, float _height) {
    // Set before the other overload is called, since that one already builds the mesh.
    height = _height;
    baseObjects(_innerRadius, _outerradius, slicefactor);
}

void RingObject::GenerateGeometry(engine::Mesh& mesh, float radius0, float radius1, float height, int sides,
                                  int heightSegments, float slice, bool radialMapping, NormalsType normalsType,
                                  PivotPosition pivotPosition) {
    const float r0 = std::clamp(radius0, 0.0f, 100.0f);
    const float r1 = std::clamp(radius1, 0.0f, 100.0f);
    height = std::clamp(height, 0.0f, 1000.0f);
    const int s = std::clamp(sides, 3, 100);
    const int d = std::clamp(heightSegments, 1, 100);
    slice = std::clamp(slice, 0.0f, 360.0f);
    mesh.Clear();

    // The share of the circle that remains. A slice of 90 with 60 sides gives 0.75, an arc of
    // about 4.712 radians and 45 columns.
    const float f = 1.0f - slice / 360.0f;
    const float arc = f * 2.0f * engine::Mathf::PI;
    // At least one column is kept even at a slice of 360, so the index formulas below stay valid.
    const int e = std::max(1, static_cast<int>(f * static_cast<float>(s)));
    const bool cut = e < s;
    const bool faceNormals = normalsType == NormalsType::Face;

    // Smooth walls share vertices between neighbouring columns, with one extra column to close the
    // arc; faceted walls give each column its own. For 45 columns and one height segment that is
    // 184 against 360. The smooth case then adds 184 cap vertices and 8 for the end faces, 376 in
    // all, with 540 wall, 540 cap and 12 end-face triangle indexes.
    const int W = faceNormals ? 4 * (d + 1) * e : 2 * (d + 1) * (e + 1);
    const int capVertices = 4 * (e + 1);
    const int V = W + capVertices;
    const int M = 12 * d * e;
    const int F = 12 * e;
    // Only logged; the mesh is still built.
    if (V > kMaxVertices) engine::Debug::LogError("Too much vertices!");

    // The geometry is laid out from y = 0 upward, so the default pivot is at the bottom. For a
    // height of 2, Center shifts it down by 1 and Top by 2.
    Vector3 pivot = Vector3::zero();
    if (pivotPosition == PivotPosition::Center) pivot = {0.0f, -height / 2.0f, 0.0f};
    if (pivotPosition == PivotPosition::Top) pivot = {0.0f, -height, 0.0f};

    std::vector<float> rowY(static_cast<size_t>(d + 1));
    float y = 0.0f;
    const float rowStep = height / static_cast<float>(d);
    for (int k = 0; k <= d; ++k) {
        rowY[static_cast<size_t>(k)] = y;
        y += rowStep;
    }
    std::vector<float> theta(static_cast<size_t>(e + 1));
    // The last column takes the arc itself, so rounding in the division cannot move the end of the
    // ring.
    for (int j = 0; j <= e; ++j)
        theta[static_cast<size_t>(j)] = j == e ? arc : arc * static_cast<float>(j) / static_cast<float>(e);

    const size_t total = static_cast<size_t>(V + (cut ? 8 : 0));
    std::vector<Vector3> vertices(total), normals(total);
    std::vector<Vector2> uvs(total);
    std::vector<int> triangles(static_cast<size_t>(M + F + (cut ? 12 : 0)));
    const float sf = static_cast<float>(s), df = static_cast<float>(d);
    const int halfW = W / 2;
    auto put = [&](int i, Vector3 p, Vector3 n, Vector2 uv) {
        vertices[static_cast<size_t>(i)] = p + pivot;
        normals[static_cast<size_t>(i)] = n;
        uvs[static_cast<size_t>(i)] = uv;
    };
    auto tri = [&](int at, int a, int b, int c) {
        triangles[static_cast<size_t>(at)] = a;
        triangles[static_cast<size_t>(at + 1)] = b;
        triangles[static_cast<size_t>(at + 2)] = c;
    };

    if (!faceNormals) {
        for (int j = 0; j <= e; ++j) {
            const Vector3 u = Direction(theta[static_cast<size_t>(j)]);
            // Divided by the full side count, not the columns kept, so the texture does not
            // stretch when a slice is cut: 45 of 60 columns end at 0.75.
            const float uu = static_cast<float>(j) / sf;
            for (int k = 0; k <= d; ++k) {
                const Vector3 up{0.0f, rowY[static_cast<size_t>(k)], 0.0f};
                const float v = kThird * static_cast<float>(k) / df;
                put(j * (d + 1) + k, u * r1 + up, u, {uu, v});
                put(halfW + j * (d + 1) + k, u * r0 + up, -u, {uu, 1.0f - v});
            }
        }
        for (int j = 0; j < e; ++j)
            for (int k = 0; k < d; ++k) {
                const int a = j * (d + 1) + k, at = 6 * (j * d + k);
                tri(at, a, a + 1, a + d + 1);
                tri(at + 3, a + d + 1, a + 1, a + d + 2);
                // The inner wall repeats the outer layout half the wall vertices later, with the
                // winding reversed so that it faces the axis.
                const int b = halfW + a, bt = M / 2 + at;
                tri(bt, b + d + 1, b + 1, b);
                tri(bt + 3, b + d + 2, b + 1, b + d + 1);
            }
    } else {
        const float step = 2.0f * engine::Mathf::PI / sf;
        for (int j = 0; j < e; ++j) {
            const Vector3 uL = Direction(step * static_cast<float>(j));
            const Vector3 uR = Direction(step * static_cast<float>(j + 1));
            // Both edges of a column share the direction halfway between them, which makes each
            // side look flat.
            const Vector3 n = (uL + uR).normalized();
            const float u0 = static_cast<float>(j) / sf, u1 = static_cast<float>(j + 1) / sf;
            for (int k = 0; k <= d; ++k) {
                const Vector3 up{0.0f, rowY[static_cast<size_t>(k)], 0.0f};
                const float v = static_cast<float>(k) / df;
                // A column holds two vertices per row, left then right. With one height segment,
                // column 2 starts at 8 and its upper row at 10.
                const int c = j * (2 * d + 2) + 2 * k;
                put(c, uL * r1 + up, n, {u0, v});
                put(c + 1, uR * r1 + up, n, {u1, v});
                put(halfW + c, uL * r0 + up, -n, {u0, v});
                put(halfW + c + 1, uR * r0 + up, -n, {u1, v});
            }
            for (int k = 0; k < d; ++k) {
                const int c = j * (2 * d + 2) + 2 * k, at = 6 * (j * d + k);
                tri(at, c, c + 2, c + 1);
                tri(at + 3, c + 2, c + 3, c + 1);
                const int g = halfW + c, gt = M / 2 + at;
                tri(gt, g + 1, g + 2, g);
                tri(gt + 3, g + 1, g + 3, g + 2);
            }
        }
    }

    // Places the inner edge in the flat cap mapping: radii 1 and 2 put it at 0.25 from the texture
    // centre and the outer edge at 0.5. The check avoids dividing by a zero outer radius.
    const float ratio = r1 > 0.0f ? r0 / r1 : 0.0f;
    for (int j = 0; j <= e; ++j) {
        const Vector3 u = Direction(theta[static_cast<size_t>(j)]);
        const float uu = static_cast<float>(j) / sf;
        const Vector3 top{0.0f, height, 0.0f};
        // Cap vertices come in inner and outer pairs, all of the top ones before the bottom ones.
        const int t = W + 2 * j, b = W + 2 * (e + 1) + 2 * j;
        Vector2 innerUv{0.5f + ratio * 0.5f * u.x, 0.5f + ratio * 0.5f * u.z};
        Vector2 outerUv{0.5f + 0.5f * u.x, 0.5f + 0.5f * u.z};
        put(t, u * r0 + top, Vector3::up(), radialMapping ? Vector2{uu, kTwoThirds} : innerUv);
        put(t + 1, u * r1 + top, Vector3::up(), radialMapping ? Vector2{uu, kThird} : outerUv);
        put(b, u * r0, Vector3::down(), radialMapping ? Vector2{uu, 1.0f} : innerUv);
        put(b + 1, u * r1, Vector3::down(), radialMapping ? Vector2{uu, 0.0f} : outerUv);
    }
    for (int j = 0; j < e; ++j) {
        const int o = W + 2 * j;
        tri(M + 6 * j, o + 2, o + 1, o);
        tri(M + 6 * j + 3, o + 3, o + 1, o + 2);
        const int ob = o + 2 * (e + 1);
        // Wound the opposite way to the top cap, so that it faces down.
        tri(M + 6 * e + 6 * j, ob, ob + 1, ob + 2);
        tri(M + 6 * e + 6 * j + 3, ob + 2, ob + 1, ob + 3);
    }

    if (cut) {
        const int V0 = V;
        // Finds an outer wall vertex at either end of the arc; adding halfW gives its inner
        // partner. Faceted columns are not shared, so the end is the right edge of the last
        // column: with 45 columns and one segment, its upper vertex is 179, the last of the outer
        // wall.
        auto outer = [&](int column, int row) {
            return faceNormals ? (column == 0 ? 2 * row : (e - 1) * (2 * d + 2) + 2 * row + 1) : column * (d + 1) + row;
        };
        auto at = [&](int index) { return vertices[static_cast<size_t>(index)]; };
        const int startOuterBottom = outer(0, 0), startOuterTop = outer(0, d);
        const int endOuterBottom = outer(e, 0), endOuterTop = outer(e, d);
        // Corners are copied from finished vertices, so the pivot is already included. The end
        // faces need copies because their normals differ from those of the walls. The two lists
        // use different corner orders, so that both normals point out into the gap.
        const Vector3 start[4] = {at(startOuterBottom), at(halfW + startOuterBottom), at(startOuterTop),
                                  at(halfW + startOuterTop)};
        const Vector3 end[4] = {at(endOuterTop), at(halfW + endOuterBottom), at(endOuterBottom), at(halfW + endOuterTop)};
        const Vector3 startNormal = Vector3::Cross(start[1] - start[0], start[2] - start[0]);
        const Vector3 endNormal = Vector3::Cross(end[1] - end[0], end[2] - end[0]);
        for (int i = 0; i < 4; ++i) {
            vertices[static_cast<size_t>(V0 + i)] = start[i];
            normals[static_cast<size_t>(V0 + i)] = startNormal;
            uvs[static_cast<size_t>(V0 + i)] = {1.0f, 1.0f};
            vertices[static_cast<size_t>(V0 + 4 + i)] = end[i];
            normals[static_cast<size_t>(V0 + 4 + i)] = endNormal;
            uvs[static_cast<size_t>(V0 + 4 + i)] = {1.0f, 1.0f};
        }
        const int at0 = M + F;
        tri(at0, V0, V0 + 1, V0 + 2);
        tri(at0 + 3, V0 + 3, V0 + 2, V0 + 1);
        tri(at0 + 6, V0 + 4, V0 + 5, V0 + 6);
        tri(at0 + 9, V0 + 7, V0 + 5, V0 + 4);
    }

    // Vertices go in before the triangles that index them, and the bounds are computed last from
    // the new shape.
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUV(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    mesh.RecalculateBounds();
}

}  // namespace skorvel::fireball
