/*
 * Fetches the time over the network and runs a seconds clock from it. GameServerTime asks on Start
 * and on each return from pause until an answer succeeds. NetTime sends the request, parses the
 * text and reports either outcome through the callback. TimeCallback then sets curTime and
 * isStartTimer; from there Update advances the clock and ToGetNetTime sends nothing more.
 */
#include "games/waterball/framework/NetTime.h"

#include <cmath>

#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/WaterBallSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"

namespace skorvel::waterball {

// --- NetTime ---

void NetTime::Start() {
    if (timeURL.empty()) timeURL = WaterBallSettings::Get().timeUrl;
    NetTime* registered = Live();
    if (!registered || registered == this) engine::Object::DontDestroyOnLoad(&gameObject());
}

void NetTime::GetNowTime(CallBack action) {
    callBack = std::move(action);
    // Filled here as well as in Start, so a request made before Start has run still has an
    // address.
    if (timeURL.empty()) timeURL = WaterBallSettings::Get().timeUrl;
    StartRoutine(Request());
}

engine::Routine NetTime::Request() {
    auto request = engine::WebRequest::Get(timeURL);
    co_await request->Send();
    TimePar answer;
    if (request->result() == engine::WebResult::Success) {
        answer = SplitTime(request->text());
        if (!answer.succeeded) engine::Debug::LogWarning("NetTime: the time service's answer is not a date");
    } else {
        engine::Debug::LogWarning("NetTime: " + request->error());
    }
    // After a failure the date fields keep the values of the last good answer.
    if (answer.succeeded) {
        year = answer.dt.Year();
        mouth = answer.dt.Month();
        day = answer.dt.Day();
        hour = answer.dt.Hour();
        min = answer.dt.Minute();
        sec = answer.dt.Second();
    }
    // Runs on failure too, so the receiver must test succeeded before using dt.
    if (callBack) callBack(answer);
}

NetTime::TimePar NetTime::SplitTime(const std::string& dateTime) {
    TimePar answer;
    std::string text = dateTime;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.erase(text.begin());
    // The formats are tried in turn and the first that fits wins.
    answer.succeeded = engine::Format::TryParseIso8601(text, answer.dt) ||
                       engine::Format::TryParseDateTime(text, "yyyy-MM-dd HH:mm:ss", answer.dt) ||
                       engine::Format::TryParseDateTime(text, "yyyy/MM/dd HH:mm:ss", answer.dt);
    return answer;
}

// --- GameServerTime ---

void GameServerTime::Start() {
    GameServerTime* registered = Live();
    if (registered && registered != this) return;
    engine::Object::DontDestroyOnLoad(&gameObject());
    ToGetNetTime();
}

bool GameServerTime::IsInInternet() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void GameServerTime::ToGetNetTime() {
    if (!IsInInternet() || isStartTimer) return;
    // The answer may come after this object is gone; the Ref turns the callback into a no-op then.
    engine::Ref<GameServerTime> self(this);
    NetTime::Instance()->GetNowTime([self](const NetTime::TimePar& tp) {
        if (self) self->TimeCallback(tp);
    });
}

void GameServerTime::TimeCallback(const NetTime::TimePar& tp) {
    if (!tp.succeeded) return;
    // Integer division leaves whole seconds, on the same origin as the ticks.
    curTime = tp.dt.ticks / engine::kTicksPerSecond;
    realtimeSinceStartup = engine::Time::realtimeSinceStartup();
    isStartTimer = true;
}

void GameServerTime::Update() {
    if (!isStartTimer) return;
    const float now = engine::Time::realtimeSinceStartup();
    const auto elapsed = static_cast<int64_t>(now - realtimeSinceStartup);
    // Waits until a full second has passed, so listeners are not called every frame.
    if (elapsed <= 0) return;
    curTime += elapsed;
    realtimeSinceStartup = now;
    // The bus is null between visits; the clock still advances then, just without a trigger.
    if (EventDispatcher* bus = Bus()) bus->InvokeTrigger("", std::string());
}

void GameServerTime::OnApplicationPause(bool paused) {
    if (!paused) ToGetNetTime();
}

}  // namespace skorvel::waterball
