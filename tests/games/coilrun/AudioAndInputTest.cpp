// The framework's sound layer and input mapping, the scene's application settings, the
// attribution counter, and scenes set up with pieces missing.
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "CoilrunFixture.h"
#include "games/coilrun/framework/Ads.h"
#include "games/coilrun/framework/ApplicationSettings.h"
#include "games/coilrun/framework/Audio.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/coilrun/framework/InputMapping.h"
#include "games/coilrun/framework/TenjinManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::GameObject;
using namespace OruAudio;

// Exercises sound playback, input mapping, screen and sprite settings, game counting and
// half-built scenes, each on small objects made by hand. Sounds go as commands from a sequence to
// the manager, which picks a controller by name or falls back to the default ones. Input goes from
// a mapping through a list and a scheme to static queries on the manager, and counts only while
// its scheme is activated. Both managers have to exist before the things that rely on them, and
// the tests that leave one out check for a logged warning instead of a crash.
class AudioTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Made before any controller, because a controller that wakes without a manager logs a
        // warning.
        manager = Make("Audio")->AddComponent<AudioManager>();
        main = Controller("Main");
        // The controllers used for a command that names no source, or one that can't be found.
        manager->defaultSoundAudioSources = {main};
    }
    AudioSourceController* Controller(const char* name) {
        GameObject* go = Make(name);
        // Off so that isPlaying can turn true only through a play the test asked for.
        go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        return go->AddComponent<AudioSourceController>();
    }
    static std::shared_ptr<engine::AudioClip> Clip(const char* name) { return engine::AudioClips::Load(name); }
    AudioManager* manager = nullptr;
    AudioSourceController* main = nullptr;
};

TEST_F(AudioTest, LayerVolumesMultiplyAlongTheirParents) {
    auto master = std::make_shared<SoundLayer>();
    master->volume = 0.5f;
    auto ui = std::make_shared<SoundLayer>();
    ui->volume = 0.5f;
    ui->parent = master;
    // The layers give 0.5 * 0.5 = 0.25, and the command's own 0.8 on top of that gives 0.2.
    PlaySoundCommand command;
    command.volume = 0.8f;
    command.soundlayer = ui;
    EXPECT_FLOAT_EQ(ui->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(command.Volume(), 0.2f);
}

TEST_F(AudioTest, AShuffleCyclePlaysEveryEntryOnce) {
    SoundSequence sequence;
    sequence.sequenceType = ESoundSequenceType::Shuffle;
    sequence.sounds.resize(3);
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::set<int> played;
        // A set drops duplicates, so an entry drawn twice in three draws would leave fewer than
        // three indices. Four cycles also cover the reshuffle between one cycle and the next.
        for (int i = 0; i < 3; ++i) played.insert(sequence.GetNextAudioClipIndex());
        EXPECT_EQ(played, (std::set<int>{0, 1, 2}));
    }
    SoundSequence sequential;
    sequential.sounds.resize(3);
    EXPECT_EQ(sequential.GetNextAudioClipIndex(), 1) << "a fresh sequence starts with its second entry";
}

TEST_F(AudioTest, MutedOneShotsAreDroppedWhileASetAndPlayWaitsToBeHeard) {
    manager->SetMute(true);
    // The mute is written to the preferences as part of the call, with no separate save.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AudioManager::lastLaunchMuteSaveKey), 1);
    PlaySoundCommand oneShot;
    oneShot.audioClip = Clip("Coilrun/Click1");
    manager->PlaySound(oneShot, 1.0f);
    Step();
    EXPECT_FALSE(main->AudioSource()->isPlaying());
    PlaySoundCommand music = oneShot;
    // This flag is the difference from the dropped one-shot: the clip starts on the controller's
    // source even under mute, and the source itself is silenced. Unmuting then lets it be heard
    // without another play. Looping keeps it going for as long as the test looks at it.
    music.setAndPlay = true;
    music.loop = true;
    manager->PlaySound(music, 1.0f);
    Step();
    EXPECT_TRUE(main->AudioSource()->isPlaying());
    EXPECT_TRUE(main->AudioSource()->mute());
    manager->SetMute(false);
    Step();
    EXPECT_FALSE(main->AudioSource()->mute());
}

