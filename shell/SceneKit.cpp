/*
 * Builds cameras, canvases and widgets in code, so that a scene can be put together from a few
 * calls. Node makes a rectangle of fixed size at a position, and FullScreen one stretched over its
 * parent. Picture, Label and Button build on Node, while Layer is a FullScreen object given its
 * own sort order by RaiseToLayer. Several functions share a name with an engine class and hide it
 * here, which is why those classes are written with engine:: in front.
 */
#include "shell/SceneKit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace skorvel::kit {

using namespace engine;

GameObject* Canvas(const std::string& name, int sortOrder, Transform* parent) {
    GameObject* canvas = UI::Create(name, parent);
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(sortOrder);
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // Expand enlarges the canvas beyond kReference where the screen's shape differs and does not
    // crop it, so a layout made for that size fits.
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // Without a raycaster the controls on this canvas would get no presses.
    canvas->AddComponent<GraphicRaycaster>();
    return canvas;
}

GameObject* Layer(GameObject& parent, const std::string& name, int sortOrder) {
    return RaiseToLayer(*FullScreen(parent, name), sortOrder);
}

GameObject* RaiseToLayer(GameObject& go, int sortOrder) {
    auto* canvas = go.AddComponent<engine::Canvas>();
    // A nested canvas otherwise sorts with its parent, and the order set next would have no
    // effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortOrder);
    // The nested canvas needs a raycaster of its own; the parent's does not cover its graphics.
    go.AddComponent<GraphicRaycaster>();
    return &go;
}

// Both anchors at one point keep the object's size independent of its parent's.
void Anchor(GameObject& go, Vector2 anchor) { UI::EnsureRect(go).SetAnchors(anchor, anchor); }

void BottomStrip(GameObject& go, float height) {
    RectTransform& rect = UI::EnsureRect(go);
    // Anchored along the whole bottom edge, so the zero width below means the parent's full width.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetSizeDelta({0.0f, height});
    // Lifts a centred pivot by half the height: a strip 100 high sits at 50 and covers 0 to 100.
    rect.SetAnchoredPosition({0.0f, height * 0.5f});
}

void MainCamera(Color background) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
}

void EventSystem() { GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>(); }

GameObject* Node(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = UI::Create(name, &parent.transform());
    RectTransform& rect = UI::EnsureRect(*go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return go;
}

GameObject* FullScreen(GameObject& parent, const std::string& name) {
    GameObject* go = UI::Create(name, &parent.transform());
    RectTransform& rect = UI::EnsureRect(*go);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // With the anchors at opposite corners this is added to the parent's size, so zero matches it
    // exactly.
    rect.SetSizeDelta({0.0f, 0.0f});
    return go;
}

Image* Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 position,
               Vector2 size, Color color) {
    auto* image = Node(parent, name, position, size)->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
            Vector2 size, int fontSize, Color color) {
    auto* label = Node(parent, name, position, size)->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Lets a press on the text reach the button beneath it.
    label->SetRaycastTarget(false);
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(kMinLabelSize);
    // Best fit can only shrink the text: it starts from the requested size and stops at
    // kMinLabelSize.
    label->SetResizeTextMaxSize(fontSize);
    return label;
}

engine::Button* Button(GameObject& parent, const std::string& name, const std::string& sprite,
                       const std::string& label, Vector2 position, Vector2 size, const std::string& handler,
                       std::function<void()> onClick, Color color) {
    // The picture and the button share one object, so the image is both what is pressed and the
    // button's target graphic.
    Image* image = Picture(parent, name, sprite, position, size, color);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // Builders that need the button itself bind it afterwards.
    if (onClick) button->onClick.AddPersistentListener(handler, std::move(onClick));
    // The label keeps clear of the button's edges: a best fit that touches them reads as overflowing.
    constexpr float kLabelMargin = 8.0f;
    // A button 200 wide gives its label 184; one 10 wide would give -6, which is raised to 0.
    if (!label.empty())
        Label(image->gameObject(), "Label", label, {0.0f, 0.0f}, {std::max(0.0f, size.x - 2.0f * kLabelMargin), size.y});
    return button;
}

}  // namespace skorvel::kit
