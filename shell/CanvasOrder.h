#pragma once
// Canvas sort orders the shell and the games share; a higher order draws, and takes presses, on
// top. A scene's own canvas sits at kScene, the house-ad widgets above it, a game's popups (and any
// control the widgets must not cover) above the widgets, and the shell's full-screen overlays (the
// house interstitial, the rate prompt, the house-ad list, the banner, the toast) above everything.
namespace skorvel::canvas_order {

inline constexpr int kScene = 0;
inline constexpr int kHouseAdWidgets = 10;
inline constexpr int kGamePopups = 20;
inline constexpr int kShellOverlays = 100;

}  // namespace skorvel::canvas_order
