/*
 * Small building blocks that create UI objects under a given parent and return them, so that a
 * scene can be written as a list of positions, sizes and texts. Node and Stretch make the rects,
 * Picture, Icon and Label put one graphic on them, and the button, panel and preview helpers
 * combine those. Objects are drawn in the order they are created, so the order of the calls
 * decides what covers what and which child comes first. The only shared state is the game script,
 * where Themed registers labels. Bind makes the handlers that the buttons receive.
 */
#pragma once
// The shapes Zib's scene builders are made of, so each builder reads as its layout: positions and
// sizes in the 540x960 reference, relative to the parent's centre unless an anchor says otherwise.
#include <functional>
#include <memory>
#include <string>

#include "games/zib/CustomButton.h"
#include "games/zib/GameScript.h"
#include "games/zib/Widgets.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace skorvel::zib {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;

constexpr Color kNightBackground{0.11f, 0.12f, 0.17f, 1.0f};
constexpr Color kDarkText{0.15f, 0.19f, 0.32f, 1.0f};
constexpr Color kDarkButton{0.21f, 0.24f, 0.34f, 1.0f};
// This colour and the next two are the background states of a shop item: normal, selected and
// locked.
constexpr Color kItemColor{0.62f, 0.65f, 0.73f, 1.0f};
constexpr Color kItemSelected{0.99f, 0.76f, 0.18f, 1.0f};
constexpr Color kItemLocked{0.36f, 0.38f, 0.45f, 1.0f};
constexpr Color kRubyRed{0.93f, 0.16f, 0.32f, 1.0f};
constexpr Color kWordPink{0.68f, 0.24f, 0.47f, 1.0f};
constexpr Color kCard{0.55f, 0.6f, 0.7f, 1.0f};
// Black at about a third of full strength, so the background still shows through a shadow.
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kTrackLine{0.5f, 0.5f, 0.55f, 0.6f};

// A handler on a scene object, as scene data binds one: it does nothing once the object is gone.
template <class T>
std::function<void()> Bind(T* target, void (T::*handler)()) {
    // The handler must be a member function without arguments. One that takes arguments needs a
    // lambda around it.
    return [ref = Ref<T>(target), handler] {
        if (T* t = ref.Get()) (t->*handler)();
    };
}

// Holds no objects of its own. The pointer must be set before Themed or Panel is called, since
// both reach the script's list of themed graphics.
struct SceneUi {
    GameScript* gs;

