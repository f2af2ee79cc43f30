/*
 * Checks the rings from their mesh up to their motion. The mesh tests call the generator directly
 * and count or measure its vertices. The builder tests write cell patterns into the current
 * sub-level, rebuild the rings and walk the result, which is nested as ring, sector, holder and
 * then collider or TNT. The motion tests need no level scene: they put the spinning component on a
 * bare object and read its angle as time passes. Throughout, a ring has 36 cells of ten degrees,
 * and angles run from the ring's +X axis towards +Z.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FireBallFixture.h"
#include "games/fireball/RingObject.h"
#include "games/fireball/RotateRing_Editor.h"
#include "platform/core/Clock.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Collider.h"
#include "platform/tween/Tweens.h"

namespace skorvel::fireball::testing {
namespace {

using engine::Transform;
using engine::Vector3;

// --- the mesh --------------------------------------------------------------------------------

TEST(RingMesh, VertexAndIndexCountsFollowTheSegmentsAndTheCut) {
    struct Case {
        float slice;
        int sides, rows;
        NormalsType normals;
        int vertices, indices;
    };
    // With vertex normals the two walls take 2 x (segments + 1) x (rows + 1) vertices and the two
    // caps 4 x (segments + 1); an open arc adds 8 for its ends. For the closed ring that is 404 +
    // 404 = 808. Indices are 12 per segment and row for the walls, 12 per segment for the caps and
    // 12 for the ends, so the one-cell sector has 24 + 24 + 12 = 60.
    const Case cases[] = {
        {0.0f, 100, 1, NormalsType::Vertex, 808, 2400},   // closed: no end faces, last column repeats the first
        {350.0f, 100, 1, NormalsType::Vertex, 32, 60},    // one cell: trunc(2.78) = 2 segments, end faces
        {0.0f, 103, 1, NormalsType::Vertex, 808, 2400},   // the builder's side counts are clamped to 100
        {360.0f, 100, 1, NormalsType::Vertex, 24, 36},    // a zero arc still has one segment
        {350.0f, 100, 2, NormalsType::Face, 44, 84},      // face normals: 4 (d + 1) e wall vertices
        {180.0f, 40, 3, NormalsType::Vertex, 260, 972},    // e = 20: W 168, caps 84, ends 8; 720 + 240 + 12
    };
    for (const Case& c : cases) {
        engine::Mesh mesh;
        RingObject::GenerateGeometry(mesh, 3.9f, 4.3f, 0.5f, c.sides, c.rows, c.slice, true, c.normals,
                                     PivotPosition::Botttom);
        EXPECT_EQ(mesh.vertexCount(), c.vertices) << c.slice << " " << c.sides;
        EXPECT_EQ(static_cast<int>(mesh.triangles().size()), c.indices) << c.slice << " " << c.sides;
    }
}

TEST(RingMesh, AOneCellSectorSpansExactlyTenDegreesFromItsXAxis) {
    engine::Mesh mesh;
    RingObject::GenerateGeometry(mesh, 3.9f, 4.3f, 0.5f, 100, 1, 350.0f, true, NormalsType::Vertex,
                                 PivotPosition::Botttom);
    const auto& v = mesh.vertices();
    // Outer wall, column 0 and column 2, bottom row.
    EXPECT_NEAR(v[0].x, 4.3f, 1e-5f);
    EXPECT_NEAR(v[0].z, 0.0f, 1e-5f);
    // One row gives two vertices per column, so index 4 is the start of column 2. The two segments
    // must share the whole ten degrees, five each, even though the segment count was truncated.
    const float end = std::atan2(v[4].z, v[4].x) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(end, 10.0f, 1e-4f);
    // Height 0: top and bottom caps lie on each other, facing apart.
    RingObject::GenerateGeometry(mesh, 3.9f, 4.3f, 0.0f, 100, 1, 0.0f, true, NormalsType::Vertex,
                                 PivotPosition::Botttom);
    // The walls come first: two walls, two vertices per column and 101 columns make 404. The top
    // cap follows with 202 vertices, and the bottom cap starts after it.
    const int W = 2 * 2 * 101;
    EXPECT_EQ(mesh.vertices()[static_cast<size_t>(W)], mesh.vertices()[static_cast<size_t>(W + 2 * 101)]);
    EXPECT_EQ(mesh.normals()[static_cast<size_t>(W)], Vector3::up());
    EXPECT_EQ(mesh.normals()[static_cast<size_t>(W + 2 * 101)], Vector3::down());
}

// --- the builder -----------------------------------------------------------------------------

// The angle of a point seen from the ring, from its +X axis towards +Z, in [0, 360).
float AngleInRing(const Transform& ring, Vector3 world) {
    // Working in the ring's own space takes out its rotation, so the result stays the same while
    // the ring turns.
    const Vector3 local = ring.InverseTransformPoint(world);
    float a = std::atan2(local.z, local.x) * engine::Mathf::Rad2Deg;
    // atan2 returns -180 to 180, so -15 becomes 345.
    if (a < 0.0f) a += 360.0f;
    return a;
}

float RadiusInRing(const Transform& ring, Vector3 world) {
    const Vector3 local = ring.InverseTransformPoint(world);
    // Height is left out, so colliders at any y are measured on the ring's plane.
    return std::sqrt(local.x * local.x + local.z * local.z);
}

class RingsTest : public FireBallTest {
protected:
    // Rebuilds the current sub-level's rings from cell strings, innermost first.
    Transform& Build(const std::vector<std::string>& rings_) {
        // The current pattern is overwritten in place, and the old rings are lost to the rest of
        // the test. Each string must hold all 36 characters, as the loop reads them without
        // checking the length.
        PresetPattern& p = *levels().CurrentPattern();
        p.RingList.clear();
        for (const std::string& cells : rings_) {
            Parts ring;
            for (int c = 0; c < kCellsPerRing; ++c) ring.partArray[static_cast<size_t>(c)] = cells[static_cast<size_t>(c)] == '1';
            ring.rotationDuration = 500;
            p.RingList.push_back(ring);
        }
        rings().GenerateRings();
        // One frame passes so that rings waiting to be destroyed are gone before a test counts
        // children.
        Step();
        return rings().transform();
    }
    static std::string Cells(std::initializer_list<int> on) {
        std::string s(kCellsPerRing, '0');
        // Wraps around the ring, so -1 means cell 35 and 36 means cell 0. For other values the sum
        // must not be negative.
        for (int c : on) s[static_cast<size_t>((c + kCellsPerRing) % kCellsPerRing)] = '1';
        return s;
    }
    // Goes down all four levels, because a TNT hangs under a holder beside or in place of the
    // usual collider. Only names that begin with TNT count.
    static int TntCount() {
        int n = 0;
        for (Transform* ring : rings().transform().children())
            for (Transform* sector : ring->children())
                for (Transform* holder : sector->children())
                    for (Transform* child : holder->children())
                        if (child->gameObject().name().find("TNT") == 0) ++n;
        return n;
    }
};

TEST_F(RingsTest, ACellsBarrierAndNearMissesSitAtTheirCellCentres) {
    LoadGame(1);
    Transform& holder = Build({Cells({}), Cells({7})});
    ASSERT_EQ(holder.childCount(), 2);
    EXPECT_EQ(holder.GetChild(0)->childCount(), 0) << "a ring without barrier cells is a track alone";
    Transform& ring = *holder.GetChild(1);
    ASSERT_EQ(ring.childCount(), 1);
    Transform& sector = *ring.GetChild(0);
    // Cell 7 covers 75 to 85 degrees, and the sector is turned so that its own +X axis points at
    // the start of that arc.
    EXPECT_NEAR(AngleInRing(ring, sector.TransformPoint({1, 0, 0})), 75.0f, 1e-3f) << "the arc starts at 10c + 5";
    // One holder for the cell and one for the free cell on either side of it, in order of angle:
    // 6, 7 and 8.
    ASSERT_EQ(sector.childCount(), 3);
    const float r0 = RingsManager::InnerRadius(1);
    struct Holder {
        int index;
        float angle, radius;
        const char* tag;
    };
    // Near misses lie 0.3 inside the ring's inner edge and the barrier 0.2 outside it, so a ball
    // can touch the first without touching the second.
    for (const Holder& h : {Holder{0, 70.0f, r0 - 0.3f, "NearMissPart"}, Holder{1, 80.0f, r0 + 0.2f, "Border"},
                            Holder{2, 90.0f, r0 - 0.3f, "NearMissPart"}}) {
        Transform& collider = *sector.GetChild(h.index)->GetChild(0);
        EXPECT_NEAR(AngleInRing(ring, collider.position()), h.angle, 1e-3f) << h.index;
        EXPECT_NEAR(RadiusInRing(ring, collider.position()), h.radius, 1e-4f) << h.index;
        EXPECT_EQ(collider.gameObject().tag(), h.tag);
        EXPECT_EQ(collider.gameObject().layer(), RingsManager::kIgnoreRaycastLayer);
    }
    // The builder takes the cells it lays.
    for (const Parts& r : levels().CurrentPattern()->RingList)
        for (int cell : r.partArray) EXPECT_EQ(cell, 0);
}

TEST_F(RingsTest, ARunAcrossCellZeroIsLaidOnItsOwnCells) {
    LoadGame(1);
    Transform& ring = *Build({Cells({34, 35, 0, 1})}).GetChild(0);
    // Cells 35 and 0 are neighbours, so the four cells must form one run. A scan that stopped at
    // the end of the array would give two sectors here.
    ASSERT_EQ(ring.childCount(), 1);
    Transform& sector = *ring.GetChild(0);
    ASSERT_EQ(sector.childCount(), 6);
    // The run starts at cell 34, so the arc begins at 10 x 34 + 5.
    EXPECT_NEAR(AngleInRing(ring, sector.TransformPoint({1, 0, 0})), 345.0f, 1e-3f);
    const float expected[] = {340.0f, 350.0f, 0.0f, 10.0f, 20.0f, 30.0f};
    for (int k = 0; k < 6; ++k) {
        const float a = AngleInRing(ring, sector.GetChild(k)->GetChild(0)->position());
        // A centre at 0 may come out as 359.9999. The small shift carries it past 360 before the
        // remainder is taken, and the tolerance is wide enough to absorb the shift.
        EXPECT_NEAR(std::fmod(a + 0.001f, 360.0f), expected[k], 2e-3f) << k;
    }
    auto* mesh = sector.gameObject().GetComponent<RingObject>();
    // The slice is the part cut away, not the part laid: four cells cover 40 degrees, leaving 320.
    EXPECT_FLOAT_EQ(mesh->slice, 320.0f);
}

TEST_F(RingsTest, AFullRingIsOneClosedSectorWithBarrierEnds) {
    LoadGame(1);
    std::string full(kCellsPerRing, '1');
    Transform& ring = *Build({full}).GetChild(0);
    ASSERT_EQ(ring.childCount(), 1);
    Transform& sector = *ring.GetChild(0);
    // 36 cells plus one extra holder at either end, which a full ring gets as well. The slice of 0
    // makes the mesh a closed ring.
    EXPECT_EQ(sector.childCount(), 38);
    EXPECT_FLOAT_EQ(sector.gameObject().GetComponent<RingObject>()->slice, 0.0f);
}

TEST(ReduceObstacles, LongRunsLoseTheirLastCell) {
    struct Case {
        std::vector<int> before, after;
    };
    std::vector<int> all, allButZero;
    for (int c = 0; c < kCellsPerRing; ++c) {
        all.push_back(c);
        if (c) allButZero.push_back(c);
    }
    // A run of three or more cells loses one, while one or two cells stay as they are. The last
    // cell is the end of the run and not the highest number: 34, 35, 0, 1 loses 1. A full ring has
    // no natural end and gives up cell 0.
    const Case cases[] = {{{4, 5, 6, 7, 8, 9}, {4, 5, 6, 7, 8}},
                          {{2}, {2}},
                          {{12, 13}, {12, 13}},
                          {{33, 34, 35}, {33, 34}},
                          {{34, 35, 0, 1}, {34, 35, 0}},
                          {all, allButZero}};
    for (const Case& c : cases) {
        PresetPattern p;
        Parts ring;
        for (int cell : c.before) ring.partArray[static_cast<size_t>(cell)] = 1;
        p.RingList = {ring};
        RingsManager::ReduceObstacles(p);
        std::vector<int> left;
        for (int cell = 0; cell < kCellsPerRing; ++cell)
            if (p.RingList[0].partArray[static_cast<size_t>(cell)]) left.push_back(cell);
        std::sort(left.begin(), left.end());
        std::vector<int> want = c.after;
        // The wrapped case is written in run order, so it is sorted to match the ascending scan.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(left, want);
    }
}

TEST_F(RingsTest, TntComesFromLevelElevenAtOneEndOfTheFirstRunAtMost) {
    LoadGame(10);
    for (int i = 0; i < 12; ++i) {
        Build({Cells({3, 4}), Cells({20, 21, 22})});
        EXPECT_EQ(TntCount(), 0);
    }
    // Only the stored key changes and the scene stays loaded, so the builder has to read the level
    // anew for every build.
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, 11);
    int withTnt = 0;
    for (int i = 0; i < 40; ++i) {
        // Moves the clock on, so that the forty builds do not all happen at the same moment.
        engine::Clock::Advance(0.37);
        Build({Cells({3, 4}), Cells({20, 21, 22})});
        const int n = TntCount();
        EXPECT_LE(n, 1);
        if (!n) continue;
        ++withTnt;
        // On the first run built: holder 0 (cell 2) or holder 3 (cell 5) of the inner ring.
        Transform& sector = *rings().transform().GetChild(0)->GetChild(0);
        const bool start = sector.GetChild(0)->GetChild(0)->gameObject().name().find("TNT") == 0;
        const bool end = sector.GetChild(3)->GetChild(0)->gameObject().name().find("TNT") == 0;
        // Both flags are read on one sector and must differ, so a TNT in the second ring or on a
        // barrier cell fails here as well.
        EXPECT_NE(start, end);
    }
    // The TNT is a matter of chance, so forty builds must show it at least once and leave it out
    // at least once.
    EXPECT_GT(withTnt, 0);
    EXPECT_LT(withTnt, 40);
}

TEST_F(RingsTest, ATntBlastTakesItsOwnSectorAndTheFirstNearOnePerRing) {
    LoadGame(11);
    // Inner ring: a run at 10 with TNT forced to its far end (cell 12), another run at 13 close by
    // and one far away; outer ring: a run right outside it and a second one next to that.
    Transform& holder = Build({Cells({10, 11, 13, 14, 25}), Cells({12, 13, 15, 16})});
    Transform& inner = *holder.GetChild(0);
    // The first sector is the run 10, 11. Its holders stand for cells 9 to 12, so index 3 is the
    // far end.
    Transform& tntHolder = *inner.GetChild(0)->GetChild(3);
    // Removed at once and not at the end of the frame, so that the holder never carries the near
    // miss and the TNT together.
    engine::Object::DestroyImmediate(&tntHolder.GetChild(0)->gameObject());
    engine::GameObject* marker = engine::Instantiate(*rings().tntTemplate, &tntHolder);
    marker->SetActive(true);
    marker->transform().SetLocalPosition({RingsManager::InnerRadius(0) + 0.2f, 0.25f, 0.0f});
    Step();
    ASSERT_EQ(inner.childCount(), 3);
    // Made from the template and not taken from the pool, so the level's ball count is left alone.
    engine::GameObject* ball = engine::Instantiate(*balls().ballTemplate, &balls().transform());
    ball->SetActive(true);
    auto* element = ball->GetComponent<BallElement>();
    // The blast is started from the collider on the marker's third child, the part a ball would
    // touch.
    element->CheckCollistion(*marker->transform().GetChild(2)->gameObject().GetComponent<engine::Collider>());
    Step();
    // The sector 10, 11 holds the TNT and 13, 14 is the near one; only the single cell 25 is left
    // of the three.
    EXPECT_EQ(inner.childCount(), 1) << "its own sector and the near one go, the far one stays";
    EXPECT_EQ(holder.GetChild(1)->childCount(), 1) << "one sector of the outer ring at most";
    EXPECT_TRUE(element->canAcceptCall) << "the ball flies on";
}

// --- motion ----------------------------------------------------------------------------------

class MotionTest : public FireBallBase {
protected:
    // Created on first use and kept, so all calls in one test drive the same ring. The reference
    // tests as empty once its object is gone, and then a new ring is made.
    RotateRing_Editor& Ring() {
        if (!_ring) _ring = engine::GameObject::Create("Ring")->AddComponent<RotateRing_Editor>();
        return *_ring;
    }
    float Yaw() { return Ring().transform().localEulerAngles().y; }
    engine::Ref<RotateRing_Editor> _ring;
};

TEST_F(MotionTest, TheLevelDecidesWhichTypesARingMayDraw) {
    struct Case {
        int level;
        int motionClass;
        std::set<int> allowed;
    };
    const std::set<int> anyType{11, 21, 22, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, 47};
    // The expert set is every type except the steady 11, and the easy set is a short list that
    // keeps it.
    std::set<int> expertTypes = anyType, easyTypes{11, 21, 22, 31, 33, 34};
    expertTypes.erase(11);
    // Levels 1 and 2 have fixed sets whatever the class, which is why level 2 appears with two
    // classes. From the cases at level 5 on, the class decides: 4 draws from the expert types, 1
    // from the easy ones and 0 gives 11 alone.
    for (const Case& c : {Case{1, 4, {11}}, Case{2, 4, {11, 21, 22}}, Case{2, 0, {11, 21, 22}},
                          Case{5, 4, expertTypes}, Case{5, 1, easyTypes}, Case{5, 0, {11}}}) {
        engine::PlayerPrefs::SetInt(keys::CurrentLevel, c.level);
        std::set<int> seen;
        for (int seed = 0; seed < 200; ++seed) {
            // Seeding each draw makes the run repeatable, and the 200 seeds sample the choice
            // widely.
            engine::Random::InitState(seed);
            Ring().StartRotatation(c.motionClass, 400);
            seen.insert(Ring().myRotationType);
            const auto* motion = std::find_if(RotateRing_Editor::kMotions.begin(), RotateRing_Editor::kMotions.end(),
                                              [&](auto m) { return m.type == Ring().myRotationType; });
            // The pattern's value is scaled by the type's factor and by 0.01 to give seconds: 400
            // with a factor of 0.64 gives 2.56.
            EXPECT_FLOAT_EQ(Ring().duration, 400.0f * motion->factor * 0.01f);
        }
        for (int type : seen) EXPECT_TRUE(c.allowed.contains(type)) << "level " << c.level << " type " << type;
        if (c.level <= 2) {
            // The small sets must come up in full. For the larger ones it is enough that nothing
            // outside them is drawn.
            EXPECT_EQ(seen, c.allowed);
        }
    }
}

TEST_F(MotionTest, TypeFortyTwoSwingsOutAndBackThenTurnsHalfway) {
    Ring().rotateDir = 1;
    Ring().duration = 400.0f * 0.64f * 0.01f;
    Ring().RotateType42();
    // With 2.56 seconds in all, one swing takes about 1.42. The ring goes out 90 degrees, returns
    // in the same time and then makes a half turn over the full duration.
    const float swing = Ring().duration / 1.8f;
    Seconds(swing);
    EXPECT_NEAR(Yaw(), 90.0f, 2.0f);
    Seconds(swing);
    // Brings the yaw into -180 to 180, so a ring resting at 359 reads as -1 and not as far from 0.
    EXPECT_NEAR(std::fmod(Yaw() + 180.0f, 360.0f) - 180.0f, 0.0f, 2.0f);
    Seconds(Ring().duration);
    EXPECT_NEAR(Yaw(), 180.0f, 2.0f);
}

TEST_F(MotionTest, SlowDownAndRestoreDriveOnePatternAndLeaveTheRiseAlone) {
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, 1);
    auto* ring = engine::GameObject::Create("PlayRing")->AddComponent<RingElement>();
    ring->transform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    // The rise is started before the spin, so both are running on the same transform when the
    // slowing begins.
    ring->GoUp();
    ring->StartRotatation(0, 400);
    const float chosen = ring->duration;
    Step(2);
    // Each slowing multiplies the duration by 2.5 and must replace the running spin. If the old
    // one kept going, its turn would add to the new one.
    ring->SlowRotation();
    Step(2);
    ring->SlowRotation();
    Step(2);
    // One steady spin at the slowed duration: 360 degrees in 4 x 2.5 x 2.5 seconds.
    const float a0 = ring->transform().localEulerAngles().y;
    Seconds(1.0f);
    float turned = std::fabs(ring->transform().localEulerAngles().y - a0);
    if (turned > 180.0f) turned = 360.0f - turned;
    // With a chosen duration of 4 seconds that is 360 / 25, or 14.4 degrees in the measured
    // second. The shorter way round was taken above in case the yaw passed 0.
    EXPECT_NEAR(turned, 360.0f / (chosen * 2.5f * 2.5f), 1.0f);
    ring->RegularRotation();
    // An exact match, so the chosen duration has to be remembered: dividing twice by 2.5 could
    // leave a rounding error.
    EXPECT_EQ(ring->duration, chosen);
    Seconds(1.0f);
    // Slowing and restoring may stop the spin alone. If they stopped everything on the transform,
    // the ring would be stuck below its raised height.
    EXPECT_NEAR(ring->transform().localPosition().y, RingElement::kRaisedHeight, 1e-4f) << "the rise still ran";
}

}  // namespace
}  // namespace skorvel::fireball::testing
