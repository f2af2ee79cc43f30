/*
 * Checks when remote settings report completion and how their typed getters treat values that do
 * not fit. A test registers a listener, starts the services and steps a frame, after which the
 * recorded completions hold the updated flag, the changed flag and the response code. Values come
 * from a JSON file loaded before the start, or from nowhere, in which case the getters return the
 * caller's default.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <tuple>

#include "ServicesFixture.h"
#include "platform/services/LocalRemoteSettings.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class RemoteSettingsTest : public ServicesTest {
protected:
    void Listen() {
        // The handler writes into the fixture, so it relies on the engine reset in TearDown to end
        // its use.
        Services::remoteSettings().completed.Add([this](bool updated, bool changed, int response) {
            completions.emplace_back(updated, changed, response);
        });
    }
    std::vector<std::tuple<bool, bool, int>> completions;
};

TEST_F(RemoteSettingsTest, CompletesOnceAFrameAfterStart) {
    Listen();
    Step(2);
    EXPECT_TRUE(completions.empty()) << "nothing before start-up";
    Services::Start();
    EXPECT_TRUE(completions.empty());
    Step();
    Services::Start();
    // The second Start and the extra frames must not add another completion; the list below is
    // compared whole, so a repeat would fail it.
    Step(3);
    EXPECT_THAT(completions, ElementsAre(std::make_tuple(false, false, 0)));
    EXPECT_EQ(Services::remoteSettings().GetInt("inapp_rate_level_ios", -1), -1);
}

TEST_F(RemoteSettingsTest, ValuesFromAFileAnswerByTypeAndFallBackToTheDefault) {
    TempDir dir;
    const std::string path = dir.File("remote.json");
    // The last two numbers do not fit an int. 4294967296 is 2 to the power 32, whose low 32 bits
    // are zero, so a getter that merely truncated would return 0 instead of the default -1.
    std::ofstream(path) << R"({"level": 7, "interval": 44.5, "whole": 3, "name": "x", "on": true,
                              "huge": 18446744073709551615, "big": 4294967296})";
    ASSERT_TRUE(Services::localRemoteSettings().LoadFile(path));
    Listen();
    Services::Start();
    Step();
    EXPECT_THAT(completions,
                ElementsAre(std::make_tuple(true, true, LocalRemoteSettings::kServerResponseOk)));

    const RemoteSettings& rs = Services::remoteSettings();
    EXPECT_EQ(rs.GetInt("level", 0), 7);
    EXPECT_FLOAT_EQ(rs.GetFloat("interval", 0), 44.5f);
    EXPECT_FLOAT_EQ(rs.GetFloat("whole", 0), 3.0f) << "an integer reads as a float";
    EXPECT_EQ(rs.GetString("name", "d"), "x");
    EXPECT_TRUE(rs.GetBool("on", false));
    // Wrong type, out of range, or missing: the caller's default.
    EXPECT_EQ(rs.GetInt("interval", -1), -1);
    // Held as an unsigned 64-bit number in the JSON, this is beyond the signed 64-bit range as
    // well as that of int.
    EXPECT_EQ(rs.GetInt("huge", -1), -1);
    EXPECT_EQ(rs.GetInt("big", -1), -1);
    EXPECT_EQ(rs.GetString("level", "d"), "d");
    // A non-zero number does not count as true; only a JSON boolean answers GetBool.
    EXPECT_FALSE(rs.GetBool("level", false));
    EXPECT_EQ(rs.GetInt("missing", 12), 12);
}

TEST_F(RemoteSettingsTest, AnUnreadableFileLeavesTheDefaults) {
    TempDir dir;
    const std::string path = dir.File("remote.json");
    // The array is never closed, so parsing fails. The missing file below covers the other way to
    // fail, and neither may disturb the defaults.
    std::ofstream(path) << "[1, 2";
    EXPECT_FALSE(Services::localRemoteSettings().LoadFile(path));
    EXPECT_FALSE(Services::localRemoteSettings().LoadFile(dir.File("missing.json")));
    EXPECT_EQ(Services::remoteSettings().GetInt("level", 5), 5);
}

}  // namespace
