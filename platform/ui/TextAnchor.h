#pragma once
// Where text sits in its rect, and where layout groups put their children: rows top to bottom,
// columns left to right, so index % 3 and index / 3 give the two axes.
namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace engine
