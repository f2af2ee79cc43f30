#pragma once
// A countdown to an end time kept in the preference store, so a wait survives leaving the scene and
// closing the app. It shows the time left on its labels and fires once when a running wait ends.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"
#include "platform/core/Event.h"

namespace skorvel::zib {

class CustomTimer : public engine::Behaviour {
public:
    enum class CustomTimerFormat { H_MM_SS = 0, MM_SS = 1 };

    struct CustomTimerObserverEntry {
        CustomTimerFormat format = CustomTimerFormat::H_MM_SS;
        engine::Ref<engine::Text> textField;
    };

    static constexpr int TICKS_PER_UPDATE = 60;

    std::vector<CustomTimerObserverEntry> observers;
    engine::Event<> readyCallback;
    std::string timerKey = "unbiasedTimer";
    engine::DateTime unbiasedTimerEndTimestamp;
    bool ready = true;
    int tick = TICKS_PER_UPDATE;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Loads the end time and evaluates once; the whole seconds since the end (negative while waiting).
    int Init();
    void Reset(int seconds);
    bool Ready() const { return ready; }

    static engine::DateTime ReadTimestamp(const std::string& key, engine::DateTime defaultValue);
    static void WriteTimestamp(const std::string& key, engine::DateTime time);

    // The stored form: a local instant as UTC ticks in the low 62 bits with the top bit set (so the
    // text is negative). Decoding gives none for "0", for text that is not a 64-bit integer and for
    // ticks past the calendar: a damaged value reads as no wait rather than breaking the start.
    static std::string EncodeTimestamp(engine::DateTime local);
    static std::optional<engine::DateTime> DecodeTimestamp(std::string_view stored);

    // "1:01:01" or "01:01": hours below a day, then minutes and seconds.
    static std::string FormatRemaining(engine::TimeSpan remaining, CustomTimerFormat format);

private:
    void Evaluate();
};

}  // namespace skorvel::zib
