#pragma once
// A local player, signed out until a game asks to sign in; sign-in completes a frame later and
// succeeds while the service is on (the runner's `social on|off`). Best scores and achievement
// progress are kept for the run and in the preference store.
#include <map>
#include <string>
#include <vector>

#include "platform/services/Social.h"

namespace engine {

class LocalSocial : public Social {
public:
    static constexpr const char* kScoresKey = "engine.social.scores";
    static constexpr const char* kAchievementsKey = "engine.social.achievements";
    static constexpr const char* kPlayerId = "local-player";
    static constexpr const char* kPlayerName = "Local Player";

    const LocalUser& localUser() const override { return _user; }
    void Authenticate(std::function<void(bool)> callback) override;
    void ReportScore(const std::string& board, int64_t score, std::function<void(bool)> callback) override;
    void ReportProgress(const std::string& achievement, double percent,
                        std::function<void(bool)> callback) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool enabled() const { return _enabled; }
    // Best score per board and highest progress per achievement, as kept in the preference store
    // (read there each time, so a store opened after start-up is what counts).
    std::map<std::string, int64_t> scores() const;
    std::map<std::string, double> achievements() const;

    // What was asked, in order: "Authenticate", "ReportScore(board,123)", "ShowLeaderboardUI", ...
    std::vector<std::string> calls;

private:
    LocalUser _user;
    bool _enabled = true;
};

}  // namespace engine
