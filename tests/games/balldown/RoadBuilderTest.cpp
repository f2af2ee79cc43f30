// The road generator: which settings record each level gets, which records it refuses, and the
// tower it builds from one (ring spacing and turn, walls, size profile, finish, hidden rings).
#include <algorithm>
#include <cmath>
#include <set>

#include "BallDownFixture.h"
#include "games/balldown/Prefabs.h"
#include "games/balldown/RoadSettings.h"
#include "games/balldown/SkinMan.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Collider.h"

namespace skorvel::balldown::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The fields not set here keep the defaults of RoadSettings, so a test built on this varies the
// length and the wall-free top alone.
RoadSettings Record(int length, int startEmpty = 5) {
    RoadSettings s;
    s.length = length;
    s.startEmpty = startEmpty;
    return s;
}

// The fixture wires a RoadBuilder by hand but builds no tower; each test sets the records it needs
// and then builds. Core receives the rings and the finish, while Column is the single object that
// gets stretched to the tower's height.
class RoadBuilderTest : public BallDownApp {
protected:
    void SetUp() override {
        BallDownApp::SetUp();
        GameObject* tower = GameObject::Create("Tower");
        core = GameObject::Create("Core", &tower->transform());
        column = GameObject::Create("Column", &tower->transform());
        builder = GameObject::Create("Road")->AddComponent<RoadBuilder>();
        builder->m_objCore = core;
        builder->m_objCylinder = column;
        builder->m_prefFinish = engine::Prefabs::Load(kFinishPath);
        // Four entries of lengths 11..14, two loop records.
        for (int n = 11; n <= 14; ++n) builder->m_settings.push_back(Record(n));
        // These lengths differ from every loop length expected below, because GetSettings replaces
        // a loop record's length with one worked out from the level.
        builder->m_seetingsLoop = {Record(7), Record(8)};
    }
    // Objects marked for destruction stay in the hierarchy until the frame ends, so they are
    // filtered out. The order is that of building: rings from the top down, then the finish as the
    // last child.
    std::vector<GameObject*> Children() const {
        std::vector<GameObject*> out;
        for (engine::Transform* t : core->transform().children())
            if (!t->gameObject().IsMarkedForDestroy()) out.push_back(&t->gameObject());
        return out;
    }
    // Returns what RoadBuilder::Build reports, which is the record's length and not a count of the
    // objects made: the two differ when startEmpty exceeds the length or no shape is given.
    int Build(int level, const char* shape = kShapePaths[0]) {
        const int n = builder->Build(level, Skin{}, engine::Prefabs::Load(shape));
        Step();  // the previous tower goes at the end of the frame
        return n;
    }
    GameObject* core = nullptr;
    GameObject* column = nullptr;
    RoadBuilder* builder = nullptr;
};

TEST_F(RoadBuilderTest, EachEntryServesTwoLevelsThenTheLoopRecordsGrowFromAHundredRings) {
    struct Case {
        int level;
        int length;
        const char* log;
    };
    // The entry is the level halved and rounded down: 7 gives 3, the last of four, and 8 gives 4,
    // which is past the list. From there the loop position is level minus 8: level 57 is at 49, so
    // its length is 100 + 2 * 49 = 198 and 49 % 2 picks record 1. Growth stops at 200, which is
    // why level 500 matches level 58.
    const Case cases[] = {
        {1, 11, "SN= 0"},   {2, 12, "SN= 1"},   {3, 12, "SN= 1"},   {4, 13, "SN= 2"},   {7, 14, "SN= 3"},
        {8, 100, "SN2= 0"}, {9, 102, "SN2= 1"}, {10, 104, "SN2= 0"}, {57, 198, "SN2= 1"}, {58, 200, "SN2= 0"},
        {500, 200, "SN2= 0"},
    };
    for (const Case& c : cases) {
        // A new collector for each case, so that a line logged for an earlier level cannot satisfy
        // this one's check.
        LogLines logs(engine::LogLevel::Info);
        EXPECT_EQ(builder->GetSettings(c.level).length, c.length) << c.level;
        EXPECT_TRUE(logs.Has(c.log)) << c.level;
    }
    // The loop length is written into the shared record itself.
    builder->GetSettings(9);
    // Level 57 had left 198 in this record; the call for level 9 puts 102 there, and the checks on
    // a chosen loop entry below depend on that value.
    EXPECT_EQ(builder->m_seetingsLoop[1].length, 102);
    // A chosen entry serves every level, from either list, as it stands.
    builder->m_selectLevel = 2;
    EXPECT_EQ(builder->GetSettings(300).length, 13);
    // Chosen indices run on from the entries into the loop list: 5 minus the four entries is loop
    // record 1. Its length stays 102 even for level 300, since a chosen record is not grown by
    // level.
    builder->m_selectLevel = 5;
    EXPECT_EQ(builder->GetSettings(1).length, 102);
    EXPECT_EQ(builder->GetSettings(300).length, 102);
}

