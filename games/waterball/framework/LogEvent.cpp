/*
 * LogEvent listens to the engine's log from Start to OnDestroy and keeps its latest error as one
 * formatted report. Separately, StatusCollectorImpl runs its registered functions, in the order
 * added, to fill the caller's map.
 */
#include "games/waterball/framework/LogEvent.h"

namespace skorvel::waterball {

void LogEvent::Start() {
    // A second Start keeps the sink already held; -1 means there is none.
    if (_sink >= 0) return;
    // The sink holds a Ref rather than the raw pointer, so a log line arriving after this object
    // is gone is ignored.
    engine::Ref<LogEvent> self(this);
    _sink = engine::Debug::AddSink([self](engine::LogLevel level, std::string_view text, bool) {
        if (LogEvent* log = self.Get()) log->HandleLog(std::string(text), std::string(), level);
    });
}

void LogEvent::OnDestroy() {
    if (_sink >= 0) engine::Debug::RemoveSink(_sink);
    _sink = -1;
}

void LogEvent::HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogLevel type) {
    if (type != engine::LogLevel::Error && type != engine::LogLevel::Exception) return;
    std::string report = "condition = " + condition + " \n stackTrace = " + stackTrace + " \n type = " +
                         engine::LogLevelName(type);
    if (!report.empty()) _lastReport = std::move(report);
}

void LogEvent::SendLog(const std::string& message) {
    if (message.empty()) return;
}

void StatusCollectorImpl::SetStatusCollector(StatusCollectFunc statusCollectFunc) {
    statusCollectorFunList.push_back(std::move(statusCollectFunc));
}

void StatusCollectorImpl::onCollectStatus(StatusMap& hashMapObj) {
#ifndef NDEBUG
    engine::Debug::Log("开始收集状态");
#endif
    for (const StatusCollectFunc& collect : statusCollectorFunList) {
        std::map<std::string, std::string> pairs;
        collect(pairs);
        // When two collectors give the same key, put is called for both, the later collector last.
        for (const auto& [key, value] : pairs) hashMapObj.put(key, value);
        pairs.clear();
    }
}

}  // namespace skorvel::waterball
