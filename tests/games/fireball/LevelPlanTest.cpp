/*
 * Checks how a stored level number becomes a plan of sub-levels, and how patterns made in the
 * editor screens end up in such a plan. The plan tests fill a LevelManager's pools with marked
 * templates, write the level to the preferences, run CreateNewLevel and read the result back as a
 * comparable value. Because each pool has its own duration, a copy's duration reveals its source
 * and the speed-ups applied on the way. The editor tests load the pattern scene, type into its
 * fields and call the button handlers directly, then hand the saved pattern to a fresh
 * LevelManager.
 */
#include <set>
#include <string>
#include <vector>

#include "FireBallFixture.h"
#include "games/fireball/CircleGenerator_Editor.h"
#include "games/fireball/CircleRotatetor_Editor.h"
#include "platform/core/Random.h"
#include "platform/ui/InputField.h"

namespace skorvel::fireball::testing {
namespace {

// A level manager over pools of one-ring designs, each pool's durations telling where a copy came
// from: easy 250, medium 400, hard 500, expert 600.
class PlanTest : public FireBallBase {
protected:
    void SetUp() override {
        FireBallBase::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Pools");
        manager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        Fill(manager->EasyPatterns, "Easy", 10, 250, *holder);
        Fill(manager->MediumPatterns, "Medium", 4, 400, *holder);
        Fill(manager->HardPatterns, "Hard", 4, 500, *holder);
        Fill(manager->ExpertPatterns, "Expert", 3, 600, *holder);
        Step();
    }
    // Builds count inactive templates under the holder. Template i has just cell i set, in two
    // equal rings, so i must stay within partArray.
    static void Fill(std::vector<engine::Ref<PresetPattern>>& pool, const std::string& name, int count, int duration,
                     engine::GameObject& holder) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = engine::GameObject::Create(name + std::to_string(i), &holder.transform());
            go->SetActive(false);
            auto* p = go->AddComponent<PresetPattern>();
            Parts ring;
            ring.partArray[static_cast<size_t>(i)] = 1;
            ring.rotationDuration = duration;
            // A marker the generator is expected to replace: level one must turn it into 0 and
            // expert copies into 4, so a 9 in a result means the type was left alone.
            ring.rotationType = 9;
            p->RingList = {ring, ring};
            pool.emplace_back(p);
        }
    }
    // The defaulted comparison covers every field, so two plans are equal only if names,
    // durations, heights and rewards all match in order.
    struct Plan {
        int count;
        std::vector<std::string> names;
        std::vector<int> durations, heights, rewards;
        bool operator==(const Plan&) const = default;
    };
    // Plans the given level and takes a snapshot of it. The preference has to be written first
    // because CreateNewLevel gets the level from there, and the values are copied out since the
    // next call replaces the manager's plan.
    Plan Make(int level) {
        engine::PlayerPrefs::SetInt(keys::CurrentLevel, level);
        manager->CreateNewLevel();
        Plan plan{manager->subLevelCount, {}, {}, manager->HitValuesArray, manager->RewardHitValuesArray};
        for (const auto& copy : manager->SelectedPatterns) {
            plan.names.push_back(copy->gameObject().name());
            plan.durations.push_back(copy->RingList.front().rotationDuration);
        }
        return plan;
    }
    LevelManager* manager = nullptr;
};

TEST_F(PlanTest, LevelOneIsTheFirstTwoEasyDesignsStandingStill) {
    // The second run shows that planning again on the same manager gives the same two designs and
    // does not add to the earlier selection.
    for (int run = 0; run < 2; ++run) {
        const Plan plan = Make(1);
        ASSERT_EQ(plan.count, 2);
        EXPECT_EQ(plan.names, (std::vector<std::string>{"Easy0(Clone)", "Easy1(Clone)"}));
        EXPECT_EQ(plan.rewards, (std::vector<int>{1, 20}));
        for (int h : plan.heights) {
            EXPECT_GE(h, 47);
            EXPECT_LE(h, 61);
        }
        for (const auto& copy : manager->SelectedPatterns)
            for (const Parts& ring : copy->RingList) EXPECT_EQ(ring.rotationType, 0);
    }
}

