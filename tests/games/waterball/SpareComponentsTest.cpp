// The framework's spare pieces: the bar, the typewriter, letter spacing, the countdown, the cipher
// helpers, the time client's failure, the colour and text helpers and the shuffled deck.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

#include "games/waterball/CommonTools.h"
#include "games/waterball/framework/NetTime.h"
#include "games/waterball/framework/OruUtilities.h"
#include "games/waterball/framework/ResourceManager.h"
#include "games/waterball/framework/SpareUI.h"
#include "games/waterball/framework/TextCiphers.h"
#include "games/waterball/framework/WaterBallSettings.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace skorvel::waterball {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;

// Checks the framework's spare helpers one by one, on an engine reset for each test. Time-driven
// pieces such as the bar, the typewriter and the timer advance only through Seconds, which runs
// fixed frames of a sixtieth of a second, so their timing is repeatable. The pure helpers are
// called directly with small inputs and their edge cases. Log lines are gathered for the whole
// test in logs, and the web transport starts with nothing served, so a request ends in an error
// without reaching a network.
class Spare : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
        sink = engine::Debug::AddSink([this](engine::LogLevel, std::string_view t, bool) { logs.emplace_back(t); });
    }
    void TearDown() override {
        // The sink writes into this fixture, so it must be gone before the fixture is; removing it
        // first also keeps the reset's own lines out of logs.
        engine::Debug::RemoveSink(sink);
        engine::Engine::Reset();
    }
    static void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 0.5 seconds is 30 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine::Engine::Frame(1.0f / 60.0f);
    }
    std::vector<std::string> logs;
    int sink = 0;
};

TEST_F(Spare, TheBarShowsItsValueAndRunsToANewOneInASecond) {
    engine::GameObject* go = engine::UI::Create("bar");
    auto* image = go->AddComponent<engine::Image>();
    auto* bar = go->AddComponent<UIImageProcess>();
    bar->min = 0.0f;
    bar->max = 200.0f;
    bar->SetProcessValue(0.5f);
    // With min 0 and max 200, a value of 0.5 gives a width of 100.
    EXPECT_FLOAT_EQ(image->rectTransform().sizeDelta().x, 100.0f);
    bar->SetProcess(0.0f, 1.0f);
    Seconds(0.5f);
    // The full run covers 200 in 60 frames, about 3.3 a frame, so a tolerance of 8 allows for
    // roughly two frames.
    EXPECT_NEAR(image->rectTransform().sizeDelta().x, 100.0f, 8.0f);
    // Brings the total to 1.1 seconds, past the end of the run, so the final width can be compared
    // without a tolerance.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(image->rectTransform().sizeDelta().x, 200.0f);
    EXPECT_FLOAT_EQ(bar->Process(), 1.0f / 200.0f);
}

TEST_F(Spare, TheTypewriterShowsOneCharacterASecondThenCallsItsAction) {
    auto* text = engine::UI::Create("text")->AddComponent<engine::Text>();
    auto* writer = text->gameObject().AddComponent<Typewriter>();
    int done = 0;
    // The first character shows at once, so the text is sampled at 0, 1, 2 and 3 seconds. "abc" is
    // complete at 2 seconds, and by 3 seconds the action has run once and isWriting is cleared.
    writer->ToPrinter("abc", [&done] { ++done; });
    std::vector<std::string> shown{text->text()};
    for (int i = 0; i < 3; ++i) {
        Seconds(1.0f);
        shown.push_back(text->text());
    }
    EXPECT_THAT(shown, ElementsAre("a", "ab", "abc", "abc"));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(writer->isWriting);
}

