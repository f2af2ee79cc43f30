/*
 * Stores geometry and keeps two things in step with it: the bounding box and a version counter
 * that readers can compare. The vertex data setters replace whole arrays, while both triangle
 * setters first pass their indices through ValidTriangles and leave the mesh untouched when it
 * refuses. Indices are checked against the vertices held at that moment, so vertices go in before
 * triangles. RecalculateBounds also bumps the version, which is why functions that end with it do
 * not.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    _normals = std::move(normals);
    ++_version;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    _uv = std::move(uv);
    ++_version;
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    ++_version;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& submesh : _submeshes) all.insert(all.end(), submesh.begin(), submesh.end());
    return all;
}

// An empty list passes, so a submesh can be emptied by setting one.
bool Mesh::ValidTriangles(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh '" + _name + "': the number of triangle indices must be a multiple of 3.");
        return false;
    }
    for (int index : triangles)
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError("Mesh '" + _name + "': triangle index " + std::to_string(index) +
                            " is out of bounds for " + std::to_string(vertexCount()) + " vertices.");
            return false;
        }
    return true;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (!ValidTriangles(triangles)) return;
    _submeshes.assign(1, std::move(triangles));
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::LogError("Mesh '" + _name + "': submesh " + std::to_string(submesh) + " does not exist.");
        return;
    }
    if (!ValidTriangles(triangles)) return;
    _submeshes[static_cast<size_t>(submesh)] = std::move(triangles);
    RecalculateBounds();
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    // A static, so the returned reference stays valid when the submesh does not exist.
    static const std::vector<int> kNone;
    if (submesh < 0 || submesh >= subMeshCount()) return kNone;
    return _submeshes[static_cast<size_t>(submesh)];
}

// Counts below 1 become 1. Shrinking drops the last submeshes and growing adds empty ones; bounds
// come from the vertices alone and stay.
void Mesh::SetSubMeshCount(int count) {
    _submeshes.resize(static_cast<size_t>(std::max(1, count)));
    ++_version;
}

// Triangle (0,0,0), (0,1,0), (1,0,0) adds the cross product (0,0,-1) to its three corners. A
// vertex shared by several faces gets their blend, so a hard edge needs separate vertices.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_vertices.size(), Vector3::zero());
    for (const auto& submesh : _submeshes)
        for (size_t i = 0; i + 2 < submesh.size(); i += 3) {
            const size_t a = static_cast<size_t>(submesh[i]), b = static_cast<size_t>(submesh[i + 1]),
                         c = static_cast<size_t>(submesh[i + 2]);
            // Twice the face's area along its normal, so big faces weigh more.
            const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    for (Vector3& n : normals) n = n.normalized();
    _normals = std::move(normals);
    ++_version;
}

void Mesh::RecalculateBounds() {
    ++_version;
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting at the first vertex keeps the origin out of the box when the mesh lies away from
    // it.
    Bounds b(_vertices.front(), Vector3::zero());
    for (const Vector3& v : _vertices) b.Encapsulate(v);
    _bounds = b;
}

void Mesh::Clear(bool) {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    // One empty submesh stays, so triangles can be set on submesh 0 straight away.
    _submeshes.assign(1, {});
    _bounds = Bounds();
    ++_version;
}

}  // namespace engine
