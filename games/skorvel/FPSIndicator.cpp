/*
 * Smooths the unscaled frame time and draws it as milliseconds and frames per second, so slowed
 * game time does not distort the reading.
 */
#include "games/skorvel/FPSIndicator.h"

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/ui/GUI.h"

namespace skorvel::game {

// Each frame closes a tenth of the gap: from 20 ms, one 50 ms frame moves the reading to 23 ms.
void FPSIndicator::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing; }

std::string FPSIndicator::text() const {
    // Before the first update the value is 0, and 1 / deltaTime would divide by zero.
    if (deltaTime <= 0.0f) return "0.0 ms (0 fps)";
    return engine::Format::Number(deltaTime * 1000.0f, "0.0") + " ms (" + engine::Format::Number(1.0f / deltaTime, "0.") +
           " fps)";
}

void FPSIndicator::OnGUI() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height() * 2 / 100;
    engine::GUI::Label(engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), text());
}

}  // namespace skorvel::game