TEST_F(Spare, LetterSpacingMovesEachCharacterByItsPlaceInTheLine) {
    auto* spacing = engine::GameObject::Create("text")->AddComponent<TextSpacing>();
    spacing->_textSpacing = 2.0f;
    // Each character owns six stream vertices and four quad vertices, so "ab" needs 12 and 8.
    std::vector<Vector3> stream(12, Vector3::zero());
    // The quads start at -1, so a 0 in the first character proves that they were written and not
    // just left alone.
    std::vector<Vector3> quads(8, Vector3(-1.0f, -1.0f, -1.0f));
    spacing->ModifyMesh("ab", stream, quads);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(stream[static_cast<size_t>(j)].x, 0.0f);
    // The second character is one place along, so it moves by 1 * 2 = 2.
    for (int j = 6; j < 12; ++j) EXPECT_EQ(stream[static_cast<size_t>(j)].x, 2.0f);
    // Quad vertices 0, 1, 2 and 3 take stream vertices 0, 1, 2 and 4 of each character.
    for (int q = 0; q < 4; ++q) EXPECT_EQ(quads[static_cast<size_t>(q)].x, 0.0f);
    for (int q = 4; q < 8; ++q) EXPECT_EQ(quads[static_cast<size_t>(q)].x, 2.0f);
    // A second line starts over from the left.
    std::vector<Vector3> twoLines(30, Vector3::zero());
    // The line break takes up vertices like any character: "ab\ncd" is five characters, so 30 and
    // 20. "c" has index 3 and starts at stream vertex 18, "d" has index 4 and starts at 24.
    std::vector<Vector3> twoQuads(20, Vector3::zero());
    spacing->ModifyMesh("ab\ncd", twoLines, twoQuads);
    EXPECT_EQ(twoLines[18].x, 0.0f);  // "c", the first character of line two
    EXPECT_EQ(twoLines[24].x, 2.0f);  // "d"
}

TEST_F(Spare, AnAsynchronousLoadHandsItsAssetOverAfterTheLoadAndACachedOneAtOnce) {
    const std::string path = "Json/LinePrompt/Line1";
    // An earlier test in the same process may have cached this asset, and a cached one is handed
    // over at once, so the delayed path would not be tested.
    ResourceManager::Unload({path});
    std::vector<std::string> finished;
    std::shared_ptr<engine::TextAsset> asset;
    auto record = [&](const std::string& at, std::shared_ptr<engine::TextAsset> loaded) {
        finished.push_back(at);
        asset = std::move(loaded);
    };
    ResourceManager::LoadAsync<engine::TextAsset>(path, record);
    // Nothing may arrive before LoadAsync returns when the asset is not cached.
    EXPECT_TRUE(finished.empty());
    Seconds(0.1f);
    ASSERT_THAT(finished, ElementsAre(path));
    ASSERT_NE(asset, nullptr);
    EXPECT_FALSE(asset->text.empty());

    ResourceManager::LoadAsync<engine::TextAsset>(path, record);
    EXPECT_THAT(finished, ElementsAre(path, path));  // cached: before returning
    // Compares the pointers: both ways of loading share one cached object.
    EXPECT_EQ(asset, ResourceManager::Load<engine::TextAsset>(path));
}

TEST_F(Spare, APausedTimerCompletesLaterByThePause) {
    Timer* timer = Timer::createTimer("countdown");
    int completed = 0;
    // Of the 3 seconds, 1 passes before the pause and 1.9 after it, which leaves 0.1; the 5 paused
    // seconds don't count. The last 0.2 then carries it past the end.
    timer->startTiming(3.0f, [&completed] { ++completed; });
    Seconds(1.0f);
    timer->pauseTimer();
    Seconds(5.0f);
    timer->connitueTimer();
    Seconds(1.9f);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(timer->GetLeftTime(), 0.1f, 0.05f);
    Seconds(0.2f);
    EXPECT_EQ(completed, 1);
    // The timer's object needs one more frame after completion to disappear.
    engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(engine::GameObject::Find("countdown"), nullptr);  // it destroys itself
}

