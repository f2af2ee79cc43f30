// The hub on phone screens from 3:4 to 9:22: against the real edges, every control on the screen and
// pressable where it is drawn, every label inside its box, and the banner on the bottom edge.
#include <gmock/gmock.h>

#include "ShellFixture.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/RemoveAdsByInstallGame.h"

namespace {

struct Shape {
    int width;
    int height;
};

std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// One unit of slack on each side allows for rounding in the layout: against a screen that starts
// at 0, a left edge at -0.8 still counts as inside and one at -1.2 does not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 1.0f;
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Climbs from the hit object through its parents until it meets the target, so a press that lands
// on a button's label or icon counts as a press on the button. A null hit skips the loop and gives
// false.
bool IsOrUnder(const engine::GameObject* hit, const engine::GameObject& target) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &target) return true;
    return false;
}

class HubLayout : public ShellTest, public ::testing::WithParamInterface<Shape> {
protected:
    // The base set-up has already booted the shell once. The engine is reset and booted again so
    // that the splash and its run-long objects are built with this shape's resolution in place,
    // which is why the resolution is set after Reset and before Boot.
    void SetUp() override {
        ShellTest::SetUp();
        engine::Engine::Reset();
        engine::Screen::SetInitialResolution(GetParam().width, GetParam().height);
        engine::Services::Start();
        skorvel::RegisterShell();
        engine::Engine::Boot();
    }
};

TEST_P(HubLayout, EveryControlIsOnTheScreenPressableAndLabelledInsideItsBox) {
    // 9.5 s is 570 frames of 1/60 s, enough to pass the splash and reach the hub. The scene is
    // asserted first, since the loops below would otherwise measure another scene's controls.
    Seconds(9.5f);
    ASSERT_EQ(ActiveScene(), "MainMenuGame");
    const engine::Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        engine::GameObject& go = button->gameObject();
        const engine::Rect r = engine::UI::ScreenRect(engine::UI::EnsureRect(go));
        EXPECT_TRUE(Inside(r, screen)) << go.name() << " at " << Describe(r);
        // Lying on the screen is not enough: the topmost object that takes a press at the button's
        // centre must be the button or a descendant of it, or something above would swallow the
        // press.
        const engine::Vector2 centre = engine::UI::ScreenCenter(engine::UI::EnsureRect(go));
        EXPECT_TRUE(IsOrUnder(engine::UI::TopmostRaycastTarget(centre), go)) << go.name() << " is covered";
    }
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
        EXPECT_TRUE(text->FitsItsRect()) << "'" << text->text() << "' spills out of its box";
    // The banner's frame lies along the bottom edge, the full width.
    const engine::Rect banner =
        engine::UI::ScreenRect(engine::UI::EnsureRect(*skorvel::AdsAll::Instance->_BoderBanner));
    // Screen y grows upwards, so a yMin near 0 puts the frame on the lower edge.
    EXPECT_NEAR(banner.yMin(), 0.0f, 1.0f);
    EXPECT_NEAR(banner.width, screen.width, 1.0f);
}

// Width to height runs from 3:4 (540x720) through 9:16 and 9:20 to 9:22 (540x1320). The lambda
// puts the size into the test's name.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, HubLayout,
                         ::testing::Values(Shape{540, 720}, Shape{540, 960}, Shape{1080, 2400}, Shape{540, 1320}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(ShellTest, ALongPromotedNameShrinksToItsWidget) {
    Seconds(9.5f);
    skorvel::MyAds* ads = skorvel::MyAds::GetInstance();
    for (const auto& widget : ads->_WERE_APP_APPEAR) {
        auto* name = widget->transform().GetChild(1)->GetComponent<engine::Text>();
        name->SetText("Building Blocks Deluxe");
        EXPECT_TRUE(name->FitsItsRect());
    }
}

// The FREE NO ADS offer is a popup over the house-ad widgets: while it is open a press aimed at any
// widget position lands on the offer and the widget's tap (a toast with no list loaded) does
// nothing; once it closes the widget answers again.
TEST_F(ShellTest, TheInstallOfferCoversTheHouseAdWidgets) {
    // Press and release get a frame each, so the input code sees the finger down before it sees it
    // lifted.
    auto tap = [](engine::Vector2 at) {
        engine::InputInjector::FingerDown(0, at);
        Step();
        engine::InputInjector::FingerUp(0, at);
        Step();
    };
    auto centre = [](engine::GameObject& go) { return engine::UI::ScreenCenter(engine::UI::EnsureRect(go)); };
    Seconds(9.5f);
    ASSERT_EQ(ActiveScene(), "MainMenuGame");
    const auto offerButtons = engine::UI::FindButtonsByHandler("RemoveAdsByInstallGame.Show");
    // Exactly one match is required because the first entry is used as the offer's button.
    ASSERT_EQ(offerButtons.size(), 1u);
    tap(centre(offerButtons[0]->gameObject()));
    engine::GameObject& offer = skorvel::RemoveAdsByInstallGame::_current->gameObject();
    ASSERT_TRUE(offer.activeInHierarchy());

    skorvel::MyAds* ads = skorvel::MyAds::GetInstance();
    for (int position = 0; position < static_cast<int>(ads->_WERE_APP_APPEAR.size()); ++position) {
        // The position passed to Show is also the widget's index in the list.
        ads->Show(position);
        engine::GameObject& widget = *ads->_WERE_APP_APPEAR[static_cast<size_t>(position)];
        const engine::Vector2 at = centre(widget);
        EXPECT_NE(engine::UI::ClickHandlerAt(at), &widget) << widget.name();
        EXPECT_TRUE(IsOrUnder(engine::UI::TopmostRaycastTarget(at), offer)) << widget.name() << " is not covered";
        tap(at);
    }
    EXPECT_TRUE(offer.activeInHierarchy());
    EXPECT_THAT(Toasts(), ::testing::IsEmpty());

    skorvel::RemoveAdsByInstallGame::_current->Close();
    ads->Show(skorvel::MyAds::_SHOW_TOP_RIGHT);
    // The same kind of tap now gives exactly one toast, which shows that the silence before came
    // from the cover and not from widgets that do not answer.
    tap(centre(*ads->_WERE_APP_APPEAR[0]));
    EXPECT_THAT(Toasts(), ::testing::ElementsAre("Please connect network!"));
}

}  // namespace
