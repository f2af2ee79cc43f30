// The string tables and fonts by language index, and what a broken table does.
#include <filesystem>
#include <fstream>

#include "games/building2048/BuildingLocalizationManager.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

class Localization : public B2048Test {
protected:
    // Looks the shared instance up on every call, so no test holds a pointer across a LoadPlay.
    BuildingLocalizationManager& language() { return *BuildingLocalizationManager::GetSharedInstance(); }
};

TEST_F(Localization, EachIndexLoadsItsTableAndFonts) {
    struct Case {
        int index;
        const char* code;
        const char* bold;
    };
    // Indexes -1 and 14 lie just outside the range 0 to 13. Both fall back to the English table
    // but take Arial for bold, where index 0 takes Roboto, so the font tells a fallback from a
    // real choice of English.
    const Case cases[] = {{-1, "eng", "Arial.ttf"},        {0, "eng", "Font/Roboto-Bold"},
                          {1, "kor", "Font/NanumSquareEB"}, {2, "fra", "Font/Roboto-Bold"},
                          {3, "chi_sim", "Arial.ttf"},     {4, "chi_tra", "Arial.ttf"},
                          {5, "jpn", "Arial.ttf"},          {6, "deut", "Font/Roboto-Bold"},
                          {7, "esp", "Font/Roboto-Bold"},   {8, "rus", "Font/Roboto-Bold"},
                          {9, "ita", "Font/Roboto-Bold"},   {10, "prt", "Font/Roboto-Bold"},
                          {11, "thai", "Font/NotoSansThai-Bold"}, {12, "trk", "Font/Roboto-Bold"},
                          {13, "Vtm", "Font/Roboto-Bold"},  {14, "eng", "Arial.ttf"}};
    LoadPlay();
    // Parsed apart from the manager, so this reference stays put while LoadScript replaces the
    // manager's own table in each round.
    const auto english = BuildingLocalizationManager::ParseTable(engine::Resources::LoadText("LocalizationXML/ZEK_eng")->text, nullptr);
    ASSERT_TRUE(english);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(BuildingLocalizationManager::LocalIndexToLocalCode(c.index), c.code);
        language().LoadScript(c.index);
        // The index is stored as given, even -1 and 14, and not clamped. The default of 99 is no
        // case's index, so a missing key can't pass for a stored one.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(BuildingLocalizationManager::kIndexKey, 99), c.index);
        EXPECT_EQ(language().GetCurrentFont(true), c.bold);
        // Every table holds every id, and a real translation for most of them.
        int same = 0;
        for (const auto& [id, text] : *english) {
            const auto found = language().GetLocalizedString(id);
            ASSERT_TRUE(found) << id;
            same += *found == text;
        }
        // The three English cases would match the reference everywhere, so only other languages
        // are measured. The division drops the remainder: of 203 entries, 50 is the limit and at
        // most 49 may equal the English. A table copied from English under another code fails
        // here.
        if (std::string(c.code) != "eng") {
            EXPECT_LT(same, static_cast<int>(english->size()) / 4);
        }
    }
}

TEST_F(Localization, AFreshInstallStoresMinusOneAndReadsEnglish) {
    LoadPlay();
    // Loading the scene writes the key itself: -1 stands in the store although nobody picked a
    // language, and it reads the English table with Arial.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BuildingLocalizationManager::kIndexKey, 99), -1);
    EXPECT_EQ(BuildingLocalizationManager::Text("Main_Undo"), "Undo");
    EXPECT_EQ(language().GetCurrentFont(false), "Arial.ttf");
}

TEST_F(Localization, LabelsTakeTextAndFontAndReplacements) {
    LoadPlay();
    // Chosen explicitly because a fresh install sits at -1, where the bold font is Arial and the
    // Roboto check below would fail.
    language().LoadScript(0);
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* binding = label->gameObject().AddComponent<TextLocalizationController>();
    binding->_isBold = true;
    // The mark "*" in the entry's text is replaced by the second string, giving "Level 7".
    binding->SetLocalizationStringWithReplace("List_Level", "*", "7");
    EXPECT_EQ(label->text(), "Level 7");
    EXPECT_EQ(label->font(), "Font/Roboto-Bold");
    // This step lets the new component start. Starting must not overwrite the text set before it
    // with the plain entry.
    Step();
    EXPECT_EQ(label->text(), "Level 7") << "the start step keeps a text a setter gave";
    LogLines log(engine::LogLevel::Info);
    // An unknown id is reported together with the name of the label's object, here "Label", and
    // the old text stays on screen.
    language().SetLabelLocalization("No_Such_Id", false, label);
    EXPECT_TRUE(log.Has("ID does not exist : No_Such_Id Label"));
    EXPECT_EQ(label->text(), "Level 7");
    EXPECT_FALSE(language().GetLocalizedString("No_Such_Id"));
}

// Parsing is static and needs no scene, so this runs without the fixture. A failed parse gives no
// table at all plus a reason, which keeps it apart from a table that is merely empty.
TEST(LocalizationTables, BrokenTablesGiveNoEntriesAndSayWhy) {
    struct Case {
        const char* name;
        const char* xml;
        bool parses;
        size_t entries;
    };
    // The first table has three elements but two distinct ids, so it counts 2 entries. A document
    // can be well formed and still be refused when it has no ZEK element.
    const Case cases[] = {
        {"two entries, a repeat keeps the first", "<text><ZEK><A>1</A><B>2</B><A>3</A></ZEK></text>", true, 2},
        {"no ZEK", "<text><Other/></text>", false, 0},
        {"not XML", "<text><ZEK><A>1</ZEK>", false, 0},
        {"empty", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto table = BuildingLocalizationManager::ParseTable(c.xml, &error);
        EXPECT_EQ(table.has_value(), c.parses);
        if (table) {
            EXPECT_EQ(table->size(), c.entries);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// A table that is missing or broken leaves the texts empty and the scene running.
TEST_F(Localization, AMissingTableLeavesTheSceneRunning) {
    const auto previous = engine::Resources::Root();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("b2048-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "LocalizationXML");
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // anything loads it.
    std::ofstream(root / "LocalizationXML" / "ZEK_kor.xml") << "<text><ZEK><A>broken";
    engine::Resources::SetRoot(root);
    // Index 1 meets the broken Korean table and index 0 an English one that isn't in this folder,
    // so both kinds of failure take the same path.
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        // Stored before the scene loads, because loading is what reads the index and picks the
        // table. The log listener also has to exist by then to catch the message.
        engine::PlayerPrefs::SetInt(BuildingLocalizationManager::kIndexKey, index);
        LogLines log(engine::LogLevel::Info);
        LoadPlay();
        EXPECT_TRUE(log.Has("String table LocalizationXML/ZEK_"));
        EXPECT_EQ(language().GetLocalizedTextCount(), 0);
        Step(10);
        EXPECT_TRUE(PlaySceneManager::_sharedInstance);
    }
    // The resource root is shared by the whole process, so later tests need the old one back. The
    // loop uses only EXPECT, so a failed check still gets here.
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace skorvel::building2048::testing