TEST_F(Spare, TheCiphersRoundTripAndNeverLogTheirKeys) {
    const WaterBallSettings& settings = WaterBallSettings::Get();
    const std::string secret = "gold=1200;level=7";
    const std::string aes = EncryptDecipherTool::Encrypt(secret);
    EXPECT_NE(aes, secret);
    EXPECT_EQ(EncryptDecipherTool::Decipher(aes), secret);
    EXPECT_EQ(EncryptDecipherTool::Decipher(EncryptDecipherTool::Encrypt("")), "");
    // This pair throws on bad input, both for text that isn't Base64 and for a key it can't use.
    // The DES pair below reports failure by its return value instead.
    EXPECT_THROW(EncryptDecipherTool::Decipher("not base64!"), std::runtime_error);
    EXPECT_THROW(EncryptDecipherTool::Encrypt(secret, "short key"), std::runtime_error);

    const std::string des = StringEncryption::EncryptDES(secret);
    ASSERT_FALSE(des.empty());
    EXPECT_NE(des, secret);
    EXPECT_EQ(StringEncryption::DecryptDES(des), secret);
    // A failure answers empty, never with the input as if it had worked.
    EXPECT_EQ(StringEncryption::DecryptDES("not base64!"), "");
    // Valid Base64, but it decodes to seven bytes, and DES works on blocks of eight, so the
    // failure comes from the cipher step and not from the decoding.
    EXPECT_EQ(StringEncryption::DecryptDES(ToBase64("seven b")), "");
    // One "catch" for each of the two failed DES calls; the calls that threw above add none.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "catch"), 2);
    for (const std::string& line : logs) {
        EXPECT_EQ(line.find(settings.cipherKey), std::string::npos);
        EXPECT_EQ(line.find(settings.desKey), std::string::npos);
    }
}

TEST_F(Spare, Base64RoundTripsEveryLength) {
    // Lengths 0 to 4 cover each padding case. The last text contains a zero byte, so its length is
    // given explicitly; otherwise the string would end there.
    for (const std::string& text : std::vector<std::string>{"", "a", "ab", "abc", "abcd", std::string("\0\xff\x10", 3)}) {
        std::string back;
        ASSERT_TRUE(FromBase64(ToBase64(text), back));
        EXPECT_EQ(back, text);
    }
    std::string ignored;
    // Three characters are not a whole group of four, so unpadded text is refused.
    EXPECT_FALSE(FromBase64("abc", ignored));
}

TEST_F(Spare, ATimeAnswerThatIsNotADateIsAFailureNotTheDevicesClock) {
    EXPECT_TRUE(NetTime::SplitTime("2026-12-26 09:30:05").succeeded);
    EXPECT_EQ(NetTime::SplitTime("2026-12-26T09:30:05Z").dt.Minute(), 30);
    // A server may answer with a web page instead of a time, and that must count as a failure.
    EXPECT_FALSE(NetTime::SplitTime("<html>busy</html>").succeeded);
    EXPECT_FALSE(NetTime::SplitTime("").succeeded);

    auto* time = engine::GameObject::Create("time")->AddComponent<NetTime>();
    time->timeURL = "https://time.example/now";
    std::vector<NetTime::TimePar> answers;
    time->GetNowTime([&answers](const NetTime::TimePar& tp) { answers.push_back(tp); });
    Seconds(0.2f);  // nothing serves the address: a network error
    // The callback must run exactly once even when the request fails, or the caller would wait
    // forever.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeeded);
    // A failure leaves the date fields as they were.
    EXPECT_EQ(time->year, 0);

    auto* clock = engine::GameObject::Create("server")->AddComponent<GameServerTime>();
    // A failed answer must not start the clock; only the valid one below does.
    clock->TimeCallback(answers[0]);
    EXPECT_FALSE(clock->isStartTimer);
    // One day after the first date a DateTime can hold, so the clock reads 24 * 3600 = 86400
    // seconds.
    clock->TimeCallback(NetTime::SplitTime("0001-01-02 00:00:00"));
    EXPECT_TRUE(clock->isStartTimer);
    EXPECT_EQ(clock->CurTime(), 86400);
}

