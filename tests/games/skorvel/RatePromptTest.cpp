// Skorvel's own rate prompt (when it is due, stars, store or feedback) and its texts by language.
#include "SkorvelFixture.h"
#include "games/skorvel/LocalizationManager.h"
#include "games/skorvel/RateManager.h"
#include "games/skorvel/SaveLoadManager.h"
#include "platform/core/Application.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"
#include "platform/services/LocalNativeBridge.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::game::testing {
namespace {

using engine::PlayerPrefs;

TEST(RateDueTest, OnlyLevelsThreeTenAndTwentyAndOncePerLevelUnlessAnsweredLow) {
    struct Case {
        int lvl;
        int last;
        int status;
        bool due;
    };
    // For {10, 3, 1} the prompt is due because 10 is a prompt level and differs from the last one,
    // 3. The last level need only differ, not be lower: {3, 10, 2} is due as well. Status 0 lifts
    // the once-per-level rule, but not the limit to the prompt levels, as {4, 0, 0} shows.
    const Case cases[] = {
        {4, 0, 0, false},  {4, 0, 1, false}, {11, 0, 0, false},  // never off those levels
        {3, 0, 1, true},   {3, 0, 0, true},                      // no prompt yet
        {3, 3, 1, false},  {10, 3, 1, true}, {20, 10, 1, true},  // once per level
        {3, 3, 2, false},  {3, 10, 2, true},                     // 2 is taken like 1
        {3, 3, 0, true},   {3, 20, 0, true},                     // answered low: again
        {3, 3, 5, false},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("lvl", c.lvl);
        PlayerPrefs::SetInt("lastRateLevel", c.last);
        PlayerPrefs::SetInt("rate", c.status);
        // The three inputs are printed on failure, since the loop would otherwise not tell which
        // row broke.
        EXPECT_EQ(RateManager::isCooledDown(), c.due) << c.lvl << "/" << c.last << "/" << c.status;
    }
    // These tests have no fixture, so the keys set by the loop are cleared by hand and do not
    // reach later tests.
    PlayerPrefs::DeleteAll();
}

TEST(RateDueTest, EscapedAddressesUsePercentTwentyForBlanks) {
    // The plus sign must become %2B, because some decoders read a bare plus as a blank.
    EXPECT_EQ(RateManager::MyEscapeURL("a b+c/d"), "a%20b%2Bc%2Fd");
}

class RatePromptTest : public SkorvelTest {
protected:
    // Level 3 with a last prompt at level 1 makes the prompt due, which is asserted before the
    // reset that opens it. Each test therefore starts with the prompt open and no star chosen.
    void SetUp() override {
        SkorvelTest::SetUp();
        PlayerPrefs::SetInt("levelCycle", 0);
        PlayerPrefs::SetInt("lvl", 3);
        PlayerPrefs::SetInt("lastRateLevel", 1);
        LoadGame();
        ASSERT_TRUE(RateManager::isCooledDown());
        gm().resetGame(false);  // a reset on a due level opens the prompt
        Seconds(0.5f);
    }
    // Usable only once the game scene is loaded, since it goes through the GameManager instance.
    static RateManager& rate() { return *gm().rateManager; }
    static bool Shown(const engine::GameObject& go) { return go.activeInHierarchy(); }
    // "star_full" or "star_empty" per star, by the picture each shows.
    static std::vector<std::string> Stars() {
        std::vector<std::string> sprites;
        for (engine::Transform* star : rate().starHolder->children()) {
            const std::string& sprite = star->GetComponent<engine::Image>()->sprite();
            // A picture that is neither of the two is returned under its own name, so a failed
            // comparison shows what the star really displays.
            sprites.push_back(sprite == rate().filledStar ? "star_full" : sprite == rate().emptyStar ? "star_empty" : sprite);
        }
        return sprites;
    }
};

TEST_F(RatePromptTest, AChosenStarLooksDifferentFromTheOthers) {
    const auto full = engine::Sprites::LoadTexture(rate().filledStar);
    const auto empty = engine::Sprites::LoadTexture(rate().emptyStar);
    // Both textures are dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(full && empty) << "both stars are shipped pictures";
    // The centre pixel tells the two apart by alpha on a scale of 0 to 255: the filled star must
    // be nearly opaque there and the empty one mostly transparent.
    const engine::Color32 a(full->GetPixel(full->width() / 2, full->height() / 2));
    const engine::Color32 b(empty->GetPixel(empty->width() / 2, empty->height() / 2));
    EXPECT_GT(a.a, 200);
    EXPECT_LT(b.a, 100) << "the empty star is hollow";
}

TEST_F(RatePromptTest, ARatingOfFourOrFiveGoesToTheStore) {
    EXPECT_TRUE(ui().panels.pnl_rate->GetComponent<engine::Image>()->enabled());
    // Opening the prompt has already recorded level 3 as the last one. With status 1 the prompt is
    // therefore no longer due, although nothing has been pressed yet.
    EXPECT_EQ(SaveLoadManager::getLastRate(), 3);
    EXPECT_EQ(SaveLoadManager::getRateStatus(), 1);
    EXPECT_FALSE(RateManager::isCooledDown());
    EXPECT_EQ(Stars(), std::vector<std::string>(5, "star_empty"));
    Press("RateManager.OnClickStarButton");  // the first star
    EXPECT_EQ(rate().totalSelectedStars, 1);
    // Each star is its own button: the fifth.
    auto stars = engine::UI::FindButtonsByHandler("RateManager.OnClickStarButton");
    // The size is asserted before the fifth entry is used by index.
    ASSERT_EQ(stars.size(), 5u);
    // The handler is called with the button itself, because a press by handler name reached the
    // first star above. Choosing the fifth also fills the four before it.
    rate().OnClickStarButton(*stars[4]);
    EXPECT_EQ(Stars(), std::vector<std::string>(5, "star_full"));
    EXPECT_TRUE(ui().btns.btn_rate->interactable());
    engine::Services::Start();  // store addresses reach the native bridge, which records them
    auto& opened = engine::Services::localNative().openedUrls;
    // Addresses recorded earlier are dropped, so the single entry expected below comes from this
    // press alone.
    opened.clear();
    Press("RateManager.OnClickRateButton");
    EXPECT_EQ(SaveLoadManager::getRateStatus(), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "market://details?id=" + engine::Application::identifier());
    // The panel gets half a second to close; its Image being disabled is what marks it as closed.
    Seconds(0.5f);
    EXPECT_FALSE(ui().panels.pnl_rate->GetComponent<engine::Image>()->enabled());
}

TEST_F(RatePromptTest, FewerStarsAskForFeedbackAndPromptAgainOnTheSameLevel) {
    auto stars = engine::UI::FindButtonsByHandler("RateManager.OnClickStarButton");
    // Index 2 is the third star, so indices 0 to 2 turn full and 3 and 4 stay empty.
    rate().OnClickStarButton(*stars[2]);
    EXPECT_EQ(Stars(), (std::vector<std::string>{"star_full", "star_full", "star_full", "star_empty", "star_empty"}));
    Press("RateManager.OnClickRateButton");
    // Three stars store status 0. That value makes the prompt due again at the end of this test,
    // although the last prompt level and the current level are both 3.
    EXPECT_EQ(SaveLoadManager::getRateStatus(), 0);
    // The feedback form: its heading, field and submit button, nothing to press yet.
    EXPECT_TRUE(Shown(ui().txts.txt_review->gameObject()));
    EXPECT_TRUE(Shown(ui().inps.inp_review->gameObject()));
    EXPECT_TRUE(Shown(ui().btns.btn_submit->gameObject()));
    EXPECT_FALSE(Shown(ui().btns.btn_rate->gameObject()));
    EXPECT_FALSE(Shown(ui().txts.txt_rate->gameObject()));
    EXPECT_FALSE(ui().btns.btn_submit->interactable());
    ui().inps.inp_review->SetText("More levels");
    EXPECT_TRUE(ui().btns.btn_submit->interactable());
    // Ending the edit is what copies the text into review, so the handler is called directly here,
    // before the submit.
    rate().OnInputEndReview(*ui().inps.inp_review);
    EXPECT_EQ(rate().review, "More levels");
    Press("RateManager.OnClickSubmitButton");
    EXPECT_FALSE(Shown(ui().btns.btn_submit->gameObject()));
    EXPECT_TRUE(Shown(ui().btns.btn_rate->gameObject()));
    // Submitting also restores the form: the rate button is back and the field is empty for the
    // next prompt.
    EXPECT_TRUE(ui().inps.inp_review->text().empty());
    EXPECT_TRUE(RateManager::isCooledDown());  // the next reset here asks again
}

TEST_F(RatePromptTest, ClosingThePromptCountsAsAnswered) {
    // Status is forced to 0 first, because it already reads 1 once the prompt is open; the 1 found
    // afterwards must then come from closing.
    PlayerPrefs::SetInt("rate", 0);
    Press("RateManager.CloseAndroidPopup");
    EXPECT_EQ(SaveLoadManager::getRateStatus(), 1);
    EXPECT_FALSE(RateManager::isCooledDown());
}

TEST_F(SkorvelTest, TextsFollowTheSystemLanguage) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage language;
        const char* rate;
        const char* restart;
        const char* stage;
    };
    // Japanese stands for a language without texts of its own and gets the English ones, while all
    // three Chinese values share one set.
    const Case cases[] = {
        {SystemLanguage::English, "RATE IT!", "TAP TO RESTART", "STAGE 1"},
        {SystemLanguage::Japanese, "RATE IT!", "TAP TO RESTART", "STAGE 1"},
        {SystemLanguage::Chinese, "评分!", "点击重启", "水平 1"},
        {SystemLanguage::ChineseSimplified, "评分!", "点击重启", "水平 1"},
        {SystemLanguage::ChineseTraditional, "评分!", "点击重启", "水平 1"},
    };
    for (const Case& c : cases) {
        // The language is set before the scene loads, and the scene is loaded anew for each row so
        // that its labels are filled in that language.
        engine::Application::SetSystemLanguage(c.language);
        PlayerPrefs::SetInt("levelCycle", 0);
        LoadGame();
        EXPECT_EQ(ui().btns.btn_rate->GetComponentInChildren<engine::Text>(true)->text(), c.rate);
        EXPECT_EQ(ui().txts.txt_tapToRestart->text(), c.restart);
        EXPECT_EQ(ui().txts.txt_restartStage->text(), c.stage);
        EXPECT_EQ(ui().txts.txt_welcome->text(), c.stage);
    }
    // The setting belongs to the whole application, so it is put back after the Chinese rows; the
    // checks below expect English.
    engine::Application::SetSystemLanguage(SystemLanguage::English);
    EXPECT_EQ(LocalizationManager::NoAds(), "<size=17>\u2006NO</size>\nADS");
    // The trailing blank is part of the text: the number is appended to it, giving "STAGE 1".
    EXPECT_EQ(LocalizationManager::Stage(), "STAGE ");
    LoadGame();
    EXPECT_EQ(ui().txts.txt_continueQ->text(), "CONTINUE ?");
    EXPECT_EQ(ui().txts.swipeText->text(), "swipe to start");
    // The placeholder is reached through a more general type, so it is cast to Text before its
    // wording can be read.
    EXPECT_EQ(dynamic_cast<engine::Text*>(ui().inps.inp_review->placeholder())->text(),
              "Let us know what went wrong and we will work on it.");
    EXPECT_EQ(ui().btns.btn_noThanks->GetComponentInChildren<engine::Text>(true)->text(), "No, Thanks!");
}

}  // namespace
}  // namespace skorvel::game::testing
