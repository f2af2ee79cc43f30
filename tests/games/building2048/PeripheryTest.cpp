// The periphery: the cloud backup's post, the string cipher, the snapshot file, the pad, the
// Santa's gift, the cross-promotion rewards and the daily bonus.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "games/building2048/CloudBackup.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/DailyBonusUIController.h"
#include "games/building2048/Encoder.h"
#include "games/building2048/MoreGamesPopupUIController.h"
#include "games/building2048/PolaroidUIController.h"
#include "games/building2048/PopupUIController.h"
#include "games/building2048/SantaController.h"
#include "games/building2048/Settings.h"
#include "platform/core/Application.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/Resources.h"
#include "platform/services/LocalSocial.h"
#include "platform/services/Services.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

using ItemType = PlaySceneUIController::ItemType;

// One HTTP exchange on a loopback port: keeps the request it got and answers 200.
class LoopbackServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back.
    // Listening starts before the thread does: a client may connect as soon as the constructor
    // returns and simply waits in the queue until Serve accepts it.
    LoopbackServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        ::listen(_listen, 4);
        _thread = std::thread([this] { Serve(); });
    }
    // On Linux the shutdown wakes an accept that is still blocked, so the join returns even when
    // no client ever came. The thread must be joined before its std::thread member is destroyed,
    // or the program terminates.
    ~LoopbackServer() {
        ::shutdown(_listen, SHUT_RDWR);
        ::close(_listen);
        _thread.join();
    }
    // Filled in by the server thread before it answers, so read it only once the client has
    // reported the reply.
    std::string request;
    int port = 0;

private:
    // Handles a single connection. The request can arrive in pieces, so it reads until the headers
    // are complete, works out the total length from them and then reads on to that length.
    void Serve() {
        const int client = ::accept(_listen, nullptr, nullptr);
        if (client < 0) return;
        std::string got;
        char buffer[4096];
        // npos means the end of the headers has not been seen yet and the length is unknown.
        size_t want = std::string::npos;
        while (want == std::string::npos || got.size() < want) {
            const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
            // The peer closed or the read failed; what has arrived so far is still kept as the
            // request.
            if (n <= 0) break;
            got.append(buffer, static_cast<size_t>(n));
            const size_t end = got.find("\r\n\r\n");
            if (end == std::string::npos || want != std::string::npos) continue;
            const size_t at = got.find("Content-Length: ");
            // The total is the headers, their 4-byte blank line and the body; 16 is the length of
            // "Content-Length: ". With the headers ending at 100 and a length of 80, it reads up
            // to 184 bytes. Without that header the body counts as empty.
            want = end + 4 + (at == std::string::npos ? 0 : std::stoul(got.substr(at + 16)));
        }
        request = got;
        // The length of 2 matches the body "ok", so the client knows the reply is complete without
        // waiting for the connection to close.
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(client, answer.data(), answer.size(), 0);
        ::close(client);
    }
    int _listen = -1;
    std::thread _thread;
};

// Unlike the item tests, this fixture does not load the scene, because several tests must set up
// services, settings or the screen size first and call LoadPlay themselves.
class Periphery : public B2048Test {};

