/*
 * Callers set a total through ITimeService and then read the parts or the joined text; TimeModule
 * stores the parts, so they change only with the next SetTotalSeconds.
 */
#pragma once
// A count of seconds split into hours, minutes and seconds for display.
#include <cstdint>
#include <string>

namespace skorvel::merger13 {

class ITimeService {
public:
    virtual ~ITimeService() = default;
    virtual void SetTotalSeconds(int seconds) = 0;
    virtual int GetSeconds() = 0;
    virtual int GetMinutes() = 0;
    virtual int GetHours() = 0;
    virtual std::string GetTimeString(bool withSpace) = 0;
};

class TimeModule : public ITimeService {
public:
    int64_t totalSeconds = 0;
    // Not wrapped at 24: 90000 seconds give 25 hours.
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // Applied to each of the three parts alike.
    std::string format = "00";
    std::string split = ":";
    std::string split2 = " : ";

    void SetTotalSeconds(int s) override;
    int GetSeconds() override { return seconds; }
    int GetMinutes() override { return minutes; }
    int GetHours() override { return hours; }
    std::string GetTimeString(bool withSpace) override;
};

}  // namespace skorvel::merger13
