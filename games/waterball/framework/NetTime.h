#pragma once
// Server time: NetTime asks a public time service for the current time; GameServerTime keeps a
// seconds clock from that answer, ticking on the device's own realtime. A failed request or an
// answer that is not a date reaches the caller as a failure: the device's own time is never passed
// off as the server's.
#include <cstdint>
#include <functional>
#include <string>

#include "games/waterball/framework/Singleton.h"
#include "platform/core/Clock.h"
#include "platform/routine/Routine.h"

namespace skorvel::waterball {

class NetTime : public Singleton<NetTime> {
public:
    struct TimePar {
        engine::DateTime dt;
        bool succeeded = false;
    };
    using CallBack = std::function<void(const TimePar&)>;

    int year = 0, mouth = 0, day = 0, hour = 0, min = 0, sec = 0;
    std::string timeURL;
    CallBack callBack;

    void Start() override;
    void GetNowTime(CallBack action);
    // The whole text as a date and time (ISO 8601, or "yyyy-MM-dd HH:mm:ss" with - or /).
    static TimePar SplitTime(const std::string& dateTime);

private:
    engine::Routine Request();
};

class GameServerTime : public Singleton<GameServerTime> {
public:
    int64_t curTime = 0;
    float realtimeSinceStartup = 0.0f;
    bool isStartTimer = false;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void ToGetNetTime();
    void TimeCallback(const NetTime::TimePar& tp);
    int64_t CurTime() const { return curTime; }
    static bool IsInInternet();
};

}  // namespace skorvel::waterball
