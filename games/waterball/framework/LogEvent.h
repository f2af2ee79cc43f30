#pragma once
// Hooks for logs and device status: a log listener that formats errors for a report it never sends,
// the bridge a status collector on the device calls, and notification stubs.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/waterball/framework/Singleton.h"
#include "platform/core/Debug.h"

namespace skorvel::waterball {

class LogEvent : public SingletonDonDestroy<LogEvent> {
public:
    std::string logBuilder;

    void Start() override;
    void OnDestroy() override;
    void HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogLevel type);
    void SendLog(const std::string& message);

    // The last report HandleLog made; nothing stores or sends it further.
    const std::string& lastReport() const { return _lastReport; }

private:
    int _sink = -1;
    std::string _lastReport;
};

// What the device side hands over: a map it fills through "put".
class StatusMap {
public:
    virtual ~StatusMap() = default;
    virtual void put(const std::string& key, const std::string& value) = 0;
};

class StatusCollectorImpl {
public:
    using StatusCollectFunc = std::function<void(std::map<std::string, std::string>&)>;

    void SetStatusCollector(StatusCollectFunc statusCollectFunc);
    // Each collector fills a fresh map in turn; its pairs go to the device's map.
    void onCollectStatus(StatusMap& hashMapObj);

    std::vector<StatusCollectFunc> statusCollectorFunList;
};

class IOSNotify {
public:
    static void NotificationMessage(const std::string&, int, bool) {}
    static void NotificationMessage(const std::string&, int64_t, bool) {}
    static void CleanNotification() {}
};

}  // namespace skorvel::waterball
