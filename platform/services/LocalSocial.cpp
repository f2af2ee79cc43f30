#include "platform/services/LocalSocial.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Format.h"
#include "platform/core/Trace.h"
#include "platform/services/PrefsJson.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/RecentRecords.h"

namespace engine {

namespace {

constexpr double kMinPercent = 0;
constexpr double kMaxPercent = 100;

void TraceSocial(nlohmann::ordered_json fields) { Trace::Emit("social", fields); }

void Answer(std::function<void(bool)> callback, bool result) {
    ServiceQueue::Post([callback = std::move(callback), result] {
        if (callback) callback(result);
    });
}

}  // namespace

void LocalSocial::Authenticate(std::function<void(bool)> callback) {
    detail::Record(calls, "Authenticate");
    ServiceQueue::Post([this, callback = std::move(callback)] {
        if (!_user.authenticated && _enabled) _user = LocalUser{kPlayerId, kPlayerName, true};
        TraceSocial({{"op", "authenticate"}, {"result", _user.authenticated}});
        if (callback) callback(_user.authenticated);
    });
}

void LocalSocial::ReportScore(const std::string& board, int64_t score, std::function<void(bool)> callback) {
    detail::Record(calls, "ReportScore(" + board + "," + Format::Int(score) + ")");
    const bool ok = _user.authenticated;
    TraceSocial({{"op", "score"}, {"board", board}, {"score", score}, {"result", ok}});
    if (ok) {
        auto stored = ReadPrefsObject(kScoresKey);
        const auto it = stored.find(board);
        if (it == stored.end() || !it->is_number_integer() || it->get<int64_t>() < score) {
            stored[board] = score;
            WritePrefsJson(kScoresKey, stored);
        }
    }
    Answer(std::move(callback), ok);
}

void LocalSocial::ReportProgress(const std::string& achievement, double percent,
                                 std::function<void(bool)> callback) {
    detail::Record(calls, "ReportProgress(" + achievement + "," + Format::Double(percent) + ")");
    const bool ok = _user.authenticated;
    percent = std::isnan(percent) ? kMinPercent : std::clamp(percent, kMinPercent, kMaxPercent);
    TraceSocial({{"op", "progress"}, {"achievement", achievement}, {"percent", percent}, {"result", ok}});
    if (ok) {
        auto stored = ReadPrefsObject(kAchievementsKey);
        const auto it = stored.find(achievement);
        if (it == stored.end() || !it->is_number() || it->get<double>() < percent) {
            stored[achievement] = percent;
            WritePrefsJson(kAchievementsKey, stored);
        }
    }
    Answer(std::move(callback), ok);
}

void LocalSocial::ShowLeaderboardUI() {
    detail::Record(calls, "ShowLeaderboardUI");
    TraceSocial({{"op", "leaderboard_ui"}});
}

void LocalSocial::ShowAchievementsUI() {
    detail::Record(calls, "ShowAchievementsUI");
    TraceSocial({{"op", "achievements_ui"}});
}

std::map<std::string, int64_t> LocalSocial::scores() const {
    std::map<std::string, int64_t> out;
    const auto stored = ReadPrefsObject(kScoresKey);
    for (const auto& [board, value] : stored.items())
        if (value.is_number_integer()) out[board] = value.get<int64_t>();
    return out;
}

std::map<std::string, double> LocalSocial::achievements() const {
    std::map<std::string, double> out;
    const auto stored = ReadPrefsObject(kAchievementsKey);
    for (const auto& [id, value] : stored.items())
        if (value.is_number()) out[id] = value.get<double>();
    return out;
}

}  // namespace engine