// Each of these would stall the generator or read past a list: the record is refused and the
// default one stands in, with a log line; the tower is built all the same.
TEST_F(RoadBuilderTest, RefusesRecordsThatWouldStallOrBreakTheGenerator) {
    struct Case {
        const char* what;
        RoadSettings record;
    };
    // Each case starts from a default record, which itself has no problem (checked at the end), so
    // the refusal must come from the fields changed here.
    auto with = [](auto change) {
        RoadSettings s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"no rings", with([](RoadSettings& s) { s.length = 0; })},
        {"negative length", with([](RoadSettings& s) { s.length = -3; })},
        {"too long", with([](RoadSettings& s) { s.length = 5000; })},
        {"empty sector range", with([](RoadSettings& s) { s.sectorLenMin = s.sectorLenMax = 6; })},
        {"no sector at all", with([](RoadSettings& s) { s.sectorLenMin = 0; s.sectorLenMax = 1; s.sectorLenRandom = 0; })},
        {"fill over 100", with([](RoadSettings& s) { s.sectorFill = 150; })},
        {"negative start", with([](RoadSettings& s) { s.startEmpty = -1; })},
        {"huge start", with([](RoadSettings& s) { s.startEmpty = 1'000'000; })},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.record.Problem().empty()) << c.what;
        // With a single entry, level 1 reads index 0, so the bad record is certain to be the one
        // used.
        builder->m_settings = {c.record};
        LogLines logs(engine::LogLevel::Info);
        EXPECT_EQ(Build(1), RoadSettings{}.length) << c.what;
        EXPECT_TRUE(logs.Has("refused")) << c.what;
        // The default overwrites the refused record in the list itself, so a later read of the
        // same entry finds a usable one.
        EXPECT_EQ(builder->m_settings[0], RoadSettings{}) << c.what;
        EXPECT_EQ(static_cast<int>(Children().size()), RoadSettings{}.length + 1) << c.what;
    }
    EXPECT_TRUE(RoadSettings{}.Problem().empty());
}

TEST_F(RoadBuilderTest, EmptyListsGiveTheDefaultRecord) {
    builder->m_settings.clear();
    builder->m_seetingsLoop.clear();
    LogLines logs(engine::LogLevel::Info);
    const RoadSettings s = builder->GetSettings(3);
    EXPECT_EQ(s.sectorFill, RoadSettings{}.sectorFill);
    EXPECT_EQ(s.length, 106);  // a loop level: 100 rings at level 0, two more a level
    EXPECT_TRUE(logs.Has("no loop settings"));
    builder->m_selectLevel = 4;
    // A chosen index outside both lists also falls back to the default, but with its own length,
    // as the level plays no part in a chosen record.
    EXPECT_EQ(builder->GetSettings(1), RoadSettings{});
}

