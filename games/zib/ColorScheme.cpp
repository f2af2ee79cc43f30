// Day (white background, dark controls) and night (dark background, white controls): the colours
// every screen element takes in each, the recolouring of buttons, and the screen flash.
#include <initializer_list>

#include "games/zib/CustomButton.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/GameScript.h"
#include "games/zib/Hierarchy.h"
#include "games/zib/ShopController.h"
#include "games/zib/Widgets.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UITweens.h"

namespace skorvel::zib {

using engine::Color;
using engine::GameObject;

namespace {

// 33 / 255 is about 0.13, so the tap-to-play graphic stays faint in both themes.
constexpr float kTapToPlayAlpha = 33.0f / 255.0f;
// About 0.77, which lets some of the screen show through the panel.
constexpr float kWhitePanelAlpha = 197.0f / 255.0f;
constexpr Color kGrey{0.8f, 0.8f, 0.8f, 1.0f};
constexpr float kFlashSeconds = 0.4f;

// A child by index path: {0, 1} is child 1 of child 0.
template <class T>
GameObject* ObjectOf(const engine::Ref<T>& ref) {
    // An empty reference gives null, which the paint helpers skip, so callers need no check of
    // their own.
    T* c = ref.Get();
    return c ? &c->gameObject() : nullptr;
}

// Colours the object's Image and its Text, whichever it has. With keepAlpha each keeps its own
// current alpha; without it the alpha of color is written too, which can make a faded graphic
// visible again.
void Paint(GameObject* go, Color color, bool keepAlpha = false) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) {
        Color c = color;
        if (keepAlpha) c.a = image->color().a;
        image->SetColor(c);
    }
    if (auto* text = go->GetComponent<engine::Text>()) {
        Color c = color;
        if (keepAlpha) c.a = text->color().a;
        text->SetColor(c);
    }
}

void PaintAlpha(GameObject* go, Color color, float alpha) {
    color.a = alpha;
    Paint(go, color);
}

void PaintShadow(GameObject* go, Color color) {
    if (!go) return;
    if (auto* shadow = go->GetComponent<ShadowEffect>()) shadow->SetEffectColor(color);
}

// The sprite's alpha is kept, so a recolouring in the middle of a fade does not undo the fade.
void PaintSprite(const engine::Ref<engine::SpriteRenderer>& sprite, Color color) {
    if (engine::SpriteRenderer* s = sprite.Get()) {
        color.a = s->color().a;
        s->SetColor(color);
    }
}

}  // namespace

// The same choice as control in SwitchColorScheme and defaultColor in RefreshButtonColor; the
// three have to change together.
Color GameScript::ThemeColor() const { return useNightTheme ? Color::white() : defaultDarkColor2; }

// Gives one button the current theme: its image takes the control colour and its first child the
// opposite one. It reads useNightTheme, so it must run after the flag has changed.
void GameScript::RefreshButtonColor(GameObject& button) {
    if (auto* custom = button.GetComponent<CustomButton>()) {
        custom->defaultColor = useNightTheme ? Color::white() : defaultDarkColor2;
        // Setting defaultColor alone would leave the old colour on the image. resetFlash paints
        // the new one and also ends a running flash, so a change of theme stops the highlight.
        custom->resetFlash();
    }
    if (GameObject* face = ChildAt(&button, {0})) Paint(face, useNightTheme ? defaultDarkColor2 : Color::white());
}

