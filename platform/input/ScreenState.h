#pragma once
// The input step applies a pending resolution before it polls the devices.
namespace engine::detail {
void ApplyPendingResolution();
void ResetScreen();
}  // namespace engine::detail
