#pragma once
// The snapshot card: a picture of the board framed like an instant photo, labelled with the age;
// its first share button writes a differently cropped picture as "/TempScreenShot.png".
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"

namespace engine {
class Button;
class GameObject;
class Texture2D;
}  // namespace engine

namespace skorvel::building2048 {

class TextLocalizationController;

class PolaroidUIController : public engine::Behaviour {
public:
    static constexpr const char* kFileName = "/TempScreenShot.png";
    static engine::Ref<PolaroidUIController> _sharedInstance;

    engine::Ref<engine::Button> _closeButton, _instagramShareButton, _shareButton;
    engine::Ref<TextLocalizationController> _ageNameText;
    engine::Ref<engine::GameObject> _rawImage;
    std::shared_ptr<engine::Texture2D> _texture;
    bool _isPlaying = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnUI(bool isPlaying);
    void CloseUI();
    void BackButtonEvent() { CloseUI(); }

    // The card's rectangle and the file's, in screen pixels, clamped to the screen.
    static engine::Rect CardRect(int width, int height);
    static engine::Rect FileRect(int width, int height);

private:
    engine::Routine Capture();
    engine::Routine WriteFile();
};

}  // namespace skorvel::building2048
