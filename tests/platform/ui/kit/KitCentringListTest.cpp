#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../UIFixture.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/kit/KitCentringList.h"
#include "platform/ui/kit/KitPanel.h"

using namespace engine;

namespace {

constexpr float kCardGap = 175.0f;
constexpr Vector2 kViewCentre{270, 480};
// Enough frames for the spring to settle over a card's distance.
constexpr int kSettleFrames = 120;

// A 300x200 horizontal scroll view in the middle of the screen whose content holds five 150 px
// cards 175 apart, card 0 in the middle.
class CarouselTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Build();
    }

    void Build() {
        engine::Engine::Reset();
        cards.clear();
        centred.clear();
        finished = 0;
        Canvas* canvas = MakeCanvas();
        GameObject& view = Panel("Scroll View", *canvas, kViewCentre, {300, 200})->gameObject();
        scroll = view.AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        panel = view.AddComponent<KitPanel>();
        content = &UI::EnsureRect(*UI::Create("Cards", &view.transform()));
        content->SetSizeDelta({150, 200});
        scroll->SetContent(content);
        list = content->gameObject().AddComponent<KitCentringList>();
        for (int i = 0; i < 5; ++i) {
            GameObject* card = UI::Create("Card" + std::to_string(i), &content->transform());
            RectTransform& rt = UI::EnsureRect(*card);
            rt.SetSizeDelta({150, 150});
            rt.SetAnchoredPosition({kCardGap * static_cast<float>(i), 0});
            card->AddComponent<Image>();
            cards.push_back(card);
        }
        list->onCenter.AddListener([this](GameObject& card) { centred.push_back(card.name()); });
        list->onFinished.AddListener([this] { ++finished; });
    }

    ScrollRect* scroll = nullptr;
    KitPanel* panel = nullptr;
    RectTransform* content = nullptr;
    KitCentringList* list = nullptr;
    std::vector<GameObject*> cards;
    std::vector<std::string> centred;
    int finished = 0;
};

}  // namespace

TEST_F(CarouselTest, ReleasedDragSpringsTheNearestActiveCardToTheMiddle) {
    struct Case {
        int hiddenCard;  // -1: none
        int expected;
    };
    // Pressed on card 0 and dragged 300 px left in five moves, the content ends 240 px left:
    // card 1 is then 65 px from the middle, card 2 110 px, card 0 240 px.
    constexpr float kReleasedAt = -240.0f;
    for (const Case c : {Case{-1, 1}, Case{1, 2}}) {
        Build();
        if (c.hiddenCard >= 0) cards[static_cast<size_t>(c.hiddenCard)]->SetActive(false);
        Drag({300, 480}, {0, 480}, 5);
        const std::string name = "Card" + std::to_string(c.expected);
        ASSERT_EQ(centred, std::vector<std::string>{name});
        const float target = -kCardGap * static_cast<float>(c.expected);
        // On its way after the release frame, not there at once.
        const float x = content->anchoredPosition().x;
        EXPECT_NE(x, target);
        EXPECT_LT(std::fabs(x - target), std::fabs(kReleasedAt - target));
        EXPECT_EQ(finished, 0);
        Step(kSettleFrames);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, target);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(list->centeredObject()->name(), name);
        // The centred card's local x is where the panel says the view's middle is.
        EXPECT_NEAR(panel->clipOffset().x, -target, 1e-3f);
        EXPECT_EQ(scroll->velocity(), Vector2::zero());
    }
}

TEST_F(CarouselTest, CenterOnGlidesToAGivenCardAndADragInterruptsIt) {
    Step();
    list->CenterOn(&cards[3]->transform());
    EXPECT_EQ(centred, std::vector<std::string>{"Card3"});
    Step(kSettleFrames);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -3 * kCardGap);
    EXPECT_NEAR(panel->clipOffset().x, 3 * kCardGap, 1e-3f);

    // Mid-glide, a new drag takes over; its release centres again from where it left the content.
    list->CenterOn(&cards[0]->transform());
    Step(5);
    InputInjector::FingerDown(0, kViewCentre);
    Step();
    InputInjector::FingerMove(0, kViewCentre + Vector2(-30, 0));
    Step();
    const float held = content->anchoredPosition().x;
    Step(5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, held);
    EXPECT_FALSE(list->isCentering());
    InputInjector::FingerUp(0, kViewCentre + Vector2(-30, 0));
    Step(kSettleFrames);
    EXPECT_EQ(finished, 2);  // the interrupted glide never finished
    EXPECT_EQ(centred.size(), 3u);
    EXPECT_EQ(list->centeredObject(), cards[static_cast<size_t>(std::lround(-held / kCardGap))]);
}
