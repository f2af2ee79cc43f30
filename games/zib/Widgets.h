#pragma once
// Small components on Zib's scene objects: a bobbing letter, a colour cycler, a decaying spin, a
// scrolling texture, a panel fitted to the safe area, and two helpers of our scenes: a shadow
// under a picture and a picture that shows a material's colour.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace skorvel::zib {

// Bobs 4 units up and back for ever; back at the bottom the text moves on a letter: A, B, C, A, ...
class CustomAlphabetLetterChanger : public engine::Behaviour {
public:
    static constexpr float kRise = 4.0f;
    static constexpr float kHalfCycle = 0.5f;

    engine::Ref<engine::Text> textField;
    bool state = true;

    void Start() override;
    // The letter after the first one of text, anything from D on giving A.
    static std::string NextLetter(const std::string& text);
};

// Steps its renderer's colour through a list, one entry every 30 frames.
class CustomColorChanger : public engine::Behaviour {
public:
    static constexpr int kFramesPerColor = 30;

    std::vector<engine::Color> colors;
    int currentColor = 0;
    int dt = 0;

    void Update() override;
};

// A spin about the parent's up axis that slows from defaultSpeed to minSpeed degrees a frame.
class CustomPunchRotator : public engine::Behaviour {
public:
    float speed = 0.0f;
    float minSpeed = 1.0f;
    float defaultSpeed = 50.0f;
    float delta = 0.05f;

    void OnEnable() override { speed = defaultSpeed; }
    void Update() override;
};

// Scrolls its renderer's texture by one width a second.
class FlagAnimController : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> material;
    engine::Vector2 offset;

    void Start() override;
    void Update() override;
};

// Fits a panel to the screen's safe area: full width, the safe area's height.
class iPhoneXPanelFix : public engine::Behaviour {
public:
    void Start() override;
    static bool isIphoneX() { return false; }
};

// A drop shadow: a picture drawn just under another, in a colour of its own. A following shadow
// keeps under the picture as it moves and scales, a few pixels lower.
class ShadowEffect : public engine::Behaviour {
public:
    static constexpr float kDrop = 5.0f;

    engine::Ref<engine::Image> shadow;
    engine::Color effectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    bool follow = true;

    void SetEffectColor(engine::Color color);
    void LateUpdate() override;
};

// A picture of a ball or a tile on a screen: it shows the colour of the material its renderer
// carries (the renderer itself draws nothing), so previews sit on top of the screen's panels and
// the shop can hand that material to the ball and the track.
class MaterialSwatch : public engine::Behaviour {
public:
    void LateUpdate() override;
    static std::shared_ptr<engine::Material> MaterialOf(const engine::GameObject& preview);
    static void SetMaterial(engine::GameObject& preview, std::shared_ptr<engine::Material> material);
};

}  // namespace skorvel::zib
