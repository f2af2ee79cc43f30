// The game's audio service: music by index, the two mute switches and the keyed sources.
#include "games/building2048/BuildingAudioManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

// The tests start with the play scene loaded and its first track running. The service is fetched
// after the load because the scene sets it up, and Track reads the static track list directly, so
// volume, pitch and mute are checked on the sources themselves rather than through the service.
class AudioService : public B2048Test {
protected:
    void SetUp() override {
        B2048Test::SetUp();
        LoadPlay();
        audio = BuildingAudioManager::_audioManager.Get();
    }
    static engine::AudioSource& Track(int i) { return *BuildingAudioManager::_bgmAudioSourceList[static_cast<size_t>(i)]; }
    BuildingAudioManager* audio = nullptr;
};

TEST_F(AudioService, TheStartUpRegistersNineTracksAndTheScoreKey) {
    ASSERT_EQ(BuildingAudioManager::_bgmAudioSourceList.size(), 9u);
    EXPECT_TRUE(Track(0).loop());
    // The last track plays once, unlike the first, which loops.
    EXPECT_FALSE(Track(8).loop());
    EXPECT_TRUE(Track(0).ignoreListenerVolume());
    EXPECT_TRUE(BuildingAudioManager::_audioSourceDictionary.count("ScoreUp"));
    EXPECT_EQ(audio->GetPlayingBgmIndex(), 0) << "the stone age plays";
    // A second scene start registers afresh without conflict.
    LoadPlay();
    // The list is static, so a scene start that only appended would leave 18 tracks.
    EXPECT_EQ(BuildingAudioManager::_bgmAudioSourceList.size(), 9u);
}

TEST_F(AudioService, PlayingTheTrackThatPlaysChangesNothing) {
    audio->SetBgmVolume(0.5f);
    // Track 0 is already playing, so the whole call is ignored, including the new pitch of 2.
    audio->PlayBGM(0, 2.0f);
    EXPECT_FLOAT_EQ(Track(0).pitch(), 1.0f);
    audio->PlayBGM(3, 1.0f);
    EXPECT_FALSE(Track(0).isPlaying());
    EXPECT_TRUE(Track(3).isPlaying());
    // The volume belongs to the service and not to one track: the 0.5 set while track 0 played
    // applies to track 3.
    EXPECT_FLOAT_EQ(Track(3).volume(), 0.5f);
    audio->StopBGM();
    // -1 means that no track plays.
    EXPECT_EQ(audio->GetPlayingBgmIndex(), -1);
}

TEST_F(AudioService, TheSwitchesMuteEffectsThroughTheListenerAndMusicOnItsTracks) {
    audio->SetSfxMute(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSfxMute"), 1);
    // Effects are silenced by taking the listener volume to 0, which tracks that ignore that
    // volume do not notice.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(Track(0).mute()) << "music ignores the listener volume and keeps its own switch";
    audio->SetMute(true);
    EXPECT_TRUE(Track(0).mute());
    // A track started while music is muted takes over the mute. Otherwise changing tracks would
    // bring the music back.
    audio->PlayBGM(2, 1.0f);
    EXPECT_TRUE(Track(2).mute());
    audio->SetMute(false);
    EXPECT_FALSE(Track(2).mute());
    audio->SetSfxMute(false);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(AudioService, KeyedSourcesPlayAndUnknownKeysSaySo) {
    EXPECT_TRUE(audio->PlayAudioSource("ScoreUp"));
    EXPECT_TRUE(audio->GetIsAudioSourcePlaying("ScoreUp"));
    audio->StopAudioSource("ScoreUp");
    EXPECT_FALSE(audio->GetIsAudioSourcePlaying("ScoreUp"));
    LogLines log(engine::LogLevel::Info);
    EXPECT_FALSE(audio->PlayAudioSource("Nothing"));
    // The refusal is logged with the key, separated by a tab, so the text has to match to the
    // character.
    EXPECT_TRUE(log.Has("key : Nothing\tAudioClip is null"));
}

TEST_F(AudioService, TheFadeInRaisesTheVolumeOverItsTime) {
    // Track 0 is stopped first, so the fade starts from silence.
    audio->StopBGM();
    audio->PlayBgmWithFadeIn(1, 1.0f);
    Seconds(0.5f);
    // Half of a one-second fade is about 0.5; the tolerance allows for the frame steps.
    EXPECT_NEAR(Track(1).volume(), 0.5f, 0.05f);
    Seconds(0.6f);
    // After 1.1 seconds in all, the volume rests exactly at 1 and has not run past it.
    EXPECT_FLOAT_EQ(Track(1).volume(), 1.0f);
}

}  // namespace
}  // namespace skorvel::building2048::testing
