// What the OpenGL back end draws, read back from the picture it shows. Scenes are built in screen
// pixels (an overlay canvas without a scaler) or in world units seen by an orthographic camera of
// size 4.8, which makes 100 screen pixels per unit on the 540x960 screen.
#include <algorithm>
#include <cmath>
#include <memory>

#include "WindowFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UI.h"

using namespace engine;

namespace {

const Color32 kBlack(0, 0, 0, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
constexpr float kHundredPixelsPerUnit = 4.8f;

class GlDraw : public WindowTest {
protected:
    static Camera* MakeCamera(bool orthographic, Color background = Color::black()) {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(Camera::kMainCameraTag);
        go->transform().SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(kHundredPixelsPerUnit);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }

    static GameObject* MakeCanvas() {
        GameObject* go = UI::Create("Canvas");
        go->AddComponent<Canvas>();
        return go;
    }

    // A child of the canvas centred at a screen point.
    static GameObject* Box(GameObject& parent, const char* name, Vector2 centre, Vector2 size) {
        GameObject* go = UI::Create(name, &parent.transform());
        RectTransform& rt = UI::EnsureRect(*go);
        rt.SetAnchors(Vector2::zero(), Vector2::zero());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        return go;
    }

    static Image* Panel(GameObject& parent, const char* name, Vector2 centre, Vector2 size, Color color) {
        Image* image = Box(parent, name, centre, size)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // How many pixels of a colour lie in a rect of the picture.
    static int Count(const PixelBuffer& p, int x0, int y0, int x1, int y1, Color32 colour, int tolerance = 40) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(p.at(x, y), colour, tolerance) ? 1 : 0;
        return n;
    }

    // Rows between the lowest and the highest pixel unlike the background, in a rect.
    static int InkHeight(const PixelBuffer& p, int x0, int y0, int x1, int y1) {
        int low = -1, high = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(p.at(x, y), kBlack, 30)) {
                    if (low < 0) low = y;
                    high = y;
                }
        return low < 0 ? 0 : high - low + 1;
    }
};

#define EXPECT_PIXEL(picture, x, y, colour)                                                        \
    EXPECT_PRED2([](Color32 a, Color32 b) { return Near(a, b); }, (picture).at(x, y), colour) \
        << "at (" << (x) << ", " << (y) << ") " << Describe((picture).at(x, y))

TEST_F(GlDraw, CamerasClearTheirViewportsInDepthOrder) {
    Camera* top = MakeCamera(true, Color::blue());
    top->SetDepth(1);
    top->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    MakeCamera(true, Color(1, 0, 0, 0));  // the window is opaque whatever the alpha
    Step();
    const PixelBuffer p = Picture();
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    EXPECT_PIXEL(p, 10, 10, kRed);
    EXPECT_PIXEL(p, 269, 959, kRed);
    EXPECT_PIXEL(p, 270, 480, kBlue);
    EXPECT_PIXEL(p, 539, 959, kBlue);
    EXPECT_EQ(p.at(10, 10).a, 255);
}

TEST_F(GlDraw, MeshesAreLitByTheDirectionalLightOnTheirFrontFaces) {
    Camera* camera = MakeCamera(false);
    camera->SetFieldOfView(40);
    GameObject* cube = Primitives::Create(PrimitiveType::Cube);
    cube->transform().SetLocalScale({3, 3, 3});
    cube->GetComponent<MeshRenderer>()->material()->SetColor(Color(0.5f, 0.5f, 0.5f));
    Light* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->SetType(LightType::Directional);
    // Shining along +Z, as the camera looks: the face towards the camera takes it all.
    Step();
    const Color32 lit = Picture().at(270, 480);
    light->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    Step();
    const Color32 dark = Picture().at(270, 480);
    // Lit: colour times (ambient + light); away from the light only ambient is left.
    EXPECT_GT(lit.r, 140);
    EXPECT_GT(dark.r, 10);
    EXPECT_LT(dark.r, 50);
    EXPECT_PIXEL(Picture(), 10, 10, kBlack);
}

TEST_F(GlDraw, SpritesDrawTheirPictureOrAPlainStandInInSortingOrder) {
    MakeCamera(true);
    // A 4x4 green picture made in code, at 4 pixels per unit: one unit, 100 screen pixels.
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->SetPixels32(std::vector<Color32>(16, kGreen));
    texture->Apply();
    GameObject* picture = GameObject::Create("Picture");
    picture->transform().SetPosition({-1.5f, 2.0f, 0});
    picture->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));

    // Stand-ins for sprites we do not ship: 100x100 placeholders, one unit wide.
    GameObject* under = GameObject::Create("Under");
    auto* red = under->AddComponent<SpriteRenderer>();
    red->SetSprite(Sprites::Load("Sprites/NoSuchCoin"));
    red->SetColor(Color::red());
    red->SetSortingOrder(0);
    GameObject* over = GameObject::Create("Over");
    over->transform().SetPosition({0.5f, 0, 0});
    auto* blue = over->AddComponent<SpriteRenderer>();
    blue->SetSprite(Sprites::Load("Sprites/NoSuchGem"));
    blue->SetColor(Color::blue());
    blue->SetSortingOrder(1);
    // Created last but sorted first: order wins over creation.
    red->SetSortingOrder(-1);
    Step();
    const PixelBuffer p = Picture();
    EXPECT_PIXEL(p, 120, 680, kGreen);
    // The red square spans x 220..320; the blue one 270..370 covers its right half.
    EXPECT_PIXEL(p, 230, 440, kRed);
    EXPECT_PIXEL(p, 300, 440, kBlue);
    // No caption: the middle is the plain fill.
    EXPECT_EQ(Count(p, 272, 470, 368, 490, Color32(255, 255, 255, 255), 60), 0);
    // A darker edge tells neighbouring stand-ins apart.
    const Color32 edge = p.at(369, 430);
    EXPECT_GT(edge.b, 100);
    EXPECT_LT(edge.b, 230);
}

