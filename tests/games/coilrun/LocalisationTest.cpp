// The XML string tables and the language choice.
#include "CoilrunFixture.h"
#include "games/coilrun/framework/Localisation.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::GameObject;
using OruLocalisation::Language;
using OruLocalisation::Localisation;

// Adds nothing to the bare scene; it gives these tests a suite name of their own.
class LocalisationTest : public FrameworkTest {};

// A lookup tries the asked language, then the default, then returns the id. "title" is missing in
// fr and found in en; "no_such_text" is in neither, so the caller gets a visible id and not an
// empty label.
TEST_F(LocalisationTest, AnIdMissingInTheLanguageFallsBackToTheDefaultThenToItself) {
    Localisation::SetDefaultLanguageCode("en");
    Localisation::SetSelectedLanguageCode("fr");
    EXPECT_EQ(Localisation::GetString("tap_to_play"), "TOUCHEZ POUR JOUER");
    EXPECT_EQ(Localisation::GetString("title"), "COILRUN") << "only in English";
    EXPECT_EQ(Localisation::GetString("no_such_text"), "no_such_text");
    EXPECT_EQ(Localisation::GetString("title", "xx"), "COILRUN") << "a language without a folder is empty";
}

TEST_F(LocalisationTest, WithoutALanguageComponentBothCodesAreTheBuiltInOne) {
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "en-GB");
    EXPECT_EQ(Localisation::DefaultLanguageCode(), "en-GB");
    // Selected and default are the same here, so both lookups fail and the id comes back.
    EXPECT_EQ(Localisation::GetString("title"), "title") << "there is no en-GB table";
}

TEST_F(LocalisationTest, TheFirstEntryOfAnIdWinsAndTheSecondIsReportedExactly) {
    LogLines log(engine::LogLevel::Warning);
    // A code without string files of its own, so the table holds just what the LoadXml calls below
    // put in.
    Localisation::LocalisedLanguage language("none-such");
    language.LoadXml(R"(<Strings><String id="a">First</String></Strings>)");
    // A second load adds to the same table. The root's name does not matter, strings inside a
    // group are found, and an entry without an id is passed over without losing the one after it.
    language.LoadXml(R"(<T><Group><String id="a">Second <b>bold</b></String></Group>
                        <String>no id</String><String id="b">B <i>x</i> y</String></T>)");
    EXPECT_EQ(language.stringById.at("a"), "First");
    EXPECT_EQ(language.stringById.at("b"), "B x y") << "markup removed, text kept";
    EXPECT_TRUE(log.HasLine("The translation for a in none-such Already exist : First\nThe new translation : Second bold "
                        "will be ignored."));
    EXPECT_TRUE(log.HasLine("Localisation none-such: a String without an id is skipped: no id"));
    language.LoadXml("<broken");
    // Text that does not parse leaves the entries a and b as they were.
    EXPECT_EQ(language.stringById.size(), 2u);
}

TEST_F(LocalisationTest, TheDeviceLanguagePicksTheTableAndNothingIsSavedUntilChosen) {
    struct Case {
        engine::SystemLanguage device;
        std::string code;
    };
    // German is not in the supported list below and so ends up with en.
    for (const Case& c : {Case{engine::SystemLanguage::French, "fr"}, Case{engine::SystemLanguage::German, "en"}}) {
        // Both kinds of state are cleared for each case: the French pass saves a choice, which
        // would otherwise decide the German one.
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Application::SetSystemLanguage(c.device);
        GameObject* go = Make("Language");
        // Kept inactive until the list is filled, because the language is picked when the
        // component wakes.
        go->SetActive(false);
        auto* language = go->AddComponent<Language>();
        language->supportedLanguages = {{engine::SystemLanguage::English, "en"}, {engine::SystemLanguage::French, "fr"}};
        language->gameObject().SetActive(true);
        EXPECT_EQ(Localisation::SelectedLanguageCode(), c.code);
        EXPECT_EQ(Localisation::DefaultLanguageCode(), "en");
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(Language::mc_oSelectedLanguageCodeSaveKey));
        language->SetSelectedLanguageCode("fr");
        EXPECT_EQ(engine::PlayerPrefs::GetString(Language::mc_oSelectedLanguageCodeSaveKey), "fr");
    }
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
}

TEST_F(LocalisationTest, ALabelTakesItsTextWithPrefixAndCaseWhenMade) {
    Localisation::SetSelectedLanguageCode("en");
    GameObject* go = Make("Label");
    // The label writes its text when it wakes, so its id, prefix and case have to be set while the
    // object is off.
    go->SetActive(false);
    go->AddComponent<engine::Text>();
    auto* label = go->AddComponent<OruLocalisation::LocalisedUIText>();
    label->prefix = "> ";
    label->localisedText.localisationID = "tap_to_play";
    label->caseMode = OruLocalisation::LocalisedUIText::ECaseMode::ForceLowerCase;
    go->SetActive(true);
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), "> tap to play");
    // The characters are turned round line by line and the lines keep their order; reversing the
    // whole string would give "ed\ncba".
    EXPECT_EQ(Localisation::FlipString("abc\nde"), "cba\ned");
}

}  // namespace
}  // namespace skorvel::coilrun::testing
