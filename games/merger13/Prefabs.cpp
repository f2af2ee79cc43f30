/*
 * Gives the board's tiles and connectors their templates. RegisterPrefabs has the pictures drawn,
 * then registers one builder function under each template name; the two tile templates share the
 * builder Tile and so have the same shape. The sprites and the text "1" set here are starting
 * values.
 */
#include "games/merger13/Prefabs.h"

#include "games/merger13/Pictures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::merger13 {

namespace {

using engine::GameObject;
using engine::Vector3;

// A tile: its face, the max-star in its top-right corner (child 0) and its number (child 1). The
// face is 1.28 units across before the board scales it to a cell.
void Tile(GameObject& root, int fontSize, float characterSize) {
    auto* face = root.AddComponent<engine::SpriteRenderer>();
    face->SetSprite(pictures::TileFaces().front());
    face->SetSortingOrder(kSortTile);
    // Child indices follow creation order, so the star has to be made before the number.
    GameObject* star = GameObject::Create("Star", &root.transform());
    star->transform().SetLocalPosition({0.42f, 0.42f, 0.0f});
    star->transform().SetLocalScale(Vector3(0.55f, 0.55f, 1.0f));
    auto* starRenderer = star->AddComponent<engine::SpriteRenderer>();
    starRenderer->SetSprite(engine::Sprites::Load(pictures::kStar));
    starRenderer->SetSortingOrder(kSortStar);
    // Hidden from the start, so a tile shows no star until something turns it on.
    star->SetActive(false);
    GameObject* number = GameObject::Create("Number", &root.transform());
    auto* label = number->AddComponent<engine::TextMesh>();
    label->SetText("1");
    label->SetFontSize(fontSize);
    label->SetCharacterSize(characterSize);
    label->SetAnchor(engine::TextAnchor::MiddleCenter);
    label->SetAlignment(engine::TextAlignment::Center);
    label->SetFontStyle(engine::FontStyle::Bold);
    number->AddComponent<engine::MeshRenderer>()->SetSortingOrder(kSortTileText);
}

}  // namespace

void RegisterPrefabs() {
    // Has to come first: the builders take their faces and fills from the pictures and load the
    // star by name.
    pictures::Register();
    engine::Prefabs::Register(kPrefabTile, [](GameObject& root) { Tile(root, 56, 0.1f); });
    engine::Prefabs::Register(kPrefabTileGameOver, [](GameObject& root) { Tile(root, 56, 0.1f); });
    // One template serves both connector directions; it starts out with a vertical fill.
    engine::Prefabs::Register(kPrefabTileFill, [](GameObject& root) {
        auto* fill = root.AddComponent<engine::SpriteRenderer>();
        fill->SetSprite(pictures::UpDownFills().front());
        fill->SetSortingOrder(kSortFill);
    });
}

}  // namespace skorvel::merger13