TEST_F(AudioTest, AFallbackFillsAnEmptyEntryUnderTheOuterSourceLayerAndVolume) {
    AudioSourceController* named = Controller("Named");
    auto inner = std::make_shared<SoundSequenceAsset>("Inner");
    // A new sequence already holds one entry, so index 0 can be filled without a resize.
    inner->soundSequence.sounds[0].sound.audioClip = Clip("Coilrun/Click2");
    inner->soundSequence.sounds[0].sound.volume = 0.5f;
    auto layer = std::make_shared<SoundLayer>();
    SoundSequence outer;
    // The outer entry has no clip of its own, which is what brings in the fallback. The clip and
    // its 0.5 volume come from the inner asset; the source name, the layer and the master volume
    // come from the outer sequence. The volumes multiply, 0.5 * 0.5 = 0.25.
    outer.sounds[0].sound.fallbackSoundAsset = inner;
    outer.audioSourceName = "Named";
    outer.soundLayer = layer;
    outer.masterVolume = 0.5f;
    PlaySoundCommand& next = outer.NextPlaySoundCommand();
    EXPECT_EQ(next.audioClip, inner->soundSequence.sounds[0].sound.audioClip);
    EXPECT_EQ(next.audioSourceName, "Named");
    EXPECT_EQ(next.soundlayer, layer);
    EXPECT_FLOAT_EQ(next.volume, 0.25f);
    manager->PlaySound(next, 1.0f);
    EXPECT_TRUE(named->AudioSource()->isPlaying());
}

TEST_F(AudioTest, MissingNamesAndSetUpErrorsAreWarningsAndThePlayGoesOn) {
    LogLines log;
    PlaySoundCommand command;
    command.audioClip = Clip("Coilrun/Click3");
    command.audioSourceName = "Nowhere";
    manager->PlaySound(command, 1.0f);
    EXPECT_TRUE(log.HasLine("Audio source controller : Nowhere not found."));
    EXPECT_TRUE(main->AudioSource()->isPlaying()) << "played through the default controller";
    manager->PlaySound(std::string("Unknown"), 1.0f);
    EXPECT_TRUE(log.HasLine("Sound not found : Unknown"));
    // The typed empty pointer selects the SoundAsset overload; the other calls here use the
    // command, name and clip overloads.
    manager->PlaySound(std::shared_ptr<SoundAsset>(), 1.0f);
    EXPECT_TRUE(log.HasLine("SoundAsset null"));
    // Main is the one default controller, so with it disabled the manager has nothing left to play
    // through.
    main->SetEnabled(false);
    manager->PlaySound(command.audioClip, 1.0f);
    EXPECT_TRUE(log.HasLine("No Audio Source Controller Available!"));
    // Two controllers of one name, and a controller made before any manager.
    Controller("Main");
    EXPECT_TRUE(log.HasLine("AudioManager: two audio source controllers are named Main"));
    // Immediate, so that the manager is gone before the next controller wakes on the following
    // line.
    engine::Object::DestroyImmediate(&manager->gameObject());
    Controller("Early");
    EXPECT_TRUE(log.HasLine("AudioSourceController Early: the scene has no audio manager yet"));
}

// --- input mapping ---------------------------------------------------------------------------------

class InputMappingTest : public FrameworkTest {
protected:
    // A scheme named `scheme` with one list `list` holding the given mappings.
    template <class... Mappings>
    OruInput::InputMappingScheme* Scheme(const std::string& scheme, const std::string& list, Mappings*... mappings) {
        GameObject* schemeObject = Make(scheme);
        // The scheme stays inactive until its list is attached, so it doesn't wake with an empty
        // set of lists. The list is made as a child and becomes active along with it.
        schemeObject->SetActive(false);
        auto* s = schemeObject->AddComponent<OruInput::InputMappingScheme>();
        GameObject* listObject = GameObject::Create(list, &schemeObject->transform());
        auto* l = listObject->AddComponent<OruInput::InputButtonMappingList>();
        l->inputButtonMappings = {mappings...};
        s->inputButtonMappingLists = {l};
        schemeObject->SetActive(true);
        return s;
    }
    // Gives the mapping an object of its own. It does nothing for the static queries until it is
    // passed to Scheme and that scheme is activated.
    template <class T>
    T* Mapping() {
        return Make("Mapping")->AddComponent<T>();
    }
    OruInput::InputManager* Manager(std::vector<OruInput::InputMappingScheme*> schemes) {
        GameObject* go = Make("InputManager");
        // The same order as for a scheme: the manager wakes once its schemes are known. Static
        // calls such as ActivateScheme and GetButton go through this manager, so tests create it
        // first.
        go->SetActive(false);
        auto* m = go->AddComponent<OruInput::InputManager>();
        for (auto* s : schemes) m->inputMappingSchemes.emplace_back(s);
        go->SetActive(true);
        return m;
    }
};