TEST_F(GlDraw, LinesAndParticlesDrawInTheirColours) {
    MakeCamera(true);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, -3, 0}, {2, -3, 0}});
    line->SetStartWidth(0.3f);
    line->SetEndWidth(0.3f);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::blue());

    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->main().startSpeed = 0.0f;
    ps->main().startSize = 2.0f;
    ps->main().startColor = Color::green();
    ps->main().playOnAwake = false;
    ps->emission().rateOverTime = 0.0f;
    ps->Emit(1);
    Step();
    const PixelBuffer p = Picture();
    // The colour runs from start to end along the line.
    EXPECT_PIXEL(p, 75, 180, kRed);
    EXPECT_PIXEL(p, 465, 180, kBlue);
    const Color32 middle = p.at(270, 180);
    EXPECT_GT(middle.r, 90);
    EXPECT_GT(middle.b, 90);
    // A soft green dot, brightest at its centre.
    EXPECT_GT(p.at(270, 480).g, 200);
    EXPECT_LT(p.at(270, 480).r, 30);
    EXPECT_LT(p.at(270 + 95, 480).g, p.at(270, 480).g);
}

TEST_F(GlDraw, ImagesDrawTheirColourFillFadeAndMask) {
    GameObject* canvas = MakeCanvas();
    Panel(*canvas, "Plain", {100, 100}, {80, 80}, Color::red());
    Image* half = Panel(*canvas, "Half", {300, 100}, {100, 80}, Color::green());
    half->SetType(Image::Type::Filled);
    half->SetFillMethod(Image::FillMethod::Horizontal);
    half->SetFillAmount(0.5f);
    Image* quarter = Panel(*canvas, "Quarter", {300, 300}, {100, 100}, Color::blue());
    quarter->SetType(Image::Type::Filled);
    quarter->SetFillMethod(Image::FillMethod::Radial360);
    quarter->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    quarter->SetFillAmount(0.25f);
    Image* faded = Panel(*canvas, "Faded", {100, 300}, {80, 80}, Color::white());
    faded->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* window = Panel(*canvas, "Window", {100, 500}, {80, 80}, Color(0.2f, 0.2f, 0.2f));
    window->gameObject().AddComponent<Mask>();
    Image* inside = Panel(window->gameObject(), "Inside", {40, 40}, {200, 200}, Color::green());
    (void)inside;
    Step();
    const PixelBuffer p = Picture();
    EXPECT_PIXEL(p, 100, 100, kRed);
    EXPECT_PIXEL(p, 265, 100, kGreen);
    EXPECT_PIXEL(p, 335, 100, kBlack);
    // A quarter from the top, clockwise: the top-right quadrant only.
    EXPECT_PIXEL(p, 320, 320, kBlue);
    EXPECT_PIXEL(p, 280, 320, kBlack);
    EXPECT_PIXEL(p, 320, 280, kBlack);
    EXPECT_PIXEL(p, 100, 300, Color32(128, 128, 128, 255));
    // The mask's own rect shows its child; past it the child is cut.
    EXPECT_PIXEL(p, 100, 500, kGreen);
    EXPECT_PIXEL(p, 100, 560, kBlack);
    EXPECT_PIXEL(p, 160, 500, kBlack);
}

