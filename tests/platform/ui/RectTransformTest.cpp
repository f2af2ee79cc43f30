/*
 * The tests place rects under a canvas by anchors, pivot, size and position, then compare local
 * rects, world corners and screen centres with numbers worked out by hand. Results are mostly read
 * straight after the setters, because a rect is expected to be right without a frame having run. A
 * frame is stepped where the test is about what a later layout pass does, such as after a
 * resolution change or a move to another parent. Each test starts from the reset world its fixture
 * provides.
 */
#include "UIFixture.h"
#include "platform/core/Prefabs.h"
#include "platform/input/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"

using namespace engine;

namespace {

// Compares field by field, so a failure shows which of the four numbers is off, and the label
// tells which table row it came from.
void ExpectRect(const Rect& r, Rect want, const char* label) {
    EXPECT_FLOAT_EQ(r.x, want.x) << label;
    EXPECT_FLOAT_EQ(r.y, want.y) << label;
    EXPECT_FLOAT_EQ(r.width, want.width) << label;
    EXPECT_FLOAT_EQ(r.height, want.height) << label;
}

}  // namespace

// A 400x300 parent centred on the 540x960 screen: its lower-left corner is at (70, 330).
TEST_F(UITest, RectFollowsAnchorsPivotAndSize) {
    struct Case {
        const char* label;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect local;         // rect() relative to the pivot
        Vector2 worldMin;   // lower-left world corner, in screen pixels
    };
    // Top-right corner, traced: the parent's upper-right corner is (470, 630), the position moves
    // the pivot to (465, 625), and a pivot of (1, 1) puts the whole 40x40 rect below and left of
    // it, so its lower-left corner is (425, 585). With stretched anchors the size is added to the
    // anchored span instead: 400 - 20 = 380 wide and 300 - 20 = 280 high.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {220, 455}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {80, 350}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {-40, -40, 40, 40}, {425, 585}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -140, 380, 280}, {80, 340}},
        {"stretched width", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {-200, -60, 400, 60}, {70, 560}},
    };
    Canvas* canvas = MakeCanvas();
    GameObject* parent = Box("Parent", *canvas, {270, 480}, {400, 300});
    for (const Case& c : cases) {
        RectTransform& rt = UI::EnsureRect(*UI::Create(c.label, &parent->transform()));
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.size);
        rt.SetAnchoredPosition(c.position);
        ExpectRect(rt.rect(), c.local, c.label);
        // Corner 0 is the lower-left one; the tests below use 1 for the top edge and 2 for the
        // upper right.
        const Vector3 lowerLeft = rt.GetWorldCorners()[0];
        EXPECT_NEAR(lowerLeft.x, c.worldMin.x, 1e-3f) << c.label;
        EXPECT_NEAR(lowerLeft.y, c.worldMin.y, 1e-3f) << c.label;
    }
}

TEST_F(UITest, OffsetsAndEdgeInsetsRewriteSizeAndPosition) {
    Canvas* canvas = MakeCanvas();
    GameObject* parent = Box("Parent", *canvas, {270, 480}, {400, 300});
    RectTransform& rt = UI::EnsureRect(*UI::Create("Child", &parent->transform()));
    rt.SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the anchors to the rect's own corners. With full stretch the width
    // is 400 - 10 - 30 = 360 and the height 300 - 20 - 40 = 240, and the centred pivot makes the
    // local minimum (-180, -120).
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    ExpectRect(rt.rect(), {-180, -120, 360, 240}, "offsets");
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt.offsetMax(), Vector2(-30, -40));

    // Pinning to an edge collapses both vertical anchors onto it, so 50 becomes an absolute height
    // that no longer follows the parent's. The parent's top is 330 + 300 = 630.
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    EXPECT_EQ(rt.anchorMin().y, 1.0f);
    EXPECT_EQ(rt.anchorMax().y, 1.0f);
    EXPECT_NEAR(rt.GetWorldCorners()[1].y, 630 - 15, 1e-3f);  // top edge 15 below the parent's
    EXPECT_NEAR(rt.rect().height, 50, 1e-3f);
}

TEST_F(UITest, RectsAreComputedOnReadWhenAParentChanges) {
    Canvas* canvas = MakeCanvas();
    GameObject* parent = Box("Parent", *canvas, {270, 480}, {400, 300});
    RectTransform& child = UI::EnsureRect(*UI::Create("Child", &parent->transform()));
    child.SetAnchors({1, 1}, {1, 1});
    child.SetSizeDelta({10, 10});
    // Shrinking the parent about its centre (270, 480) brings its upper-right corner to (270 +
    // 100, 480 + 50) = (370, 530). The child is anchored there with no offset, so its pivot must
    // follow.
    UI::EnsureRect(*parent).SetSizeDelta({200, 100});
    // The Transform is in step too, without a frame.
    EXPECT_NEAR(child.transform().position().x, 370, 1e-3f);
    EXPECT_NEAR(child.transform().position().y, 530, 1e-3f);
}

TEST_F(UITest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    GameObject* box = Box("Box", *canvas, {100, 100}, {50, 50});
    // The box is anchored to the canvas's lower-left corner, which is the world origin, so the
    // world position and the anchored position are the same numbers here.
    box->transform().SetPosition({200, 300, 0});
    EXPECT_EQ(UI::EnsureRect(*box).anchoredPosition(), Vector2(200, 300));
    EXPECT_EQ(UI::ScreenCenter(UI::EnsureRect(*box)), Vector2(200, 300));
}