    // With both anchors on one point, size is the real size and position is the offset from that
    // point to the object's centre. For example, anchor {0.5, 0}, y = 275 and height 190 cover 180
    // to 370 above the parent's bottom edge.
    GameObject* Node(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                     Vector2 anchor = {0.5f, 0.5f}) const {
        GameObject* go = engine::UI::Create(name, &parent.transform());
        engine::RectTransform& rt = engine::UI::EnsureRect(*go);
        rt.SetAnchors(anchor, anchor);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return go;
    }
    // Fills the parent at any screen shape. With the anchors in opposite corners, sizeDelta is the
    // difference from the parent's size, so zero means exactly as large.
    GameObject* Stretch(const std::string& name, GameObject& parent) const {
        GameObject* go = engine::UI::Create(name, &parent.transform());
        engine::RectTransform& rt = engine::UI::EnsureRect(*go);
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetSizeDelta({0.0f, 0.0f});
        return go;
    }
    // Raycasts are off unless asked for, so decoration on top of a button does not swallow its
    // presses. With a null sprite the result is a plain coloured rectangle.
    engine::Image* Picture(GameObject& go, Color color, const char* sprite = nullptr, bool raycast = false) const {
        auto* image = go.AddComponent<engine::Image>();
        image->SetColor(color);
        image->SetRaycastTarget(raycast);
        if (sprite) image->SetSprite(sprite);
        return image;
    }
    // Always square. For a bar, pass no sprite and set the size on the returned image.
    engine::Image* Icon(const std::string& name, GameObject& parent, const char* sprite, Vector2 position, float size,
                        Color color = Color::white()) const {
        return Picture(*Node(name, parent, position, {size, size}), color, sprite);
    }
    engine::Text* Label(const std::string& name, GameObject& parent, const std::string& text, Vector2 position,
                        Vector2 size, int fontSize, Color color = Color::white(),
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) const {
        auto* label = Node(name, parent, position, size)->AddComponent<engine::Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        label->SetColor(color);
        label->SetAlignment(alignment);
        label->SetFontStyle(engine::FontStyle::Bold);
        // Text lies on top of button faces, so it has to let presses through to them.
        label->SetRaycastTarget(false);
        label->SetSupportRichText(true);
        // With overflow in both directions, text that is larger than its box is still drawn in
        // full; the box then only sets the alignment.
        label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
        return label;
    }
    // Adds the label to the script's themed graphics and returns the same pointer, so it can be
    // wrapped around a Label call.
    engine::Text* Themed(engine::Text* label) const {
        gs->themedGraphics.emplace_back(label);
        return label;
    }
    // A Zib button: a face, the sinking icon or label as child 0, one handler bound by name.
    CustomButton* Button(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                         const char* face, const std::string& handler, std::function<void()> onClick,
                         Vector2 anchor = {0.5f, 0.5f}) const {
        GameObject* go = Node(name, parent, position, size, anchor);
        // The face is the part that takes the press; the icon and text added later are not raycast
        // targets.
        engine::Image* image = Picture(*go, kDarkButton, face, true);
        auto* button = go->AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        button->SetTransition(engine::Selectable::Transition::None);
        // An empty handler is skipped, so a caller can add its listener after the button exists,
        // for example when the listener needs the button itself. The handler name is then not
        // used.
        if (onClick) button->onClick.AddPersistentListener(handler, std::move(onClick));
        return go->AddComponent<CustomButton>();
    }
    CustomButton* IconButton(const std::string& name, GameObject& parent, Vector2 position, float size, const char* icon,
                             const std::string& handler, std::function<void()> onClick,
                             Vector2 anchor = {0.5f, 0.5f}) const {
        CustomButton* b = Button(name, parent, position, {size, size}, "Zib/disc", handler, std::move(onClick), anchor);
        // The icon is half as wide as the button, 48 on a button of 96, and sits 3 above the
        // middle. It is created right after the button and so becomes child 0.
        b->icon = &Icon("icon", b->gameObject(), icon, {0.0f, 3.0f}, size * 0.5f)->gameObject();
        return b;
    }
    CustomButton* TextButton(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                             const std::string& text, int fontSize, const std::string& handler,
                             std::function<void()> onClick, Vector2 anchor = {0.5f, 0.5f}) const {
        // No face sprite is passed, so a text button is a plain rectangle and not a disc.
        CustomButton* b = Button(name, parent, position, size, nullptr, handler, std::move(onClick), anchor);
        b->icon = &Label("label", b->gameObject(), text, {0.0f, 3.0f}, size, fontSize)->gameObject();
        return b;
    }
    // A picture with a drop shadow drawn just before it.
    engine::Image* Shadowed(engine::Image* image, bool follow) const {
        GameObject& go = image->gameObject();
        engine::Transform* parent = go.transform().parent();
        GameObject* shadowObject = engine::UI::Create(go.name() + "_Shadow", parent);
        // The new object is created as the last child and then takes the image's index, which
        // moves the image up by one. An image at index 0 ends at 1 with its shadow at 0, so
        // lookups by index in that parent change.
        shadowObject->transform().SetSiblingIndex(go.transform().GetSiblingIndex());
        engine::RectTransform& rt = engine::UI::EnsureRect(*shadowObject);
        // Anchors, position and size are copied once at this point, so place and size the image
        // before calling this.
        const engine::RectTransform& own = image->rectTransform();
        rt.SetAnchors(own.anchorMin(), own.anchorMax());
        rt.SetAnchoredPosition(own.anchoredPosition() + Vector2(0.0f, -ShadowEffect::kDrop));
        rt.SetSizeDelta(own.sizeDelta());
        // The shadow uses the same sprite to get the same outline. An image without a sprite
        // passes null, and its shadow is a plain rectangle too.
        engine::Image* shadowImage = Picture(*shadowObject, kShadow, image->hasSprite() ? image->sprite().c_str() : nullptr);
        auto* effect = go.AddComponent<ShadowEffect>();
        effect->shadow = shadowImage;
        effect->follow = follow;
        effect->SetEffectColor(kShadow);
        return image;
    }
    // A ball or tile look on a screen: a disc of the material's colour.
    GameObject* Preview(const std::string& name, GameObject& parent, Vector2 position, float size,
                        std::shared_ptr<engine::Material> material) const {
        GameObject* go = Node(name, parent, position, {size, size});
        // The colour must be read before the next line moves the material away. A null material is
        // allowed and gives a white disc.
        Picture(*go, material ? material->color() : Color::white(), "Zib/disc");
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
        go->AddComponent<MaterialSwatch>();
        return go;
    }
    // A game-over panel: a title on the left and, when it acts, a "Button" on the right whose child
    // 0 is an icon carrying its label.
    GameObject* Panel(const std::string& name, GameObject& parent, const std::string& title) const {
        // The title box starts 10 inside the panel's left edge: -70 - 140 = -210 against -220. The
        // panel starts switched off and centred, and the caller decides when and where it appears.
        GameObject* panel = Node(name, parent, {0.0f, 0.0f}, {440.0f, 100.0f});
        Themed(Label("title", *panel, title, {-70.0f, 0.0f}, {280.0f, 90.0f}, 28, kDarkText, engine::TextAnchor::MiddleLeft));
        panel->SetActive(false);
        return panel;
    }
    CustomButton* PanelButton(GameObject& panel, const char* icon, const std::string& label, const std::string& handler,
                              std::function<void()> onClick) const {
        // The object is always called "Button", so a panel should get only one. It stands on the
        // right half, 140 from the panel's centre.
        CustomButton* b = Button("Button", panel, {140.0f, 0.0f}, {150.0f, 70.0f}, nullptr, handler, std::move(onClick));
        engine::Image* picture = Icon("icon", b->gameObject(), icon, {-45.0f, 0.0f}, 44.0f);
        // The label hangs on the icon, 70 to its right, so it ends up 25 right of the button's
        // centre and moves with the icon when that sinks.
        Label("label", picture->gameObject(), label, {70.0f, 0.0f}, {90.0f, 60.0f}, 24);
        b->icon = &picture->gameObject();
        return b;
    }
};

// The screens: menu, play, revive, game over, shop, settings, rewards.
void BuildScreens(SceneUi& ui);

}  // namespace skorvel::zib
