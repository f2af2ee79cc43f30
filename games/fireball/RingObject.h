#pragma once
// Builds, in code, the mesh of a ring with walls: an annulus of some height, closed or cut to a
// sector. The ring lies in the object's horizontal plane, starts at its local +X axis and runs
// towards +Z; the walls rise along +Y. Every instance owns its mesh.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace engine {
class MeshFilter;
}

namespace skorvel::fireball {

enum class NormalsType { Vertex = 0, Face = 1 };
enum class PivotPosition { Botttom = 0, Center = 1, Top = 2 };

class RingObject : public engine::Behaviour {
public:
    static constexpr int kMaxVertices = 60000;

    float radius0 = 0.5f;
    float radius1 = 1.0f;
    float height = 0.0f;
    int sides = 100;
    int heightSegments = 1;
    // The cut angle of the last generation: 0 closed, 360 - a an arc of a degrees.
    float slice = 0.0f;
    bool radialMapping = true;
    NormalsType _normalType = NormalsType::Vertex;
    PivotPosition _pivotpos = PivotPosition::Botttom;

    // The filter's own mesh, made fresh when the filter has none.
    std::shared_ptr<engine::Mesh> mesh;

    void Awake() override;

    void UpdateMesh_New(float _slice);
    void UpdateMesh(float _slice);
    void baseObjects(float _innerRadius, float _outerradius, float slicefactor);
    void baseObjects(float _innerRadius, float _outerradius, float slicefactor, float _height);

    static void GenerateGeometry(engine::Mesh& mesh, float radius0, float radius1, float height, int sides,
                                 int heightSegments, float slice, bool radialMapping, NormalsType normalsType,
                                 PivotPosition pivotPosition);

private:
    engine::Mesh& EnsureMesh();
};

}  // namespace skorvel::fireball
