/*
 * Checks that a KitLabel counts as visible text beside an ordinary Text, that a disabled or fully
 * transparent one does not, and that a label never takes a press from the button under it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UIFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/kit/KitLabel.h"

using namespace engine;

TEST_F(UITest, KitLabelsShowAmongVisibleTextsAndLetPressesThrough) {
    Canvas* canvas = MakeCanvas();
    Image* button = Panel("btnLevel", *canvas, {270, 480}, {200, 80});
    auto* label = UI::Create("lblLevel", &button->transform())->AddComponent<KitLabel>();
    UI::EnsureRect(label->gameObject()).SetSizeDelta({200, 80});
    label->SetText("Level 3");
    Text* text = Box("Title", *canvas, {270, 800}, {200, 40})->AddComponent<Text>();
    text->SetText("Levels");
    auto* hidden = Box("Hint", *canvas, {270, 300}, {200, 40})->AddComponent<KitLabel>();
    hidden->SetText("hint");
    hidden->SetEnabled(false);
    auto* clear = Box("Clear", *canvas, {270, 200}, {200, 40})->AddComponent<KitLabel>();
    clear->SetText("clear");
    clear->SetColor(Color::clear());

    EXPECT_EQ(UI::VisibleTexts(), (std::vector<std::string>{"Level 3", "Levels"}));
    // The label is the button's child and covers it entirely, yet the press must land on the
    // button.
    EXPECT_EQ(UI::TopmostRaycastTarget({270, 480}), &button->gameObject());
}
