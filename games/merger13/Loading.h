#pragma once
// A consent loader and its screen that no code of the game reaches: the loader picks between two
// scenes that no part of the app provides, and the screen's handlers do nothing.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace skorvel::merger13 {

class loading : public engine::Behaviour {
public:
    static constexpr const char* kConsentKey = "result_gdpr";
    void Start() override;
};

class GDPR : public engine::Behaviour {
public:
    engine::Ref<engine::Image> mainPanel, yesPanel, noPanel;
    engine::Ref<engine::Text> mainText;
    std::string mainString;

    void Start() override {}
    void onYesClick() {}
    void onNoClick() {}
    void onPLClick() {}
    void onCloseClick() {}
};

}  // namespace skorvel::merger13
