// The secure store checked against the openssl command line, the stored JSON of the board and the
// record, a game surviving the app leaving and coming back, and damaged saves reading as absent.
#include <cstdio>

#include "Merger13Fixture.h"
#include "games/merger13/framework/Merger13Settings.h"
#include "games/merger13/framework/SecurityPlayerPrefs.h"
#include "platform/core/Application.h"

namespace skorvel::merger13::testing {
namespace {

// Runs the command through the system shell and returns its standard output. The exit status is
// dropped and a failed popen gives an empty string, so callers notice a failure only by the text
// they get back. Trailing line ends are cut so that a result can be compared or pasted into the
// next command.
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

// openssl kdf prints bytes as colon-separated upper-case hex pairs.
std::string KdfHex(const std::string& pass, const std::string& saltHex, int bytes) {
    std::string out = Shell("openssl kdf -keylen " + std::to_string(bytes) + " -kdfopt digest:SHA1 -kdfopt pass:" + pass +
                            " -kdfopt hexsalt:" + saltHex + " -kdfopt iter:1000 PBKDF2");
    std::string hex;
    // "AB:0C" becomes "ab0c", two characters a byte, so 48 bytes give 96 characters and callers
    // can cut the text by position.
    for (char c : out)
        if (c != ':') hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

// Each byte gives exactly two digits, with a leading zero where needed: 10 becomes "0a". Without
// the zero the digits after it would shift and openssl would derive from another salt.
std::string SaltHex() {
    std::string hex;
    // Two digits and the terminating null that snprintf writes.
    char two[3];
    for (uint8_t b : Merger13Settings::Get().secureSalt) {
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

using SecureStore = Merger13App;

TEST_F(SecureStore, KeysAndValuesAreWhatOpensslMakesOfTheSettings) {
    const Merger13Settings& s = Merger13Settings::Get();
    // One derivation supplies both secrets: the first 32 bytes are the AES-256 key and the last 16
    // the CBC initial vector, which is 64 and 32 characters of hex.
    const std::string stream = KdfHex(s.secureCipherPhrase, SaltHex(), 48);
    // Has to stop the test here: without a working openssl kdf the text is empty, and substr(64)
    // below would throw.
    ASSERT_EQ(stream.size(), 96u) << "openssl kdf";
    const std::string key = stream.substr(0, 64), iv = stream.substr(64);
    // The salt for key names uses the same salt bytes and another phrase, so it shares nothing
    // with the cipher key above.
    const std::string saltHex = KdfHex(s.secureKeyNamePhrase, SaltHex(), 16);
    std::string escaped;
    // Octal escapes: the shell's own printf knows no hexadecimal ones.
    for (size_t i = 0; i + 1 < saltHex.size(); i += 2) {
        char octal[6];
        // A backslash, three digits and the null take five characters; "0a" is 10 and becomes
        // \012.
        std::snprintf(octal, sizeof octal, "\\%03o", std::stoi(saltHex.substr(i, 2), nullptr, 16));
        escaped += octal;
    }
    const std::string nameSalt = Shell("printf '" + escaped + "' | openssl base64 -A");
    // 16 bytes in Base64 are always 24 characters, the last two being padding, so another length
    // means that the pipeline failed.
    ASSERT_EQ(nameSalt.size(), 24u);

    // The store key: MD5 of the name and the derived salt, lower-case hex.
    for (const char* name : {"SaveGame", "SaveData", "IsActiveCheat"}) {
        SCOPED_TRACE(name);
        // With -r openssl prints the digest first and the source's name after it; cut keeps the
        // digest.
        const std::string theirs = Shell("printf '%s' '" + std::string(name) + nameSalt + "' | openssl md5 -r | cut -d' ' -f1");
        EXPECT_EQ(SecurityPlayerPrefs::StoreKey(name), theirs);
    }
    EXPECT_NE(SecurityPlayerPrefs::StoreKey("SaveGame"), SecurityPlayerPrefs::StoreKey("SaveData"));

    // The value: AES-256-CBC of the text and its MD5, in Base64; openssl reads it back.
    SecurityPlayerPrefs::SetString("abc", "abc");
    // Read through the plain PlayerPrefs under the hashed name, so this is the encrypted text
    // itself and not what the secure store makes of it.
    const std::string stored = engine::PlayerPrefs::GetString(SecurityPlayerPrefs::StoreKey("abc"), "");
    const std::string plain = Shell("printf '%s' '" + stored + "' | openssl enc -d -aes-256-cbc -K " + key + " -iv " + iv +
                                    " -base64 -A");
    EXPECT_EQ(plain, "abc" + Shell("printf abc | openssl md5 -r | cut -d' ' -f1"));
    // The digest of "abc" is spelled out as well, which pins the layout: the text, then its 32 hex
    // digits with no separator.
    EXPECT_EQ(plain, "abc900150983cd24fb0d6963f7d28e17f72");
    // The other direction. Key and initial vector are fixed, so encryption is repeatable and the
    // two Base64 texts must match character for character.
    const std::string theirs = Shell("printf '%s' '" + plain + "' | openssl enc -aes-256-cbc -K " + key + " -iv " + iv +
                                     " -base64 -A");
    EXPECT_EQ(stored, theirs);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("abc", "none"), "abc");
}

TEST_F(SecureStore, DamagedAbsentAndEmptyEntriesReadAsTheDefault) {
    const std::string storeKey = SecurityPlayerPrefs::StoreKey("k");
    const std::string plainWithCheck = "42" + SecurityPlayerPrefs::MakeHash("42");
    std::string lastChanged = plainWithCheck;
    // The last character belongs to the check. Any digit but '0' becomes '0', and '0' becomes '1',
    // so it always differs yet stays valid hex: decryption and padding succeed and only the MD5
    // comparison can refuse it.
    lastChanged.back() = lastChanged.back() == '0' ? '1' : '0';
    struct Case {
        const char* name;
        std::string stored;
    };
    // Each entry breaks at a different stage. For the truncated one, 2 characters and a
    // 32-character check pad to 48 bytes, or 64 characters of Base64; the first 24 decode to 18
    // bytes, which is no whole number of 16-byte blocks.
    const Case cases[] = {
        {"not Base64", "not base64!"},
        {"Base64 of a partial block", SecurityPlayerPrefs::ToBase64({1, 2, 3, 4, 5})},
        {"bad padding", SecurityPlayerPrefs::ToBase64(std::vector<uint8_t>(16, 7))},
        {"last character changed", SecurityPlayerPrefs::Encrypt(lastChanged)},
        {"no check", SecurityPlayerPrefs::Encrypt("42")},
        {"truncated", SecurityPlayerPrefs::Encrypt(plainWithCheck).substr(0, 24)},
    };
    // Listens from before the damaged reads, so whatever they log is among the lines searched at
    // the end.
    LogLines log(engine::LogLevel::Info);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetString(storeKey, c.stored);
        // The default differs from 42, so a read that let a damaged value through would show.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("k", -3), -3);
        EXPECT_EQ(SecurityPlayerPrefs::GetString("k", "d"), "d");
        EXPECT_FALSE(SecurityPlayerPrefs::HasKey("k"));
    }
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("never", 9), 9);
    // An empty text counts as no entry, even though it was just stored.
    SecurityPlayerPrefs::SetString("empty", "");
    EXPECT_FALSE(SecurityPlayerPrefs::HasKey("empty"));
    // A good write over the last damaged entry makes the key readable again.
    SecurityPlayerPrefs::SetInt("k", 42);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("k", -3), 42);
    // The key material never reaches the log.
    const Merger13Settings& s = Merger13Settings::Get();
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find(s.secureKeyNamePhrase), std::string::npos);
        EXPECT_EQ(line.find(s.secureCipherPhrase), std::string::npos);
    }
}