TEST_F(InputMappingTest, AHeldKeyRepeatsItsDownEveryDelayOfRealTime) {
    auto* key = Mapping<OruInput::InputButtonMapping_KeyCode>();
    key->keyCode = engine::KeyCode::Space;
    key->repeat = true;
    key->repeatDelay = 0.25f;
    Manager({Scheme("Keys", "Jump", key)});
    OruInput::InputManager::ActivateScheme("Keys", true);
    int downs = 0;
    // Pressed once and never released, so every down after the first comes from the repeat.
    engine::InputInjector::KeyDown(engine::KeyCode::Space);
    engine::Time::SetTimeScale(0.0f);  // a paused game still repeats
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        downs += OruInput::InputManager::GetButtonDown("Jump");
    }
    // The time scale is global to the engine, so it is put back before the check.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(downs, 4) << "the press, then at 0.25, 0.5 and 0.75 s";
}

TEST_F(InputMappingTest, AxesPickTheStrongestSchemeAndCompetitorsSilenceAWeakerAxis) {
    // Returns a value the test chooses, so scheme selection can be checked without going through
    // real keys.
    struct FixedAxis : OruInput::InputButtonMapping {
        float value = 0.0f;
        float GetAxisValue() const override { return value; }
    };
    auto* a = Mapping<FixedAxis>();
    a->value = 0.5f;
    auto* b = Mapping<FixedAxis>();
    b->value = -0.8f;
    Manager({Scheme("One", "Steer", a), Scheme("Two", "Steer", b)});
    OruInput::InputManager::ActivateScheme("One", true);
    OruInput::InputManager::ActivateScheme("Two", true);
    // Strength is the size without the sign: 0.8 beats 0.5, and the result keeps its minus.
    EXPECT_FLOAT_EQ(OruInput::InputManager::GetAxisValue("Steer"), -0.8f);
    EXPECT_FALSE(OruInput::InputManager::GetButton("Unknown"));
    EXPECT_EQ(OruInput::InputManager::GetAxisValue("Unknown"), 0.0f);

    // A switch on twice and off once is off: the names are a set.
    OruInput::InputManager::ActivateScheme("Two", true);
    // One switch off is enough after two switches on, and scheme One's 0.5 is the axis again.
    // Counted activations would have left -0.8 here.
    OruInput::InputManager::ActivateScheme("Two", false);
    EXPECT_FLOAT_EQ(OruInput::InputManager::GetAxisValue("Steer"), 0.5f);

    // The dead zone and a competing axis: Horizontal is +1 with Right held, Vertical 0.
    auto* axis = Mapping<OruInput::InputButtonMapping_Axis>();
    axis->axisName = "Vertical";
    // Horizontal competes with Vertical: when it is stronger by more than the threshold, this
    // mapping reads as 0. Both keys are held below, so both axes stand at 1 and neither gives way.
    axis->concurentialAxes = {{"Horizontal"}};
    engine::InputInjector::KeyDown(engine::KeyCode::UpArrow);
    engine::InputInjector::KeyDown(engine::KeyCode::RightArrow);
    Step();
    EXPECT_TRUE(axis->GetButton()) << "equal strength: no competitor wins by more than the threshold";
    EXPECT_FLOAT_EQ(axis->GetAxisValue(), 1.0f);
    axis->deadZone = 1.0f;
    EXPECT_FALSE(axis->GetButton()) << "1 is not past a dead zone of 1";
    engine::InputInjector::KeyUp(engine::KeyCode::UpArrow);
    Step();
    axis->deadZone = 0.0f;
    axis->axisName = "Mouse X";  // 0 without a mouse: Horizontal at 1 beats it by more than 0.1
    EXPECT_EQ(axis->GetAxisValue(), 0.0f);
}

// --- settings, attribution and set-up -----------------------------------------------------------

TEST_F(FrameworkTest, TheResolutionIsCutOnceAgainstTheResolutionTheAppStartedWith) {
    // The cut is 0.75, so 1080 x 1920 becomes 810 x 1440. Measured against the current size
    // instead, the second visit would shrink 810 again to about 607.
    engine::Screen::SetInitialResolution(1080, 1920);
    for (int visit = 0; visit < 3; ++visit) {
        GameObject* go = Make("Settings");
        auto* cut = go->AddComponent<OruApplication::SetScreenResolution>();
        Step();
        EXPECT_EQ(engine::Screen::width(), 810) << "visit " << visit;
        EXPECT_EQ(engine::Screen::height(), 1440);
        EXPECT_FLOAT_EQ(cut->EffectiveScreenScaleDown(), 0.75f);
        // The object goes away between visits and a new component does the next cut, so the
        // starting resolution has to be remembered outside the component.
        engine::Object::Destroy(go);
        Step();
    }
}

