/*
 * Takes a picture of the game for the snapshot card and, on request, writes a second picture with
 * another crop to a PNG file. SetOnUI opens the card and starts Capture, which renders the main
 * camera into an off-screen target and gives the cropped pixels to the card's image. One share
 * button starts WriteFile, which reads the frame again, saves it and announces the path. Both
 * routines wait for the end of the frame and take their rectangle from the same crop helper.
 * CloseUI serves both the close button and the back button.
 */
#include "games/building2048/PolaroidUIController.h"

#include <algorithm>
#include <fstream>

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<PolaroidUIController> PolaroidUIController::_sharedInstance;

namespace {

// The constant exists only for its initialiser, which registers the reset as a side effect, hence
// maybe_unused.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { PolaroidUIController::_sharedInstance = nullptr; });

// This lies just under 9/16 (0.5625), so an exact 9:16 screen is not raised. The raise is in
// pixels per unit of aspect: 1080x2340 has an aspect of about 0.4615, giving 0.1007 * 1600, or 161
// pixels.
constexpr float kTallAspect = 0.5622189f;
constexpr float kTallRaise = 1600.0f;
int captures = 0;

// The rectangle (0, y0, W, h): y0 raised on screens taller than 9:16, then kept inside the screen.
engine::Rect Crop(int width, int height, double heightPerWidth, double lowerEdge) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    int h = static_cast<int>(width * heightPerWidth);
    int y0 = static_cast<int>(height * lowerEdge);
    if (aspect < kTallAspect) y0 += static_cast<int>((kTallAspect - aspect) * kTallRaise);
    // Holding y0 to height - 1 leaves at least one row, so the next clamp has a valid range. The
    // height must be at least 1. On a 1920x1080 screen the card wants 2196 rows from y0 = 148 and
    // gets the 932 that remain.
    y0 = std::clamp(y0, 0, std::max(0, height - 1));
    h = std::clamp(h, 1, height - y0);
    return {0.0f, static_cast<float>(y0), static_cast<float>(width), static_cast<float>(h)};
}

}  // namespace

// For 1080x1920 this gives y0 = 264 and a height of 1235. At 1080x2340 the height is the same, but
// y0 becomes 322 + 161 = 483.
engine::Rect PolaroidUIController::CardRect(int width, int height) { return Crop(width, height, 1.144, 0.13793103); }
engine::Rect PolaroidUIController::FileRect(int width, int height) { return Crop(width, height, 1.2533333, 0.2623688); }

// The click handlers hold a Ref and test it before use, so a click that arrives after the card is
// gone does nothing to it.
void PolaroidUIController::Awake() {
    _sharedInstance = this;
    _closeButton = Panels::Find<engine::Button>(*this, "BackgroundImage/CloseButton");
    _ageNameText = Panels::Find<TextLocalizationController>(*this, "BackgroundImage/AgeLabel/Text");
    _instagramShareButton = Panels::Find<engine::Button>(*this, "BackgroundImage/ShareInstagramButton");
    _shareButton = Panels::Find<engine::Button>(*this, "BackgroundImage/ShareOtherButton_Android");
    _rawImage = Panels::Node(*this, "BackgroundImage/Image_Mask");
    if (_closeButton)
        _closeButton->onClick.AddListener("PolaroidUIController.CloseButton", [self = Ref<PolaroidUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->CloseUI();
        });
    if (_instagramShareButton)
        _instagramShareButton->onClick.AddListener("PolaroidUIController.ShareInstagramButton", [self = Ref<PolaroidUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->StartRoutine(self->WriteFile());
        });
    if (_shareButton)
        _shareButton->onClick.AddListener("PolaroidUIController.ShareOtherButton",
                                          [] { BuildingAudioManager::Play(BuildingAudioManager::kButton); });
}

void PolaroidUIController::OnDestroy() {
    // The test keeps a card that is being destroyed from clearing the pointer of another one that
    // has since taken its place.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void PolaroidUIController::Start() { Panels::Show(gameObject(), false); }

void PolaroidUIController::SetOnUI(bool isPlaying) {
    _isPlaying = isPlaying;
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffEvolveMode(false);
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    // The object is only activated here; Capture moves it to its place once the picture is ready.
    gameObject().SetActive(true);
    if (_ageNameText)
        _ageNameText->SetLocalizationString("Age_" + std::to_string(GameDataManager::GetSharedInstance()->_playerStat._selectedAgeIndex));
    StartRoutine(Capture());
    PushBack(this, &PolaroidUIController::BackButtonEvent);
}

engine::Routine PolaroidUIController::Capture() {
    co_await engine::WaitForEndOfFrame{};
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const engine::Rect rect = CardRect(width, height);
    engine::Camera* camera = engine::Camera::main();
    // The target has the size of the screen, so the card's rectangle, worked out in screen pixels,
    // fits it without scaling.
    auto target = std::make_shared<engine::RenderTexture>(width, height, 24);
    if (camera) {
        camera->SetTargetTexture(target);
        camera->Render();
    }
    // The target must be active before ReadPixels, which reads from the active one. Both settings
    // are put back to null afterwards so that drawing returns to the screen.
    engine::RenderTexture::SetActive(target);
    _texture = std::make_shared<engine::Texture2D>(static_cast<int>(rect.width), static_cast<int>(rect.height),
                                                   engine::TextureFormat::RGB24, false);
    _texture->ReadPixels(rect, 0, 0);
    _texture->Apply();
    if (camera) camera->SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);
    // The view shows the new picture under a name of its own, so no cache holds the last one.
    const std::string name = "Snapshot/Card" + std::to_string(++captures);
    engine::Sprites::Register(name, _texture);
    if (_rawImage)
        if (auto* view = _rawImage->GetComponent<engine::Image>()) view->SetSprite(name);
    // Moving the card comes last, so it arrives with the new picture already in it.
    transform().SetLocalPosition(engine::Vector3::zero());
}

// Sets no render target, so it reads the frame as shown on the screen, not a separate camera
// render as Capture does. The texture is local and is freed when the routine ends.
engine::Routine PolaroidUIController::WriteFile() {
    const std::string path = engine::Application::persistentDataPath() + kFileName;
    co_await engine::WaitForEndOfFrame{};
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const engine::Rect rect = FileRect(width, height);
    engine::Texture2D picture(static_cast<int>(rect.width), static_cast<int>(rect.height), engine::TextureFormat::RGB24,
                              false);
    picture.ReadPixels(rect, 0, 0);
    picture.Apply();
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // One test covers both a file that would not open and a write that reported failure, since
    // either leaves the stream in a failed state. Listeners are then not told of a picture.
    if (!out) {
        engine::Debug::LogError("The snapshot could not be written to " + path);
        co_return;
    }
    engine::ScreenCapture::captured.Invoke(path, picture.width(), picture.height());
}

// Asks for the pad control and the item buttons to be shown again whatever _isPlaying says, and
// takes back the handler that SetOnUI pushed.
void PolaroidUIController::CloseUI() {
    Panels::Show(gameObject(), false);
    ControllerManager::ShowForPadControl(true);
    if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get()) hud->SetVisibleItemButtons(true);
    _isPlaying = false;
    RemoveBack(this, &PolaroidUIController::BackButtonEvent);
}

}  // namespace skorvel::building2048