TEST_F(RoadBuilderTest, RingsStandAStepApartEachTurnedTwoRadiansWithTheFinishOneStepBelow) {
    builder->m_settings = {Record(40)};
    ASSERT_EQ(Build(1), 40);
    const auto children = Children();
    ASSERT_EQ(children.size(), 41u);
    for (int i = 0; i < 40; ++i) {
        const engine::Transform& ring = children[size_t(i)]->transform();
        ASSERT_TRUE(ring.gameObject().GetComponent<Figure>());
        EXPECT_NEAR(ring.localPosition().y, -0.28f * static_cast<float>(i), 1e-4f);
        // The turn adds up ring by ring: ring 3 stands at 6 radians, about 344 degrees. The angle
        // is converted because AngleAxis takes degrees.
        const engine::Quaternion turn =
            engine::Quaternion::AngleAxis(2.0f * static_cast<float>(i) * engine::Mathf::Rad2Deg, Vector3::up());
        EXPECT_TRUE(ring.localRotation() == turn) << i;
        // Rings from index kVisibleRings down are built but left inactive until UpdateVisible
        // reaches them; the finish is active from the start.
        EXPECT_EQ(ring.gameObject().activeSelf(), i < RoadBuilder::kVisibleRings) << i;
        EXPECT_EQ(ring.childCount(), 10);
    }
    EXPECT_NEAR(children[40]->transform().localPosition().y, -0.28f * 40.0f, 1e-4f);
    EXPECT_TRUE(children[40]->activeSelf());
    // The column spans the tower: from three steps above the top to one below the finish.
    const float h = 0.28f * 44.0f;
    // Here h is 12.32, and half of it is the scale because a cylinder at scale 1 is two units
    // high. The centre lies at -6.16 + 0.84 = -5.32, so the column runs from 0.84 down to -11.48,
    // one step under the finish at -11.2.
    EXPECT_NEAR(column->transform().localScale().y, h / 2.0f, 1e-4f);
    EXPECT_NEAR(column->transform().localPosition().y, -h / 2.0f + 3.0f * 0.28f, 1e-4f);
}

TEST_F(RoadBuilderTest, BreakingARingRevealsExactlyOneMore) {
    builder->m_settings = {Record(40)};
    Build(1);
    // Counts afresh at each call, finish included, so the numbers below are one higher than the
    // rings shown.
    auto active = [this] {
        int n = 0;
        for (GameObject* c : Children()) n += c->activeSelf();
        return n;
    };
    EXPECT_EQ(active(), 31);  // 30 rings and the finish
    builder->UpdateVisible();
    EXPECT_EQ(active(), 32);
    EXPECT_TRUE(Children()[30]->activeSelf());
    EXPECT_FALSE(Children()[31]->activeSelf());
    // Nine hidden rings remain after the first call, so eleven of these twenty calls find nothing
    // to reveal and must do no harm.
    for (int i = 0; i < 20; ++i) builder->UpdateVisible();
    EXPECT_EQ(active(), 41);
}

TEST_F(RoadBuilderTest, TheSizeProfileDependsOnTheLevelAloneAndLeavesTheGeneratorAsFound) {
    engine::Random::InitState(99);
    // GetScale must put the shared generator back as it found it; otherwise asking for a size
    // would shift the random draws that come after it.
    const auto before = engine::Random::GetState();
    const float a = builder->GetScale(7, 40, 3);
    EXPECT_TRUE(engine::Random::GetState() == before);
    engine::Random::InitState(1234);
    // The same arguments under another seed must give the identical float, so the comparison is
    // exact.
    EXPECT_EQ(builder->GetScale(7, 40, 3), a);
    std::set<float> profiles;
    for (int level = 1; level <= 5; ++level) {
        for (int i = 0; i < 40; ++i) {
            const float s = builder->GetScale(i, 40, level);
            EXPECT_GE(s, 0.9f - 1e-6f);
            EXPECT_LE(s, 1.1f + 1e-6f);
        }
        // One ring's size stands for the whole profile: five different values at ring 10 prove
        // that five levels have five different profiles.
        profiles.insert(builder->GetScale(10, 40, level));
    }
    EXPECT_EQ(profiles.size(), 5u);
}