class SaveTest : public Merger13Test {
protected:
    // Calls Merger13App::SetUp directly and not Merger13Test's, because the prefs file has to be
    // chosen before the game boots and first touches its saves.
    void SetUp() override {
        Merger13App::SetUp();
        UsePrefsFile();
        BootAndStart();
    }
};

TEST_F(SaveTest, TheBoardIsStoredRowsFromTheBottomAndTheRecordInItsMemberOrder) {
    // FromTop takes the rows as seen on screen, while index 0 of the grid and of the stored array
    // is the bottom row, so 1,2,3,4,7 comes first in the JSON.
    const Grid numbers = FromTop({{5, 6, 5, 6, 5},
                                  {6, 5, 6, 5, 6},
                                  {5, 6, 5, 6, 5},
                                  {6, 5, 6, 5, 6},
                                  {1, 2, 3, 4, 7}});
    SetBoard(numbers);
    // Five different numbers, so two members swapped in the record would not go unnoticed.
    game().score = 40;
    game().bestScore = 90;
    game().star = 12;
    game().bestNumber = 8;
    game().targetNumber = 9;
    Click("Pause");
    // The first board of the install was a new best.
    EXPECT_EQ(SecurityPlayerPrefs::GetString(DataController::SAVE_GAME, ""),
              "[[1,2,3,4,7],[6,5,6,5,6],[5,6,5,6,5],[6,5,6,5,6],[5,6,5,6,5]]");
    EXPECT_EQ(SecurityPlayerPrefs::GetString(DataController::SAVE_DATA, ""),
              "{\"lastVersion\":\"" + engine::Application::version() +
                  "\",\"state\":1,\"countAppPlay\":1,\"score\":40,\"bestScore\":90,\"star\":12,\"isNewBest\":true,"
                  "\"isSound\":true,\"bestNumber\":8,\"targetNumber\":9}");
    Click("Resume");
    spawn().GameOver();
    // The entry is overwritten with the JSON text null, not deleted; a deleted one would give the
    // empty default.
    EXPECT_EQ(SecurityPlayerPrefs::GetString(DataController::SAVE_GAME, ""), "null");
}

