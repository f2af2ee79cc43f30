// Small pieces with rules of their own: the colour type, the score counter, font schemes and the
// shop button's idle jiggle.
#include <memory>

#include "CoilrunFixture.h"
#include "games/coilrun/HSBColor.h"
#include "games/coilrun/framework/Localisation.h"
#include "games/coilrun/framework/Menus.h"
#include "games/coilrun/framework/ScoreManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::Color;
using engine::GameObject;

TEST(HSBColorTest, ConvertsBothWaysAndBlendsAlongTheShorterArc) {
    // The grey has no hue of its own, so it checks that zero saturation survives the round trip.
    // Alpha is compared exactly because it takes no part in the conversion.
    const Color colours[] = {Color::red(), {0.2f, 0.6f, 0.4f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.1f, 0.2f, 0.9f, 1.0f}};
    for (const Color& c : colours) {
        const Color back = HSBColor::FromColor(c).ToColor();
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
        EXPECT_EQ(back.a, c.a);
    }
    // A hue is a fraction of a turn and is not wrapped here: 1.2 gives black, not the colour at
    // 0.2, so callers must keep it within one turn.
    EXPECT_EQ(HSBColor(1.2f, 1.0f, 1.0f).ToColor(), Color::black()) << "past a full turn";
    EXPECT_EQ(HSBColor(0.3f, 0.0f, 0.5f).ToColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // 350° to 30°: through red, not through cyan.
    const HSBColor mid = HSBColor::Lerp(HSBColor(350.0f / 360.0f, 1, 1), HSBColor(30.0f / 360.0f, 1, 1), 0.5f);
    // The short way from 350 to 30 is 40 degrees, and half of it ends at 370, which wraps to 10.
    // The long way would have passed 190.
    EXPECT_NEAR(mid.h * 360.0f, 10.0f, 1e-3f);
    // A grey end takes the other's hue.
    EXPECT_NEAR(HSBColor::Lerp(HSBColor(0.0f, 0.0f, 1.0f), HSBColor(0.5f, 1.0f, 1.0f), 0.5f).h, 0.5f, 1e-5f);
}

class PiecesTest : public FrameworkTest {};

TEST_F(PiecesTest, AScoreCounterHidingZeroShowsFromTheFirstPoint) {
    auto* game = Make("Game")->AddComponent<GameFramework::Game>();
    auto* score = Make("Score")->AddComponent<GameFramework::SimpleGame::ScoreManager>();
    GameObject* label = Make("Label");
    // The counter is wired up while its object is inactive, so both fields are in place when
    // SetActive(true) wakes it.
    label->SetActive(false);
    auto* text = label->AddComponent<engine::Text>();
    auto* counter = label->AddComponent<GameFramework::SimpleGame::ScoreCounter>();
    counter->textComponent = text;
    counter->hideZeroScore = true;
    label->SetActive(true);
    game->LoadGame();
    EXPECT_FALSE(text->enabled());
    score->AddScore(1);
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->text(), "1");
    game->LoadGame();
    EXPECT_FALSE(text->enabled()) << "hidden again after every load";
}