TEST_F(RoadBuilderTest, StartEmptyBeyondTheLengthBuildsOnlyTheWallFreeTop) {
    // Nine wall-free rings against a length of six: the top stretch is laid in full whatever the
    // length, and no ring is left for the walled part.
    builder->m_settings = {Record(6, 9)};
    EXPECT_EQ(Build(1), 6);
    const auto children = Children();
    ASSERT_EQ(children.size(), 10u);  // nine rings and a finish
    // Nothing set "last": the finish goes one step below the top ring.
    EXPECT_NEAR(children.back()->transform().localPosition().y, -0.28f, 1e-4f);
    // Stops one short of the end to leave out the finish. A part without a wall has a trigger
    // collider, which is how the absence of walls is checked.
    for (size_t i = 0; i + 1 < children.size(); ++i)
        for (engine::Transform* part : children[i]->transform().children())
            EXPECT_TRUE(part->gameObject().GetComponent<engine::Collider>()->isTrigger());
}

TEST_F(RoadBuilderTest, WallMasksKeepAGapAndHigherUpASecondOneApart) {
    std::vector<int> mask(RoadBuilder::kMaskSize, 0);
    for (int round = 0; round < 200; ++round) {
        // The mask is reused from round to round, so a gap left over from the previous call would
        // show up as a second zero.
        builder->FillArrayWall(mask, 10, 100, 0.9f);
        EXPECT_EQ(std::count(mask.begin(), mask.end(), 0), 1) << round;
    }
    int separated = 0;
    for (int round = 0; round < 200; ++round) {
        builder->FillArrayWall(mask, 10, 100, 0.2f);
        std::vector<int> gaps;
        for (int k = 0; k < 10; ++k)
            if (mask[size_t(k)] == 0) gaps.push_back(k);
        ASSERT_GE(gaps.size(), 1u);
        ASSERT_LE(gaps.size(), 2u);
        // The positions were gathered in rising order, so the difference is positive: gaps at 2
        // and 4 count as apart, at 2 and 3 they do not.
        separated += gaps.size() == 2 && gaps[1] - gaps[0] > 1;
    }
    // The placement is random, so up to nine of the 200 rounds may end with a single gap or with
    // two adjoining ones.
    EXPECT_GT(separated, 190);  // ten draws in a row next to the gap are rare
    // Out of range part counts neither draw from an empty range nor write past the mask.
    std::vector<int> small(RoadBuilder::kMaskSize, 7);
    // The mask was filled with 7, a value that is neither wall nor gap, so any write at all would
    // be noticed.
    builder->FillArrayWall(small, 0, 100, 0.2f);
    EXPECT_EQ(small, std::vector<int>(RoadBuilder::kMaskSize, 7));
    builder->FillArrayWall(small, 25, 100, 0.9f);
    EXPECT_EQ(small.size(), size_t(RoadBuilder::kMaskSize));
    EXPECT_EQ(std::count(small.begin(), small.end(), 0), 1);
    // Fill 0, the top stretch: no wall ever.
    builder->FillArrayWall(mask, 10, 0, 0.2f);
    // The mask still held walls from the rounds above, so this also shows that a fill of 0 clears
    // old ones.
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 0);
}

TEST_F(RoadBuilderTest, WalledRingsTakeTheWallColourAndBecomeSolid) {
    // No empty top and a fill of 100 give walls every chance to appear; the remaining fields are
    // defaults.
    builder->m_settings = {[] {
        RoadSettings s;
        s.length = 30;
        s.startEmpty = 0;
        s.sectorLenRandom = 0;
        s.sectorFill = 100;
        return s;
    }()};
    Skin skin;
    skin.colWall = engine::Color(0.1f, 0.2f, 0.3f);
    // Called directly because the fixture's Build passes a default Skin; the Step that follows is
    // therefore needed here too.
    builder->Build(1, skin, engine::Prefabs::Load(kShapePaths[1]));
    Step();
    int walls = 0;
    for (GameObject* child : Children()) {
        auto* ring = child->GetComponent<Figure>();
        // The finish is a child of the core as well but has no Figure.
        if (!ring) continue;
        ASSERT_EQ(ring->m_parts.size(), 6u);
        int ringWalls = 0;
        for (const auto& part : ring->m_parts) {
            const bool solid = !part->GetComponent<engine::Collider>()->isTrigger();
            EXPECT_EQ(solid, part->isWall());
            ringWalls += part->isWall();
        }
        EXPECT_LT(ringWalls, 6);  // a way through on every ring
        walls += ringWalls;
    }
    // Without this the loop above would also pass on a tower that had no walls.
    EXPECT_GT(walls, 0);
}

