/*
 * Measures a grid of equal cells and then places the children in it. The two input methods turn
 * the child count and the constraint into column and row counts and report the room these need.
 * The two set methods share SetCellsAlongAxis, which works the counts out again from the rect as
 * it then stands. In flexible mode the row count depends on the rect's width, so the width must be
 * settled before the vertical steps run.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Rounds up so that a part-filled column counts: 7 children in 3 rows give 2.33, hence 3
        // columns. Taking off 0.001 keeps a quotient a hair above a whole number from adding a
        // column.
        minColumns = preferredColumns = Mathf::CeilToInt(static_cast<float>(count) / _constraintCount - 0.001f);
    } else {
        minColumns = 1;
        // The preferred shape is close to a square by count, not by pixels: 10 children give a
        // root of 3.16, hence 4 columns.
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float padding = static_cast<float>(this->padding().horizontal());
    // Columns have one gap fewer than cells, so one spacing comes off: 3 columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340. The -1 states no opinion on flexible
    // size.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(static_cast<float>(count) / _constraintCount - 0.001f);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        const float width = rectTransform().rect().width;
        // One spacing is added to the width because the last column has no gap after it: width
        // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 stops an exact fit from
        // rounding down to 2.
        const int columns = std::max(1, Mathf::FloorToInt((width - padding().horizontal() + _spacing.x + 0.001f) /
                                                          (_cellSize.x + _spacing.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(count) / columns);
    }
    const float space = static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto children = rectChildren();
    // The horizontal pass only sizes the cells; the vertical pass places them, once widths are known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // With both anchors on the parent's top-left corner, the size delta is the cell's
            // whole size and the parent's size adds nothing to it.
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    const Rect r = rectTransform().rect();
    int cellsX = 1, cellsY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellsX = _constraintCount;
        // Integer division rounded up: 7 children in 3 columns make 2 full rows and one more for
        // the remainder.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellsY = _constraintCount;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // A cell plus spacing of zero or less would make the division meaningless, so the count is
        // unbounded here and is cut to the children further down.
        cellsX = _cellSize.x + _spacing.x <= 0.0f
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((r.width - padding().horizontal() + _spacing.x + 0.001f) /
                                                     (_cellSize.x + _spacing.x)));
        cellsY = _cellSize.y + _spacing.y <= 0.0f
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((r.height - padding().vertical() + _spacing.y + 0.001f) /
                                                     (_cellSize.y + _spacing.y)));
    }
    // Relies on the order of the Corner values: odd ones are on the right, and those from 2 up are
    // at the bottom.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (_startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Only cells in use count towards alignment: 5 children with room for 4 by 3 use 4 columns
        // and 2 rows. The inner max keeps the upper bound at 1 or more with no children, as
        // std::clamp requires.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, std::max(1, Mathf::CeilToInt(static_cast<float>(count) / perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, std::max(1, Mathf::CeilToInt(static_cast<float>(count) / perMainAxis)));
    }
    const Vector2 required(actualX * _cellSize.x + (actualX - 1) * _spacing.x,
                           actualY * _cellSize.y + (actualY - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (_startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the used cells, so with 4 columns in use, column 1 becomes 4 - 1 - 1 = 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y);
    }
}

}  // namespace engine