TEST_F(Spare, ColourTextsAreExactlyEightHexDigits) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The first element names Case so that the list's type can be deduced. The refused texts have
    // six digits, nine digits, a letter outside A to F, nothing at all, and eight characters with
    // a space among them.
    for (const Case c : {Case{"FF000080", true}, {"3fa0f5ff", true}, {"FF0000", false}, {"FF0000800", false},
                         {"GG000080", false}, {"", false}, {"FF 00080", false}})
        EXPECT_EQ(CommonTools::HexToColor(c.text).has_value(), c.ok) << c.text;
    const engine::Color red = *CommonTools::HexToColor("FF000080");
    // Alpha is the last pair: 0x80 is 128, so 128/255 and not exactly a half.
    EXPECT_TRUE(red.Equals({1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_EQ(CommonTools::ColorToHex(red), "FF000080");
    EXPECT_EQ(CommonTools::HexToColorOr("nonsense"), CommonTools::kFallbackColor);
}

TEST_F(Spare, TextChecksAndTheRandomList) {
    EXPECT_TRUE(CommonTools::VaildCharacter("Player One"));
    // The last three samples end in a multi-byte UTF-8 character, so the check has to look beyond
    // ASCII.
    for (const char* bad : {"a~b", "x/y", "50%", "hi\xEF\xBC\x8C", "ok\xE3\x80\x82", "why\xEF\xBC\x9F"})
        EXPECT_FALSE(CommonTools::VaildCharacter(bad)) << bad;
    // True means the text is over the limit: six characters exceed 5, exactly five do not.
    EXPECT_TRUE(CommonTools::UpperLimitMaxLength("abcdef", 5));
    EXPECT_FALSE(CommonTools::UpperLimitMaxLength("abcde", 5));
    EXPECT_FALSE(CommonTools::IsNotAllEmpty(""));
    // Spaces alone count as empty.
    EXPECT_FALSE(CommonTools::IsNotAllEmpty("   "));
    EXPECT_TRUE(CommonTools::IsNotAllEmpty(" x "));
    std::vector<int> none;
    EXPECT_TRUE(CommonTools::RandomList(none).empty());
    std::vector<int> some{1, 2, 3, 4, 5};
    std::vector<int> shuffled = CommonTools::RandomList(some);
    // RandomList empties the list it is given, so a caller who still needs the original must copy
    // it first.
    EXPECT_TRUE(some.empty());
    // The order is random, so the result is sorted before comparing, which shows that no number
    // was lost or repeated.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_THAT(shuffled, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Spare, TheDeckDealsEveryCardBeforeReshufflingAndAnEmptyOneDealsNone) {
    using OruUtilities::RandomUtility;
    std::vector<int> empty;
    int index = 5;
    // An empty deck has no card to return, whatever the index says, so the answer is an empty
    // optional.
    EXPECT_EQ(RandomUtility::NextShuffled(empty, index), std::nullopt);
    RandomUtility::rng().InitState(3);
    std::vector<int> deck{1, 2, 3, 4};
    // The caller keeps the position in the deck. One past the end, like 99 for four cards, makes
    // the first draw start a new round.
    index = 99;
    std::multiset<int> dealt;
    // Eight draws are two full rounds of four, so each card must turn up exactly twice.
    for (int i = 0; i < 8; ++i) dealt.insert(*RandomUtility::NextShuffled(deck, index));
    for (int card : {1, 2, 3, 4}) EXPECT_EQ(dealt.count(card), 2u);
}

TEST_F(Spare, AnglesFoldIntoTheirRanges) {
    using OruUtilities::Angle2DUtility;
    struct Case {
        float angle, half, full;
    };
    // 190 folds to 190 - 360 = -170 in the half range and stays 190 in the full one, while -30
    // becomes 330 there. 540 gives 180 in both, so the half range keeps its upper end as 180 and
    // not -180.
    for (const Case c : {Case{0, 0, 0}, {190, -170, 190}, {-190, 170, 170}, {540, 180, 180}, {-30, -30, 330}}) {
        EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween180AndMinus180(c.angle), c.half) << c.angle;
        EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween0AndMinus360(c.angle), c.full) << c.angle;
    }
    EXPECT_FLOAT_EQ(Angle2DUtility::Angle({0.0f, 1.0f}), 90.0f);
    // A plain subtraction, -170 - 170 = -340; it isn't folded to the short way round, which would
    // be 20.
    EXPECT_FLOAT_EQ(Angle2DUtility::DistanceBetweenAngleSigned(170.0f, -170.0f), -340.0f);
    EXPECT_FLOAT_EQ(OruUtilities::_2DSpaceUtility::GetValueOnComplementaryAxis({3.0f, 4.0f}, 0), 4.0f);
    EXPECT_FLOAT_EQ(OruUtilities::_3DSpaceUtility::GetValueOnAxis({1.0f, 2.0f, 3.0f}, 2), 3.0f);
    // An axis that doesn't exist gives 0 and does not read out of bounds.
    EXPECT_FLOAT_EQ(OruUtilities::_3DSpaceUtility::GetValueOnAxis({1.0f, 2.0f, 3.0f}, 7), 0.0f);
}

}  // namespace
}  // namespace skorvel::waterball
