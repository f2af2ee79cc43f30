// FireBall reads two kinds of text it does not write itself: the per-language string tables (a
// table can be swapped on a device) and what a designer types into the pattern editor. The first
// byte picks which; the rest is the text. The editor runs its real screens: typed text goes into
// the fields, then the pattern is loaded, its motion previewed and a few frames stepped, so a value
// that would hang a frame shows as a timeout.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "games/fireball/CircleGenerator_Editor.h"
#include "games/fireball/CircleRotatetor_Editor.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/Register.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/ui/InputField.h"

using namespace skorvel::fireball;

namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60.0f);
}

std::string_view Field(std::string_view& text) {
    const size_t end = text.find('\n');
    std::string_view field = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return field;
}

void Table(std::string_view text) {
    FireBallLocalizationManager table;
    std::string why;
    table.LoadFromText(text, why);
    (void)table.GetLocalizedValue("LEVEL");
}

// Each input gets a fresh editor, and leaves nothing behind.
void Editor(std::string_view text) {
    static const bool registered = [] {
        RegisterPatternEditor();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::Screen::SetInitialResolution(540, 960);
    engine::SceneManager::LoadScene("FireBallPatterns");
    Frames(2);
    CircleGenerator_Editor& cells = *CircleGenerator_Editor::instance;
    CircleRotatetor_Editor& motion = *CircleRotatetor_Editor::instance;
    cells.RingInputField->SetText(std::string(Field(text)));
    cells.GenerateRings();
    motion.LoadPatternInput->SetText(std::string(Field(text)));
    motion.LoadRing();
    for (auto& row : motion.InputList) {
        if (!row) continue;
        row->rotationTypeInput->SetText(std::string(Field(text)));
        row->SetRotationType();
        row->durationInput->SetText(std::string(Field(text)));
        row->SetDuration();
    }
    motion.Rotate();
    Frames(3);
    engine::Engine::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::setLogEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        Table(text);
    } else {
        Editor(text);
    }
    return 0;
}
