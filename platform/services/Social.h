#pragma once
// The platform's game service: a local player who signs in, leaderboards and achievements.
// Completions arrive on the main thread in the input phase of a later frame.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct LocalUser {
    std::string id;
    std::string userName;
    bool authenticated = false;
};

class Social {
public:
    virtual ~Social() = default;

    virtual const LocalUser& localUser() const = 0;
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    virtual void ReportScore(const std::string& board, int64_t score, std::function<void(bool)> callback) = 0;
    // percent in [0, 100]
    virtual void ReportProgress(const std::string& achievement, double percent,
                                std::function<void(bool)> callback) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace engine
