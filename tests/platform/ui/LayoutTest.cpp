/*
 * Builds small canvases, runs the layout step and compares the resulting rectangles with positions
 * worked out by hand. Each test sets up its groups, children and fitters first and measures after
 * Step, because that is when the layout is applied. A layout group drives the rects of its
 * children, while a ContentSizeFitter drives the rect of its own object; the grid test puts both
 * on one object. Y grows upwards, so later rows have smaller y values.
 */
#include "UIFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Corner 0 of the world corners is the lower left one. World space lets children of different
// parents be compared in canvas coordinates.
Vector2 LowerLeft(GameObject& go) {
    const Vector3 c = UI::EnsureRect(go).GetWorldCorners()[0];
    return {c.x, c.y};
}

}  // namespace

TEST_F(UITest, VerticalGroupStacksChildrenFromTheTopInTheLayoutStep) {
    Canvas* canvas = MakeCanvas();
    GameObject* list = Box("List", *canvas, {270, 480}, {200, 400});  // spans y 280..680
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    GameObject* a = Box("A", *list, {0, 0}, {50, 40});
    GameObject* b = Box("B", *list, {0, 0}, {50, 60});
    GameObject* hidden = Box("Hidden", *list, {0, 0}, {50, 60});
    // Takes no room in the list: counted, it would add 5 + 60 to the preferred height checked at
    // the end.
    hidden->SetActive(false);
    // Still where Box put it: the list's lower left corner (170, 280) less half of the child's
    // 50x40 size.
    EXPECT_EQ(LowerLeft(*a), Vector2(145, 260));  // nothing moves before the layout step
    Step();
    // Width is controlled and expands to the padded width; heights are the children's own.
    EXPECT_EQ(UI::EnsureRect(*a).rect().size(), Vector2(180, 40));
    // The list's top is 680, less 20 padding and A's height of 40, which gives 620. B follows
    // after the spacing: 620 - 5 - 60 = 555. The left edge is 170 + 10.
    EXPECT_EQ(LowerLeft(*a), Vector2(180, 620));
    EXPECT_EQ(LowerLeft(*b), Vector2(180, 555));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 40 + 5 + 60);
}

TEST_F(UITest, HorizontalGroupSharesSpareWidthAmongFlexibleChildren) {
    Canvas* canvas = MakeCanvas();
    GameObject* row = Box("Row", *canvas, {270, 480}, {300, 50});  // x 120..420
    row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(10);
    GameObject* left = Box("Left", *row, {0, 0}, {10, 10});
    GameObject* right = Box("Right", *row, {0, 0}, {10, 10});
    Step();
    // 300 less the spacing of 10 leaves 290, or 145 for each child. The right one starts at 120 +
    // 145 + 10 = 275. Both take the row's full height of 50 in place of their own 10.
    EXPECT_EQ(UI::EnsureRect(*left).rect().size(), Vector2(145, 50));
    EXPECT_EQ(LowerLeft(*left), Vector2(120, 455));
    EXPECT_EQ(LowerLeft(*right), Vector2(275, 455));
}

TEST_F(UITest, GridFillsRowsAndTheFitterSizesTheContent) {
    Canvas* canvas = MakeCanvas();
    GameObject* content = Box("Content", *canvas, {270, 480}, {320, 10});
    RectTransform& rt = UI::EnsureRect(*content);
    rt.SetPivot({0.5f, 1.0f});  // grows downwards from y 480
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    GameObject* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = Box("Cell" + std::to_string(i), *content, {0, 0}, {1, 1});
    Step();
    // Five cells in three columns make two rows: 2 * 50 + 10 = 110, in place of the initial height
    // of 10.
    EXPECT_EQ(rt.rect().height, 110);
    EXPECT_EQ(LowerLeft(*cells[0]), Vector2(110, 430));
    // Columns are 110 apart, so the third starts at 110 + 2 * 110 = 330. The fourth cell wraps to
    // the second row, whose bottom is 480 - 50 - 10 - 50 = 370.
    EXPECT_EQ(LowerLeft(*cells[2]), Vector2(330, 430));
    EXPECT_EQ(LowerLeft(*cells[3]), Vector2(110, 370));
}

TEST_F(UITest, FitterSizesATextToItsPreferredWidth) {
    Canvas* canvas = MakeCanvas();
    GameObject* go = Box("Label", *canvas, {270, 480}, {10, 10});
    Text* text = go->AddComponent<Text>();
    text->SetText("Level complete");
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_FLOAT_EQ(UI::EnsureRect(*go).rect().width, text->preferredWidth());
    EXPECT_FLOAT_EQ(UI::EnsureRect(*go).rect().height, text->preferredHeight());
    // Guards against a preferred height that merely equals the starting size, which would pass the
    // checks above with a fitter that did nothing.
    EXPECT_GT(UI::EnsureRect(*go).rect().height, 10.0f);
}
