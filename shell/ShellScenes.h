#pragma once
// The shell's scenes in build order: "Logo" (build index 0: the splash and every object that lives
// for the run), "Loading", "MainMenuGame" and "LoadingBackMM". Call before any game registers.
namespace skorvel {

void RegisterShell();

}  // namespace skorvel
