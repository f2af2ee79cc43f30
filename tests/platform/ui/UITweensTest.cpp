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
    AnchorPosTween(rt, {200.4f, 300.6f}, 0.5f, true);
    Step(15);
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    Step(20);
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(200, 301));

    ColorTween(*image, Color::red(), 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(image));
    EXPECT_EQ(Tweens::TotalActive(), 1);
    Object::Destroy(&image->gameObject());
    Step(2);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}
