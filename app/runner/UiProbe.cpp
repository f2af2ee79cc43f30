/*
 * Turns a handler name or object name into a point on the screen that a scripted click can use,
 * and writes the UI out as JSON. Both finders first pick a candidate, then pass it through one
 * shared hit test at its centre, so a target comes back only if a click there would reach it. On
 * failure they return an empty ClickTarget and put the reason in error. The dump walks the object
 * tree recursively from its roots.
 */
#include "app/runner/UiProbe.h"

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace skorvel {

namespace {

using engine::Button;
using engine::GameObject;
using engine::UI;

std::string Where(engine::Vector2 p) {
    return "(" + engine::Format::Number(p.x, "0.#") + ", " + engine::Format::Number(p.y, "0.#") + ")";
}

// A press must reach the button itself; a tap must land on the object (or inside it), since the
// click then goes wherever a finger's would.
enum class Reach { Handler, Hit };

ClickTarget Reachable(GameObject& target, const std::string& label, Reach reach, std::string& error) {
    auto* rect = target.GetComponent<engine::RectTransform>();
    if (!rect) {
        error = "'" + label + "' has no place on the screen";
        return {};
    }
    const engine::Vector2 point = UI::ScreenCenter(*rect);
    GameObject* top = UI::TopmostRaycastTarget(point);
    // Handler mode wants this exact object to receive the click. Hit mode accepts a descendant on
    // top, such as a label drawn over its button, and fails when the point hits nothing.
    const bool ok = reach == Reach::Handler ? UI::ClickHandlerAt(point) == &target
                                            : top && top->transform().IsChildOf(target.transform());
    if (!ok) {
        error = "'" + label + "' at " + Where(point) + " is covered by '" + (top ? top->name() : "nothing") + "'";
        return {};
    }
    // The object returned is the one asked for, even when a child of it was hit.
    return {&target, point};
}

}  // namespace

ClickTarget FindPressTarget(std::string_view handler, int index, std::string& error) {
    const auto buttons = UI::FindButtonsByHandler(handler);
    if (static_cast<int>(buttons.size()) < index) {
        // Name a bound button that is there but cannot be pressed, if any.
        for (Button* b : engine::FindObjectsOfType<Button>(true))
            if (b->onClick.HasHandler(handler)) {
                error = "the button '" + b->gameObject().name() + "' bound to it is " +
                        (b->gameObject().activeInHierarchy() ? "not interactable" : "inactive");
                return {};
            }
        error = buttons.empty() ? "no active interactable button is bound to that handler"
                                : "only " + std::to_string(buttons.size()) + " buttons are bound to that handler";
        return {};
    }
    // index counts from 1, so "#2" of three buttons reads buttons[1], and "#4" has already failed
    // the size check above.
    Button* button = buttons[static_cast<size_t>(index - 1)];
    return Reachable(button->gameObject(), button->gameObject().name(), Reach::Handler, error);
}

ClickTarget FindTapTarget(std::string_view name, std::string& error) {
    GameObject* target = GameObject::Find(name);
    if (!target) {
        error = "no active object has that name";
        return {};
    }
    // Only a Button on the object itself is checked here; an object without one goes straight to
    // the hit test.
    if (auto* button = target->GetComponent<Button>(); button && !button->IsInteractable()) {
        error = "the button is not interactable";
        return {};
    }
    return Reachable(*target, target->name(), Reach::Hit, error);
}

std::vector<std::string> VisibleTexts() { return UI::VisibleTexts(); }

namespace {

nlohmann::ordered_json DumpObject(GameObject& go) {
    nlohmann::ordered_json node;
    node["name"] = go.name();
    // This is the object's own flag, so a child can show true beneath an inactive parent.
    node["active"] = go.activeSelf();
    if (auto* text = go.GetComponent<engine::Text>()) node["text"] = text->text();
    if (auto* button = go.GetComponent<Button>()) {
        node["button"] = {{"handlers", button->onClick.handlerNames()}, {"interactable", button->IsInteractable()}};
    }
    auto& children = go.transform().children();
    // Leaves get no "children" key at all, which keeps the dump short.
    if (!children.empty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (engine::Transform* child : children) list.push_back(DumpObject(child->gameObject()));
        node["children"] = std::move(list);
    }
    return node;
}

}  // namespace

nlohmann::ordered_json DumpScene() {
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    // Made an array up front because a default json value is null: a scene without roots then
    // dumps as [] instead.
    nlohmann::ordered_json roots = nlohmann::ordered_json::array();
    for (GameObject* go : scene.GetRootGameObjects()) roots.push_back(DumpObject(*go));
    nlohmann::ordered_json persistent = nlohmann::ordered_json::array();
    // Only parentless objects start a dump, since DumpObject already reaches their descendants and
    // would otherwise list them twice.
    for (GameObject* go : engine::detail::AllGameObjects(true))
        if (go->isPersistent() && !go->transform().parent()) persistent.push_back(DumpObject(*go));
    return {{"scene", scene.name()}, {"objects", roots}, {"persistent", persistent}, {"texts", VisibleTexts()}};
}

}  // namespace skorvel