TEST_F(UITest, ScalerMatchesWidthAndTheCanvasCoversTheScreen) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // Width gives 540 / 1080 and height 960 / 1920, both 0.5, so the result doesn't depend on
    // which side is matched. The canvas rect is the screen divided by this factor, while its world
    // corners stay in screen pixels.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    RectTransform& root = canvas->rectTransform();
    EXPECT_EQ(root.rect().size(), Vector2(1080, 1920));
    EXPECT_EQ(root.GetWorldCorners()[2], Vector3(540, 960, 0));

    // Reference pixels: a 200-wide button at the reference's centre is 100 screen pixels wide.
    GameObject* box = Box("Box", *canvas, {540, 960}, {200, 100});
    const auto corners = UI::EnsureRect(*box).GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 100, 1e-3f);
    EXPECT_EQ(UI::ScreenCenter(UI::EnsureRect(*box)), Vector2(270, 480));

    // Matching height on a wider screen, from the next frame.
    scaler->SetMatchWidthOrHeight(1.0f);
    // Now the sides disagree: width alone would give 1080 / 1080 = 1, height gives 960 / 1920 =
    // 0.5. The old rect width is still read until a frame runs; after it the canvas is 1080 / 0.5
    // = 2160 by 1920.
    Screen::SetResolution(1080, 960, false);
    EXPECT_EQ(root.rect().width, 1080);
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(root.rect().size(), Vector2(2160, 1920));
    // The point lies beyond the old 540-pixel width, so it is inside only once the canvas covers
    // the new screen.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(root, {1000, 900}));
}

TEST_F(UITest, ScreenPointToLocalPointIsRelativeToThePivot) {
    Canvas* canvas = MakeCanvas();
    RectTransform& rt = UI::EnsureRect(*Box("Box", *canvas, {100, 200}, {40, 40}));
    Vector2 local;
    // The pivot is at the box's centre (100, 200), so (110, 190) becomes (10, -10). The output is
    // compared only if the call succeeded.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {110, 190}, nullptr, local));
    EXPECT_EQ(local, Vector2(10, -10));
    // The box covers 80 to 120 across and 180 to 220 up: the first point is one pixel inside a
    // corner, the second one pixel past the right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {81, 181}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {121, 200}));
    // Without a camera, world units are screen pixels and the depth is dropped.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {5, 6, 7}), Vector2(5, 6));
}

TEST_F(UITest, AnObjectPlacedBeforeItBecomesUiKeepsItsPlace) {
    Canvas* canvas = MakeCanvas();
    GameObject* coin = GameObject::Create("Coin", &canvas->transform());
    coin->transform().SetPosition({100, 700, 0});
    // The coin was made as a plain object and placed through its Transform. Adding the image gives
    // it a rect, whose anchored position has to be derived from that place instead of starting at
    // a default. The frame afterwards checks that layout doesn't move it either.
    Image* image = coin->AddComponent<Image>();
    EXPECT_EQ(UI::ScreenCenter(image->rectTransform()), Vector2(100, 700));
    Step();
    EXPECT_EQ(coin->transform().position(), Vector3(100, 700, 0));

    // A copy under another parent keeps its layout values instead.
    GameObject* panel = Box("Panel", *canvas, {400, 200}, {100, 100});
    GameObject* copy = Instantiate(*coin, &panel->transform());
    EXPECT_EQ(UI::EnsureRect(*copy).anchoredPosition(), image->rectTransform().anchoredPosition());
}

// Two containers' Transforms can stand at the same place while their rects differ, so a child's
// local position is unchanged by the move though the point it is anchored to is not.
TEST_F(UITest, ReparentingKeepsTheWorldPositionOrTheLayoutValues) {
    struct Case {
        const char* label;
        Vector2 toCenter, toSize;  // the new parent, on the screen
        bool worldPositionStays;
        Vector2 world, anchored;  // the child after the next layout step
    };
    // The child sits at (220, 430), 50 px above and right of its 200x200 parent's lower-left corner.
    const Case cases[] = {
        {"same local position, world stays", {270, 480}, {400, 100}, true, {220, 430}, {150, 0}},
        {"other local position, world stays", {370, 480}, {200, 200}, true, {220, 430}, {-50, 50}},
        {"same local position, layout stays", {270, 480}, {400, 100}, false, {120, 480}, {50, 50}},
        {"other local position, layout stays", {370, 480}, {200, 200}, false, {320, 430}, {50, 50}},
    };
    // First row, traced: both parents' Transforms are at (270, 480), but the new lower-left corner
    // is (70, 430) instead of (170, 380). Keeping the world point (220, 430) therefore needs the
    // anchored position (150, 0). In the third row the anchored (50, 50) is kept, so the child
    // lands at (70 + 50, 430 + 50) = (120, 480).
    for (const Case& c : cases) {
        Engine::Reset();
        Canvas* canvas = MakeCanvas();
        GameObject* from = Box("From", *canvas, {270, 480}, {200, 200});
        GameObject* to = Box("To", *canvas, c.toCenter, c.toSize);
        GameObject* child = Box("Child", *from, {50, 50}, {20, 30});
        // Lets layout settle under the old parent, so the move starts from values a frame has
        // already used.
        Step();
        child->transform().SetParent(&to->transform(), c.worldPositionStays);
        Step();
        const RectTransform& rt = UI::EnsureRect(*child);
        EXPECT_EQ(child->transform().position(), Vector3(c.world.x, c.world.y, 0)) << c.label;
        EXPECT_EQ(rt.anchoredPosition(), c.anchored) << c.label;
        // Neither mode may rewrite anchors or size; only the position is converted.
        EXPECT_EQ(rt.anchorMin(), Vector2::zero()) << c.label;
        EXPECT_EQ(rt.sizeDelta(), Vector2(20, 30)) << c.label;
    }
}