TEST_F(SaveTest, LeavingDuringPlayAndStartingAgainRestoresTheGame) {
    enum class Leave { PauseButton, Background, Quit };
    for (Leave leave : {Leave::PauseButton, Leave::Background, Leave::Quit}) {
        SCOPED_TRACE(static_cast<int>(leave));
        Raise(eventList().UI_RESTART);
        Settle();
        // The 2s at the left of the bottom row and the one above its second cell form a group of
        // three; merging them scores 3 x 2 = 6. Only the second column loses tiles, and 3 is below
        // the maximum of 8, so nothing is wiped.
        Grid numbers = FromTop({{5, 6, 5, 6, 5},
                                {6, 5, 6, 5, 6},
                                {5, 6, 5, 6, 5},
                                {6, 2, 6, 5, 6},
                                {2, 2, 3, 4, 8}});
        // This touching pair also guarantees a possible move whatever the refills are, so the game
        // cannot end before it is left.
        numbers[4][3] = numbers[4][4] = 7;  // a pair the falls leave alone
        game().targetNumber = 11;  // out of reach, so no goal popup covers the pause button
        SetBoard(numbers);
        Tap(0, 0);  // 2s into 3, with score
        Settle();
        // Refills are random, so the board to expect can only be read after the falls.
        numbers = Numbers();
        game().star = 57;
        // Copied now, since Relaunch replaces the game these are read from.
        const int score = game().score, count = game().countAppPlay;
        ASSERT_GT(score, 0);
        if (leave == Leave::PauseButton) Click("Pause");
        if (leave == Leave::Background) engine::Engine::SendPause(true);
        if (leave == Leave::Quit) engine::Engine::Quit();
        Relaunch();
        EXPECT_EQ(Numbers(), numbers);
        EXPECT_EQ(game().star, 57);
        EXPECT_EQ(game().targetNumber, 11);
        EXPECT_EQ(game().score, score);
        EXPECT_EQ(game().countAppPlay, count + 1);
        EXPECT_EQ(state(), MergerGameState::PLAY);
    }
}

