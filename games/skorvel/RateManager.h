#pragma once
// Skorvel's own five-star rate prompt, due on levels 3, 10 and 20: four or five stars go to the
// store page, fewer to a feedback form.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class InputField;
class Transform;
}  // namespace engine

namespace skorvel::game {

class RateManager : public engine::Behaviour {
public:
    static constexpr int kStoreStars = 4;
    // Star buttons are named "btn_star" and a digit 0 to 4.
    static constexpr size_t kStarDigitAt = 8;

    std::string filledStar;
    std::string emptyStar;
    engine::Ref<engine::Transform> starHolder;
    int totalSelectedStars = 0;
    std::string review;

    static bool isCooledDown();
    static void setLastDate();
    static std::string MyEscapeURL(const std::string& url);

    void Rate();
    void OnClickStarButton(engine::Button& button);
    void OnClickRateButton();
    void OnInputChangeReview(engine::InputField& input);
    void OnInputEndReview(engine::InputField& input);
    void OnClickSubmitButton();
    void CloseAndroidPopup();
    void SendMail();

private:
    void showStars(int count);
};

}  // namespace skorvel::game
