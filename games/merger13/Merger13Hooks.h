#pragma once
namespace skorvel::merger13 {
// What the shell calls for game index 6: the undo as the rewarded-video target, and the component
// store reset on the way back.
void RegisterMerger13Hooks();
}  // namespace skorvel::merger13
