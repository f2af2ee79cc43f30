#pragma once
// Every Zib button: an icon that sinks while pressed and a flashing highlight between its resting
// colour and a flash colour.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/core/Event.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace skorvel::zib {

class CustomButton : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    static constexpr float kIconDownY = -6.0f;
    static constexpr float kIconUpY = 3.0f;

    engine::Ref<engine::GameObject> icon;
    engine::Event<> onClickCallback;
    engine::Event<> onDownCallback;
    bool dirty = false;
    float flashTime = 0.0f;
    float frequency = 10.0f;
    bool flashing = false;
    engine::Color defaultColor = engine::Color::white();
    engine::Color flashColor = engine::Color::red();

    void Start() override;
    void Update() override;

    void startFlash(float f);
    void resetFlash();
    bool isFlashing() const { return flashing; }
    void reactButtonDown();
    void reactButtonUp();

    void onDown();
    void onUp();
    void onEnter();
    void onExit();

    // The scene binds the pointer events to the handlers above.
    void OnPointerDown(engine::PointerEventData&) override { onDown(); }
    void OnPointerUp(engine::PointerEventData&) override { onUp(); }
    void OnPointerEnter(engine::PointerEventData&) override { onEnter(); }
    void OnPointerExit(engine::PointerEventData&) override { onExit(); }

private:
    bool Interactable() const;
    engine::Image* image() const;
    bool _listening = false;
};

}  // namespace skorvel::zib