// With init true the theme already in useNightTheme is applied as it is; with false the flag is
// flipped and stored first, 1 for night and 0 for day. Colours are set from the flag rather than
// inverted, so a repeated call with init true paints the same result.
void GameScript::SwitchColorScheme(bool init) {
    if (!init) {
        useNightTheme = !useNightTheme;
        engine::PlayerPrefs::SetInt(keys::kUseNightTheme, useNightTheme ? 1 : 0);
    }
    const bool n = useNightTheme;
    const Color white = Color::white();
    // The night value comes first: pick(white, defaultDarkColor2) is white at night and
    // defaultDarkColor2 by day.
    auto pick = [n](Color night, Color day) { return n ? night : day; };
    const Color text = pick(white, defaultBlueDarkColor);
    // control is for button faces and onControl for what lies on them. They are always opposites,
    // so a label painted in the wrong one would vanish into its button.
    const Color control = pick(white, defaultDarkColor2);
    const Color onControl = pick(defaultDarkColor2, white);

    GameObject* menu = menuContainer.Get();
    // The button pictures the theme that a press leads to: the day sprite while it is night, and
    // the reverse.
    if (GameObject* nightDay = ChildNamed(menu, "menu_NightDay")) {
        if (GameObject* face = ChildAt(nightDay, {0}))
            if (auto* image = face->GetComponent<engine::Image>()) image->SetSprite(n ? day : night);
        RefreshButtonColor(*nightDay);
    }

    if (engine::Camera* c = cam.Get()) c->SetBackgroundColor(pick(defaultDarkColor, white));
    // Fog matches the camera's background, so distant objects fade into it instead of into a
    // visible band of another colour.
    engine::RenderSettings::SetFogColor(pick(defaultDarkColor, white));

    GameObject* card = sharePic.Get();
    Paint(card, text);
    Paint(ChildAt(card, {0, 0}), text);
    Paint(ChildAt(card, {0, 0, 0}), text);
    Paint(ChildAt(card, {0, 1}), text);

    GameObject* tap = tapToPlay.Get();
    PaintAlpha(tap, pick(white, defaultBlueDarkColor), kTapToPlayAlpha);
    Paint(ChildAt(tap, {0}), pick(white, defaultDarkColor));
    Paint(ChildAt(tap, {0, 0}), pick(white, defaultDarkColor));

    // These labels keep their alpha, unlike the share card above, so one that is faded out at this
    // moment stays that way.
    for (GameObject* label : {ObjectOf(scoreCounter), ObjectOf(gameplayBestCounter), ObjectOf(bonusWordGameplay),
                              ObjectOf(gameLogo), ObjectOf(menuBestCounter), ChildAt(ObjectOf(menuBestCounter), {0}),
                              ChildAt(ObjectOf(gameplayBestCounter), {0}), ObjectOf(rubiesCounter)})
        Paint(label, text, true);

    for (const auto& themed : themedGraphics)
        if (engine::Graphic* g = themed.Get()) {
            Color c = text;
            c.a = g->color().a;
            g->SetColor(c);
        }

    // These graphics sit one level below the button's first child, where RefreshButtonColor does
    // not reach, so they are painted separately.
    Paint(ChildAt(ChildNamed(ballPanel.Get(), "Button"), {0, 0}), onControl);
    Paint(ChildAt(ChildNamed(bonusWordPanel.Get(), "Button"), {0, 0}), onControl);
    Paint(ChildAt(ChildNamed(videoPanel.Get(), "Button"), {0, 1}), onControl);

    GameObject* shop = shopContainer.Get();
    Paint(ChildNamed(shop, "shop_ButtonsHidePanel"), control);
    Paint(ChildNamed(shop, "shop_Label"), control);
    if (shopTilesController) Paint(ChildAt(&shopTilesController->gameObject(), {1}), control);

    // Takes the background's colour, not the text's, with a fixed alpha. CloseWhatsNew recolours
    // the same panel later but keeps its alpha.
    PaintAlpha(ObjectOf(whitePanel), pick(defaultDarkColor, white), kWhitePanelAlpha);

    GameObject* settings = settingsContainer.Get();
    Paint(ChildNamed(settings, "settings_Info"), text);
    Paint(ChildNamed(settings, "settings_Info2"), text);
    GameObject* soundIcon = ChildAt(ChildNamed(settings, "settings_Sound"), {0, 0});
    Paint(soundIcon, onControl);
    PaintShadow(soundIcon, control);
    GameObject* noAds = ChildNamed(settings, "settings_NoAds");
    Paint(ChildAt(noAds, {0}), onControl);
    Paint(ChildAt(ChildNamed(settings, "settings_GDPR"), {0, 0}), onControl);
    if (CustomSoundManager* sound = soundManager.Get()) sound->enabledColor = control;

    GameObject* reward = rewardContainer.Get();
    for (std::string_view path : {"reward_Title", "reward_Ball/text", "reward_Gems/countField", "reward_Gems/NextWordTime",
                                  "reward_Gems/ColorUnlocked"})
        Paint(ChildNamed(reward, path), text);
    Paint(ChildAt(ChildNamed(reward, "reward_Gems/NextWordTime"), {0}), text);
    Paint(ChildAt(ChildNamed(reward, "reward_Gems/NextWordTime"), {0, 0}), text);
    Paint(ChildAt(ChildNamed(rewardGetWordNowPanel.Get(), "Button"), {0, 0}), onControl);

    PaintSprite(perfect, text);
    for (const auto& ring : perfectRings) PaintSprite(ring, text);
    // The letter reverses the text rule because its bubble carries the text colour: dark on a
    // white bubble at night, white on a dark one by day.
    if (GameObject* letter = bonusWordLetter.Get()) {
        if (auto* mesh = letter->GetComponent<engine::TextMesh>()) mesh->SetColor(pick(defaultBlueDarkColor, white));
        if (GameObject* bubble = ChildAt(letter, {0}))
            if (auto* sprite = bubble->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(text);
    }

    GameObject* accept = ObjectOf(reviveAcceptButton);
    Paint(accept, control);
    Paint(ChildAt(accept, {1}), control);
    // At night the button itself is white, so its shadow is grey to remain visible against it.
    PaintShadow(accept, pick(kGrey, defaultDarkColor));
    Paint(ChildAt(accept, {2}), onControl);
    Paint(ChildAt(accept, {3}), onControl);

    Paint(ChildAt(tapticButton.Get(), {0, 0}), onControl);

    if (engine::RectTransform* slider = menu_GameModeSlider.Get()) Paint(&slider->gameObject(), control);
    const bool endless = gameMode == GameMode::ENDLESS;
    for (GameObject* container : {menu_GameModeEndlessContainer.Get(), menu_GameModeLevelsContainer.Get()}) {
        if (!container) continue;
        // True for the container of the current mode. In ENDLESS the endless container gives true
        // == true and the levels one false == true; in another mode the endless one gives true ==
        // false and the levels one false == false, so exactly one is chosen.
        const bool chosen = (container == menu_GameModeEndlessContainer.Get()) == endless;
        const Color color = chosen ? onControl : kGrey;
        Paint(container, color);
        if (auto* label = container->GetComponentInChildren<engine::Text>()) label->SetColor(color);
    }

    // The buttons are gathered first and refreshed in one pass. A lookup that finds nothing adds a
    // null, which the loop skips.
    std::vector<GameObject*> buttons;
    if (GameObject* row = gameoverButtons.Get())
        for (engine::Transform* child : row->transform().children()) buttons.push_back(&child->gameObject());
    for (const auto* panel : {&ballPanel, &giftPanel, &ratePanel, &likePanel, &bonusWordPanel, &videoPanel,
                              &rewardOneMorePanel, &rewardGetWordNowPanel})
        buttons.push_back(ChildNamed(panel->Get(), "Button"));
    buttons.push_back(ObjectOf(shopButton));
    buttons.push_back(ObjectOf(settingsButton));
    buttons.push_back(shopBallsButton.Get());
    buttons.push_back(shopTilesButton.Get());
    buttons.push_back(ChildNamed(shop, "shop_Close"));
    for (std::string_view name : {"settings_Close", "settings_Restore", "settings_GDPR", "settings_Reset"})
        buttons.push_back(ChildNamed(settings, name));
    buttons.push_back(ChildNamed(menu, "menu_Home"));
    buttons.push_back(ChildNamed(reward, "reward_Close"));
    buttons.push_back(reviveSkipButton.Get());
    buttons.push_back(tapticButton.Get());
    for (GameObject* button : buttons)
        if (button) RefreshButtonColor(*button);
    // Repeats what RefreshButtonColor does for the image; the first child was already painted in
    // onControl above.
    if (noAds)
        if (auto* custom = noAds->GetComponent<CustomButton>()) {
            custom->defaultColor = control;
            custom->resetFlash();
        }
    // Our own screens follow the same rule: faces in the control colour, their labels on it.
    Paint(ChildNamed(settings, "settings_Sound"), control);
    // As with the panels painted earlier, these labels are children of the button's first child
    // and need their own call.
    for (const auto* panel : {&giftPanel, &ratePanel, &likePanel, &glombaPanel, &rewardOneMorePanel})
        Paint(ChildAt(ChildNamed(panel->Get(), "Button"), {0, 0}), onControl);
    // The two panels' icons are pictures in their own colours.
    Paint(ChildAt(ChildNamed(ballPanel.Get(), "Button"), {0}), white);
    // Both white repaints must come after the button pass, which paints the first child in
    // defaultDarkColor2 at night and would tint the pictures.
    Paint(ChildAt(ChildNamed(bonusWordPanel.Get(), "Button"), {0}), white);
}

// Covers the screen in the theme's background colour and fades it out over 0.4 seconds. The object
// is active only for the flash and is switched off when the fade completes.
void GameScript::MakeFlash() {
    engine::Image* f = flash.Get();
    if (!f) return;
    f->gameObject().SetActive(true);
    // A flash can start while the last one is still fading; without this, two tweens would drive
    // the same alpha.
    engine::KillTweens(*f);
    f->SetColor(useNightTheme ? defaultDarkColor : Color::white());
    engine::Image* image = f;
    engine::FadeTween(*f, 0.0f, kFlashSeconds).SetEase(engine::Ease::InOutCubic).OnComplete([image] {
        image->gameObject().SetActive(false);
    });
}

// Hides the panel together with the white one behind it and brings the rubies counter back.
void GameScript::CloseWhatsNew() {
    if (engine::Text* counter = rubiesCounter.Get()) counter->gameObject().SetActive(true);
    if (engine::GameObject* panel = whatsNewPanel.Get()) {
        panel->SetActive(false);
        // The panel's second child may still be flashing; resetting it returns it to its resting
        // colour before the panel is next shown.
        if (GameObject* button = ChildAt(panel, {1}))
            if (auto* custom = button->GetComponent<CustomButton>()) custom->resetFlash();
    }
    if (engine::Image* panel = whitePanel.Get()) {
        panel->gameObject().SetActive(false);
        // At night the red part of defaultDarkColor serves for all three channels, giving a
        // neutral grey: a red of 0.2 would give (0.2, 0.2, 0.2). By day it is 1, plain white.
        const float grey = useNightTheme ? defaultDarkColor.r : 1.0f;
        panel->SetColor(Color(grey, grey, grey, panel->color().a));
    }
}

}  // namespace skorvel::zib
