// The smaller screens and handlers: the share picture, the rate button, settings with sound and
// vibration, the reset of the saved data and the tester's ruby setter.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "games/zib/CustomButton.h"
#include "games/zib/CustomLocalizer.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/GameScript.h"
#include "games/zib/Hierarchy.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/input/Screen.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Waits.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::zib {

using engine::Ease;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCardGrowSeconds = 0.4f;
constexpr float kCardMoveSeconds = 0.6f;
// Counted from the end of the move, not from the start of the show.
constexpr float kCardHideDelay = 1.2f;
constexpr float kCardAfterSave = 0.5f;
constexpr Vector3 kCardAway{-85.0f, -315.0f, 0.0f};
constexpr float kCardAwaySeconds = 0.3f;
// Equals the card's whole unprompted appearance: 0.6 to move in, 1.2 to stay and 0.3 to leave. The
// share button thus starts to flash just as the card is gone.
constexpr float kSuggestShareDelay = 2.1f;
constexpr const char* kShotFile = "shot.png";

}  // namespace

// --- share picture ---------------------------------------------------------------------------

void GameScript::ShowSharePic(bool userInitiated) {
    // Throws the card in from a random spot near the centre. The flag passed in decides how it
    // ends: a requested show goes on to SaveScreenshot, which hides the card itself, while a
    // suggested one is hidden by a plain delay.
    GameObject* card = sharePic.Get();
    if (!card) return;
    card->SetActive(true);
    // A hide still in progress would go on pulling the card away, and its completion would switch
    // the card off in the middle of the new show.
    engine::KillTweens(*card);
    engine::Transform& t = card->transform();
    t.SetLocalPosition({static_cast<float>(engine::Random::Range(-100, 100)),
                        static_cast<float>(engine::Random::Range(-100, 100)), 0.0f});
    t.SetLocalScale({0.0f, 0.0f, 1.0f});
    if (GameObject* best = ChildAt(card, {0, 0}))
        if (auto* label = best->GetComponent<engine::Text>()) label->SetText(std::to_string(bestScore));
    if (GameObject* decoration = ChildAt(card, {0, 1})) {
        if (auto* rect = decoration->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({static_cast<float>(engine::Random::Range(-50, 50)),
                                       static_cast<float>(engine::Random::Range(-10, 10))});
        decoration->transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(-10, 10))});
    }
    MakeFlash();
    Play(CustomSoundEntry::SHARE);
    // Stays set until the move completes; Share refuses presses meanwhile.
    _shareMoving = true;
    engine::ScaleTween(t, Vector3(1.0f, 1.0f, 1.0f), kCardGrowSeconds).SetEase(Ease::OutBack);
    // The follow-up hangs on the move because it is the longer tween: growing ends at 0.4 and
    // moving at 0.6, so the card is at full size and centred when the picture is taken.
    engine::LocalMoveTween(t, Vector3::zero(), kCardMoveSeconds).SetEase(Ease::OutSine).OnComplete([this, userInitiated] {
        _shareMoving = false;
        if (userInitiated) {
            StartRoutine(SaveScreenshot());
        } else {
            After(kCardHideDelay, [this] { HideSharePic(); });
        }
    });
}

void GameScript::Share() {
    GameObject* card = sharePic.Get();
    // Two guards: the flag covers the way in, and the tween check also covers the way out, so a
    // press can't restart a card that is still leaving.
    if (_shareMoving || (card && engine::Tweens::IsTweening(card))) return;
    if (GameObject* buttons = gameoverButtons.Get())
        if (engine::Transform* button = buttons->transform().Find("gameover_ShareButton"))
            if (auto* custom = button->gameObject().GetComponent<CustomButton>()) custom->resetFlash();
    ShowSharePic(true);
}

void GameScript::SuggestToShare(GameObject* button) {
    // Passes false, so the card is only shown as a hint and no file is written.
    ShowSharePic(false);
    if (button) HighlightButton(*button, kSuggestShareDelay, true, true);
}

