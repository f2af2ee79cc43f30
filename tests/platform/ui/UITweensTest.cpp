/*
 * UI tweens are run frame by frame at 60 frames a second, checking values midway, at the end, and
 * after the target is destroyed. The tweens are started by free functions and then advance only as
 * the fixture steps the engine.
 */
#include "UIFixture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITweens.h"

using namespace engine;

TEST_F(UITest, UiTweensReachTheirEndAndDieWithTheirTarget) {
    Canvas* canvas = MakeCanvas();
    Image* image = Panel("Flash", *canvas, {100, 100}, {50, 50});
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    RectTransform& rt = image->rectTransform();
    FadeTween(*image, 0.0f, 0.5f).SetEase(Ease::Linear);
    FadeTween(*group, 0.25f, 0.5f);
    // The last argument snaps to whole pixels, so the end is (200, 301) and not (200.4, 300.6).
    AnchorPosTween(rt, {200.4f, 300.6f}, 0.5f, true);
    // 15 frames are 0.25 s, half of the linear fade; 20 more make about 0.58 s, past the end of
    // all three tweens.
    Step(15);
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    Step(20);
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(200, 301));

    ColorTween(*image, Color::red(), 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(image));
    EXPECT_EQ(Tweens::TotalActive(), 1);
    // Destroyed well before its one-second tween could run out, so the count can reach zero only
    // because the target is gone.
    Object::Destroy(&image->gameObject());
    Step(2);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

// A locked shop item shakes its head: out towards the punch first, a smaller swing back past the
// start, and home exactly where it stood.
TEST_F(UITest, AnchorPunchSwingsOutAndBackAndEndsWhereItStarted) {
    Canvas* canvas = MakeCanvas();
    RectTransform& rt = Panel("Item", *canvas, {100, 100}, {50, 50})->rectTransform();
    rt.SetAnchoredPosition({40.0f, 7.0f});
    PunchAnchorPosTween(rt, {10.0f, 0.0f}, 0.5f, 10, 1.0f);
    float furthest = 40.0f, nearest = 40.0f;
    for (int i = 0; i < 1 + 30; ++i) {  // the first step starts it; 0.5 s at 60 frames a second
        Step();
        furthest = std::max(furthest, rt.anchoredPosition().x);
        nearest = std::min(nearest, rt.anchoredPosition().x);
        EXPECT_EQ(rt.anchoredPosition().y, 7.0f);
    }
    EXPECT_GT(furthest, 45.0f);
    EXPECT_LT(nearest, 40.0f);
    EXPECT_GT(furthest - 40.0f, 40.0f - nearest) << "the swing fades";
    EXPECT_EQ(rt.anchoredPosition(), Vector2(40.0f, 7.0f));
    EXPECT_FALSE(Tweens::IsTweening(&rt));
}
