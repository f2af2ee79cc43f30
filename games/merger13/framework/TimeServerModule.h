#pragma once
// Asks a public time service for the current Unix time; until an answer is held, the device's own
// local time stands in.
#include <string>

#include "games/merger13/framework/JsonDotNetModule.h"
#include "games/merger13/framework/ServiceInterfaces.h"
#include "platform/core/Component.h"

namespace skorvel::merger13 {

class TimeServerModule : public ITimeServer {
public:
    // Reply: {"unixtime": "<seconds>"}.
    static constexpr const char* kPath = "/api/ip";

    TimeServerModule(engine::Behaviour* host, IJsonService* json);

    void RequestTimeNow(ResultCallback callback) override;
    bool IsHaveTimeNow() override { return m_IsHaveTime; }
    engine::DateTime GetTimeNow() override;

    // The request address: the configured host and kPath.
    static std::string REQUEST_URL();
    // Reads a reply into the held time; false (logged) when it is not one.
    bool TakeReply(const std::string& text);

private:
    engine::Ref<engine::Behaviour> m_Host;
    bool m_IsHaveTime = false;
    engine::DateTime m_TimeNow;
    IJsonService* m_Json;
};

}  // namespace skorvel::merger13
