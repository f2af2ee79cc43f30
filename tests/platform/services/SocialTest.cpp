/*
 * Checks the local social service: signing in, reporting scores and achievement progress, and what
 * it keeps in the preference store. Requests are answered through callbacks a frame later, so
 * tests confirm that nothing has arrived before they step. Reports succeed only after a sign-in.
 * Scores and progress outlive a service reset because they are read back from the preferences,
 * while the sign-in itself does not.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "platform/services/LocalSocial.h"
#include "platform/store/PlayerPrefs.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

class SocialTest : public ServicesTest {
protected:
    static LocalSocial& social() { return Services::localSocial(); }
    void SignIn() {
        // Signing in takes effect on the next frame, hence the step; a null callback is accepted
        // when nobody needs the answer.
        social().Authenticate(nullptr);
        Step();
    }
};

class SignInTest : public SocialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SignInTest, SignInCompletesOneFrameLaterAsTheSwitchSays) {
    const bool on = GetParam();
    social().SetEnabled(on);
    EXPECT_FALSE(social().localUser().authenticated);
    // Collecting answers in a list instead of one flag also catches a callback that runs twice.
    std::vector<bool> answers;
    social().Authenticate([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(social().localUser().authenticated);
    Step();
    EXPECT_THAT(answers, ElementsAre(on));
    EXPECT_EQ(social().localUser().authenticated, on);
    EXPECT_EQ(social().localUser().id.empty(), !on) << "a signed-out player has no id";
    EXPECT_EQ(Traced("social").back()["result"], on);
}

INSTANTIATE_TEST_SUITE_P(Switch, SignInTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(SocialTest, ReportsFailWhileSignedOut) {
    std::vector<bool> answers;
    social().ReportScore("age1", 500, [&](bool ok) { answers.push_back(ok); });
    social().ReportProgress("wonder1", 100, [&](bool ok) { answers.push_back(ok); });
    Step();
    EXPECT_THAT(answers, ElementsAre(false, false));
    // A refused report must leave no mark, neither in memory nor in the preferences.
    EXPECT_TRUE(social().scores().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(LocalSocial::kScoresKey));
}

TEST_F(SocialTest, KeepsTheBestScoreAndHighestProgressInItsOwnKeys) {
    SignIn();
    std::vector<bool> answers;
    const auto record = [&](bool ok) { answers.push_back(ok); };
    social().ReportScore("age1", 500, record);
    // A lower score than the stored 500 is still answered with true; it simply does not replace
    // the best one.
    social().ReportScore("age1", 300, record);
    social().ReportScore("age2", 7, record);
    social().ReportProgress("wonder1", 40, record);
    social().ReportProgress("wonder1", 25, record);
    // Progress is a percentage capped at 100, so 250 is stored as 100.
    social().ReportProgress("wonder2", 250, record);
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_EQ(answers, std::vector<bool>(6, true));
    EXPECT_THAT(social().scores(), ElementsAre(Pair("age1", 500), Pair("age2", 7)));
    EXPECT_THAT(social().achievements(), ElementsAre(Pair("wonder1", 40.0), Pair("wonder2", 100.0)));
    // The scores are kept as one JSON object under a single key, with the boards in sorted order.
    EXPECT_EQ(PlayerPrefs::GetString(LocalSocial::kScoresKey), R"({"age1":500,"age2":7})");

    // Kept across a reset of the service as long as the preference store is.
    Services::Reset();
    // Only the services were reset, not the preference store, so the player is signed out but the
    // results can be loaded again.
    EXPECT_FALSE(social().localUser().authenticated);
    EXPECT_THAT(social().scores(), ElementsAre(Pair("age1", 500), Pair("age2", 7)));
}

}  // namespace