TEST_F(GlDraw, RoundStandInsAreDiscsAndRingsAndTheirRadialFillsAreArcs) {
    GameObject* canvas = MakeCanvas();
    Panel(*canvas, "Disc", {100, 100}, {100, 100}, Color::red())->SetSprite("ui/circle");
    Image* ring = Panel(*canvas, "Ring", {300, 100}, {100, 100}, Color::green());
    ring->SetSprite("ring");
    Image* countdown = Panel(*canvas, "Countdown", {300, 300}, {100, 100}, Color::blue());
    countdown->SetSprite("timer_ring");
    countdown->SetType(Image::Type::Filled);
    countdown->SetFillMethod(Image::FillMethod::Radial360);
    countdown->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    countdown->SetFillAmount(0.25f);
    Panel(*canvas, "Box", {100, 300}, {100, 100}, Color::white())->SetSprite("play_button");
    Step();
    const PixelBuffer p = Picture();
    EXPECT_PIXEL(p, 100, 100, kRed);
    EXPECT_PIXEL(p, 55, 55, kBlack);  // a disc leaves the corners
    EXPECT_PIXEL(p, 300, 100, kBlack);  // a ring leaves its middle
    EXPECT_PIXEL(p, 300, 146, kGreen);
    EXPECT_PIXEL(p, 255, 55, kBlack);
    // A quarter of the ring from the top, clockwise: its band in the top-right only.
    EXPECT_PIXEL(p, 333, 333, kBlue);
    EXPECT_PIXEL(p, 267, 333, kBlack);
    EXPECT_PIXEL(p, 333, 267, kBlack);
    EXPECT_PIXEL(p, 300, 300, kBlack);
    // Any other name is a box, corner to corner.
    EXPECT_PIXEL(p, 55, 255, Color32(255, 255, 255, 255));
}

TEST_F(GlDraw, ControlsShowTheirPressedDisabledAndOnStates) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = MakeCanvas();
    Image* normal = Panel(*canvas, "Normal", {100, 100}, {100, 100}, Color::white());
    normal->gameObject().AddComponent<Button>();
    Image* off = Panel(*canvas, "Off", {300, 100}, {100, 100}, Color::white());
    off->gameObject().AddComponent<Button>()->SetInteractable(false);
    Image* box = Panel(*canvas, "Toggle", {100, 300}, {100, 100}, Color(0.2f, 0.2f, 0.2f));
    Image* check = Panel(box->gameObject(), "Checkmark", {50, 50}, {40, 40}, Color::green());
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->SetGraphic(check);
    toggle->SetIsOn(false);
    Step();
    PixelBuffer p = Picture();
    EXPECT_PIXEL(p, 100, 100, Color32(255, 255, 255, 255));
    // Disabled: grey at half alpha over the black screen.
    EXPECT_PIXEL(p, 300, 100, Color32(100, 100, 100, 255));
    // A toggle that is off hides its checkmark.
    EXPECT_PIXEL(p, 100, 300, Color32(51, 51, 51, 255));
    toggle->SetIsOn(true);
    Step();
    EXPECT_PIXEL(Picture(), 100, 300, kGreen);

    InputInjector::FingerDown(0, {100, 100});
    Step();
    EXPECT_PIXEL(Picture(), 100, 100, Color32(200, 200, 200, 255));
    InputInjector::FingerUp(0, {100, 100});
    Step(2);
    EXPECT_GT(Picture().at(100, 100).r, 230);
}

