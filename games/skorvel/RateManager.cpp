/*
 * Decides when the star prompt is due and carries the player's choice through it. Rate() stamps
 * the current level and clears the stars, a star press records the count, and the rate button then
 * branches to the store or the feedback form. Status and last level go through SaveLoadManager to
 * the preference store, while the chosen count and the review text live in this component.
 */
#include "games/skorvel/RateManager.h"

#include <cctype>
#include <cstdio>

#include "games/skorvel/GameManager.h"
#include "games/skorvel/SaveLoadManager.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/TextCase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace skorvel::game {

namespace {

constexpr const char* kMarketDetails = "market://details?id=";

UIManager* Screens() { return GameManager::instance ? GameManager::instance->uiManager.Get() : nullptr; }

}  // namespace

bool RateManager::isCooledDown() {
    const int level = SaveLoadManager::getLevel();
    if (level != 3 && level != 10 && level != 20) return false;
    const int last = SaveLoadManager::getLastRate();
    if (last == 0) return true;
    const int status = SaveLoadManager::getRateStatus();
    // Rate() stamps the level when it opens the prompt, so level 10 is due with a last level of 3
    // but not with 10. Status 0, left by a low rating, is due whatever the last level was.
    if (status == 2 || status == 1) return last != level;
    return status == 0;
}

void RateManager::setLastDate() { SaveLoadManager::setLastRate(SaveLoadManager::getLevel()); }

std::string RateManager::MyEscapeURL(const std::string& url) {
    std::string escaped;
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // Room for the percent sign, two hex digits and the terminator; c is unsigned, so two
            // digits are enough.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    // A plus in the input has already become %2B, so those left here stand for spaces: "a b+c"
    // ends as "a%20b%2Bc".
    return engine::Replace(escaped, "+", "%20");
}

void RateManager::showStars(int count) {
    if (!starHolder) return;
    // Goes by child order, not by name: a count of 3 fills children 0 to 2 and empties the rest.
    for (int i = 0; i < starHolder->childCount(); ++i)
        if (auto* image = starHolder->GetChild(i)->GetComponent<engine::Image>()) image->SetSprite(i < count ? filledStar : emptyStar);
}

void RateManager::Rate() {
    SaveLoadManager::setLastRate(SaveLoadManager::getLevel());
    SaveLoadManager::setRateStatus(1);
    totalSelectedStars = 0;
    showStars(0);
    if (UIManager* ui = Screens()) ui->openRatePanel();
}

void RateManager::OnClickStarButton(engine::Button& button) {
    const std::string& name = button.gameObject().name();
    if (name.size() <= kStarDigitAt || !std::isdigit(static_cast<unsigned char>(name[kStarDigitAt]))) return;
    // The digit counts from zero: "btn_star3" has its 3 at index 8 and selects four stars.
    totalSelectedStars = name[kStarDigitAt] - '0' + 1;
    showStars(totalSelectedStars);
    if (UIManager* ui = Screens(); ui && ui->btns.btn_rate) ui->btns.btn_rate->SetInteractable(true);
}

void RateManager::OnClickRateButton() {
    UIManager* ui = Screens();
    if (totalSelectedStars < kStoreStars) {
        SaveLoadManager::setRateStatus(0);
        if (ui) ui->SwapRatePopupObjects(true);
        return;
    }
    SaveLoadManager::setRateStatus(1);
    if (ui) ui->closeRatePanel();
    engine::Application::OpenURL(kMarketDetails + engine::Application::identifier());
}

void RateManager::OnInputChangeReview(engine::InputField& input) {
    if (UIManager* ui = Screens(); ui && ui->btns.btn_submit) ui->btns.btn_submit->SetInteractable(!input.text().empty());
}

void RateManager::OnInputEndReview(engine::InputField& input) { review = input.text(); }

void RateManager::OnClickSubmitButton() {
    SendMail();
    if (UIManager* ui = Screens()) {
        ui->SwapRatePopupObjects(false);
        ui->closeRatePanel();
    }
}

void RateManager::CloseAndroidPopup() {
    SaveLoadManager::setRateStatus(1);
    if (UIManager* ui = Screens()) {
        ui->SwapRatePopupObjects(false);
        ui->closeRatePanel();
    }
}

// The feedback goes nowhere yet.
void RateManager::SendMail() {}

}  // namespace skorvel::game