TEST_F(PlanTest, SubLevelCountsFollowTheLevelBands) {
    struct Band {
        int from, to;
        std::set<int> counts;
    };
    for (const Band& band : {Band{1, 10, {2}}, Band{11, 30, {2, 3}}, Band{31, 120, {2, 3, 4}}}) {
        std::set<int> seen;
        for (int level = band.from; level <= band.to; ++level) {
            const Plan plan = Make(level);
            seen.insert(plan.count);
            EXPECT_EQ(plan.rewards.back(), LevelManager::kChestHits) << level;
        }
        // Comparing whole sets checks both directions: each listed count must turn up somewhere in
        // the band, and no other count may.
        EXPECT_EQ(seen, band.counts) << "levels " << band.from << " to " << band.to;
    }
}

TEST_F(PlanTest, TheSameLevelGivesTheSamePlanWhateverCameBefore) {
    const Plan first = Make(47);
    Make(3);
    // Disturbing the global random state, after planning another level in between, shows that the
    // plan depends on the level number and not on what was drawn before.
    engine::Random::InitState(12345);
    EXPECT_EQ(Make(47), first);
    // Level 10's band has no third sub-level, so its medium rule never applies.
    const Plan ten = Make(10);
    EXPECT_EQ(ten.count, 2);
    // 250 is the easy pool's own duration, so neither a medium design nor a borrowed one was used.
    for (int d : ten.durations) EXPECT_EQ(d, 250);
}

TEST_F(PlanTest, ABorrowedDesignTurnsFasterAtEveryStepInSinglePrecision) {
    // Expert comes from its own pool, or borrows hard, which borrows medium, which borrows easy.
    std::set<int> durations;
    // The source is drawn at random, so many draws are needed for all four to appear. With too
    // few, the set at the end could miss one.
    for (int i = 0; i < 400; ++i) {
        PresetPattern* p = manager->GetExpertPattern();
        for (const Parts& ring : p->RingList) EXPECT_EQ(ring.rotationType, 4);
        EXPECT_GE(p->HitCounter, 25);
        EXPECT_LE(p->HitCounter, 36);
        durations.insert(p->RingList.front().rotationDuration);
        engine::Object::DestroyImmediate(&p->gameObject());
    }
    // 600 own; 500 x 0.98 = 490; 400 x 0.965 = 386, x 0.98 = 378; 250 x 0.95 = 237, 228, 223.
    EXPECT_EQ(durations, (std::set<int>{600, 490, 378, 223}));
}

TEST_F(PlanTest, CheckLevelClearStepsThroughTheSubLevelsAndStopsAtTheLast) {
    for (int level = 11; level < 60; ++level) {
        // The number of parts can't be set directly, so the loop looks for a level that happens to
        // have three. The first two calls move the index to 1 and 2, and from then on the answer
        // is true and the index stays put.
        if (Make(level).count != 3) continue;
        EXPECT_FALSE(manager->CheckLevelClear());
        EXPECT_FALSE(manager->CheckLevelClear());
        EXPECT_TRUE(manager->CheckLevelClear());
        EXPECT_TRUE(manager->CheckLevelClear());
        EXPECT_EQ(manager->currentPatternNo, 2);
        return;
    }
    FAIL() << "no three-part level";
}

// The two editor screens make a pattern the generator uses in the same run.
class EditorTest : public FireBallBase {
protected:
    void SetUp() override {
        FireBallBase::SetUp();
        engine::SceneManager::LoadScene("FireBallPatterns");
        Step(2);
        ASSERT_TRUE(CircleGenerator_Editor::instance);
        ASSERT_TRUE(CircleRotatetor_Editor::instance);
    }
    static CircleGenerator_Editor& cells() { return *CircleGenerator_Editor::instance; }
    static CircleRotatetor_Editor& motion() { return *CircleRotatetor_Editor::instance; }
    // Finds a cell by its path: a ring named by its index, a cell named by its index, then the
    // component on that cell's first child. A missing ring or cell gives null, which callers that
    // dereference the result at once must rule out.
    static PartElement_Editor* Cell(int ring, int cell) {
        engine::Transform* r = cells().RingParent->Find(std::to_string(ring));
        engine::Transform* c = r ? r->Find(std::to_string(cell)) : nullptr;
        return c ? c->GetChild(0)->gameObject().GetComponent<PartElement_Editor>() : nullptr;
    }
};

