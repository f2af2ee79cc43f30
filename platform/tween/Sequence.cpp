/*
 * Builds a timeline of tweens and callbacks on a shared core and plays it back. The building
 * methods check that the sequence may still change, place an item, and keep duration and
 * lastAddedAt current for the next call. Playback enters at RenderSequence, which walks loop by
 * loop to the wanted one; SeekItems moves the items within a loop and hands each child's local
 * time to Seek. sequenceLoop and sequenceTime remember the place last rendered, so a step covers
 * just the stretch since then.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/tween/TweenCore.h"

namespace engine {

namespace {

using detail::SequenceItem;
using detail::TweenCore;

// Searches at every depth. Callback items hold no tween and are skipped.
bool Contains(const TweenCore& outer, const TweenCore* inner) {
    for (const SequenceItem& item : outer.items)
        if (item.tween && (item.tween.get() == inner || Contains(*item.tween, inner))) return true;
    return false;
}

float Length(const TweenCore& c) { return c.delay + c.duration * static_cast<float>(c.loops); }

// Leaves lastAddedAt alone, so callers must set it afterwards.
void Shift(TweenCore& c, float by) {
    for (SequenceItem& item : c.items) item.at += by;
    c.duration += by;
}

// Whether the tween may join a sequence; logs why not.
bool Adoptable(const TweenCore& sequence, const Tween& tween) {
    const TweenCore* child = tween.core();
    const char* problem = nullptr;
    // Must come first, as the later tests read through child.
    if (!child || child->killed) {
        problem = "an inactive tween";
    } else if (child->nested) {
        problem = "a tween that is already in a sequence";
    } else if (child->started) {
        problem = "a tween that has already started";
    } else if (child == &sequence || Contains(*child, &sequence)) {
        problem = "a sequence into itself";
    }
    if (problem) Debug::LogError(std::string("Sequence: cannot add ") + problem);
    return problem == nullptr;
}

void Adopt(TweenCore& sequence, const Tween& tween, float at) {
    TweenCore& child = *tween.core();
    // An endless child has no finite length to place on the timeline.
    if (child.loops < 0) {
        Debug::LogWarning("Sequence: a nested tween cannot loop endlessly; it plays once");
        child.loops = 1;
    }
    if (child.speedBased) {
        Debug::LogWarning(
            "Sequence: a nested tween cannot be speed based; its speed is used as its duration");
        child.speedBased = false;
    }
    child.nested = true;
    child.playing = true;
    sequence.items.push_back({at, tween.shared(), nullptr});
    // An item that ends inside the current length does not extend it: with duration 3, a 1.5 long
    // tween at 1 leaves 3, while at 2.5 it gives 4.
    sequence.duration = std::max(sequence.duration, at + Length(child));
    sequence.lastAddedAt = at;
}

// Moves a nested tween to local time `local` on the sequence's timeline.
void Seek(TweenCore& child, float local, bool fire) {
    if (child.killed) return;
    // Negative while the child's delay runs: local 0.3 with delay 0.5 gives -0.2. An unstarted
    // child is then left alone, and a started one is held at its beginning.
    double position = static_cast<double>(local) - child.delay;
    if (position < 0.0) {
        if (!child.started) return;
        position = 0.0;
    }
    const double total = child.TotalDuration();
    position = std::min(position, total);
    // Nothing would change: a finished tween is not rewritten on every later step.
    if (child.started && position == child.position && child.complete == (position >= total)) return;
    detail::Goto(child, position, fire);
}

// Moves every item to time s within the current loop, forwards or backwards from the last time.
// Each callback fires once per crossing of its time in the direction of play.
void SeekItems(TweenCore& c, float s, bool fire) {
    // The crossing tests leave out the last time and include the new one, so a callback at 2 fires
    // on the step from 1.5 to 2 and not again from 2 to 2.5. Items are visited in the order they
    // were added, not by time, and the killed test ends the walk if a callback kills the sequence.
    const float last = c.sequenceTime;
    if (s >= last) {
        for (size_t i = 0; i < c.items.size() && !c.killed; ++i) {
            SequenceItem& item = c.items[i];
            if (item.tween) {
                if (s >= item.at) Seek(*item.tween, s - item.at, fire);
            } else if (fire && last < item.at && item.at <= s) {
                detail::Fire(c, item.callback);
            }
        }
    } else {
        // Goes in reverse so that, where two tweens drive one property, the earlier one is undone
        // last and its start value remains.
        for (size_t i = c.items.size(); i-- > 0 && !c.killed;) {
            SequenceItem& item = c.items[i];
            if (item.tween) {
                if (item.tween->started) Seek(*item.tween, std::max(0.0f, s - item.at), fire);
            } else if (fire && s <= item.at && item.at < last) {
                detail::Fire(c, item.callback);
            }
        }
    }
    c.sequenceTime = s;
}

}  // namespace

namespace detail {

void RewindSequenceItems(TweenCore& c) {
    for (size_t i = c.items.size(); i-- > 0;) {
        TweenCore* child = c.items[i].tween.get();
        if (!child || child->killed || !child->started) continue;
        Goto(*child, 0.0, false);
        child->complete = false;
        child->completedLoops = 0;
    }
    // Lies before every item, so a callback at time 0 counts as crossed when the next pass begins.
    c.sequenceTime = -1.0f;
}

void RenderSequence(TweenCore& c, int loop, float s, bool fire) {
    bool fireCrossings = fire;
    if (loop < c.sequenceLoop) {
        // Jumped back a loop or more: replay silently from the start.
        RewindSequenceItems(c);
        c.sequenceLoop = 0;
        fireCrossings = false;
    }
    // A long step may pass several loops, and each is run to its end so that its callbacks are not
    // lost. From loop 0 to loop 2, a Yoyo sequence goes up to duration, back to 0, then on to s.
    while (c.sequenceLoop < loop && !c.killed) {
        const bool backwards = c.loopType == LoopType::Yoyo && c.sequenceLoop % 2 == 1;
        SeekItems(c, backwards ? 0.0f : c.duration, fireCrossings);
        // Yoyo turns where it is; the other loop types begin again from the start.
        if (c.loopType != LoopType::Yoyo) RewindSequenceItems(c);
        ++c.sequenceLoop;
    }
    if (!c.killed) SeekItems(c, s, fire);
}

}  // namespace detail

// Callers test this before they dereference _core, so it must stay on the left of their
// conditions.
bool Sequence::Editable(const char* operation) const {
    if (!_core || _core->killed) return false;
    if (_core->started) {
        Debug::LogError(std::string("Sequence.") + operation + ": the sequence has already started");
        return false;
    }
    return true;
}

Sequence Sequence::Append(const Tween& tween) {
    if (Editable("Append") && Adoptable(*_core, tween)) Adopt(*_core, tween, _core->duration);
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) {
    if (Editable("Prepend") && Adoptable(*_core, tween)) {
        Shift(*_core, Length(*tween.core()));
        Adopt(*_core, tween, 0.0f);
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) {
    // Adopt stores the same time again, so several joined tweens in a row start together.
    if (Editable("Join") && Adoptable(*_core, tween)) Adopt(*_core, tween, _core->lastAddedAt);
    return *this;
}

Sequence Sequence::Insert(float atPosition, const Tween& tween) {
    if (Editable("Insert") && Adoptable(*_core, tween)) Adopt(*_core, tween, std::max(0.0f, atPosition));
    return *this;
}

Sequence Sequence::AppendInterval(float interval) {
    if (Editable("AppendInterval")) {
        // Taken before the duration grows: with duration 2 and an interval of 1, a following Join
        // starts at 2 and an Append at 3.
        _core->lastAddedAt = _core->duration;
        _core->duration += std::max(0.0f, interval);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float interval) {
    if (Editable("PrependInterval")) {
        Shift(*_core, std::max(0.0f, interval));
        _core->lastAddedAt = 0.0f;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    if (Editable("AppendCallback")) {
        _core->items.push_back({_core->duration, nullptr, std::move(callback)});
        _core->lastAddedAt = _core->duration;
    }
    return *this;
}

Sequence Sequence::PrependCallback(std::function<void()> callback) {
    if (Editable("PrependCallback")) {
        _core->items.push_back({0.0f, nullptr, std::move(callback)});
        _core->lastAddedAt = 0.0f;
    }
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (Editable("InsertCallback")) {
        atPosition = std::max(0.0f, atPosition);
        _core->items.push_back({atPosition, nullptr, std::move(callback)});
        // Extends the timeline so that play reaches a callback placed past the end.
        _core->duration = std::max(_core->duration, atPosition);
        _core->lastAddedAt = atPosition;
    }
    return *this;
}

}  // namespace engine
