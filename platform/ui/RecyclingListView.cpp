/*
 * Keeps a scroll view filled with just the rows that overlap it. Each update turns the scroll
 * position into an index range, recycles the rows outside it and asks the provider for the missing
 * ones, which are then placed at padding plus index times stride. A new count is laid out before
 * the rows are updated, because the range is read from where the content lies at that moment. Rows
 * move between the shown list, kept in index order, and pools keyed by template name, and both
 * skip references that have gone null.
 */
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace engine {

namespace {
// A row must overlap the view by more than this (pixels) to be shown, so float noise at a row
// boundary does not keep a row that is in fact out of view.
constexpr float kOverlap = 0.01f;
}  // namespace

RecyclingListView::RecyclingListView() { SetDirection(Direction::Vertical); }

void RecyclingListView::SetDirection(Direction direction) {
    _direction = direction;
    SetVertical(direction == Direction::Vertical);
    SetHorizontal(direction == Direction::Horizontal);
}

// A size set by hand wins; otherwise the first template that still exists and has a RectTransform
// decides, and 0 means none could tell. Nothing is cached, so resizing that template changes the
// stride used from then on.
float RecyclingListView::rowSize() const {
    if (_rowSize > 0.0f) return _rowSize;
    for (const Ref<GameObject>& t : _templates)
        if (const GameObject* go = t.Get())
            if (const RectTransform* rt = go->GetComponent<RectTransform>())
                return isVertical() ? rt->rect().height : rt->rect().width;
    return 0.0f;
}

void RecyclingListView::AddRowTemplate(GameObject& rowTemplate) { _templates.emplace_back(&rowTemplate); }

float RecyclingListView::viewLength() const {
    const Rect view = viewRect().rect();
    return isVertical() ? view.height : view.width;
}

// 10 rows of 50 with spacing 5 and padding 8 give 16 + 500 + 45 = 561. The max keeps an empty list
// from subtracting a spacing, which leaves just the padding.
float RecyclingListView::contentLength() const {
    const float rows = static_cast<float>(_totalCount);
    return 2.0f * _padding + rows * rowSize() + std::max(0.0f, rows - 1.0f) * _spacing;
}

float RecyclingListView::maxScroll() const { return std::max(0.0f, contentLength() - viewLength()); }

// Measured from the content's top-left corner against the view's, so it holds whatever the
// content's parent chain is.
float RecyclingListView::scrollPosition() const {
    RectTransform* c = content();
    if (!c) return 0.0f;
    RectTransform& view = viewRect();
    view.SyncChain();
    c->SyncChain();
    const Vector3 topLeft = view.transform().InverseTransformPoint(c->GetWorldCorners()[1]);
    const Rect r = view.rect();
    // Positive once the content's start has moved out past the view's top or left edge: a content
    // top at y = 130 against a yMax of 100 reads as 30.
    return isVertical() ? topLeft.y - r.yMax() : r.xMin() - topLeft.x;
}

// Shifts the content by the difference from where it is now, so the result does not depend on its
// anchors or pivot. It does not clamp; callers limit the position to 0..maxScroll themselves.
void RecyclingListView::SetScrollPosition(float position) {
    RectTransform* c = content();
    if (!c) return;
    const float change = position - scrollPosition();
    // Scrolling on shows later rows: the content moves up, or left.
    const Vector3 inView = isVertical() ? Vector3(0.0f, change, 0.0f) : Vector3(-change, 0.0f, 0.0f);
    // The shift is known in the view's space but the anchored position lives in the parent's, so
    // it is carried over through world space, as a vector because only the difference matters.
    const Vector3 world = viewRect().transform().TransformVector(inView);
    const Transform* parent = c->transform().parent();
    const Vector3 shift = parent ? parent->InverseTransformVector(world) : world;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(shift.x, shift.y));
}

