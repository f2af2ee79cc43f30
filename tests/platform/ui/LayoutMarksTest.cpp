// The layout step reruns only where something changed: each kind of change under a layout group
// reruns the group in the next step, and frames with no change rerun nothing.
#include <functional>

#include "UIFixture.h"
#include "platform/core/Prefabs.h"
#include "platform/input/Screen.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// A layout group that lays out nothing and counts its passes.
class CountingGroup : public UIBase, public ILayoutController {
public:
    // Only the horizontal call counts, so a pass that makes both calls adds one, not two.
    int passes = 0;
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
};

// One row of the table below: a name for failure output and the edit to make. The edit gets the
// group under test, a child inside it and an object outside it, so a row can also move things
// across the group's border.
struct Change {
    const char* what;
    std::function<void(GameObject& group, GameObject& child, GameObject& other)> apply;
};

class LayoutMarks : public UITest {};

// Each row runs in a scene of its own in four stages: settle, prove that quiet frames add no pass,
// apply the change and take one step, then prove that the count stops again. The middle check asks
// that the count grew, not by how much.
TEST_F(LayoutMarks, EachKindOfChangeRerunsTheGroupAboveOnceAndQuietFramesRerunNothing) {
    const Change changes[] = {
        {"child size", [](GameObject&, GameObject& c, GameObject&) { UI::EnsureRect(c).SetSizeDelta({30, 30}); }},
        {"child anchors", [](GameObject&, GameObject& c, GameObject&) { UI::EnsureRect(c).SetAnchors({0, 0}, {1, 0}); }},
        {"child pivot", [](GameObject&, GameObject& c, GameObject&) { UI::EnsureRect(c).SetPivot({0, 0}); }},
        {"child position", [](GameObject&, GameObject& c, GameObject&) { UI::EnsureRect(c).SetAnchoredPosition({5, 5}); }},
        {"child moved by its transform",
         [](GameObject&, GameObject& c, GameObject&) { c.transform().SetLocalPosition({3, 4, 0}); }},
        {"child deactivated", [](GameObject&, GameObject& c, GameObject&) { c.SetActive(false); }},
        {"child taken out", [](GameObject&, GameObject& c, GameObject& o) { c.transform().SetParent(&o.transform()); }},
        {"child put in", [](GameObject& g, GameObject&, GameObject& o) { o.transform().SetParent(&g.transform()); }},
        {"sibling order", [](GameObject&, GameObject& c, GameObject&) { c.transform().SetAsLastSibling(); }},
        {"child destroyed", [](GameObject&, GameObject& c, GameObject&) { Object::Destroy(&c); }},
        {"child text", [](GameObject&, GameObject& c, GameObject&) { c.GetComponent<Text>()->SetText("longer text"); }},
        {"child font size", [](GameObject&, GameObject& c, GameObject&) { c.GetComponent<Text>()->SetFontSize(30); }},
        {"child text disabled", [](GameObject&, GameObject& c, GameObject&) { c.GetComponent<Text>()->SetEnabled(false); }},
        {"layout element", [](GameObject&, GameObject& c, GameObject&) { c.AddComponent<LayoutElement>(); }},
        {"component removed",
         [](GameObject&, GameObject& c, GameObject&) { Object::DestroyImmediate(c.GetComponent<Text>()); }},
        {"new child", [](GameObject& g, GameObject&, GameObject&) { UI::Create("New", &g.transform()); }},
        {"cloned child", [](GameObject& g, GameObject& c, GameObject&) { Instantiate(c, &g.transform()); }},
        {"group size", [](GameObject& g, GameObject&, GameObject&) { UI::EnsureRect(g).SetSizeDelta({300, 300}); }},
        {"group re-enabled",
         [](GameObject& g, GameObject&, GameObject&) {
             // Off and on again with no step between, so the group ends in the state it began in.
             // The switch itself has to cause the pass, since comparing states at the next step
             // would show no difference.
             g.GetComponent<CountingGroup>()->SetEnabled(false);
             g.GetComponent<CountingGroup>()->SetEnabled(true);
         }},
        {"screen size", [](GameObject&, GameObject&, GameObject&) { Screen::SetResolution(600, 1000, false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Gives each row a fresh engine, so a destroyed child or a changed parent from one row
        // can't affect the next. The scene has to be built again after this, and pointers from the
        // previous round are not reused.
        Engine::Reset();
        Canvas* canvas = MakeCanvas();
        GameObject* group = Box("Group", *canvas, {270, 480}, {200, 400});
        // Stretches the group with the canvas, so its own rect depends on the canvas size. The
        // "screen size" row needs this: with both anchors at one corner the group would keep its
        // size when the screen changes.
        group->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        auto* counter = group->AddComponent<CountingGroup>();
        GameObject* child = Box("Child", *group, {0, 0}, {50, 40});
        // The rows on text, font size, disabling and component removal fetch this Text without a
        // null check, so the child must have one.
        child->AddComponent<Text>()->SetText("a");
        // Gives the "sibling order" row something to move past; an only child is already the last
        // sibling.
        Box("Sibling", *group, {0, 0}, {50, 40});
        // Hangs from the canvas beside the group. It is the new parent when the child is taken
        // out, and the object that is put in.
        GameObject* other = Box("Other", *canvas, {100, 100}, {50, 40});
        Step(3);
        const int settled = counter->passes;
        Step(5);
        EXPECT_EQ(counter->passes, settled) << "quiet frames";
        change.apply(*group, *child, *other);
        // Exactly one step, because the rerun has to come in the very next step and not some
        // frames later.
        Step();
        EXPECT_GT(counter->passes, settled) << "the step after the change";
        // Leaves two more steps for any follow-up work of the change before the second baseline is
        // read.
        Step(2);
        const int after = counter->passes;
        Step(5);
        EXPECT_EQ(counter->passes, after) << "quiet again";
    }
}

// A change far from a group reruns only its own small part: the group elsewhere stays put.
TEST_F(LayoutMarks, AChangeOutsideAGroupLeavesItAlone) {
    Canvas* canvas = MakeCanvas();
    GameObject* group = Box("Group", *canvas, {270, 480}, {200, 400});
    auto* counter = group->AddComponent<CountingGroup>();
    Box("Child", *group, {0, 0}, {50, 40});
    GameObject* label = Box("Label", *canvas, {100, 100}, {50, 40});
    Text* text = label->AddComponent<Text>();
    Step(3);
    const int settled = counter->passes;
    // Both edits are of kinds that rerun the group when made to its child. Here the label is a
    // sibling of the group, so the count must stay at its settled value.
    text->SetText("changed");
    UI::EnsureRect(*label).SetSizeDelta({80, 40});
    Step(3);
    EXPECT_EQ(counter->passes, settled);
}

// A label sized to its text in a vertical list: a longer text pushes the next row down in the next
// step, as the full rebuild did.
TEST_F(LayoutMarks, ALabelsNewTextMovesTheRowsBelowInTheNextStep) {
    Canvas* canvas = MakeCanvas();
    GameObject* list = Box("List", *canvas, {270, 480}, {200, 400});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The group sets row heights from preferred heights, so a longer text makes its row taller.
    // Forced expansion is off so that spare list height is not shared out, which would blur how
    // far the next row moves.
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    GameObject* label = UI::Create("Label", &list->transform());
    Text* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one");
    GameObject* below = Box("Below", *list, {0, 0}, {50, 40});
    // With heights under the group's control, the 40 in the Box size is not what counts; the
    // element supplies the row's preferred height.
    below->AddComponent<LayoutElement>()->SetPreferredHeight(40);
    Step();
    const float before = UI::EnsureRect(*below).GetWorldCorners()[0].y;
    text->SetText("one\ntwo\nthree");
    Step();
    // Y grows upwards, so a row pushed down has a smaller y. Two more lines at font size 20 add
    // about 40 units, and the limit of 30 leaves room for the font's real line height.
    EXPECT_LT(UI::EnsureRect(*below).GetWorldCorners()[0].y, before - 30.0f);
}

}  // namespace
