#pragma once
// A scroll view over a long list that keeps only the rows in view. Rows come from templates (scene
// objects, usually hidden children of the view, looked up by name); the row provider is asked for
// each index as it comes into view, takes a row with TakeRow and fills it. A row that leaves the
// view goes back to its template's pool, hidden, and the provider gets it again for another index.
//
// The list owns the content's layout along its axis: it anchors the content at the start of the
// view, sizes it for totalCount rows and places each row at its index. Rows share one size along
// the axis (rowSize, or the first template's). Across the axis rows keep their template's layout.
// Scrolling to a row runs on the frame's unscaled time, like the rest of the scroll view.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

class GameObject;

// Carried by every row the list makes.
class ListViewRow : public Component {
public:
    // The index the row shows, or -1 while it waits in the pool.
    int index() const { return _index; }
    const std::string& templateName() const { return _templateName; }
    // For providers that set a row up once per object (wiring its buttons) before filling it.
    bool IsInitHandlerCalled() const { return _initHandlerCalled; }
    void SetInitHandlerCalled(bool called) { _initHandlerCalled = called; }

private:
    friend class RecyclingListView;
    int _index = -1;
    std::string _templateName;
    bool _initHandlerCalled = false;
};

class RecyclingListView : public ScrollRect {
public:
    enum class Direction { Vertical, Horizontal };
    // Returns the row for the index (from TakeRow), or null to leave that index empty.
    using RowProvider = std::function<ListViewRow*(RecyclingListView& list, int index)>;

    RecyclingListView();

    Direction direction() const { return _direction; }
    // Also sets which way the scroll view moves.
    void SetDirection(Direction direction);
    // Before the first row and after the last; between rows.
    float padding() const { return _padding; }
    void SetPadding(float padding) { _padding = padding; }
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Along the axis; 0 takes the first template's size.
    float rowSize() const;
    void SetRowSize(float size) { _rowSize = size; }

    // Registers a row template under its object's name.
    void AddRowTemplate(GameObject& rowTemplate);

    // Lays the content out for totalCount rows, scrolls so startIndex is first and fills the view.
    void Init(int totalCount, RowProvider provider, int startIndex = 0);
    int totalCount() const { return _totalCount; }
    // Resizes the content, keeping the scroll position where it still fits; rows past the end go.
    void SetTotalCount(int count);

    // A row of the named template: a pooled one, or a new copy. Null (logged) for an unknown name.
    // Only valid inside the row provider; a row taken and not returned goes back to the pool.
    ListViewRow* TakeRow(std::string_view templateName);

    // Scrolls so the row at startIndex is first (as far as the content allows) and asks the
    // provider for every row in view again.
    void RefillCells(int startIndex = 0);
    // Asks the provider for every row in view again, in place.
    void RefreshCells();
    // Glides until the row at index is first (as far as the content allows), at speed pixels per
    // second; 0 or less jumps there. A drag cancels it.
    void ScrollToCell(int index, float speed);
    bool isScrollingToCell() const { return _scrollingToCell; }

    // The rows in view, by increasing index.
    std::vector<ListViewRow*> shownRows() const;
    // The row showing index, or null.
    ListViewRow* ShownRow(int index) const;
    // How far the content has scrolled from its start, in pixels along the axis.
    float scrollPosition() const;

    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;

private:
    struct Shown {
        int index;
        Ref<ListViewRow> row;
    };
    // A copy (Instantiate) starts without a provider: the captured owner belongs to the original.
    struct Provider {
        RowProvider fn;
        Provider() = default;
        Provider(const Provider&) {}
        Provider& operator=(const Provider&) {
            fn = nullptr;
            return *this;
        }
    };

    bool isVertical() const { return _direction == Direction::Vertical; }
    float stride() const { return rowSize() + _spacing; }
    float viewLength() const;
    float contentLength() const;
    float maxScroll() const;
    void SetScrollPosition(float position);
    void LayoutContent();
    void UpdateRows();
    void RecycleAll();
    void Recycle(ListViewRow& row);
    ListViewRow* Provide(int index);
    void Place(ListViewRow& row, int index) const;

    Direction _direction = Direction::Vertical;
    float _padding = 0.0f;
    float _spacing = 0.0f;
    float _rowSize = 0.0f;
    std::vector<Ref<GameObject>> _templates;
    Provider _provider;
    int _totalCount = 0;
    std::vector<Shown> _shown;
    std::map<std::string, std::vector<Ref<ListViewRow>>, std::less<>> _pool;
    std::vector<Ref<ListViewRow>> _taken;
    bool _scrollingToCell = false;
    float _scrollTarget = 0.0f;
    float _scrollSpeed = 0.0f;
};

}  // namespace engine
