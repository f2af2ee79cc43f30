#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr int kRows = 100;
constexpr float kRowHeight = 100.0f;

// A 300x400 list in the middle of the screen with a hidden 300x100 row template "ItemPrefab1"
// carrying a Text; the provider writes "Row <index>" into it.
class ListViewTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Canvas* canvas = MakeCanvas();
        GameObject& view = Panel("Scroll View", *canvas, {270, 480}, {300, 400})->gameObject();
        list = view.AddComponent<RecyclingListView>();
        content = &UI::EnsureRect(*UI::Create("Content", &view.transform()));
        list->SetContent(content);
        GameObject* row = Box("ItemPrefab1", view, {0, 0}, {300, kRowHeight});
        UI::EnsureRect(*row).SetAnchors({0.5f, 1}, {0.5f, 1});
        UI::Create("lblLevel", &row->transform())->AddComponent<Text>();
        row->SetActive(false);
        list->AddRowTemplate(*row);
    }

    // As the games fill their rows: a pooled row, set up once per object, then filled.
    ListViewRow* Fill(RecyclingListView& l, int index) {
        ++provided;
        if (index < 0) return nullptr;
        ListViewRow* r = l.TakeRow("ItemPrefab1");
        if (!r->IsInitHandlerCalled()) {
            ++initialised;
            r->SetInitHandlerCalled(true);
        }
        r->GetComponentInChildren<Text>()->SetText("Row " + std::to_string(index));
        return r;
    }

    void Init(int startIndex = 0) {
        list->Init(
            kRows, [this](RecyclingListView& l, int index) { return Fill(l, index); }, startIndex);
    }

    // Shown indices, each checked against the text its row carries.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (ListViewRow* r : list->shownRows()) {
            EXPECT_EQ(r->GetComponentInChildren<Text>()->text(), "Row " + std::to_string(r->index()));
            out.push_back(r->index());
        }
        return out;
    }

    int RowObjects() const {
        return static_cast<int>(content->GetComponentsInChildren<ListViewRow>(true).size());
    }

    RecyclingListView* list = nullptr;
    RectTransform* content = nullptr;
    int provided = 0;
    int initialised = 0;
};

}  // namespace

TEST_F(ListViewTest, MakesOnlyTheRowsInViewAndReusesThemWhileScrolling) {
    Init();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(RowObjects(), 4);
    EXPECT_FLOAT_EQ(content->rect().height, kRows * kRowHeight);
    // Row 2 sits 200 px below the top of the view.
    EXPECT_FLOAT_EQ(UI::ScreenCenter(*list->ShownRow(2)->GetComponent<RectTransform>()).y, 680.0f - 250.0f);

    // Dragged up 160 px in four moves, the content follows 120 px: a row cut at each edge.
    list->SetInertia(false);
    Drag({270, 400}, {270, 560}, 4);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 120.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(RowObjects(), 5);

    // A long glide passes every row through the same five objects.
    list->ScrollToCell(60, 3000.0f);
    int most = 0;
    for (int frame = 0; frame < 600 && list->isScrollingToCell(); ++frame) {
        Step();
        most = std::max(most, static_cast<int>(list->shownRows().size()));
        Shown();
    }
    EXPECT_EQ(Shown(), (std::vector<int>{60, 61, 62, 63}));
    EXPECT_EQ(most, 5);
    EXPECT_EQ(RowObjects(), 5);
    EXPECT_EQ(initialised, 5);
}

TEST_F(ListViewTest, RefillStartsAtARowAndRefreshFillsTheSameRowsAgain) {
    Init(10);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 10 * kRowHeight);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12, 13}));

    // Past the end it stops where the last row meets the bottom of the view.
    list->RefillCells(98);
    EXPECT_FLOAT_EQ(list->scrollPosition(), kRows * kRowHeight - 400.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{96, 97, 98, 99}));

    std::map<int, ListViewRow*> before;
    for (ListViewRow* r : list->shownRows()) before[r->index()] = r;
    provided = 0;
    list->RefreshCells();
    EXPECT_EQ(provided, 4);
    for (ListViewRow* r : list->shownRows()) EXPECT_EQ(before[r->index()], r);

    // Fewer rows: the view keeps what still fits and drops the rest.
    list->SetTotalCount(6);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 200.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5}));
    list->SetTotalCount(2);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_EQ(RowObjects(), 4);
}

TEST_F(ListViewTest, HorizontalListsScrollToACellAtOnceOrOverTime) {
    list->SetDirection(RecyclingListView::Direction::Horizontal);
    list->SetRowSize(120.0f);
    list->SetSpacing(30.0f);
    Init();
    EXPECT_FALSE(list->vertical());
    // 0-120, 150-270 and 300-420 meet the 300 px view; the third only by its edge, so it is out.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));

    list->ScrollToCell(5, 0.0f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 5 * 150.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{5, 6}));
    EXPECT_FLOAT_EQ(list->ShownRow(5)->gameObject().GetComponent<RectTransform>()->anchoredPosition().x,
                    750.0f);

    // 600 px/s from 750 back to 150 takes one second.
    list->ScrollToCell(1, 600.0f);
    Step(30);
    EXPECT_NEAR(list->scrollPosition(), 450.0f, 0.5f);
    Step(31);
    EXPECT_FALSE(list->isScrollingToCell());
    EXPECT_FLOAT_EQ(list->scrollPosition(), 150.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2}));
}
