#pragma once
// The game's events are assets: an event is its object's identity, and the bus keys its handlers by
// the object's instance id. EventParam travels with every raise, copied to each handler.
#include <any>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel::merger13 {

class EventObject : public engine::Object {
public:
    explicit EventObject(std::string name) : engine::Object(std::move(name)) {}
};

// The game's 18 events, one asset each, in the order the game lists them.
class EventsList : public engine::Object {
public:
    EventsList();

    std::shared_ptr<EventObject> NONE, GAME_INIT, GAME_RESTART, GAME_OVER, GAME_GET_TARGET, PLAY_CLICK, PLAY_UNDO,
        PLAY_BREAK_ONE, UI_PAUSE, UI_RESUME, UI_MORE_STAR_YES, UI_MORE_STAR_NO, UI_SOUND, UI_RESTART, UI_SHARE,
        UI_RATE, UI_LEADER_BOARD, UI_NEW_TARGET_OK;
};

struct EventParam {
    engine::Ref<engine::GameObject> sender;
    std::any p0, p1, p2, p3, p4;

    EventParam() = default;
    explicit EventParam(engine::GameObject* s) : sender(s) {}
    EventParam(engine::GameObject* s, std::any a) : sender(s), p0(std::move(a)) {}
    EventParam(engine::GameObject* s, std::any a, std::any b) : sender(s), p0(std::move(a)), p1(std::move(b)) {}
    EventParam(engine::GameObject* s, std::any a, std::any b, std::any c)
        : sender(s), p0(std::move(a)), p1(std::move(b)), p2(std::move(c)) {}
    EventParam(engine::GameObject* s, std::any a, std::any b, std::any c, std::any d)
        : sender(s), p0(std::move(a)), p1(std::move(b)), p2(std::move(c)), p3(std::move(d)) {}
    EventParam(engine::GameObject* s, std::any a, std::any b, std::any c, std::any d, std::any e)
        : sender(s), p0(std::move(a)), p1(std::move(b)), p2(std::move(c)), p3(std::move(d)), p4(std::move(e)) {}
};

}  // namespace skorvel::merger13
