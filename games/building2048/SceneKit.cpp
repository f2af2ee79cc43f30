/*
 * Assembles UI objects in code, from small pieces to larger ones: Node and Anchored make a sized
 * rectangle, Fill gives it a flat image, and labels, buttons and popups are put together from
 * these. Each creating function attaches the new object to the given parent and returns a plain
 * pointer, so the caller can go on adjusting it or add children. Text and Button are also function
 * names in this namespace, which is why the engine's types of those names are written with
 * engine:: in front.
 */
#include "games/building2048/SceneKit.h"

#include "games/building2048/BuildingLocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace skorvel::building2048::scene {

using namespace engine;

GameObject* Node(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    return Anchored(parent, name, {0.5f, 0.5f}, position, size);
}

// Both anchors are the same point, so the size delta is the real size and does not depend on the
// parent's.
GameObject* Anchored(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = UI::Create(name, &parent.transform());
    RectTransform& rect = UI::EnsureRect(*go);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return go;
}

// With the anchors at opposite corners, a size delta of zero means exactly the parent's size, and
// the node follows the parent when that changes.
GameObject* Stretch(GameObject& parent, const std::string& name) {
    GameObject* go = UI::Create(name, &parent.transform());
    RectTransform& rect = UI::EnsureRect(*go);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return go;
}

// Without raycast the image is decoration and lets presses through to what lies behind it.
Image* Fill(GameObject& node, Color color, bool raycast) {
    auto* image = node.AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

Image* Picture(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
    return Fill(*Node(parent, name, position, size), color);
}

engine::Text* Plain(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                    Vector2 size, int fontSize, Color color) {
    auto* label = Node(parent, name, position, size)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetFontStyle(FontStyle::Bold);
    label->SetRaycastTarget(false);
    // The text shrinks to fit its box but never grows past the requested size: at fontSize 20 it
    // ranges from 10 to 20.
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(10);
    label->SetResizeTextMaxSize(fontSize);
    return label;
}

engine::Text* Text(GameObject& parent, const std::string& name, const std::string& id, Vector2 position,
                   Vector2 size, int fontSize, Color color, bool bold) {
    // Created empty because the binding added below supplies the text from the id.
    engine::Text* label = Plain(parent, name, "", position, size, fontSize, color);
    auto* binding = label->gameObject().AddComponent<TextLocalizationController>();
    binding->_localizationId = id;
    binding->_isBold = bold;
    return label;
}

engine::Button* Button(GameObject& parent, const std::string& name, const std::string& id, Vector2 position,
                       Vector2 size, Color color, int fontSize, Color ink) {
    GameObject* go = Node(parent, name, position, size);
    // The image must take raycasts, since it is the area in which the button can be pressed.
    Image* image = Fill(*go, color, true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // The label keeps a margin of 4 at the sides and 2 above and below: a 300 by 100 button gets a
    // 292 by 96 label.
    if (!id.empty()) Text(*go, "Text", id, {0.0f, 0.0f}, {size.x - 8.0f, size.y - 4.0f}, fontSize, ink);
    return button;
}

// The cover and the card both take raycasts, so a press beside the buttons does not reach the
// scene beneath. The card is handed back through the pointer, which may be null when the caller
// has no use for it.
GameObject* Popup(GameObject& canvas, const std::string& name, Vector2 cardSize, GameObject** card) {
    GameObject* root = Stretch(canvas, name);
    Fill(*root, palette::kDim, true);
    GameObject* body = Node(*root, "BackgroundImage", {0.0f, 0.0f}, cardSize);
    Fill(*body, palette::kCard, true);
    if (card) *card = body;
    return root;
}

}  // namespace skorvel::building2048::scene
