#pragma once
// The game's start-up component on the main template: it fits the camera and the UI to the screen,
// builds the data modules and the view registry, and starts the pacing fetch.
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/routine/Routine.h"

namespace skorvel::waterball {

class GameApp : public engine::Behaviour {
public:
    static constexpr engine::Vector2 kBaseResolution{800.0f, 1920.0f};
    static constexpr float kBaseOrthographicSize = 5.0f;
    // 9:16, and how much narrower 9:22 is.
    static constexpr float kWideAspect = 0.5625f;
    static constexpr float kAspectRange = 0.1534091f;

    static engine::Vector2 referenceResolution;
    static float orthographicSize;
    static float scaleMap_P;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Both values from the screen alone, however often the game is entered.
    static void FitScreen(int width, int height);

private:
    engine::Routine StartPacing();
};

}  // namespace skorvel::waterball
