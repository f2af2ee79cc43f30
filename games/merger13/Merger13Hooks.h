#pragma once
// Registers Merger13: its scenes "FirstScene" and "_Game", its templates, its preference keys and
// the shell's hooks for game index 6 (a rewarded video is an undo; leaving resets the component
// store).
namespace skorvel::merger13 {
void RegisterMerger13();
// The hooks alone.
void RegisterMerger13Hooks();
}  // namespace skorvel::merger13