TEST_F(EditorTest, AClickedPatternIsNamedByRingCountAndUsedByTheGenerator) {
    cells().RingInputField->SetText("3");
    cells().GenerateRings();
    Step();
    // Clicks go to ring 1 alone, so the checks below can tell a marked cell from the same cell in
    // ring 0.
    for (int c : {34, 35, 0}) Cell(1, c)->ClickOnMe();
    PresetPattern* made = cells().GenerateDesignPresets();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Tripple_0");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::Number, 0), 1);
    ASSERT_EQ(made->RingList.size(), 3u);
    EXPECT_EQ(made->RingList[1].partArray[35], 1);
    EXPECT_EQ(made->RingList[0].partArray[35], 0);

    cells().RingInputField->SetText("4");
    cells().GenerateRings();
    // The stored number was raised to 1 by the first design, and that value becomes this one's
    // suffix.
    EXPECT_EQ(cells().GenerateDesignPresets()->gameObject().name(), "Single1");

    // The rotation screen gives it a motion and saves it; the generator then copies it.
    motion().presetsDesignArray = {made};
    motion().LoadPatternInput->SetText("0");
    motion().LoadRing();
    Step();
    ASSERT_EQ(motion().InputList.size(), 3u);
    // Filling in the text is followed by an explicit call to the row's setter, which parses it and
    // stores the value in the row.
    for (auto& row : motion().InputList) {
        row->rotationTypeInput->SetText("2");
        row->SetRotationType();
        row->durationInput->SetText("450");
        row->SetDuration();
    }
    motion().Rotate();
    PresetPattern* saved = motion().SaveToPreset();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->gameObject().name(), "0");

    auto* generator = engine::GameObject::Create("Generator")->AddComponent<LevelManager>();
    // The same pattern is listed twice because level one takes the first two easy designs.
    generator->EasyPatterns = {saved, saved};
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, 1);
    generator->CreateNewLevel();
    const PresetPattern& used = *generator->SelectedPatterns.front();
    EXPECT_EQ(used.RingList[1].partArray, made->RingList[1].partArray);
    EXPECT_EQ(used.RingList[1].rotationDuration, 450);
    // The pattern was saved with type 2, but level one makes its rings stand still. The duration
    // of 450 passes through unchanged.
    EXPECT_EQ(used.RingList[1].rotationType, 0);
}

TEST_F(EditorTest, TypedTextOutOfRangeIsRefusedAndChangesNothing) {
    // Created before the first bad input so that it captures the errors checked at the end of the
    // test.
    LogLines errors(engine::LogLevel::Error);
    struct Case {
        const char* count;
        bool accepted;
    };
    for (const Case& c : {Case{"0", false}, Case{"6", false}, Case{"-2", false}, Case{"two", false}, Case{"", false},
                          Case{"5", true}, Case{" 1 ", true}}) {
        // Cleared before each input, so a filled list afterwards can only come from this one.
        // Without it, a refused count would look accepted once an earlier one had worked.
        cells().RingList.clear();
        cells().RingInputField->SetText(c.count);
        cells().GenerateRings();
        EXPECT_EQ(!cells().RingList.empty(), c.accepted) << '"' << c.count << '"';
    }
    for (const char* index : {"-1", "999", "x"}) {
        cells().LoadPatternInput->SetText(index);
        cells().LoadRing();
        motion().LoadPatternInput->SetText(index);
        motion().LoadRing();
        EXPECT_FALSE(motion().presetPattern) << index;
    }
    // The refused indices left no pattern loaded, so a valid one is needed to get rows whose
    // duration can be tested.
    motion().LoadPatternInput->SetText("0");
    motion().LoadRing();
    ASSERT_FALSE(motion().InputList.empty());
    RotateInputData& row = *motion().InputList.front();
    for (const char* duration : {"0", "-30", "fast"}) {
        row.durationInput->SetText(duration);
        row.SetDuration();
        EXPECT_EQ(row.duration, 0) << duration;
    }
    // A row without a duration is not previewed: a motion of no length would never advance.
    const int before = motion().presetPattern->RingList.front().rotationDuration;
    motion().Rotate();
    Step(3);
    EXPECT_EQ(motion().presetPattern->RingList.front().rotationDuration, before);
    EXPECT_TRUE(errors.Has("above 0"));
    EXPECT_TRUE(errors.Has("outside 1 to 5"));
    EXPECT_TRUE(errors.Has("is not a whole number"));
}

}  // namespace
}  // namespace skorvel::fireball::testing
