// The settings and language screens, and the building collection.
#include "games/building2048/BuildingInfoUIController.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/SettingUIController.h"
#include "platform/audio/AudioListener.h"
#include "games/building2048/Utility.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

class Settings : public B2048Test {
protected:
    void SetUp() override {
        B2048Test::SetUp();
        LoadPlay();
    }
};

TEST_F(Settings, TheEffectsSwitchMutesThroughTheListenerAndSaysSo) {
    SettingUIController::_sharedInstance->SetOnSettingUI();
    Press("SettingUIController.SFX_Button");
    // The setting is stored and the listener silenced together, so all sound goes through one
    // volume and no source has to be changed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSfxMute"), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    auto* label = engine::GameObject::Find("PopupCanvas/SettingUI/BackgroundImage/SFX_Button/Text")->GetComponent<engine::Text>();
    // The label names what the next press will do and not the present state: it offers "Sound on"
    // while the sound is off.
    EXPECT_EQ(label->text(), "Sound on");
    Press("SettingUIController.SFX_Button");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(label->text(), "Sound off");
}

TEST_F(Settings, TheControlChoiceTakesEffectAtOnce) {
    SettingUIController::_sharedInstance->SetOnSettingUI();
    Press("SettingUIController.Button_ButtonType");
    // Controller 2 is the pad and 1 is swiping. The pad and swipe input exclude each other, so
    // showing one has to switch off the other in the same press.
    EXPECT_EQ(GameDataManager::GetController(), 2);
    EXPECT_TRUE(ControllerManager::_sharedInstance->GetControllerVisible());
    EXPECT_FALSE(scene()._isInputEnable);
    Press("SettingUIController.Button_SwipeType");
    EXPECT_EQ(GameDataManager::GetController(), 1);
    EXPECT_TRUE(scene()._isInputEnable);
}

// No language chosen yet (-1) reads as the English that is loaded, not as index -1.
TEST_F(Settings, TheLanguageScreenShowsEnglishForNoChoice) {
    // The whole test rests on no language having been chosen, so it stops if the fixture ever
    // starts with one.
    ASSERT_EQ(BuildingLocalizationManager::_sharedInstance->_localIndex, -1);
    LanguageSettingUIController& languages = *LanguageSettingUIController::_sharedInstance;
    languages.SetOnUI();
    EXPECT_EQ(languages._titleText->text(), "English");
    // The marker keeps a fixed x and sits 3.5 above the row of its language. Reading the row from
    // the first button keeps the check valid if the list is moved.
    const engine::Vector2 first = languages._languageButton[0]->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_EQ(languages._selectedImage->rectTransform().anchoredPosition(), engine::Vector2(8.5f, first.y + 3.5f));
}

TEST_F(Settings, ChoosingALanguageReloadsTheSceneInItWithTheSameBoard) {
    SetBoard({3, 0, 0, 0, 0, 2});
    // The reload rebuilds the board from its saved state, so the buildings placed by hand have to
    // be saved first. They stand at (0, 0) and (1, 1).
    board().SaveCurrentBuildingState();
    const std::vector<int> left = State();
    LanguageSettingUIController::_sharedInstance->OnLanguageButton(11);
    Step(3);
    // The scene is new after the reload, so its controller must exist again before the text, the
    // font and the board are read.
    ASSERT_TRUE(PlayBoardController::_sharedInstance);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BuildingLocalizationManager::kIndexKey), 11);
    EXPECT_EQ(BuildingLocalizationManager::Text("Main_Undo"), "ย้อนกลับ");
    EXPECT_EQ(BuildingLocalizationManager::_sharedInstance->GetCurrentFont(true), "Font/NotoSansThai-Bold");
    EXPECT_EQ(State(), left);
}

TEST_F(Settings, TheCollectionListsTheAgeAndRebuildsOnEachOpening) {
    // Index 3 is the highest found, so buildings 0 to 3 count as unlocked and the screen shows 4
    // of 9.
    record()._unlockBuildingIndex[0] = 3;
    BuildingInfoUIController& collection = *BuildingInfoUIController::_sharedInstance;
    // The second opening is the real test: if the entries of the first stayed, there would be 18
    // and not 9.
    for (int opening = 0; opening < 2; ++opening) {
        collection.SetAgeBuildingState(0);
        collection.SetOnOffUI(true);
        engine::RectTransform* content = collection._scrollRect->content();
        int items = 0;
        // Entries that are marked for destruction can still hang under the content until the frame
        // is over, so they are left out of the count.
        for (engine::Transform* child : content->transform().children())
            if (child->gameObject().name().find("Building") != std::string::npos && !child->gameObject().IsMarkedForDestroy()) ++items;
        EXPECT_EQ(items, 9);
        EXPECT_EQ(collection._currentUnlockedBuildingCountText->text(), "4");
        EXPECT_EQ(collection._currentAgeBuildingCountText->text(), "/ 9");
        // The names count from zero, so Building4 is the fifth building and the first locked one.
        // Its number is 2 to the power of 5, which is 32.
        auto* fifth = content->transform().Find("Building4");
        ASSERT_TRUE(fifth);
        EXPECT_EQ(fifth->Find("Age0_Building")->gameObject().GetComponent<SpriteChangeController>()->_spriteIndex, 0) << "locked";
        // An unlocked building shows the sprite one above its index, here 4 for Building3, because
        // sprite 0 is kept for locked ones.
        EXPECT_EQ(content->transform().Find("Building3")->Find("Age0_Building")->gameObject().GetComponent<SpriteChangeController>()->_spriteIndex, 4);
        EXPECT_EQ(fifth->Find("NumberText")->gameObject().GetComponent<engine::Text>()->text(), "32");
        collection.SetOnOffUI(false);
        Step();
    }
}

}  // namespace
}  // namespace skorvel::building2048::testing