TEST_F(GlDraw, TextTagsColourAndSizeTheirRuns) {
    GameObject* canvas = MakeCanvas();
    Text* plain = Box(*canvas, "Plain", {270, 800}, {500, 100})->AddComponent<Text>();
    plain->SetFontSize(20);
    plain->SetText("Wide Words");
    Text* tagged = Box(*canvas, "Tagged", {270, 500}, {500, 100})->AddComponent<Text>();
    tagged->SetFontSize(20);
    tagged->SetColor(Color::red());
    tagged->SetText("<color=#00ff00><size=60>Wide</size></color> Words");
    Step();
    const PixelBuffer p = Picture();
    EXPECT_GT(Count(p, 20, 750, 520, 850, Color32(255, 255, 255, 255), 30), 50);
    EXPECT_GT(Count(p, 20, 450, 520, 550, kGreen, 30), 100);
    EXPECT_GT(Count(p, 20, 450, 520, 550, kRed, 30), 30);
    const int plainInk = InkHeight(p, 20, 750, 520, 850);
    const int taggedInk = InkHeight(p, 20, 450, 520, 550);
    EXPECT_GT(plainInk, 10);
    EXPECT_GT(taggedInk, 2 * plainInk);
}

TEST_F(GlDraw, TextMeshesSitWhereTheirAnchorSays) {
    MakeCamera(true);
    // Anchors against the object's point, at whole and fractional world positions (100 px a unit).
    struct Case {
        TextAnchor anchor;
        float x;
        int edge;  // -1: ink starts at the point, 0: centred on it, 1: ends at it
    };
    for (const Case& c : {Case{TextAnchor::MiddleCenter, 0.0f, 0}, Case{TextAnchor::MiddleCenter, -1.3f, 0},
                          Case{TextAnchor::MiddleCenter, 1.6f, 0}, Case{TextAnchor::MiddleLeft, -2.0f, -1},
                          Case{TextAnchor::MiddleRight, 2.0f, 1}}) {
        Engine::Reset();
        MakeCamera(true);
        GameObject* go = GameObject::Create("Count");
        go->transform().SetPosition({c.x, 0, 0});
        auto* text = go->AddComponent<TextMesh>();
        text->SetText("888");
        text->SetFontSize(64);
        text->SetCharacterSize(0.1f);  // 64 px of font make 0.64 units, 64 screen pixels
        text->SetAnchor(c.anchor);
        Step();
        const PixelBuffer p = Picture();
        int left = -1, right = -1;
        for (int x = 0; x < p.width; ++x)
            for (int y = 400; y < 560; ++y)
                if (!Near(p.at(x, y), kBlack, 60)) {
                    if (left < 0) left = x;
                    right = x;
                }
        SCOPED_TRACE("anchor " + std::to_string(static_cast<int>(c.anchor)) + " at x " + std::to_string(c.x));
        ASSERT_GE(left, 0) << "no text drawn";
        const int point = 270 + static_cast<int>(std::lround(c.x * 100));
        EXPECT_GT(right - left, 60) << "three digits are wider than one size of the font";
        // Glyph bearings leave a few pixels on either side.
        constexpr int kSlack = 8;
        if (c.edge == 0) {
            EXPECT_NEAR((left + right) / 2, point, 3);
        } else {
            EXPECT_NEAR(c.edge < 0 ? left : right, point, kSlack);
        }
    }
}

}  // namespace
