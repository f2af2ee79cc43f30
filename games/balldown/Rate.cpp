/*
 * Shows and hides a touch popup and turns presses into actions. Update runs CheckTouchDown, which
 * finds the 2D collider under a new press and hands its object to CheckSelection, where the
 * object's name picks the action. Closing goes through SetWIN, a routine that waits before it
 * deactivates the popup. GetInstance finds the component on demand and keeps it in a static
 * reference.
 */
#include "games/balldown/Rate.h"

#include <cstdio>
#include <span>

#include "platform/core/Application.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/routine/Waits.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::balldown {

int Rate::_stateIAP = 0;
engine::Ref<Rate> Rate::instance;
bool Rate::_isRating = false;

namespace {
// The callback puts the class's statics back to their initial values; a static added to Rate needs
// a line here too.
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] {
    Rate::_stateIAP = 0;
    Rate::instance = nullptr;
    Rate::_isRating = false;
});
}  // namespace

Rate* Rate::GetInstance() {
    if (!instance) instance = engine::FindObjectOfType<Rate>();
    return instance.Get();
}

void Rate::Start() {
    _isRating = false;
    gameObject().SetActive(false);
}

void Rate::Show() {
    gameObject().SetActive(true);
    // Centres the popup on the camera in x and y, at z = 1. Without a main camera it appears where
    // it last stood.
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 at = camera->transform().position();
        transform().SetPosition({at.x, at.y, kDepth});
    }
}

void Rate::Close() { StartRoutine(SetWIN()); }

engine::Routine Rate::SetWIN() {
    co_await engine::WaitForSeconds(kCloseDelay);
    gameObject().SetActive(false);
}

void Rate::GoToStore() { engine::Application::OpenURL(AppDetailsUrl()); }

void Rate::EmailUs() {
    engine::Device& device = engine::Services::device();
    const std::string body = "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " +
                             device.deviceModel() + "\n\nOS: " + device.operatingSystem() + "\n\n________";
    engine::Application::OpenURL(std::string("mailto:") + kFeedbackAddress +
                                 "?subject=" + MyEscapeURL("FEEDBACK/SUGGESTION") + "&body=" + MyEscapeURL(body));
}

// Form encoding, with spaces as "%20": a mail client would show a "+" as it stands.
std::string Rate::MyEscapeURL(std::string_view url) {
    std::string out;
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*') {
            out += ch;
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for "%", two digits and the terminator. The byte was made unsigned above, so
            // one over 127 still prints as two digits: "/" (47) gives "%2F", a newline "%0A".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

void Rate::CheckTouchDown() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    // A buffer of size zero finds nothing, so touches then have no effect.
    if (!camera || hit.empty()) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    const int count = engine::Physics2D::OverlapPointNonAlloc({world.x, world.y}, std::span(hit));
    if (count >= 1 && hit[0]) selected = &hit[0]->gameObject();
    CheckSelection(selected.Get());
    // Cleared so that a later press on empty space does not repeat this choice.
    selected = nullptr;
}

void Rate::CheckSelection(engine::GameObject* obj) {
    if (!obj) return;
    const std::string& name = obj->name();
    if (name == "NoRate") {
        StartRoutine(SetWIN());
    } else if (name == "Contact" || name == "Rate") {
        GoToStore();
        StartRoutine(SetWIN());
    }
}

}  // namespace skorvel::balldown
