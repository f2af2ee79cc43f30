/*
 * Holds the grid's settings and overrides the four layout steps of LayoutGroup. Each setter marks
 * the layout dirty, so a change takes effect when the layout is next worked out, not at once.
 */
#pragma once
// Fixed-size cells in rows or columns from a start corner, optionally a fixed number of columns or rows.
#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: the layout code takes the value modulo 2 as right and divided by 2 as
    // bottom.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; MarkLayoutDirty(); }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; MarkLayoutDirty(); }
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; MarkLayoutDirty(); }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { _startAxis = axis; MarkLayoutDirty(); }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; MarkLayoutDirty(); }
    int constraintCount() const { return _constraintCount; }
    // Kept at 1 or more because the layout code divides by it.
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; MarkLayoutDirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Axis 0 sizes the cells and axis 1 sets both coordinates, so the calls belong in that order.
    void SetCellsAlongAxis(int axis);
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    // Read only under the two fixed constraints.
    int _constraintCount = 2;
};

}  // namespace engine