TEST_F(PiecesTest, AFontSchemeWithFewerFontsKeepsTheReferenceOnesForTheRest) {
    using namespace OruLocalisation;
    GameObject* languageObject = Make("Language");
    languageObject->SetActive(false);
    auto* language = languageObject->AddComponent<Language>();
    language->supportedLanguages = {{engine::SystemLanguage::English, "en"}, {engine::SystemLanguage::French, "fr"}};
    engine::Application::SetSystemLanguage(engine::SystemLanguage::French);
    languageObject->SetActive(true);
    auto* reference = Make("Reference")->AddComponent<FontLocalisationScheme>();
    // Fonts are paired by position: Regular.ttf at index 0 maps to the French Serif.ttf, while
    // Title.ttf at index 1 has no French partner.
    reference->fonts = {{"Regular.ttf", 0.0f, ETextCase::Free, engine::FontStyle::Normal},
                        {"Title.ttf", 0.0f, ETextCase::Free, engine::FontStyle::Bold}};
    auto* french = Make("French")->AddComponent<FontLocalisationScheme>();
    french->fonts = {{"Serif.ttf", 0.5f, ETextCase::UpperCase, engine::FontStyle::Italic}};
    GameObject* fontsObject = Make("Fonts");
    fontsObject->SetActive(false);
    auto* fonts = fontsObject->AddComponent<FontLocalisation>();
    fonts->languageFonts = {{"en", reference}, {"fr", french}};
    fontsObject->SetActive(true);

    GameObject* first = Make("First");
    auto* mesh = first->AddComponent<engine::TextMesh>();
    mesh->SetFont("Regular.ttf");
    mesh->SetCharacterSize(2.0f);
    mesh->SetText("bonjour");
    // The scheme's 0.5 is an increase relative to the reference size handed in: 2.0 * (1 + 0.5) =
    // 3.0.
    FontLocalisation::ApplyFontLocalisation(mesh, {"Regular.ttf", 2.0f});
    EXPECT_EQ(mesh->font(), "Serif.ttf");
    EXPECT_FLOAT_EQ(mesh->characterSize(), 3.0f);
    // Upper case comes from a TextMeshCase added to the mesh's object. It rewrites the text as
    // frames run, so a Step is needed before the text is read.
    ASSERT_TRUE(first->GetComponent<TextMeshCase>());
    Step();
    EXPECT_EQ(mesh->text(), "BONJOUR");
    auto* title = Make("Title")->AddComponent<engine::TextMesh>();
    FontLocalisation::ApplyFontLocalisation(title, {"Title.ttf", 1.0f});
    EXPECT_EQ(title->font(), "Title.ttf") << "no second French font: the reference one stays";
    // The system language is global and would carry over into later tests.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
}

TEST_F(PiecesTest, TheShopButtonJigglesAfterItsFirstIdleAndEveryLaterOne) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("jiggle", engine::AnimatorControllerParameterType::Trigger);
    auto& machine = controller->stateMachine();
    engine::AnimationClip idleClip;
    idleClip.wrapMode = engine::WrapMode::Loop;
    auto& idle = machine.AddState("Idle", idleClip);
    idle.AddStateMachineBehaviour<GameFramework::SimpleGame::ShopButton_IdleState>();
    engine::AnimationClip jiggleClip;
    jiggleClip.length = 0.2f;
    auto& jiggle = machine.AddState("Jiggle", jiggleClip);
    // The looping idle clip has no end of its own, so leaving it depends on the trigger, which the
    // idle behaviour sets. idle is used again after Jiggle was added, so this relies on AddState
    // keeping earlier references valid.
    idle.AddTransition("Jiggle").AddCondition(engine::AnimatorConditionMode::If, 0, "jiggle");
    jiggle.AddTransition("Idle").hasExitTime = true;
    jiggle.transitions.back().exitTime = 1.0f;
    auto* animator = Make("Shop")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    int jiggles = 0;
    animator->onStateEnter.Add([&](const engine::AnimatorStateInfo& info, int) { jiggles += info.IsName("Jiggle"); });
    // The first jiggle falls at about 1.0 s and lasts its 0.2 s clip, since an exit time of 1
    // means the whole clip. Idle begins again near 1.2 s and the next jiggle is due near 4.2 s:
    // the checks at 3.6 s and 4.4 s lie on either side of it.
    Seconds(0.9f);
    EXPECT_EQ(jiggles, 0);
    Seconds(0.2f);
    EXPECT_EQ(jiggles, 1) << "one second of first idle";
    Seconds(2.5f);
    EXPECT_EQ(jiggles, 1);
    Seconds(0.8f);
    EXPECT_EQ(jiggles, 2) << "then three seconds each";
}

}  // namespace
}  // namespace skorvel::coilrun::testing
