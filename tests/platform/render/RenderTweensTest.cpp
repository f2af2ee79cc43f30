/*
 * Checks that sprite fade and color tweens land exactly on their targets and stop when their
 * object is destroyed.
 */
#include "RenderFixture.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

using namespace engine;

TEST_F(RenderTest, SpriteTweensReachTheirEndAndDieWithTheirRenderer) {
    auto* ring = GameObject::Create("Ring")->AddComponent<SpriteRenderer>();
    auto* mark = GameObject::Create("Mark")->AddComponent<SpriteRenderer>();
    ring->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    FadeTween(*ring, 0.0f, 0.5f).SetEase(Ease::Linear);
    ColorTween(*mark, Color::red(), 0.5f);
    // The first frame only starts the tween; the next 15 are 0.25 s, half of the linear fade from
    // 1 to 0.
    Step(1 + 15);
    EXPECT_NEAR(ring->color().a, 0.5f, 0.02f);
    EXPECT_EQ(ring->color().r, 0.2f) << "a fade keeps the tint";
    Step(15);
    EXPECT_EQ(ring->color().a, 0.0f);
    EXPECT_EQ(mark->color(), Color::red());

    FadeTween(*mark, 0.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&mark->gameObject()));
    Object::Destroy(&mark->gameObject());
    // Two frames are far short of the 1 s fade, so only the destruction can have ended it.
    Step(2);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}
