/*
 * Declares small components that share a pattern: a static Ref through which other code reaches
 * the live object, named instance in the five screen-like classes and _instance in the retry
 * helper. Per-object state such as counters, a hover flag and elapsed time sits in plain fields
 * with starting values. The retry helper hands out ExpBackoff objects by shared_ptr, and such an
 * object keeps a Ref back to a component as its scheduler.
 */
#pragma once
// The scene's small screens and helpers the running game hardly uses: the tower-shape browser, the
// cart screen, the lives popup, the variant-toggle screen, the creative-tool panel and a handful of
// generic components.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Collider;
class GameObject;
class Light;
class Text;
class Toggle;
}  // namespace engine

namespace skorvel::fireball {

// Browses the tower shapes on a ten-piece tower.
class SkinScreen : public engine::Behaviour {
public:
    static engine::Ref<SkinScreen> instance;
    static constexpr int kPreviewPieces = 10;
    static constexpr float kCloseDelay = 2.0f;

    engine::Ref<engine::GameObject> RingObj, CanvasObj, TankObj, HudManager, LeftArrow, RightArrow;
    int counter = 0;
    bool isClosing = false;

    void Awake() override;
    void Start() override;
    void EnableScreen(bool isEnable);
    void LeftBtn();
    void RightBtn();
    void BackBtn();

private:
    void RefreshArrows();
};

class CartScreen : public engine::Behaviour {
public:
    static engine::Ref<CartScreen> instance;
    void Awake() override;
    void Start() override;
    void EnableScreen();
    void BackBtnClick();
};

// The explicit numbers keep a page's value fixed when entries are reordered.
enum class PopUpEnum { BuyLives = 0, PurchaseSuccess = 1, ReadyForBossLevel = 2 };

class Popup : public engine::Behaviour {
public:
    static engine::Ref<Popup> instance;
    engine::Ref<engine::GameObject> BuyLivesPage, PurchaseSuccessPage, ReadyForBossLevelPage;
    engine::Ref<engine::Text> BuyLivesText;

    void Awake() override;
    void Start() override;
    void EnableObj(bool isEnable, PopUpEnum page);
    void BuyLivesBtn() {}
    void CancelBuyLivesBtn();
    void OkBtn();
    void BossLevelBtnClick();
};

class ABTestScreen : public engine::Behaviour {
public:
    static engine::Ref<ABTestScreen> instance;
    // The toggles in order, with their keys.
    std::vector<engine::Ref<engine::Toggle>> toggles;
    // Returned by reference, so the list has to outlive the call. A key belongs to the toggle at
    // the same position, so a toggle added in the middle needs its key inserted at that index too.
    static const std::vector<const char*>& ToggleKeys();

    void Awake() override;
    void Start() override;
    void EnableScreen(bool isEnable);
    void SaveBtnClick();
};

class CreativeTestApp : public engine::Behaviour {
public:
    static engine::Ref<CreativeTestApp> instance;
    void Awake() override;
    void Start() override;
};

class ActivateCreativeApp : public engine::Behaviour {};
class LPWWaterChunk : public engine::Behaviour {};
class TakeScreenshot : public engine::Behaviour {};

class NativeAdClickHandler : public engine::Behaviour {
public:
    void OnPointerDown() {}
};

struct MinMaxRangeAttribute {
    float minLimit;
    float maxLimit;
    // The parameters shadow the fields: in the initializer list the name outside the parentheses
    // is the field, the one inside the parameter. The limits are stored as given, without being
    // put in order.
    MinMaxRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}
};

// Whether the pointer is over this object's own collider, from the main camera.
class ButtonTrigger : public engine::Behaviour {
public:
    bool hover = false;
    int ID = 0;
    void Update() override;
};

// Retries with growing waits: 0.1, 1, 2, 4, 8, 15, 30, 60, 90 s, the last repeating.
class ExponentialBackoff : public engine::Behaviour {
public:
    static engine::Ref<ExponentialBackoff> _instance;

    class ExpBackoff {
    public:
        std::vector<float> Delays;
        std::function<void()> callback;
        std::string name;
        // Zero-based position in Delays: with the waits listed above, index 3 stands for 4 s and
        // index 8 for the final, repeating 90 s.
        int _currentDelayIndex = 0;

        // Ignored while a wait runs.
        void Start();
        void Stop();
        void Reset();
        bool isWaiting() const { return _waiting; }

    private:
        // Friendship lets the component reach the private scheduler, invoke name and waiting flag,
        // which other callers can't touch.
        friend class ExponentialBackoff;
        engine::Ref<ExponentialBackoff> _scheduler;
        std::string _invokeName;
        // Outside code reads this through isWaiting() and can't clear it under a running wait.
        bool _waiting = false;
    };

    void Awake() override;
    std::shared_ptr<ExpBackoff> CreateExpBackoff(std::function<void()> callback, std::string name);

private:
    int _made = 0;
};

class FPSCounter : public engine::Behaviour {
public:
    float frequency = 0.25f;
    int FramesPerSec = 0;
    engine::Ref<engine::Text> FPSText;
    void Update() override;

private:
    int _frames = 0;
    float _since = 0.0f;
};

class FlickerLight : public engine::Behaviour {
public:
    float MinLightIntensity = 0.5f;
    // Together with MinLightIntensity this spans 0.5 to 2.3; _target starts at 1.0, inside that
    // span.
    float MaxLightIntensity = 2.3f;
    float AccelerateTime = 0.15f;
    engine::Ref<engine::Light> lightSource;
    void Start() override;
    void FixedUpdate() override;

private:
    float _last = 0.0f;
    float _target = 1.0f;
    float _elapsed = 0.0f;
};

}  // namespace skorvel::fireball
