#pragma once
// Components that react to a logical Button so a scene needs no code: renderers switch a look
// between up and down (optionally only after the button has stayed down a while), action triggers
// run scene-configured calls on a button event, a bridge makes a logical button drive a UI button,
// a watcher keeps a non-interactable UI button visibly disabled, and a debug component logs clicks.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/PointerEventData.h"
#include "platform/core/Event.h"

namespace engine {
class Animator;
class Button;
class Material;
class Renderer;
class Sprite;
class SpriteRenderer;
class TextMesh;
class Texture;
}  // namespace engine

namespace skorvel::OruButton {

class Button;

class ButtonRenderer : public engine::Behaviour {
public:
    engine::Ref<Button> button;
    float downDelay = 0.0f;
    bool waitForDown = false;
    float waitTimeRemainingBeforeDown = 0.0f;

    virtual void SetUp() = 0;
    virtual void SetDown() = 0;
    virtual void Initialize();
    // For renderers made by code after the button.
    void AfterRuntimeCreation() { Initialize(); }
    void Terminate();
    void OnUp();
    void OnDown();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool subscribed = false;
};

class ButtonRenderer_ObjectActivation : public ButtonRenderer {
public:
    std::vector<engine::Ref<engine::GameObject>> activateOnUp;
    std::vector<engine::Ref<engine::GameObject>> activateOnDown;
    void SetUp() override;
    void SetDown() override;
};

class ButtonRenderer_Material : public ButtonRenderer {
public:
    engine::Ref<engine::Renderer> buttonRenderer;
    std::shared_ptr<engine::Material> up;
    std::shared_ptr<engine::Material> down;
    void SetUp() override;
    void SetDown() override;
};

// The colour variants: with dontControlAlpha a colour change keeps the target's alpha.
class ButtonRenderer_Colors : public ButtonRenderer {
public:
    engine::Color colorUp = engine::Color::white();
    engine::Color colorDown = engine::Color::black();
    bool dontControlAlpha = false;
    void SetUp() override { Apply(colorUp); }
    void SetDown() override { Apply(colorDown); }

protected:
    virtual void Apply(engine::Color color) = 0;
    engine::Color Tint(engine::Color color, engine::Color current) const {
        if (dontControlAlpha) color.a = current.a;
        return color;
    }
};

class ButtonRenderer_MaterialColor : public ButtonRenderer_Colors {
public:
    engine::Ref<engine::Renderer> spriteRenderer;
    void Start() override;

protected:
    void Apply(engine::Color color) override;
};

class ButtonRenderer_SpriteColor : public ButtonRenderer_Colors {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    void Start() override;

protected:
    void Apply(engine::Color color) override;
};

class ButtonRenderer_SpriteTexture : public ButtonRenderer {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::Sprite> spriteUp;
    std::shared_ptr<engine::Sprite> spriteDown;
    void SetUp() override;
    void SetDown() override;
    void Start() override;
};

class ButtonRenderer_Template : public ButtonRenderer {
public:
    void SetUp() override {}
    void SetDown() override {}
};

class ButtonRenderer_TextColor : public ButtonRenderer_Colors {
public:
    engine::Ref<engine::TextMesh> textMesh;
    void Start() override;

protected:
    void Apply(engine::Color color) override;
};

class ButtonRenderer_Texture : public ButtonRenderer {
public:
    engine::Ref<engine::Renderer> spriteRenderer;
    std::shared_ptr<engine::Texture> spriteUp;
    std::shared_ptr<engine::Texture> spriteDown;
    void SetUp() override;
    void SetDown() override;
    void Start() override;
};

enum class ButtonEvent { Click, Down, Hold, Up };

// Runs its scene-configured calls on one event of the button.
template <ButtonEvent kEvent>
class ButtonActionTrigger : public engine::Behaviour {
public:
    engine::Ref<Button> button;
    engine::Event<> onEvent;

    void OnEvent() { onEvent.Invoke(); }
    void Awake() override;
    void OnDestroy() override;

private:
    int token = 0;
};

using ButtonActionTrigger_OnClick = ButtonActionTrigger<ButtonEvent::Click>;
using ButtonActionTrigger_OnDown = ButtonActionTrigger<ButtonEvent::Down>;
using ButtonActionTrigger_OnHold = ButtonActionTrigger<ButtonEvent::Hold>;
using ButtonActionTrigger_OnUp = ButtonActionTrigger<ButtonEvent::Up>;

// A logical button driving a UI button: it plays its pressed transitions and fires its own click.
class ControlUIButtonWithOruButton : public engine::Behaviour {
public:
    engine::Ref<Button> button;
    engine::Ref<engine::Button> uiButton;
    std::shared_ptr<engine::PointerEventData> eventData;

    engine::PointerEventData& EventData();
    void OnDown();
    void OnUp();
    void OnClick();

    void Awake() override;
    void OnDestroy() override;
};

class EnforceDeactivateStateWhenButtonNotInteractable : public engine::Behaviour {
public:
    static constexpr const char* kNormalTrigger = "Normal";
    static constexpr const char* kDisabledTrigger = "Disabled";
    engine::Ref<engine::Button> uiButton;

    void UpdateState();
    void LateUpdate() override { UpdateState(); }
};

class oruButton_Debug_OnClick : public engine::Behaviour {
public:
    engine::Ref<Button> button;
    void OnEvent();
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace skorvel::OruButton
