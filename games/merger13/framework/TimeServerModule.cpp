/*
 * RequestTimeNow starts a coroutine on the host, which sends the web request and passes a
 * successful reply to TakeReply. The callback then learns whether a time is held.
 */
#include "games/merger13/framework/TimeServerModule.h"

#include "games/merger13/framework/Merger13Settings.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/net/WebRequest.h"

namespace skorvel::merger13 {

namespace {

// The address and callback are taken by value because the coroutine outlives the call that starts
// it; references could dangle after the first suspension.
engine::Routine Request(std::string url, TimeServerModule* module, ResultCallback callback) {
    auto request = engine::WebRequest::Get(std::move(url));
    co_await request->Send();
    bool ok = false;
    if (request->result() != engine::WebResult::Success) {
        engine::Debug::Log("Error get time server: " + request->error());
    } else {
        ok = module->TakeReply(request->text());
    }
    // Reached after a failed request too, so the caller gets an answer either way.
    if (callback) callback(ok);
}

}  // namespace

TimeServerModule::TimeServerModule(engine::Behaviour* host, IJsonService* json) : m_Host(host), m_Json(json) {}

std::string TimeServerModule::REQUEST_URL() { return Merger13Settings::Get().timeServerHost + kPath; }

void TimeServerModule::RequestTimeNow(ResultCallback callback) {
    // Dropped before the request, so a failure leaves GetTimeNow on the device clock instead of an
    // old reply.
    m_IsHaveTime = false;
    engine::Behaviour* host = m_Host.Get();
    if (!host) {
        if (callback) callback(false);
        return;
    }
    // The module belongs to its host, whose routine ends with it.
    host->StartRoutine(Request(REQUEST_URL(), this, std::move(callback)));
}

bool TimeServerModule::TakeReply(const std::string& text) {
    engine::Debug::Log("TimeServer: " + text);
    const auto json = m_Json->Parse(text);
    std::string unixtime;
    // The parsed value must be an object before a member is read.
    if (!json || !json->is_object() || !ReadMember(*json, "unixtime", unixtime)) {
        engine::Debug::Log("error json");
        return false;
    }
    int64_t seconds = 0;
    if (!engine::Format::TryParseLong(unixtime, seconds)) {
        engine::Debug::Log("error to long");
        return false;
    }
    // Stored as local time, matching the fallback in GetTimeNow.
    m_TimeNow = engine::DateTime::FromUnixSeconds(seconds).ToLocalTime();
    m_IsHaveTime = true;
    return true;
}

engine::DateTime TimeServerModule::GetTimeNow() { return m_IsHaveTime ? m_TimeNow : engine::Clock::Now(); }

}  // namespace skorvel::merger13