TEST_F(SaveTest, APauseDuringAMoveSavesNothingAndARestartDropsTheSave) {
    SetBoard(Grid(5, std::vector<int>(5, 4)));
    Click("Pause");
    Click("Resume");
    Grid pair = Grid(5, std::vector<int>(5, 4));
    // The 9 marks the second board. The save made by the pause above holds only 4s, so a 9 in the
    // stored text would mean that the moving board was written.
    pair[2][2] = 9;
    SetBoard(pair);
    Tap(0, 0);
    engine::Engine::SendPause(true);
    Step();
    EXPECT_EQ(SecurityPlayerPrefs::GetString(DataController::SAVE_GAME, "").find("9"), std::string::npos)
        << "the board saved before the move stays";
    Settle();
    Raise(eventList().UI_RESTART);
    // Checked without settling: the save is dropped by the restart itself, not when the new board
    // is ready.
    EXPECT_EQ(SecurityPlayerPrefs::GetString(DataController::SAVE_GAME, ""), "null");
    EXPECT_FALSE(data().LastSaveGame());
}

TEST_F(SaveTest, ADamagedOrForeignSaveStartsANewBoardWithTheAssetTarget) {
    const std::string gameKey = SecurityPlayerPrefs::StoreKey(DataController::SAVE_GAME);
    const std::string dataKey = SecurityPlayerPrefs::StoreKey(DataController::SAVE_DATA);
    // Adds the matching check before encrypting, so these texts pass decryption and verification
    // and reach the JSON reading.
    auto secured = [](const std::string& text) { return SecurityPlayerPrefs::Encrypt(text + SecurityPlayerPrefs::MakeHash(text)); };
    struct Case {
        const char* name;
        std::string board, record;
    };
    const std::string row = "[1,2,3,4,5]";
    // Four whole rows and a comma, despite the name; each case appends the fifth, so that only the
    // last row is at fault.
    const std::string fiveRows = "[" + row + "," + row + "," + row + "," + row + ",";
    const Case cases[] = {
        {"not Base64", "@@@@", "%%%%"},
        {"bad padding", SecurityPlayerPrefs::ToBase64(std::vector<uint8_t>(32, 1)), SecurityPlayerPrefs::ToBase64(std::vector<uint8_t>(16, 0))},
        {"failed check", SecurityPlayerPrefs::Encrypt(fiveRows + row + "]"), SecurityPlayerPrefs::Encrypt("{}")},
        {"decrypts but does not parse", secured("[[1,2,3"), secured("{\"star\":")},
        {"a board of the wrong size", secured("[[1,2],[2,1]]"), secured("{\"star\":\"many\"}")},
        {"a board with a row too short", secured(fiveRows + "[1,2,3]]"), secured("[1,2]")},
        {"a board holding 0", secured(fiveRows + "[1,2,0,4,5]]"), secured("{\"targetNumber\":1.5}")},
        {"a board holding text", secured(fiveRows + "[1,2,\"x\",4,5]]"), secured("{\"state\":9}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written past the secure store, which would otherwise encrypt the text and add a correct
        // check.
        engine::PlayerPrefs::SetString(gameKey, c.board);
        engine::PlayerPrefs::SetString(dataKey, c.record);
        Relaunch();
        ASSERT_EQ(state(), MergerGameState::PLAY);
        EXPECT_FALSE(data().LastSaveGame());
        // The rows used above go up to 5, so a board wrongly restored from them would not have the
        // maximum of 6 that a new 5 by 5 board has.
        EXPECT_EQ(board().maxNumber, tuning().size + 1) << "a new board";
        EXPECT_EQ(game().targetNumber, tuning().normalTargetNumber);
        EXPECT_EQ(game().star, 0);
        // The count starts over, so nothing of the damaged record was carried into this launch.
        EXPECT_EQ(game().countAppPlay, 1);
    }
}

}  // namespace
}  // namespace skorvel::merger13::testing
