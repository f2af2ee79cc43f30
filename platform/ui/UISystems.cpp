// The UI's steps in the frame: pointer dispatch right after the devices are read, layout after
// LateUpdate, and the immediate-mode GUI's reset before the OnGUI pass.
#include <climits>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GUI.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIBase.h"
#include "platform/ui/UIDispatch.h"

namespace engine::detail {

namespace {

// The device step runs at -1000 in the same phase.
constexpr int kDispatchOrder = 0;
constexpr int kLayoutOrder = 0;
constexpr int kGuiResetOrder = INT_MAX;

bool Register() {
    Engine::AddSystem(Phase::Input, [] {
        TrackGuiPointer();
        for (Canvas* canvas : Canvas::allCanvases()) canvas->SyncRoot();  // a resolution change lands here
        UIDispatch::Get().Step();
    }, kDispatchOrder);
    Engine::AddSystem(Phase::Layout, [] { LayoutRebuilder::RebuildMarked(); }, kLayoutOrder);
    Engine::AddSystem(Phase::Render, [] { BeginGuiFrame(); }, kGuiResetOrder);
    return true;
}

// Before main, so no frame adds systems while it runs them.
const bool kRegistered = Register();

}  // namespace

void EnsureUISystems() { (void)kRegistered; }

}  // namespace engine::detail