void RecyclingListView::LayoutContent() {
    RectTransform* c = content();
    if (!c) return;
    // Has to be read before the anchors, pivot and size change, since those move the content. The
    // last line puts it back, limited to the new length.
    const float scroll = scrollPosition();
    Vector2 size = c->sizeDelta();
    if (isVertical()) {
        c->SetAnchorMin({0.0f, 1.0f});
        c->SetAnchorMax({1.0f, 1.0f});
        c->SetPivot({0.5f, 1.0f});
        size.y = contentLength();
    } else {
        c->SetAnchorMin({0.0f, 0.0f});
        c->SetAnchorMax({0.0f, 1.0f});
        c->SetPivot({0.0f, 0.5f});
        size.x = contentLength();
    }
    c->SetSizeDelta(size);
    c->SetAnchoredPosition(Vector2::zero());
    SetScrollPosition(std::clamp(scroll, 0.0f, maxScroll()));
}

// A negative count becomes 0. The count must be stored before LayoutContent, which sizes the
// content from it, and the provider before RefillCells, which calls it.
void RecyclingListView::Init(int totalCount, RowProvider provider, int startIndex) {
    _provider.fn = std::move(provider);
    _totalCount = std::max(0, totalCount);
    LayoutContent();
    RefillCells(startIndex);
}

void RecyclingListView::SetTotalCount(int count) {
    _totalCount = std::max(0, count);
    LayoutContent();
    // Rows still in range keep their objects and what they show; the provider is called just for
    // indices that have no row yet.
    UpdateRows();
}

void RecyclingListView::RefillCells(int startIndex) {
    StopMovement();
    // Left set, the next LateUpdate would glide on towards the old target.
    _scrollingToCell = false;
    RecycleAll();
    SetScrollPosition(std::clamp(static_cast<float>(startIndex) * stride(), 0.0f, maxScroll()));
    UpdateRows();
}

void RecyclingListView::RefreshCells() {
    RecycleAll();
    UpdateRows();
}

void RecyclingListView::ScrollToCell(int index, float speed) {
    // Index 20 with a stride of 55 aims at 1100, cut to 900 if that is maxScroll. Padding is not
    // added, so the row comes to rest that much after the view's start.
    const float target = std::clamp(static_cast<float>(index) * stride(), 0.0f, maxScroll());
    StopMovement();
    if (speed <= 0.0f) {
        _scrollingToCell = false;
        SetScrollPosition(target);
        UpdateRows();
        return;
    }
    _scrollingToCell = true;
    _scrollTarget = target;
    _scrollSpeed = speed;
}

std::vector<ListViewRow*> RecyclingListView::shownRows() const {
    std::vector<ListViewRow*> out;
    for (const Shown& s : _shown)
        if (ListViewRow* row = s.row.Get()) out.push_back(row);
    return out;
}

ListViewRow* RecyclingListView::ShownRow(int index) const {
    for (const Shown& s : _shown)
        if (s.index == index) return s.row.Get();
    return nullptr;
}

ListViewRow* RecyclingListView::TakeRow(std::string_view templateName) {
    RectTransform* c = content();
    if (!c) return nullptr;
    ListViewRow* row = nullptr;
    if (auto it = _pool.find(templateName); it != _pool.end()) {
        // Pooled references may have gone null; those are popped and skipped until a live row
        // turns up or the pool is empty.
        while (!row && !it->second.empty()) {
            row = it->second.back().Get();
            it->second.pop_back();
        }
    }
    if (!row) {
        const GameObject* original = nullptr;
        // Names are compared at the time of the call, and the loop runs to the end, so among
        // templates of one name the last registered wins.
        for (const Ref<GameObject>& t : _templates)
            if (t && t->name() == templateName) original = t.Get();
        if (!original) {
            Debug::LogError("RecyclingListView: no row template named " + std::string(templateName));
            return nullptr;
        }
        GameObject* copy = Instantiate(*original, &c->transform(), false);
        row = copy->GetComponent<ListViewRow>();
        if (!row) row = copy->AddComponent<ListViewRow>();
        // Recycle files the row under this name, so it returns to the pool it will be looked up
        // in.
        row->_templateName = std::string(templateName);
    }
    row->gameObject().SetActive(true);
    // Lets Provide find the rows that were taken but not returned.
    _taken.emplace_back(row);
    return row;
}

// Leaves _shown alone: callers drop the row's entry there themselves.
void RecyclingListView::Recycle(ListViewRow& row) {
    row._index = -1;
    row.gameObject().SetActive(false);
    _pool[row._templateName].emplace_back(&row);
}

