// The dialogs, the result screen and its restarts, the ages and their unlocks, the tabs and the
// special ages.
#include <array>

#include "games/building2048/AgeSelectPopupUIController.h"
#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingGameManager.h"
#include "games/building2048/Utility.h"
#include "platform/core/Trace.h"
#include "platform/ui/Image.h"
#include "games/building2048/PopupUIController.h"
#include "games/building2048/SpecialAgePopupUIController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

using ItemType = PlaySceneUIController::ItemType;

class Screens : public B2048Test {
protected:
    void SetUp() override {
        B2048Test::SetUp();
        LoadPlay();
    }
    // The instance is looked up on each call and not kept, so a test that loads the scene again
    // gets the new dialog.
    static PopupUIController& dialog() { return *PopupUIController::_sharedInstance; }
    static void Escape() { Key(engine::KeyCode::Escape); }
};

TEST_F(Screens, TheBackKeyCannotCloseAQuestionButClosesANotice) {
    bool yes = false;
    dialog().SetOnPopupUI("T", "S", "Pop_Restart_Yes", "Pop_Restart_No", VoidCallback::From([&] { yes = true; }), {});
    // Pressed twice, so that a first press that merely unlocks the dialog would be noticed as
    // well.
    Escape();
    Escape();
    EXPECT_TRUE(dialog().IsOpen());
    // A one-button dialog replaces it and leaves no stale handler of the question.
    dialog().SetOnPopupUI("T", "S", "Pop_Update_Ok", VoidCallback::From([&] { yes = true; }));
    Escape();
    EXPECT_FALSE(dialog().IsOpen());
    EXPECT_FALSE(yes) << "the key dismisses without the yes action";
    // One handler is what remains when no dialog or side panel is open; the test of the tabs ends
    // at the same number. A second one would mean that the question had left its handler behind.
    EXPECT_EQ(AndroidBackButtonManager::_sharedInstance->handlers().size(), 1u);
}

TEST_F(Screens, TheDialogButtonsRunTheirActionAndClose) {
    int yes = 0;
    // A counter and not a flag, so that an action run twice by one press would fail.
    dialog().SetOnPopupUI("T", "S", "Pop_Restart_Yes", "Pop_Restart_No", VoidCallback::From([&] { ++yes; }), {});
    Press("PopupUIController.YesButton");
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(dialog().IsOpen());
}

TEST_F(Screens, TheItemNoticeNamesTheItemAndTheCount) {
    GetItemUIController::_sharedInstance->SetOnUI(ItemType::LevelUp, 5);
    EXPECT_EQ(GetItemUIController::_sharedInstance->_scriptText->text(), "You received 5 Wand!");
    EXPECT_EQ(GetItemUIController::_sharedInstance->_itemIconImage->_spriteIndex, 2);
    Escape();
    EXPECT_TRUE(GetItemUIController::_sharedInstance->gameObject().activeSelf()) << "only its button closes it";
    Press("GetItemUIController.ConfirmButton");
    EXPECT_FALSE(GetItemUIController::_sharedInstance->gameObject().activeSelf());
}

TEST_F(Screens, GameOverShowsTheCountedScoreAndTheBestAndRestarts) {
    const std::array topBar{hud()._noAdButton, hud()._ageSelectButton, hud()._specialSelectButton,
                            hud()._moreGamesButton};
    // The resting places are read before the result screen moves the buttons, so the end of the
    // test can compare with the real layout and not with fixed numbers.
    std::array<float, topBar.size()> restX{};
    for (size_t i = 0; i < topBar.size(); ++i) restX[i] = topBar[i]->transform().localPosition().x;
    // The score lies above the best of 1000, so the game over has a new best to store.
    board()._score = 1234;
    record()._bestScore = 1000;
    hud().SetResultUIState(false);
    EXPECT_EQ(record()._bestScore, 1234) << "stored before the count-up";
    EXPECT_TRUE(GameDataManager::GetUndoData().empty());
    EXPECT_FALSE(scene()._isInputEnable);
    // After one second the count has not begun, and at 3.2 seconds it has reached the full score.
    // The buttons are checked one second later, when they have gone to their place off the screen.
    Seconds(1.0f);
    EXPECT_EQ(hud()._resultScoreText->text(), "0");
    Seconds(2.2f);
    EXPECT_EQ(hud()._resultScoreText->text(), "1,234");
    Seconds(1.0f);
    for (const auto& button : topBar)
        EXPECT_EQ(button->transform().localPosition().x, PlaySceneUIController::kAway) << button->gameObject().name();
    Press("PlaySceneUIController.ResultRestartButton");
    EXPECT_FALSE(hud()._isResultUI);
    EXPECT_EQ(board().GetCurrentScore(), 0);
    // The buttons need time to travel back before their positions are compared.
    Seconds(2.0f);
    // Play gives back the remove-ads button and the tabs the result screen sent away.
    for (size_t i = 0; i < topBar.size(); ++i)
        EXPECT_FLOAT_EQ(topBar[i]->transform().localPosition().x, restX[i]) << topBar[i]->gameObject().name();
}

