#pragma once
// A touch-driven rate popup that no code opens (the scene's rate window is WndRateUS): touching
// its "Rate" or "Contact" object opens the store page, "NoRate" closes it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Collider2D;
}

namespace skorvel::balldown {

class Rate : public engine::Behaviour {
public:
    static constexpr float kCloseDelay = 0.5f;
    static constexpr float kDepth = 1.0f;
    static constexpr const char* kFeedbackAddress = "feedback@marvok.example";

    static int _stateIAP;
    static engine::Ref<Rate> instance;
    static bool _isRating;

    // The touch test's buffer; its size comes from scene data.
    std::vector<engine::Collider2D*> hit;
    engine::Ref<engine::GameObject> selected;

    static Rate* GetInstance();

    void Awake() override { GetInstance(); }
    void Start() override;
    void Update() override { CheckTouchDown(); }

    void Show();
    void Close();
    void GoToStore();
    void EmailUs();
    static std::string MyEscapeURL(std::string_view url);
    void CheckTouchDown();
    engine::Routine SetWIN();
    void CheckSelection(engine::GameObject* obj);
};

}  // namespace skorvel::balldown
