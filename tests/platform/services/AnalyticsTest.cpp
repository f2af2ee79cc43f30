/*
 * Logs analytics events and checks the places they end up in: the in-memory list, the trace and,
 * once a data directory is set, a file with one JSON object per line. Text, whole and fractional
 * values are accepted, and all are kept as text.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "platform/services/Analytics.h"
#include "platform/services/RecentRecords.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class AnalyticsTest : public ServicesTest {};

TEST_F(AnalyticsTest, EventsAreRecordedTracedAndAppendedAsJsonLines) {
    TempDir dir;
    Application::SetDataDirectory(dir.path());
    Analytics& analytics = Services::analytics();
    analytics.LogEvent("Game", "PlaySkorvel", "Click");
    analytics.LogEvent("Level", "Reached", 1234567);
    analytics.LogEvent("Level", "Ratio", 0.5);

    EXPECT_THAT(Services::localAnalytics().events, ElementsAre(AnalyticsEvent{"Game", "PlaySkorvel", "Click"},
                                                               AnalyticsEvent{"Level", "Reached", "1234567"},
                                                               AnalyticsEvent{"Level", "Ratio", "0.5"}));
    EXPECT_EQ(Traced("analytics")[0].dump(),
              R"({"category":"Game","parameter":"PlaySkorvel","value":"Click"})");

    std::vector<nlohmann::json> lines;
    std::istringstream file(ReadFile(dir.File("analytics.jsonl")));
    // getline drops the line end, so the file's last newline yields no empty entry, which the JSON
    // parser would reject by throwing.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["category"], "Level");
    EXPECT_EQ(lines[2]["value"], "0.5");
}

TEST_F(AnalyticsTest, ALongSessionKeepsOnlyTheRecentRecords) {
    for (int i = 0; i < 10000; ++i) Services::analytics().LogEvent("Game", "Round", i);
    const auto& events = Services::localAnalytics().events;
    // The list may grow to twice the limit before it is cut back, so its size is checked as a
    // range and not as one number.
    EXPECT_LE(events.size(), 2 * detail::kRecentRecords);
    EXPECT_GE(events.size(), detail::kRecentRecords);
    // The loop ends at 9999, so trimming has to take records from the front and keep the newest.
    EXPECT_EQ(events.back(), (AnalyticsEvent{"Game", "Round", "9999"}));
}

TEST_F(AnalyticsTest, WithoutADataFolderNothingIsWritten) {
    Services::analytics().LogEvent("Game", "Back", "PlayZib");
    EXPECT_EQ(Services::localAnalytics().events.size(), 1u);
    // The name is relative, so this looks in the working directory, where a write without a folder
    // would land.
    EXPECT_FALSE(std::filesystem::exists("analytics.jsonl"));
}

}  // namespace
