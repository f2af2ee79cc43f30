// Skorvel with the shell's house-ad widgets on phone screens from 3:4 to 9:22: the widgets keep clear
// of the game's controls, its popups draw and take presses above them, and every label fits its box.
#include <gmock/gmock.h>

#include "SkorvelFixture.h"
#include "platform/core/Clock.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "shell/ShellScenes.h"
#include "shell/ads/MyAds.h"

namespace skorvel::game::testing {
namespace {

struct Shape {
    int width;
    int height;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 1.0f;
    return a.xMin() < b.xMax() - kSlack && b.xMin() < a.xMax() - kSlack && a.yMin() < b.yMax() - kSlack &&
           b.yMin() < a.yMax() - kSlack;
}

bool IsOrUnder(const engine::GameObject* hit, const engine::GameObject& target) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &target) return true;
    return false;
}

engine::Rect On(engine::GameObject& go) { return engine::UI::ScreenRect(engine::UI::EnsureRect(go)); }

class SkorvelLayout : public SkorvelTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        SkorvelTest::SetUp();
        engine::Screen::SetInitialResolution(GetParam().width, GetParam().height);
        engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
        engine::Services::Start();
        engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), {});
        RegisterShell();
        // The splash builds the run's objects, the house-ad widgets among them; then the hub.
        engine::SceneManager::LoadScene("Logo");
        Step(2);
        engine::SceneManager::LoadScene(MainAll::kHubScene);
        Step(2);
        Press("MainAll.PlaySkorvel");
        Seconds(1.0f);
        ASSERT_TRUE(GameManager::instance);
    }
    void TearDown() override {
        SkorvelTest::TearDown();
        engine::Web::SetTransport(nullptr);
    }

    // The one widget position that shows now.
    static engine::GameObject& ShownWidget() {
        engine::GameObject* shown = nullptr;
        for (const auto& widget : MyAds::GetInstance()->_WERE_APP_APPEAR)
            if (widget->activeInHierarchy()) shown = widget.Get();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    static std::vector<engine::Button*> GameButtons() {
        std::vector<engine::Button*> out;
        // The game's own: not on the shell's objects that live for the run.
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>())
            if (b->isActiveAndEnabled() && b->interactable() && !b->transform().root().gameObject().isPersistent())
                out.push_back(b);
        return out;
    }
    static void ExpectLabelsFit() {
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
            EXPECT_TRUE(text->text().empty() || text->FitsItsRect()) << "'" << text->text() << "' spills out";
    }
};

TEST_P(SkorvelLayout, TheWidgetsKeepClearOfTheGamesControlsAndItsPopupsCoverThem) {
    // In the menu: the middle-right widget beside the game's buttons, all of them pressable.
    engine::GameObject& menuWidget = ShownWidget();
    ASSERT_EQ(&menuWidget, MyAds::GetInstance()->_WERE_APP_APPEAR[MyAds::_SHOW_MIDLE_RIGHT].Get());
    for (engine::Button* b : GameButtons()) {
        if (b->gameObject().name() == "pnl_touch") continue;  // the screen-wide start touch
        EXPECT_FALSE(Overlap(On(b->gameObject()), On(menuWidget))) << b->gameObject().name();
        const engine::Vector2 centre = engine::UI::ScreenCenter(b->rectTransform());
        EXPECT_TRUE(IsOrUnder(engine::UI::TopmostRaycastTarget(centre), b->gameObject())) << b->gameObject().name();
    }
    ExpectLabelsFit();

    // The settings panel covers the widget; its close button takes the press wherever it lies.
    Press("UIManager.openSettingsPanel");
    Seconds(1.0f);
    for (engine::Button* b : engine::UI::FindButtonsByHandler("UIManager.closeSettingsPanel")) {
        const engine::Vector2 centre = engine::UI::ScreenCenter(b->rectTransform());
        EXPECT_TRUE(IsOrUnder(engine::UI::TopmostRaycastTarget(centre), b->gameObject()));
    }
    EXPECT_FALSE(IsOrUnder(engine::UI::TopmostRaycastTarget(engine::UI::ScreenCenter(engine::UI::EnsureRect(menuWidget))),
                           menuWidget));
    Press("UIManager.closeSettingsPanel");
    Seconds(1.0f);

    // In a run: the top-right widget stays off the progress bar and its level discs.
    gm().startGame();
    Seconds(0.5f);
    engine::GameObject& runWidget = ShownWidget();
    ASSERT_EQ(&runWidget, MyAds::GetInstance()->_WERE_APP_APPEAR[MyAds::_SHOW_TOP_RIGHT].Get());
    engine::GameObject& bar = ui().imgs.img_bar->transform().parent()->gameObject();
    EXPECT_FALSE(Overlap(On(bar), On(runWidget)));
    for (engine::Transform* disc : bar.transform().children())
        EXPECT_FALSE(Overlap(On(disc->gameObject()), On(runWidget))) << disc->gameObject().name();
    const engine::Rect screen(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    EXPECT_TRUE(screen.Contains(On(runWidget).min()) && screen.Contains(On(runWidget).max()));
    ExpectLabelsFit();
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, SkorvelLayout,
                         ::testing::Values(Shape{540, 720}, Shape{540, 960}, Shape{1080, 2400}, Shape{540, 1320}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skorvel::game::testing
