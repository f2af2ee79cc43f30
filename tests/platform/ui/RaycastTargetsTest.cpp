// The pointer raycast keeps each canvas's graphics between raycasts: every kind of change to the
// UI's structure shows in the very next raycast, frame or no frame.
#include "UIFixture.h"
#include "platform/ui/GraphicRaycaster.h"

using namespace engine;

namespace {

TEST_F(UITest, TopmostTargetFollowsEachChangeByTheNextRaycast) {
    Canvas* canvas = MakeCanvas();
    Image* back = Panel("Back", *canvas, {270, 480}, {200, 200});
    Image* front = Panel("Front", *canvas, {270, 480}, {100, 100});
    Step();
    auto top = [] { return UI::TopmostRaycastTarget({270, 480}); };
    EXPECT_EQ(top(), &front->gameObject());
    front->SetRaycastTarget(false);
    EXPECT_EQ(top(), &back->gameObject()) << "not a raycast target";
    front->SetRaycastTarget(true);
    front->SetEnabled(false);
    EXPECT_EQ(top(), &back->gameObject()) << "disabled";
    front->SetEnabled(true);
    front->gameObject().SetActive(false);
    EXPECT_EQ(top(), &back->gameObject()) << "inactive";
    front->gameObject().SetActive(true);
    EXPECT_EQ(top(), &front->gameObject());
    back->transform().SetAsLastSibling();
    EXPECT_EQ(top(), &back->gameObject()) << "later in the hierarchy is on top";
    Image* newer = Panel("Newer", *canvas, {270, 480}, {50, 50});
    EXPECT_EQ(top(), &newer->gameObject()) << "added";
    Object::Destroy(&newer->gameObject());
    EXPECT_EQ(top(), &back->gameObject()) << "marked for destruction";
    Step();
    EXPECT_EQ(top(), &back->gameObject()) << "destroyed";

    // A nested canvas: hidden when disabled, its own group when it sorts on its own.
    GameObject* sub = Box("Sub", *canvas, {270, 480}, {300, 300});
    Canvas* nested = sub->AddComponent<Canvas>();
    Image* inSub = Panel("InSub", sub->transform(), {150, 150}, {40, 40});
    EXPECT_EQ(top(), &inSub->gameObject());
    nested->SetEnabled(false);
    EXPECT_EQ(top(), &back->gameObject()) << "nested canvas disabled";
    nested->SetEnabled(true);
    sub->transform().SetAsFirstSibling();
    EXPECT_EQ(top(), &back->gameObject()) << "under the others";
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    EXPECT_EQ(top(), &inSub->gameObject()) << "sorting on its own, above";
    sub->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(top(), &back->gameObject()) << "its raycaster off";
    // Moved out to the root canvas, it keeps its anchored position there: bottom left of the screen.
    inSub->transform().SetParent(&canvas->transform(), false);
    EXPECT_EQ(UI::TopmostRaycastTarget({150, 150}), &inSub->gameObject()) << "moved to another canvas";
}

}  // namespace