void GameScript::HideSharePic() {
    GameObject* card = sharePic.Get();
    if (!card) return;
    engine::Transform& t = card->transform();
    // Stops a show in progress so its tweens don't fight the ones started below for the same
    // position and scale.
    engine::KillTweens(*card);
    engine::LocalMoveTween(t, kCardAway, kCardAwaySeconds).SetEase(Ease::InSine);
    // Both tweens last 0.3, so the card is switched off only once it has reached its corner. The
    // card is fetched again in the callback because it may have been destroyed by then.
    engine::ScaleTween(t, Vector3(0.0f, 0.0f, 1.0f), kCardAwaySeconds).SetEase(Ease::InSine).OnComplete([this] {
        if (GameObject* c = sharePic.Get()) c->SetActive(false);
    });
}

engine::Rect GameScript::ShareRect(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, int screenWidth,
                                   int screenHeight) {
    // The area is a square whose side comes from the width alone, set in by one pixel. For x from
    // 100 to 500 and a bottom at 200, the side is 399 and the area starts at (101, 201), given a
    // screen large enough to hold it.
    const int side = static_cast<int>(topRight.x - topLeft.x) - 1;
    // A card too narrow, or mirrored, yields an empty rectangle, which the caller takes as a sign
    // to skip the picture.
    if (side <= 0) return {};
    const int x0 = static_cast<int>(bottomLeft.x) + 1;
    const int y0 = static_cast<int>(bottomLeft.y) + 1;
    // Only what lies on the screen can be read back.
    const int left = std::max(0, x0), bottom = std::max(0, y0);
    const int right = std::min(screenWidth, x0 + side), top = std::min(screenHeight, y0 + side);
    if (right <= left || top <= bottom) return {};
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
            static_cast<float>(top - bottom)};
}

engine::Routine GameScript::SaveScreenshot() {
    // Pixels are read back from the rendered frame, so the routine has to wait until drawing has
    // finished.
    co_await engine::WaitForEndOfFrame();
    GameObject* card = sharePic.Get();
    if (card)
        if (auto* rect = card->GetComponent<engine::RectTransform>()) {
            const auto* canvas = card->GetComponentInParent<engine::Canvas>();
            // Stays null when there is no canvas or it draws without a camera; the corners are
            // then converted as screen coordinates.
            const engine::Camera* eye = canvas ? canvas->eventCamera() : nullptr;
            const auto corners = rect->GetWorldCorners();
            auto screen = [eye](Vector3 p) {
                const Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(eye, p);
                return Vector3(s.x, s.y, 0.0f);
            };
            // The corners run from bottom left to top left to top right, which is the order
            // ShareRect expects.
            const engine::Rect area = ShareRect(screen(corners[0]), screen(corners[1]), screen(corners[2]),
                                                engine::Screen::width(), engine::Screen::height());
            if (area.width > 0.0f && area.height > 0.0f) {
                engine::Texture2D shot(static_cast<int>(area.width), static_cast<int>(area.height),
                                       engine::TextureFormat::RGB24, false);
                shot.ReadPixels(area, 0, 0);
                shot.Apply();
                const std::vector<uint8_t> png = shot.EncodeToPNG();
                std::error_code error;
                const std::filesystem::path folder(engine::Application::temporaryCachePath());
                // With the error argument a failure is returned and not thrown; the stream check
                // below then reports a missing folder.
                std::filesystem::create_directories(folder, error);
                const std::filesystem::path file = folder / kShotFile;
                std::ofstream out(file, std::ios::binary | std::ios::trunc);
                out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
                // sharePicturePath changes only on success, so after a failed write it still holds
                // its earlier value. The share text is set either way.
                if (out) {
                    sharePicturePath = file.string();
                } else {
                    engine::Debug::LogWarning("Zib: could not write the share picture " + file.string());
                }
            }
        }
    auto text = [this](const char* key) { return localizer ? localizer->GetLocalizedString(key) : std::string(key); };
    const std::string best = std::to_string(bestScore);
    // The sentence parts are joined in a different order here: the score follows the second part
    // and no spaces are added, while the other languages have the score after the first part and
    // spaces throughout.
    if (localizer && localizer->GetLang() == CustomLocalizer::Language::CN) {
        shareText = text("share1") + "#Zib" + text("share2") + best + text("share3") + ANDROID_STORE_LINK;
    } else {
        shareText = text("share1") + " " + best + " " + text("share2") + " #Zib " + text("share3") + " " + ANDROID_STORE_LINK;
    }
    // The card stays in view a little longer before it leaves, whether or not a picture was
    // written.
    co_await engine::WaitForSeconds(kCardAfterSave);
    HideSharePic();
}

