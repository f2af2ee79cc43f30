#pragma once
// Geometry built in code: vertices with optional normals, uvs and colours, and triangles in one or
// more submeshes. Front faces wind clockwise as seen by the viewer. Meshes are assets shared through
// std::shared_ptr; MeshFilter::mesh makes a filter's own copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh& other) = default;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& vertices() const { return _vertices; }
    // Bounds follow the new vertices.
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return _colors; }
    void SetColors(std::vector<Color> colors);

    // Every submesh's triangles, one after the other.
    std::vector<int> triangles() const;
    // Replaces all submeshes with one. Indices must come in threes and name existing vertices;
    // otherwise the call logs an error and changes nothing.
    void SetTriangles(std::vector<int> triangles);
    void SetTriangles(std::vector<int> triangles, int submesh);
    const std::vector<int>& GetTriangles(int submesh) const;
    int subMeshCount() const { return static_cast<int>(_submeshes.size()); }
    void SetSubMeshCount(int count);

    // Area-weighted face normals averaged at each vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

    // Drops all vertex data and triangles; the name stays.
    void Clear(bool keepVertexLayout = true);
    // Accepted for code written for a GPU; nothing to do in the model.
    void MarkDynamic() {}
    void UploadMeshData(bool /*markNoLongerReadable*/) {}

    // Bumped on every change, so a back end knows when to upload again.
    uint64_t version() const { return _version; }

    // The built-in shape every primitive object shares: Cube and Quad 1 unit wide, Sphere diameter 1,
    // Cylinder and Capsule 2 high and 1 wide, Plane 10 by 10 facing up.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    static const char* PrimitiveName(PrimitiveType type);

private:
    bool ValidTriangles(const std::vector<int>& triangles) const;

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<std::vector<int>> _submeshes{{}};
    Bounds _bounds;
    uint64_t _version = 0;
};

}  // namespace engine