TEST_F(Screens, AWonderUnlocksTheNextAgeAndOpensItsPopupThreeSecondsLater) {
    // The cells run along y first, so the two level-8 buildings stand at (0, 0) and (0, 1). Lower
    // pushes them together into level 9, the last of the nine buildings of the first age.
    SetBoard({8, 8});
    board().MoveTileDirection(Direction::Lower);
    EXPECT_TRUE(record()._isAgeUnlock[1]);
    // The two waits enclose the delay: at 2.8 seconds the popup is still closed, at 3.1 it is
    // open. The age itself is unlocked at once, before any waiting.
    Seconds(2.8f);
    EXPECT_FALSE(UnlockNewAgeUIController::_sharedInstance->GetIsOpened());
    Seconds(0.3f);
    UnlockNewAgeUIController& popup = *UnlockNewAgeUIController::_sharedInstance;
    ASSERT_TRUE(popup.GetIsOpened());
    EXPECT_EQ(popup._scriptText->text(), "You have built the Great Stone Circle!");
    Escape();
    EXPECT_TRUE(popup.GetIsOpened()) << "the key leaves the wonder popup open";
    // Next age: yes, the result screen with its next-age button, then age 1 on a 4x4 board.
    Press("UnlockNewAgeUIController.NextAgeButton");
    Press("PopupUIController.YesButton");
    EXPECT_TRUE(hud()._isResultUI);
    // The next-age button is pressed only after the result screen has had time to finish its count
    // and its movements.
    Seconds(4.0f);
    Press("PlaySceneUIController.GoNextButton");
    EXPECT_EQ(record()._selectedAgeIndex, 1);
    EXPECT_EQ(board().GetMapSize(), 4);
    EXPECT_EQ(GameDataManager::PlayAge(), 1);
}

// Only the space age plays on the 5x5 board, also when the next age is China.
TEST_F(Screens, TheNextAgeChoosesTheBoardSizeOfTheSpaceAgeOnly) {
    // From 4 the next age is 5, on the large board; from 6 it is 7, on the small one. The order
    // counts, because the second round starts on the 5x5 board of the first and has to bring it
    // back to 4x4.
    for (int from : {4, 6}) {
        SCOPED_TRACE(from);
        record()._selectedAgeIndex = from;
        hud().SetResultUIState(true);
        Seconds(4.0f);
        Press("PlaySceneUIController.GoNextButton");
        EXPECT_EQ(board().GetMapSize(), from + 1 == 5 ? 5 : 4);
    }
}

