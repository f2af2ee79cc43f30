#pragma once
// The toast: a one-line message over any scene, hidden again 2 s of game time later.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Text;
}

namespace skorvel {

class MyTipView : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2.0f;

    static engine::Ref<MyTipView> instance;
    engine::Ref<engine::Text> lblText;  // scene data

    void Awake() override;
    void Start() override;

    // Shows the toast, then Show(text) on it; nothing when there is no toast in the app.
    static void ShowTips(const std::string& text);
    void Show(const std::string& text);

private:
    engine::Routine HideLater();
};

}  // namespace skorvel