TEST_F(FrameworkTest, SpriteDepthFollowsZRoundedHalfToEven) {
    GameObject* parent = Make("Parent");
    parent->transform().SetPosition({0.0f, 0.0f, -1.0f});
    auto* top = parent->AddComponent<OruApplication::SpriteDepthSorting>();
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->transform().SetLocalPosition({0.0f, 0.0f, -0.5f});
    auto* below = child->AddComponent<OruApplication::SpriteDepthSorting>();
    // Depth is -100 times the world z. The child's local -0.5 adds to the parent's -1, so it sorts
    // at 150, not at 50.
    EXPECT_EQ(top->SortingDepth(), 100);
    EXPECT_EQ(below->SortingDepth(), 150);
    // Eighths are exact in binary, so these are true ties. 12.5 goes to 12 and 37.5 goes to 38,
    // both even; rounding halves up would give 13 in the first case.
    parent->transform().SetPosition({0.0f, 0.0f, -0.125f});
    EXPECT_EQ(top->SortingDepth(), 12);
    parent->transform().SetPosition({0.0f, 0.0f, -0.375f});
    EXPECT_EQ(top->SortingDepth(), 38);
}

TEST_F(FrameworkTest, TheAttributionWrapperCountsGamesAndNamesItsMilestones) {
    GameFramework::Game* game = Make("Game")->AddComponent<GameFramework::Game>();
    auto* tenjin = Make("Tenjin")->AddComponent<OruTenjin::TenjinManager>();
    EXPECT_EQ(tenjin->apiKey_test.size(), 32u) << "the test key is a setting with its default";
    EXPECT_EQ(tenjin->ApiKey(), "");
    tenjin->useTestKey = true;
    EXPECT_EQ(tenjin->ApiKey(), tenjin->apiKey_test);
    game->LoadGame();
    // Cancelling the game over lets the same game end a second time. Both endings count although
    // each was cancelled, and the event name carries the running total of 2.
    for (int i = 0; i < 2; ++i) {
        game->GameOver();
        game->CancelGameOver();
    }
    EXPECT_EQ(OruTenjin::TenjinManager::GamePlayedCount(), 2);
    EXPECT_EQ(tenjin->lastEventName, "2_games_played");
}

TEST_F(FrameworkTest, AScenesMissingPiecesAreWarningsNotCrashes) {
    struct CountingCaller : OruAds::AdsCaller {
        void ShowInterstitial() override { ++interstitials; }
        int interstitials = 0;
    };
    // Capturing starts before the first object is made, so warnings from creation and from later
    // calls land in one list.
    LogLines log;
    // Counts exact whole lines logged up to the moment of the call, which is how "told once" is
    // checked.
    auto count = [&](std::string_view line) { return std::count(log.lines.begin(), log.lines.end(), line); };
    // No Game, no ad manager, no call manager, no caller, no remove-ads manager, no input manager.
    auto* continues = Make("Continue")->AddComponent<GameFramework::SimpleGame::ContinueManager>();
    EXPECT_TRUE(continues->CanContinue()) << "without an ad manager a continue is free";
    auto* ads = Make("Ads")->AddComponent<OruAds::AdsManager>();
    ads->ShowRewardedAd([](bool) {});
    EXPECT_TRUE(log.HasLine("AdsManager : no ads call manager in the scene"));
    // Asked for at every placement: each missing piece is told once and the interstitial skipped.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ads->ShowInterstitial());
    ads->ShowBanner(true);
    EXPECT_EQ(count("AdsManager : no ads call manager in the scene, the interstitial is skipped"), 1);
    EXPECT_EQ(count("AdsManager : no remove-ads manager in the scene, ads are not removed"), 1);
    auto* calls = Make("Calls")->AddComponent<OruAds::AdsCallManager>();
    // With a call manager in place the request gets one stage further and stops at the missing
    // caller, so a different warning appears.
    calls->ShowRewardedAd([](bool) {});
    EXPECT_TRUE(log.HasLine("AdsCallManager : no ad caller selected"));
    auto* caller = calls->gameObject().AddComponent<CountingCaller>();
    calls->Select(caller);
    // True here as it was for the skipped ones above, so the return value doesn't tell whether a
    // caller was reached. The caller's own count does.
    EXPECT_TRUE(ads->ShowInterstitial());
    EXPECT_EQ(caller->interstitials, 1) << "no remove-ads manager: ads are not removed";
    EXPECT_EQ(count("AdsManager : no remove-ads manager in the scene, ads are not removed"), 1);
    // A query without a manager answers false and logs a line with the name of the method that was
    // called.
    EXPECT_FALSE(OruInput::InputManager::GetButtonDown("Jump"));
    EXPECT_TRUE(log.HasLine("InputManager.GetButtonDown: the scene has no input manager"));
}

}  // namespace
}  // namespace skorvel::coilrun::testing
