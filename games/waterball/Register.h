#pragma once
// WaterBall's registration: the scene "main", its templates, its views, its preference keys and
// the hooks the shell calls for game index 3.
namespace skorvel::waterball {

void RegisterWaterBall();
// The physics layer and steps the scene "main" sets, and their restoring on the way out.
void ApplyWorldSettings();
void RestoreWorldSettings();

}  // namespace skorvel::waterball