// Highest index first: the pools hand rows out last in, first out, so refilling from the lowest
// index gives each row back the index it had.
void RecyclingListView::RecycleAll() {
    for (auto it = _shown.rbegin(); it != _shown.rend(); ++it)
        if (ListViewRow* row = it->row.Get()) Recycle(*row);
    _shown.clear();
}

ListViewRow* RecyclingListView::Provide(int index) {
    if (!_provider.fn) return nullptr;
    _taken.clear();
    ListViewRow* row = _provider.fn(*this, index);
    // Without this, a row the provider took and then gave up would stay active in the content with
    // no index or place.
    for (const Ref<ListViewRow>& taken : _taken)
        if (ListViewRow* t = taken.Get(); t && t != row) Recycle(*t);
    _taken.clear();
    return row;
}

// Changes only the parts along the axis. y grows upwards, so a vertical offset is negated: index 3
// with stride 55 and padding 8 lands at y = -173.
void RecyclingListView::Place(ListViewRow& row, int index) const {
    RectTransform& rt = UI::EnsureRect(row.gameObject());
    const float offset = _padding + static_cast<float>(index) * stride();
    Vector2 anchorMin = rt.anchorMin(), anchorMax = rt.anchorMax(), pivot = rt.pivot();
    Vector2 position = rt.anchoredPosition();
    if (isVertical()) {
        anchorMin.y = anchorMax.y = pivot.y = 1.0f;
        position.y = -offset;
    } else {
        anchorMin.x = anchorMax.x = pivot.x = 0.0f;
        position.x = offset;
    }
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
}

void RecyclingListView::UpdateRows() {
    const float step = stride();
    // This empty range stays when nothing can be shown: the shown rows are all recycled and the
    // provider is not called.
    int first = 0, last = -1;
    if (content() && step > 0.0f && _totalCount > 0) {
        const float scroll = scrollPosition();
        const float start = scroll - _padding;
        // With rows of 50, spacing 5, no padding, scroll 100 and a view of 200, first is
        // floor(50.01 / 55) + 1 = 1 and last is ceil(299.99 / 55) - 1 = 5. Row 1 covers 55 to 105
        // and row 5 starts at 275, so both overlap the view.
        first = std::max(0, Mathf::FloorToInt((start - rowSize() + kOverlap) / step) + 1);
        last = std::min(_totalCount - 1, Mathf::CeilToInt((start + viewLength() - kOverlap) / step) - 1);
    }
    // Runs before the fill loop so that rows leaving the view can serve the indices entering it in
    // the same pass. An entry whose row has gone is dropped too, and its index is asked for again.
    std::erase_if(_shown, [&](const Shown& s) {
        ListViewRow* row = s.row.Get();
        if (row && s.index >= first && s.index <= last) return false;
        if (row) Recycle(*row);
        return true;
    });
    for (int index = first; index <= last; ++index) {
        if (ShownRow(index)) continue;
        ListViewRow* row = Provide(index);
        // Nothing is remembered for an empty index, so the provider is asked again on each update
        // while it stays in view.
        if (!row) continue;
        row->_index = index;
        Place(*row, index);
        // Inserting before the first higher index keeps _shown ascending, which RecycleAll relies
        // on when it walks backwards.
        const auto at =
            std::find_if(_shown.begin(), _shown.end(), [index](const Shown& s) { return s.index > index; });
        _shown.insert(at, Shown{index, row});
    }
}

void RecyclingListView::LateUpdate() {
    if (_scrollingToCell) {
        StopMovement();
        const float position = scrollPosition();
        const float step = _scrollSpeed * Time::unscaledDeltaTime();
        // The last step lands on the target instead of passing it: at 600 pixels per second and a
        // 0.02 s frame the step is 12, so a remaining 7 ends the glide.
        if (std::fabs(_scrollTarget - position) <= step) {
            SetScrollPosition(_scrollTarget);
            _scrollingToCell = false;
        } else {
            SetScrollPosition(position + (_scrollTarget > position ? step : -step));
        }
    }
    ScrollRect::LateUpdate();
    // Comes after the base class has moved the content, so the rows match this frame's final
    // position.
    UpdateRows();
}

void RecyclingListView::OnBeginDrag(PointerEventData& eventData) {
    // A glide left running would keep moving the content against the drag in LateUpdate.
    _scrollingToCell = false;
    ScrollRect::OnBeginDrag(eventData);
}

}  // namespace engine