TEST_F(RoadBuilderTest, RoadDataReadsItsRecordsAndRefusesWhatDoesNotRead) {
    LogLines logs(engine::LogLevel::Info);
    const RoadData data = ParseRoadData(R"({
        "settings": [{"length": 12, "startEmpty": 2}, {"length": "long"}, 7, {"sectorLenMin": 9, "sectorLenMax": 9}],
        "loop": [{"sectorFill": 70}],
        "skins": [{"colBall": "#FF0000"}, {"colBall": "purplish"}]
    })");
    // A refused record keeps its place as a default one. Dropping it would move the later records
    // up and give levels the wrong settings.
    ASSERT_EQ(data.settings.size(), 4u);
    EXPECT_EQ(data.settings[0].length, 12);
    EXPECT_EQ(data.settings[0].startEmpty, 2);
    EXPECT_EQ(data.settings[0].sectorFill, RoadSettings{}.sectorFill);
    // Three ways to fail: a field of the wrong type, an element that is not an object, and a
    // record that reads well but has an empty sector range.
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(data.settings[i], RoadSettings{}) << i;
    EXPECT_EQ(data.loop.at(0).sectorFill, 70);
    ASSERT_EQ(data.skins.size(), 2u);
    EXPECT_TRUE(data.skins[0].colBall == engine::Color::red());
    EXPECT_TRUE(data.skins[1].colBall == Skin{}.colBall);
    EXPECT_TRUE(logs.Has("settings record 1 refused"));
    EXPECT_TRUE(logs.Has("skin 1 refused"));
    // A root that is not an object and text that is not JSON both give empty lists, which the
    // builder can work with.
    EXPECT_TRUE(ParseRoadData("[1, 2]").settings.empty());
    EXPECT_TRUE(ParseRoadData("{ not json").loop.empty());
    // What ships reads without a refusal.
    LogLines shipped(engine::LogLevel::Info);
    // A second collector is used because the first already holds the refusals provoked above.
    EXPECT_FALSE(ShippedRoadData().settings.empty());
    EXPECT_FALSE(shipped.Has("refused"));
}

TEST_F(RoadBuilderTest, SkinsAndShapesCycleByLevelAndEmptyListsDoNotIndex) {
    auto* skins = GameObject::Create("Skins")->AddComponent<SkinMan>();
    auto* shapes = GameObject::Create("Shapes")->AddComponent<ShapeMan>();
    LogLines logs(engine::LogLevel::Info);
    EXPECT_TRUE(skins->GetSkin(3).colBall == Skin{}.colBall);
    EXPECT_EQ(shapes->GetShape(3), nullptr);
    EXPECT_TRUE(logs.Has("no ring shapes"));
    skins->m_list.resize(3);
    skins->m_list[1].colBall = engine::Color::red();
    EXPECT_TRUE(skins->GetSkin(4).colBall == engine::Color::red());
    // In C++ -2 % 3 is -2, so a negative level has to be lifted by the list's size: -2 + 3 = 1,
    // the red skin.
    EXPECT_TRUE(skins->GetSkin(-2).colBall == engine::Color::red());
    for (const char* path : kShapePaths) shapes->m_list.emplace_back(engine::Prefabs::Load(path));
    // Compared by pointer, so loading one path twice has to yield the same prefab object.
    EXPECT_EQ(shapes->GetShape(5), engine::Prefabs::Load(kShapePaths[1]));
    // With no shape at all the tower is its finish alone.
    builder->m_settings = {Record(20)};
    // A null shape is what GetShape returns for an empty list, so Build has to accept it; it still
    // reports the record's length of 20.
    EXPECT_EQ(builder->Build(1, Skin{}, nullptr), 20);
    Step();
    EXPECT_EQ(Children().size(), 1u);
}

}  // namespace
}  // namespace skorvel::balldown::testing