// The phone build posts a signed-in player's record, under the player's social id.
TEST_F(Periphery, ASignedInSaveGoesToTheEndpointAsCompactJson) {
    // Comes first because its port goes into the settings file below.
    LoopbackServer server;
    const auto previous = engine::Resources::Root();
    const auto root = std::filesystem::temp_directory_path() / ("b2048-cloud-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Settings");
    std::ofstream(root / "Settings" / "building2048.json")
        << R"({"cloudUrl": "http://127.0.0.1:)" << server.port << R"(/live", "cloudAppKey": "abc1234"})";
    engine::Resources::SetRoot(root);
    engine::Web::SetTransport(std::make_unique<engine::CurlTransport>());
    auto social = std::make_shared<engine::LocalSocial>();
    engine::Services::SetSocial(social);
    // Signing in happens before the scene loads and the save runs; the signed-out test leaves out
    // just this call.
    social->Authenticate([](bool) {});
    LoadPlay();
    ASSERT_TRUE(social->localUser().authenticated);
    LogLines log(engine::LogLevel::Info);
    GameDataManager::GetSharedInstance()->SaveData(true);
    // The query's dnl value is the engine clock's second at the moment of the save, so it is read
    // before any step is taken.
    const int second = engine::Clock::Now().Second();
    // The loopback post answers in real time; the deadline is only for a hung exchange.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Each step gives the engine a turn to notice the reply, and the short sleep gives the server
    // thread time to send it.
    while (!log.Has("Save Success") && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Restored before the ASSERT below, which leaves the test on failure and would otherwise skip
    // the clean-up.
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
    ASSERT_TRUE(log.Has("Save Success"));
    const std::string& got = server.request;
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the first line of the request.
    EXPECT_EQ(got.rfind("POST /live?dnl=" + std::to_string(second) + " HTTP/1.1\r\n", 0), 0u) << got;
    EXPECT_NE(got.find("Content-Type: text/json\r\n"), std::string::npos);
    EXPECT_NE(got.find("Cache-Control: no-store\r\n"), std::string::npos);
    const std::string data = engine::PlayerPrefs::GetString(GameDataManager::kStageClearState);
    // Compared byte for byte, so the order of the keys and the lack of spaces count. The data is
    // the same string that was stored locally, and it goes in without any JSON escaping.
    const std::string body = R"({"appkey":"abc1234","username":"local-player","order":0,"data":")" + data + R"("})";
    EXPECT_EQ(got.substr(got.find("\r\n\r\n") + 4), body);
}

TEST_F(Periphery, ASignedOutSaveSendsAndLogsNothing) {
    auto social = std::make_shared<engine::LocalSocial>();
    engine::Services::SetSocial(social);
    LoadPlay();
    LogLines log(engine::LogLevel::Info);
    // Compared with the count before the save and not with zero, as loading the scene may have
    // left requests of its own.
    const size_t pending = engine::Web::pendingCount();
    GameDataManager::GetSharedInstance()->SaveData(true);
    Seconds(0.5f);
    EXPECT_EQ(engine::Web::pendingCount(), pending);
    // A signed-out save doesn't even create the backup object, so the sign-in check comes before
    // it is asked for.
    EXPECT_FALSE(CloudBackup::_sharedInstance);
    EXPECT_FALSE(log.Has("Save"));
    EXPECT_FALSE(engine::PlayerPrefs::GetString(GameDataManager::kStageClearState).empty()) << "stored locally";
}

TEST(CloudBodies, SaveAndRestoreBodiesAreCompactAndOrdered) {
    // Saving and restoring differ in two ways: order is 0 or 1, and only a save carries data.
    EXPECT_EQ(CloudBackup::SaveBody("wix3175", "id-1", "QUJD"), R"({"appkey":"wix3175","username":"id-1","order":0,"data":"QUJD"})");
    EXPECT_EQ(CloudBackup::LoadBody("wix3175", "id-1"), R"({"appkey":"wix3175","username":"id-1","order":1})");
}

// A silent server is a failed save, not a success.
TEST_F(Periphery, ASaveWithoutAnAnswerInFiveSecondsFails) {
    LoadPlay();
    CloudBackup* cloud = CloudBackup::GetSharedInstance();
    bool ok = false, failed = false;
    // Accepts a request and never completes it, so the only thing that can end the post is the
    // caller's own time limit.
    struct Hang : engine::WebTransport {
        void Start(const std::shared_ptr<engine::WebRequest>&) override {}
        void Poll() override {}
        void Abort(const engine::WebRequest&) override {}
    };
    engine::Web::SetTransport(std::make_unique<Hang>());
    LogLines log(engine::LogLevel::Info);
    // The address is never contacted, since the transport above does nothing. Both callbacks write
    // to locals of this test, and exactly the failing one must have run.
    cloud->PostGameData("https://example.invalid/live", "k", "u", "d", [&] { ok = true; }, [&] { failed = true; });
    // A little over the limit of five seconds, so the timeout has passed by the time of the
    // checks.
    Seconds(5.2f);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(log.Has("Save Success"));
    EXPECT_TRUE(log.Has("timed out"));
}

// Returns what the command printed, without trailing line ends. If the pipe can't be opened or the
// tool is missing, the result is empty, and the comparisons in the cipher test fail instead of
// being skipped.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof(buffer), pipe)) out.append(buffer, n);
    ::pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// Two digits a byte, the form in which openssl takes a key and an IV; "a" is byte 0x61 and gives
// "61". The unsigned char matters: a negative char would index outside the digits.
std::string Hex(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

TEST(Cipher, AgreesWithOpenSslAndRefusesWhatDoesNotDecrypt) {
    // The characters themselves are the key bytes: 32 of them make the 256-bit key and 16 the IV.
    // They are not read as hexadecimal.
    const std::string key = "0123456789abcdef0123456789abcdef", iv = "abcdef9876543210";
    // The lengths matter for the padding: empty text still gives one whole block, and exactly 16
    // bytes give two. The last text has characters of several bytes each.
    for (const std::string& plain : {std::string("hello"), std::string(""), std::string("sixteen bytes!!!"),
                                    std::string("Grüße, 世界 — 2048")}) {
        SCOPED_TRACE(plain);
        const std::string mine = Encoder::AES_encrypt(plain, key, iv);
        // The text stands in single quotes, so a new case must not contain one. The '%s' format
        // keeps a percent sign literal and adds no newline, and -A keeps the Base64 on one line.
        const std::string theirs = Shell("printf '%s' '" + plain + "' | openssl enc -aes-256-cbc -K " + Hex(key) + " -iv " +
                                       Hex(iv) + " -base64 -A");
        EXPECT_EQ(mine, theirs);
        EXPECT_EQ(Encoder::AES_decrypt(theirs, key, iv), plain);
    }
    // With -r openssl prints the digest first, so cutting at the space leaves just the hash.
    EXPECT_EQ(Encoder::EncodingMd5("hello"), Shell("printf hello | openssl md5 -r | cut -d' ' -f1"));
    LogLines log(engine::LogLevel::Info);
    EXPECT_EQ(Encoder::AES_decrypt("not base64!", key, iv), "");
    // "hello" fills a single block together with its padding. The IV is mixed into that block, so
    // a wrong one changes the padding bytes and decryption is refused, giving an empty string.
    EXPECT_EQ(Encoder::AES_decrypt(Encoder::AES_encrypt("hello", key, iv), key, "0000000000000000"), "");
    EXPECT_TRUE(log.Has("AES_decrypt not base64!"));
    // A key of the wrong length is refused as well, not padded or cut to fit.
    EXPECT_EQ(Encoder::AES_encrypt("x", "short", iv), "");
    EXPECT_EQ(Encoder::AES_decrypt(Encoder::AES_encrypt("round trip")), "round trip") << "the settings' key and IV";
    // No line logged above may contain the key from the settings, including those of failed
    // decryptions.
    for (const std::string& line : log.lines) EXPECT_EQ(line.find(Settings::Get().encoderKey), std::string::npos);
}

TEST(Snapshot, TheRectanglesFollowTheScreenShapeAndStayOnIt) {
    EXPECT_EQ(PolaroidUIController::CardRect(1080, 1920), engine::Rect(0, 264, 1080, 1235));
    EXPECT_EQ(PolaroidUIController::FileRect(1080, 1920), engine::Rect(0, 503, 1080, 1353));
    // The same width with 420 more pixels of height moves the card from 264 to 483, so its
    // position follows the screen's shape.
    EXPECT_EQ(PolaroidUIController::CardRect(1080, 2340).y, 483.0f);
    // A screen wider than it is high leaves too little height, and the card's lower and upper
    // edges must still fit inside it.
    const engine::Rect wide = PolaroidUIController::CardRect(1200, 1000);
    EXPECT_LE(wide.y + wide.height, 1000.0f) << "a wide screen is clamped";
}

TEST_F(Periphery, TheSnapshotFileIsTheCroppedScreenAsPng) {
    // Set before the scene loads, so that the expected crop is the known one for 1080 by 1920:
    // 1080 wide and 1353 high.
    engine::Screen::SetInitialResolution(1080, 1920);
    LoadPlay();
    std::vector<std::tuple<std::string, int, int>> written;
    const auto token = engine::ScreenCapture::captured.Add([&](const std::string& path, int w, int h) { written.emplace_back(path, w, h); });
    PolaroidUIController::_sharedInstance->SetOnUI(true);
    Step(2);
    Press("PolaroidUIController.ShareInstagramButton");
    Step(2);
    // The listener writes to a local vector, so it is removed before the ASSERT below can leave
    // the test.
    engine::ScreenCapture::captured.Remove(token);
    ASSERT_EQ(written.size(), 1u);
    const std::string path = engine::Application::persistentDataPath() + "/TempScreenShot.png";
    EXPECT_EQ(std::get<0>(written[0]), path);
    std::ifstream png(path, std::ios::binary);
    // 26 bytes reach just past the PNG fields used here: width at 16, height at 20, bit depth at
    // 24 and colour type at 25.
    std::vector<unsigned char> header(26);
    png.read(reinterpret_cast<char*>(header.data()), 26);
    // PNG numbers are big-endian. The height 1353 is stored as 0, 0, 5, 73, and 5 * 256 + 73 gives
    // it back.
    auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 1080);
    EXPECT_EQ(be32(20), 1353);
    EXPECT_EQ(header[24], 8) << "eight bits a channel";
    EXPECT_EQ(header[25], 2) << "RGB without alpha";
}

TEST_F(Periphery, PadButtonsMoveTheBoard) {
    LoadPlay();
    ControllerManager& pad = *ControllerManager::_sharedInstance;
    struct Case {
        void (ControllerManager::*press)();
        int cell;
    };
    // From the centre tile (1, 1): Upper (1, 3), Right (3, 1), Left (0, 1), Lower (1, 0).
    for (const Case& c : {Case{&ControllerManager::PressUpperButton, 7}, Case{&ControllerManager::PressRightButton, 13},
                          Case{&ControllerManager::PressLeftButton, 1}, Case{&ControllerManager::PressLowerButton, 4}}) {
        // Entry 5 is tile (1, 1), one of the inner tiles, so every direction has room to move and
        // each button ends on a different cell.
        SetBoard({0, 0, 0, 0, 0, 1});
        (pad.*c.press)();
        // Checked right after the press: the board's state changes at once, and the wait below
        // only lets the movement run out before the next case.
        EXPECT_EQ(State()[static_cast<size_t>(c.cell)], 1);
        Seconds(0.3f);
    }
}

TEST_F(Periphery, TheSantasGiftIsOneItemAndTheBoxWaitsForHisNextVisit) {
    LoadPlay();
    SantaController& santa = *SantaController::_sharedInstance;
    // The roll is split into ranges: 0 and 9 give item 0, 10 gives item 2 and 13 gives item 1.
    EXPECT_EQ(SantaController::GiftOf(0), 0);
    EXPECT_EQ(SantaController::GiftOf(9), 0);
    EXPECT_EQ(SantaController::GiftOf(10), 2);
    EXPECT_EQ(SantaController::GiftOf(13), 1);
    santa.PlaySantaAction();
    ASSERT_TRUE(santa._giftObj->activeSelf());
    // The kind of gift is not fixed here, so the three counts are added up and the sum must grow
    // by exactly one.
    const int before = record()._rewindItemCount + record()._clearItemCount + record()._levelUpItemCount;
    Press("SantaController.GiftButton");
    EXPECT_EQ(record()._rewindItemCount + record()._clearItemCount + record()._levelUpItemCount, before + 1);
    EXPECT_FALSE(santa._giftObj->activeSelf());
    EXPECT_TRUE(GetItemUIController::_sharedInstance->gameObject().activeSelf());
    // Waiting alone must not bring the box back; it takes another call of PlaySantaAction.
    Seconds(2.0f);
    EXPECT_FALSE(santa._giftObj->activeSelf());
    santa.PlaySantaAction();
    EXPECT_TRUE(santa._giftObj->activeSelf());
}

TEST_F(Periphery, EachPromotedEntryPaysOnce) {
    LoadPlay();
    record()._levelUpItemCount = 0;
    hud().SetOnOffMoreGamesUI(true);
    Press("MoreGamesPopupUIController.Tarnvale");
    Seconds(0.6f);
    EXPECT_EQ(record()._levelUpItemCount, 5);
    EXPECT_TRUE(GameDataManager::GetTarnvaleClicked());
    // Once its reward is paid, the entry gives up its place to the other one in the popup.
    EXPECT_FALSE(MoreGamesPopupUIController::_sharedInstance->_tarnvaleUI->activeSelf());
    EXPECT_TRUE(MoreGamesPopupUIController::_sharedInstance->_2048UI->activeSelf());
    // The reward window from the first payment is closed before the popup is opened a second time.
    GetItemUIController::_sharedInstance->CloseUI();
    Seconds(0.5f);
    hud().SetOnOffMoreGamesUI(true);
    Press("MoreGamesPopupUIController.Tarnvale");
    Seconds(0.6f);
    // The clicked flag outlasts the popup, so pressing the same entry again leaves the count at 5.
    EXPECT_EQ(record()._levelUpItemCount, 5) << "paid once";
}

TEST_F(Periphery, TheDailyBonusCyclesFiveGiftsWhenOpenedDirectly) {
    LoadPlay();
    DailyBonusUIController& bonus = *DailyBonusUIController::_sharedInstance;
    // The daily check says no here, so the window is opened directly through SetOnOff.
    EXPECT_FALSE(bonus.CheckIsDailyBonus());
    struct Gift {
        int undo, clear, wand;
    };
    const Gift gifts[5] = {{3, 0, 0}, {0, 2, 0}, {0, 0, 2}, {0, 4, 0}, {0, 0, 4}};
    for (const Gift& g : gifts) {
        // A copy, not a reference, so the differences below measure this one gift.
        const PlayerStatistics before = record();
        // Opening the window is what pays the gift; the confirm button only closes it.
        bonus.SetOnOff(true);
        EXPECT_EQ(record()._rewindItemCount - before._rewindItemCount, g.undo);
        EXPECT_EQ(record()._clearItemCount - before._clearItemCount, g.clear);
        EXPECT_EQ(record()._levelUpItemCount - before._levelUpItemCount, g.wand);
        Key(engine::KeyCode::Escape);
        EXPECT_TRUE(bonus.gameObject().activeSelf()) << "only its button closes it";
        Press("DailyBonusUIController.ConfirmButton");
    }
    // The fifth gift wraps the counter round to 0, so a sixth opening would start again with three
    // undos.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DailyBonusUIController::kBonusCountKey), 0);
    // Five openings leave this counter at 3, not 5, and the mission tied to it is marked as
    // cleared.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DailyBonusUIController::kEgyptDaysKey), 3);
    EXPECT_EQ(GameDataManager::GetEgyptMission3Clear(), 1);
    // A stored count past the last gift is treated like the fifth: it pays 4 wands and the counter
    // goes back to 0.
    engine::PlayerPrefs::SetInt(DailyBonusUIController::kBonusCountKey, 7);
    const int wands = record()._levelUpItemCount;
    bonus.SetOnOff(true);
    EXPECT_EQ(record()._levelUpItemCount, wands + 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DailyBonusUIController::kBonusCountKey), 0);
}

}  // namespace
}  // namespace skorvel::building2048::testing
