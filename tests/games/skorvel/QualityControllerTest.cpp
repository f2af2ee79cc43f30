// The device-speed probe of the first launch, fed frame times of our choosing.
#include "SkorvelFixture.h"
#include "games/skorvel/QualityController.h"
#include "platform/core/Application.h"
#include "platform/render/QualitySettings.h"

namespace skorvel::game::testing {
namespace {

using engine::PlayerPrefs;
using engine::QualitySettings;

// The tests share one probe object and drive it through simulated frames, so the measured rates
// depend on the frame times passed in and not on the speed of the machine. Call Probe() first,
// then PlayRun() once per run; the stored "highEnd" value and the quality level show the outcome.
class ProbeTest : public SkorvelTest {
protected:
    QualityController* Probe() {
        probe = engine::GameObject::Create("QualityController")->AddComponent<QualityController>();
        // One frame passes before the probe is handed out, so its startup work is done when a test
        // reads the preferences.
        Frames(1, 1.0f / 60.0f);
        return probe;
    }
    static void Frames(int count, float frameTime) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(frameTime);
    }
    // One run: frames at the given rates, then the run ends.
    static void PlayRun(std::initializer_list<float> fps) {
        GameManager::isRunning = true;
        // The flag goes up one frame before the chosen rates begin, so the start of the run is
        // seen apart from them.
        Frames(1, 1.0f / 60.0f);
        for (float rate : fps) Frames(30, 1.0f / rate);
        GameManager::isRunning = false;
        // Frames with the flag down let the probe notice that the run has ended; without them
        // back-to-back runs would merge into one.
        Frames(2, 1.0f / 60.0f);
    }
    QualityController* probe = nullptr;
};

TEST_F(ProbeTest, AFastDeviceGetsTheHighEndSetAfterThreeRuns) {
    Probe();
    EXPECT_EQ(QualityController::instance.Get(), probe);
    EXPECT_TRUE(probe->gameObject().isPersistent());
    EXPECT_EQ(PlayerPrefs::GetInt("highEnd", -1), 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualityController::kProbeQuality);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    PlayRun({20.0f});  // the first run only warms up
    EXPECT_EQ(probe->totalUpdate, 0);
    // With the next run this gives 30 frames each at 58, 50, 60 and 62, a mean of 57.5, which
    // clears 55. The minimum stays near 50, so the 20 of the first run was not counted.
    PlayRun({58.0f, 50.0f});
    PlayRun({60.0f, 62.0f});
    EXPECT_GT(probe->average(), 55.0f);
    EXPECT_NEAR(probe->minFps, 50.0f, 0.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("highEnd", -1), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualityController::kHighQuality);
    EXPECT_FALSE(probe->enabled());
}

TEST_F(ProbeTest, ADroppedFrameInTheSecondRunEndsTheProbeAsLowEnd) {
    Probe();
    PlayRun({60.0f});
    // The dip to 44 sits between good stretches, so one bad stretch is enough to stop the probe,
    // whatever the average.
    PlayRun({60.0f, 44.0f, 60.0f});
    EXPECT_FALSE(probe->enabled());
    // The count is kept after the probe has stopped; another full run must leave it unchanged.
    const int counted = probe->totalUpdate;
    PlayRun({60.0f});
    EXPECT_EQ(probe->totalUpdate, counted);
    EXPECT_EQ(PlayerPrefs::GetInt("highEnd", -1), 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualityController::kProbeQuality);
}

TEST_F(ProbeTest, ASteadyButSlowDeviceStaysLowEnd) {
    Probe();
    PlayRun({60.0f});
    PlayRun({52.0f});
    PlayRun({50.0f});
    EXPECT_LT(probe->average(), QualityController::kHighAverage);
    EXPECT_GT(probe->minFps, QualityController::kLowestFps);
    EXPECT_EQ(PlayerPrefs::GetInt("highEnd", -1), 0);
}

TEST_F(ProbeTest, LaterLaunchesAndSecondCopiesDoNotProbe) {
    Probe();
    // A Ref is held instead of a raw pointer because the duplicate is destroyed during the next
    // frame, and the Ref then tests false.
    engine::Ref<QualityController> second =
        engine::GameObject::Create("QualityController")->AddComponent<QualityController>();
    Frames(1, 1.0f / 60.0f);
    EXPECT_FALSE(second);
    EXPECT_EQ(QualityController::instance.Get(), probe);
    engine::Engine::Reset();
    // This removes the "highEnd" value written by the first probe, so the last check can only find
    // a value written by the later one.
    PlayerPrefs::DeleteAll();
    // A stored "levelCycle", even as 0, is what makes this a later launch.
    PlayerPrefs::SetInt("levelCycle", 0);
    engine::Ref<QualityController> later =
        engine::GameObject::Create("QualityController")->AddComponent<QualityController>();
    Frames(1, 1.0f / 60.0f);
    EXPECT_FALSE(later);
    EXPECT_FALSE(PlayerPrefs::HasKey("highEnd"));
}

}  // namespace
}  // namespace skorvel::game::testing
