/*
 * Update polls the load each frame and, at progress 1, disables itself so that the completion
 * routine, which ends the object, starts only once.
 */
#include "games/waterball/framework/LoadAsyncTask.h"

namespace skorvel::waterball {

void LoadAsyncTask::Update() {
    if (!_process || !_progress) return;
    const float progress = _progress();
    _process(progress);
    if (progress != 1.0f) return;
    SetEnabled(false);
    StartRoutine(CompleteNextFrame());
}

engine::Routine LoadAsyncTask::CompleteNextFrame() {
    co_await engine::NextFrame();
    if (_complete) _complete();
    engine::Object::Destroy(&gameObject());
}

}  // namespace skorvel::waterball