TEST_F(Screens, AgeButtonsConfirmAndRebuildTheBoard) {
    // Both ages are opened by hand in the record, since the buttons of locked ages ask nothing.
    record()._isAgeUnlock[2] = true;
    record()._isAgeUnlock[5] = true;
    hud().SetOnOffAgeSelectUI(true);
    AgeSelectPopupUIController& ages = *AgeSelectPopupUIController::_sharedInstance;
    ages.OnAgeButton(5);
    Press("PopupUIController.YesButton");
    EXPECT_EQ(board().GetMapSize(), 5);
    // The chosen age is also stored under its own key, apart from the record.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameDataManager::kAdPreviousAge), 5);
    hud().SetOnOffAgeSelectUI(true);
    ages.OnAgeButton(2);
    Press("PopupUIController.YesButton");
    EXPECT_EQ(board().GetMapSize(), 4);
    // A locked age only clicks.
    const std::vector<int> before = State();
    ages.OnAgeButton(3);
    EXPECT_FALSE(dialog().IsOpen());
    EXPECT_EQ(State(), before);
    // The index is set directly, so only the marker moves to the button of age 3 while the board
    // stays as it is.
    record()._selectedAgeIndex = 3;
    ages.SetAgeButtonState();
    EXPECT_EQ(ages._selectedImage->rectTransform().anchoredPosition(), engine::Vector2(-150.0f, 58.0f));
}

TEST_F(Screens, TabsOpenAndCloseTheirSideAndTheBackKeyClosesIt) {
    hud().SetOnOffAgeSelectUI(true);
    EXPECT_TRUE(AgeSelectPopupUIController::_sharedInstance->GetAgePopupOnOff());
    // Merely opening the age menu marks the update as seen, and the badges depend on that flag.
    EXPECT_FALSE(GameDataManager::GetIsUpdateAge());
    // The same call with the same argument works as a switch: it opens a closed side and closes an
    // open one.
    hud().SetOnOffAgeSelectUI(true);
    EXPECT_FALSE(AgeSelectPopupUIController::_sharedInstance->GetAgePopupOnOff()) << "a second tap closes";
    hud().SetOnOffSpecialAgeSelectUI(true);
    Escape();
    // The side panel is given half a second to close before its object is checked.
    Seconds(0.5f);
    EXPECT_FALSE(SpecialAgePopupUIController::_sharedInstance->gameObject().activeSelf());
    EXPECT_EQ(AndroidBackButtonManager::_sharedInstance->handlers().size(), 1u);
}

TEST_F(Screens, BadgesCountNewAgesOnceTheUpdateIsSeen) {
    GameDataManager::SetIsUnlockNewAge(1, true);
    GameDataManager::SetIsUnlockNewAge(2, true);
    hud().SetAgeUnlockNoti();
    EXPECT_FALSE(hud()._notiImage->activeSelf()) << "hidden until an age menu was opened once";
    GameDataManager::SetIsUpdateAge(false);
    hud().SetAgeUnlockNoti();
    EXPECT_TRUE(hud()._notiImage->activeSelf());
    // The text is the number of ages flagged as new, here 1 and 2, whether or not the record has
    // them unlocked.
    EXPECT_EQ(hud()._notiText->text(), "2");
}

TEST_F(Screens, TheSceneStartRepairsAnAgeWhoseWonderWasFound) {
    record()._unlockBuildingIndex[3] = 14;  // the industrial wonder
    // The record now holds the wonder of age 3 while age 4 is still locked. It has to be saved,
    // since the new scene reads the stored record.
    GameDataManager::GetSharedInstance()->SaveData(false);
    LoadPlay();
    EXPECT_TRUE(record()._isAgeUnlock[4]);
    // The repaired age is flagged as new too, just as the badges count it.
    EXPECT_TRUE(GameDataManager::GetIsUnlockNewAge(4));
}

