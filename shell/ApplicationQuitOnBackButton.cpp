/*
 * Each Update checks whether Escape went down and, if so, logs a line and asks the native bridge
 * for the background.
 */
#include "shell/ApplicationQuitOnBackButton.h"

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/Services.h"

namespace skorvel {

void ApplicationQuitOnBackButton::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    engine::Debug::Log("ApplicationQuitOnBackButton : Quit");
    engine::Services::native().SendToBackground();
}

}  // namespace skorvel
