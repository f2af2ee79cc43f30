// The runner on two small test scenes: a menu whose button, bound by handler name, writes a
// preference and loads the second scene.
#include <cstdio>

#include "app/runner/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace {

using namespace engine;

// Besides the canvas it puts an EventSystem object into the scene, so a scene builder calls this
// once. The canvas scales with the screen from a 540 x 960 reference, the units in which the sizes
// and positions of the scenes below are given.
GameObject* MakeCanvas() {
    GameObject* canvas = UI::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540, 960});
    canvas->AddComponent<GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    return canvas;
}

Text* MakeLabel(GameObject& parent, const char* name, const char* text, Vector2 position) {
    GameObject* go = UI::Create(name, &parent.transform());
    RectTransform& rt = UI::EnsureRect(*go);
    rt.SetSizeDelta({400, 60});
    rt.SetAnchoredPosition(position);
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    return label;
}

void BuildMenu() {
    GameObject* canvas = MakeCanvas();
    MakeLabel(*canvas, "Title", "Test menu", {0, 200});
    GameObject* button = UI::Create("ContinueButton", &canvas->transform());
    UI::EnsureRect(*button).SetSizeDelta({300, 100});
    button->AddComponent<Image>()->SetColor(Color(0.2f, 0.5f, 0.9f));
    // The listener is registered under the name "TestMenu.Continue" as well as being a function.
    // The preference is written before the scene is requested, so "Visited" is already set when
    // the second scene is built.
    button->AddComponent<Button>()->onClick.AddPersistentListener("TestMenu.Continue", [] {
        PlayerPrefs::SetInt("Visited", 1);
        SceneManager::LoadScene("TestSecond");
    });
    // The label is 400 x 60 over a button of 300 x 100. Made a raycast target, it can take the
    // touch itself, although the listener sits on its parent.
    MakeLabel(*button, "Label", "Continue", {0, 0})->SetRaycastTarget(true);
}

void BuildSecond() {
    GameObject* canvas = MakeCanvas();
    MakeLabel(*canvas, "Title", "Second scene", {0, 0});
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // Options that cannot be parsed come back empty with the reason in error; the process then
    // ends with 2 before any scene is registered.
    auto options = skorvel::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "scenario_app: %s\n", error.c_str());
        return 2;
    }
    return skorvel::RunApp(*options, [] {
        // The names must match the strings passed to LoadScene: "TestSecond" is what the Continue
        // button asks for.
        SceneManager::Register("TestMenu", BuildMenu);
        SceneManager::Register("TestSecond", BuildSecond);
    });
}