engine::Routine GameScript::CaptureScreen() {
    co_await engine::WaitForEndOfFrame();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (!tex) co_return;
    // Reads a full-width square from the middle of the screen: at 1080 by 1920 it starts at height
    // 420 and is 1080 on each side. The texture has to be large enough for that square.
    tex->ReadPixels({0.0f, static_cast<float>((height - width) / 2), static_cast<float>(width), static_cast<float>(width)},
                    0, 0);
    tex->Apply();
}

// --- rate, settings ---------------------------------------------------------------------------

void GameScript::RateGame() {
    ratedGame = true;
    // Stored before the store page opens, as the player leaves the app at that point. Opening the
    // page counts as rated; whether a rating was given isn't known here.
    engine::PlayerPrefs::SetInt(keys::kRatedGame, 1);
    if (GameObject* panel = ratePanel.Get()) panel->SetActive(false);
    engine::Application::OpenURL(AppDetailsUrl());
}

void GameScript::OpenSettings() {
    ResetMenu();
    if (engine::Image* panel = whitePanel.Get()) panel->gameObject().SetActive(true);
    if (GameObject* settings = settingsContainer.Get()) settings->SetActive(true);
    // Passing true only brings the mark in line with the stored setting; false would flip it each
    // time the screen opens.
    ToggleTaptic(true);
}

void GameScript::CloseSettings() {
    if (engine::Image* panel = whitePanel.Get()) panel->gameObject().SetActive(false);
    if (GameObject* settings = settingsContainer.Get()) settings->SetActive(false);
    InitMenu();
}

void GameScript::ToggleTaptic(bool refresh) {
    // Works from the stored value, not from the field, and a missing key counts as on. With 1
    // stored, a refresh keeps 1 and a press stores 0; the first refresh also writes the default
    // into the store.
    const bool saved = engine::PlayerPrefs::GetInt(keys::kTaptic, 1) == 1;
    tapticEnabled = refresh ? saved : !saved;
    engine::PlayerPrefs::SetInt(keys::kTaptic, tapticEnabled ? 1 : 0);
    if (GameObject* mark = ChildAt(tapticButton.Get(), {0, 0})) mark->SetActive(tapticEnabled);
}

// Only raises a flag in the store. Nothing is erased here, and the values in memory stay as they
// are.
void GameScript::ResetData() { engine::PlayerPrefs::SetInt(keys::kReset, 1); }

void GameScript::CheatRubies(const std::string& data) {
    // Text that isn't a number gives 0, so bad input clears both counts.
    const int value = engine::Format::ParseIntOr(data, 0);
    rubies = value;
    wordsCollected = value;
    // The new total is already assigned, so the change passed on is 0; passing the value would
    // count it twice.
    ApplyRuby(0);
    engine::PlayerPrefs::SetInt(keys::kWordsCollected, wordsCollected);
}

void GameScript::PlayButtonSound() { Play(CustomSoundEntry::BUTTON); }
void GameScript::PlayButtonSound2() { Play(CustomSoundEntry::BUTTON_2); }

}  // namespace skorvel::zib