TEST_F(Screens, ChinasMissionsUnlockItAndItsInstantPlayWorksOnce) {
    auto& china = *ChinaMissionPopupUIController::_sharedInstance;
    hud().SetOnOffChinaSelectUI();
    EXPECT_TRUE(china.gameObject().activeSelf());
    EXPECT_TRUE(china._adPlayButton->gameObject().activeSelf());
    // One mission of two gives "1/2" and half a bar. The popup shows it only after it has been set
    // up again.
    GameDataManager::SetChinaMission1Clear(1);
    china.SetOnSettingUI();
    EXPECT_EQ(china._missionClearCount->text(), "1/2");
    EXPECT_FLOAT_EQ(china._specialAgeProgress->fillAmount(), 0.5f);
    Press("ChinaMissionPopupUIController.InstantPlay");
    EXPECT_EQ(GameDataManager::PlayAge(), 7);
    // Instant play changes only the age being played. The selected age in the record stays 0, so
    // the player returns to it later.
    EXPECT_EQ(record()._selectedAgeIndex, 0);
    EXPECT_FALSE(LoadingUIController::_sharedInstance->gameObject().activeSelf());
    china.SetOnSettingUI();
    // Once used, the instant play button is gone, and the buy button takes the position checked
    // below.
    EXPECT_FALSE(china._adPlayButton->gameObject().activeSelf());
    EXPECT_EQ(china._buySpecialAgeButton->transform().localPosition(), engine::Vector3(203.5f, -330.0f, 0.0f));
    // Both missions: China opens for good (the balloons are never counted in play).
    GameDataManager::SetChinaMission2Clear(1);
    china.SetOnSettingUI();
    // Setting up the popup is what grants the age, so the missions alone do not change the record
    // until then.
    EXPECT_TRUE(record()._isAgeUnlock[7]);
    EXPECT_TRUE(china._chinaAgePlayButton->gameObject().activeSelf());
    // With the age unlocked for good, the flag for the single instant play is dropped.
    EXPECT_FALSE(GameDataManager::GetChinaAdPlay());
}

// No purchase of the China age exists: its buy button clicks and does nothing else.
TEST_F(Screens, ChinasBuyButtonOnlyPlaysItsSound) {
    auto& china = *ChinaMissionPopupUIController::_sharedInstance;
    hud().SetOnOffChinaSelectUI();
    // One frame passes so that whatever opening the popup still has to do is over before the
    // recording starts.
    Step();
    const std::vector<int> before = State();
    auto records = nlohmann::ordered_json::array();
    // The writer holds a reference to the local list, so it has to be taken away again before the
    // test ends.
    engine::Trace::SetWriter([&](const nlohmann::ordered_json& r) { records.push_back(r); });
    Press("ChinaMissionPopupUIController.Buy");
    engine::Trace::SetWriter(nullptr);
    ASSERT_EQ(records.size(), 1u) << "one record, the click: " << records.dump();
    EXPECT_EQ(records[0]["kind"], "audio");
    EXPECT_EQ(records[0]["op"], "oneshot");
    EXPECT_EQ(records[0]["clip"], "button");
    EXPECT_TRUE(china.gameObject().activeSelf()) << "the popup stays open";
    EXPECT_FALSE(LoadingUIController::_sharedInstance->gameObject().activeSelf());
    EXPECT_FALSE(record()._isAgeUnlock[7]);
    EXPECT_EQ(GameDataManager::PlayAge(), 0);
    EXPECT_EQ(State(), before);
}

TEST_F(Screens, TwoWondersAtOnceClearTheEgyptMission) {
    // The first wonder is already known here: the next age is open, the progress stands at 8 and
    // the highest level is 9. The result therefore comes from the second wonder and not from a
    // first discovery.
    record()._isAgeUnlock[1] = true;
    record()._unlockBuildingIndex[0] = 8;
    board()._currentMaxLevel = 9;
    // A level 9 stands at (0, 0), and the two level 8 at (1, 0) and (1, 1) merge into another when
    // pushed down, so two wonders share the board.
    SetBoard({9, 0, 0, 0, 8, 8});
    board().MoveTileDirection(Direction::Lower);
    // The special age popup appears with a delay, so the test waits a little over three seconds.
    Seconds(3.2f);
    EXPECT_EQ(GameDataManager::GetEgyptMission1Clear(), 1);
    EXPECT_TRUE(SpecialAgePopupUIController::_sharedInstance->gameObject().activeSelf());
}

TEST_F(Screens, TheRemoveAdsButtonLowersItsOverlay) {
    auto buttons = engine::UI::FindButtonsByHandler("PlaySceneUIController.RemoveAdsButton");
    // Taking the first entry of an empty list would be undefined, so the test stops here if no
    // button has this handler.
    ASSERT_FALSE(buttons.empty());
    buttons.front()->onClick.Invoke();
    EXPECT_FALSE(LoadingUIController::_sharedInstance->gameObject().activeSelf());
}

}  // namespace
}  // namespace skorvel::building2048::testing
