#pragma once
// The Santa of the winter season and his gift box: the gift is one item, most often an undo.
#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace skorvel::building2048 {

class SantaController : public engine::Behaviour {
public:
    static engine::Ref<SantaController> _sharedInstance;

    engine::Ref<engine::GameObject> _giftAnchor, _giftObj;
    engine::Ref<engine::Button> _giftButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void PlaySantaAction();
    void OnGift();
    // The gift of a draw r in 0..13: 0-9 an undo, 10-12 a cleaner, 13 a wand.
    static int GiftOf(int draw);

private:
    engine::Routine SantaAction();
};

}  // namespace skorvel::building2048
