/*
 * Follows the house-ad list from raw text to icons on screen entries. The first tests hand text
 * straight to ParseMyAdsList and check the key and link filters it stands beside. The HouseAdHost
 * tests put the list and icons behind a served transport, advance frames and count the requests in
 * the trace, so they check timing and limits as well as results. The last test writes the fields
 * of MyAds directly to check which entry comes next. Names owned by the app are refused after
 * registration, which is why tests relying on that call RegisterShell first.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "platform/core/Application.h"
#include "shell/OwnedKeys.h"
#include "shell/ShellSettings.h"
#include "shell/ShellScenes.h"
#include "shell/ads/ClassMyAds.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/StoreLink.h"

namespace {

using skorvel::ClassMyAds;
using skorvel::MyAds;
using skorvel::ParseMyAdsList;

// Records are separated by '*' and fields by commas, and the first record is dropped as the
// header. The fields used are the second to the eighth: key name, title, link, package, bonus,
// icon and description. The first field may hold anything, here "7" and "x", and fields past the
// eighth are ignored.
TEST(HouseAdList, RecordsAfterTheHeaderBecomeEntriesWithTrimmedIconAndDescription) {
    const auto entries = ParseMyAdsList(
        "header, ignored*"
        "7,Bricks,Brick Blast,https://s.example/b,com.x.bricks,5, https://i.example/a=s144/b=s144 ,  Break "
        "it!\n"
        "*x, Tiles ,Tile Town,market://details?id=com.x.tiles,com.x.tiles, 3 "
        ",https://i.example/t,Tiles,extra,fields");
    // An assertion that stops the test, since the entries are indexed below.
    ASSERT_EQ(entries.size(), 2u);
    const ClassMyAds& a = entries[0];
    EXPECT_EQ(a._dbName, "Bricks");
    EXPECT_EQ(a._Name, "Brick Blast");
    EXPECT_EQ(a._link, "https://s.example/b");
    EXPECT_EQ(a._PackName, "com.x.bricks");
    EXPECT_EQ(a.Bonus, 5);
    // Each size mark in the address is raised from s144 to s256, not just the last one.
    EXPECT_EQ(a._LinkImage, "https://i.example/a=s256/b=s256");
    EXPECT_EQ(a._des, "Break it!");
    EXPECT_EQ(a._StateSave, 0);
    // Only the icon address and the description are trimmed.
    EXPECT_EQ(entries[1]._dbName, " Tiles ");
    // The field is " 3 ": spaces around the number do not make it a broken bonus.
    EXPECT_EQ(entries[1].Bonus, 3);
    EXPECT_EQ(entries[1]._des, "Tiles");
}

// Where a case ends in the good record, the broken one stands before it, so the test shows that
// parsing goes on after a refusal. "Seven fields" is one short of the eight a record needs.
TEST(HouseAdList, BrokenRecordsAreSkippedAndTheRestKept) {
    skorvel::RegisterShell();  // the shell's keys are owned once it is registered
    const std::string good = "0,Good,Good App,https://s.example/g,com.x.good,1,https://i.example/g,Fine";
    struct Case {
        const char* why;
        std::string text;
        size_t entries;
    };
    const Case cases[] = {
        {"no separator at all", "just a header", 0},
        {"a header only", "header*", 0},
        {"seven fields", "h*0,Short,Short,https://s.example/s,com.x.s,1,https://i.example/s*" + good, 1},
        {"a bonus that is no number",
         "h*0,Bad,Bad,https://s.example/b,com.x.b,lots,https://i.example/b,x*" + good, 1},
        {"an empty name", "h*0,,Nameless,https://s.example/n,com.x.n,1,https://i.example/n,x*" + good, 1},
        {"the app's remove-ads key",
         "h*0,RemoveAds1,Evil,https://s.example/e,com.x.e,1,https://i.example/e,x*" + good, 1},
        {"the first start-up key",
         "h*0,FIRSTTIMETOPLAYZZZ,Evil,https://s.example/e,com.x.e,1,https://i.example/e,x", 0},
        {"the first interstitial key",
         "h*0,AdsManager_FirstInterstitial8,E,https://s.example/e,p,1,https://i.example/e,x", 0},
        {"a game's key", "h*0,rate,Evil,https://s.example/e,com.x.e,1,https://i.example/e,x*" + good, 1},
        {"an engine key",
         "h*0,engine.store.owned,E,https://s.example/e,com.x.e,1,https://i.example/e,x*" + good, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto entries = ParseMyAdsList(c.text);
        ASSERT_EQ(entries.size(), c.entries);
        // back() on an empty vector is undefined, so cases that expect no entries stop at the size
        // check.
        if (c.entries) {
            EXPECT_EQ(entries.back()._dbName, "Good");
        }
    }
}

// Keys match whole and by case: "removeads1" and "ratePromo" are free although "RemoveAds1" and
// "rate" are owned. A prefix needs its full text, so "Family_3" is owned and "Family" is not. The
// empty key counts as owned.
TEST(HouseAdList, KeysOwnedByTheAppAreKnownAndOthersFree) {
    skorvel::RegisterShell();
    skorvel::RegisterOwnedKeys({"OwnedByAGame"});
    skorvel::RegisterOwnedKeyPrefixes({"Family_"});
    for (const char* owned : {"RemoveAds1", "FIRSTTIMETOPLAYZZZ", "AdsManager_FirstInterstitial8", "rate",
                              "OwnedByAGame", "Family_3", "engine.store.owned", ""})
        EXPECT_TRUE(skorvel::IsAppOwnedPrefKey(owned)) << owned;
    for (const char* free : {"PromoBricks", "removeads1", "ratePromo", "engineRoom", "Family"})
        EXPECT_FALSE(skorvel::IsAppOwnedPrefKey(free)) << free;
}

TEST(StoreLinks, OnlyWebAndStoreAddressesOpen) {
    for (const char* link :
         {"https://play.google.com/store/apps/details?id=a.b", "http://x.example/", "market://details?id=a.b",
          "itms-apps://itunes.apple.com/app/id1", "HTTPS://X.EXAMPLE/"})
        EXPECT_TRUE(skorvel::IsStoreLink(link)) << link;
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.example",
                             "intent://x#Intent;end", "no scheme", ""})
        EXPECT_FALSE(skorvel::IsStoreLink(link)) << link;
    // Whatever reaches the engine's opener is checked there again.
    EXPECT_FALSE(engine::Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(engine::Application::OpenURL("javascript:alert(1)"));
}

// Records with an even i carry the bonus 'x' and are refused, so the usable ones are i = 1, 3, 5
// and so on. The 64th is i = 127, which is record 128 counted from 1. By then 64 were skipped, and
// 20000 - 128 = 19872 remain unread. The warning spells out the first three refusals and counts
// the other 61.
TEST(HouseAdList, AHugeListKeepsTheFirstUsableRecordsAndSumsUpTheRestInOneLine) {
    std::string text = "header";
    for (int i = 0; i < 20000; ++i)
        text += "*0,Promo" + std::to_string(i) + ",App,https://s.example/a,com.x.a" + std::to_string(i) +
                (i % 2 ? ",1," : ",x,") + "https://i.example/" + std::to_string(i) + ",Fun";
    std::vector<std::string> warnings;
    // The sink writes into the local vector by reference, so it is removed right after the parse,
    // before the vector can go out of scope.
    const int sink = engine::Debug::AddSink([&](engine::LogLevel level, std::string_view line, bool) {
        if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    const auto entries = ParseMyAdsList(text);
    engine::Debug::RemoveSink(sink);
    ASSERT_EQ(entries.size(), skorvel::kMaxHouseAdRecords);
    EXPECT_EQ(entries.front()._dbName, "Promo1");
    EXPECT_EQ(entries.back()._dbName, "Promo127");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "MyAds: kept 64 of 20000 records; skipped 64 (record 1: the bonus 'x' is no integer; record 3: the "
              "bonus 'x' is no integer; record 5: the bonus 'x' is no integer; and 61 more); 19872 after the first "
              "64 usable ones not read.");
}

// The list and its icons from a host that answers slowly, too much or not at all.
class HouseAdHost : public ShellTest {
protected:
    // The process id in the directory name keeps test processes that run at the same time from
    // overwriting each other's files.
    void SetUp() override {
        ShellTest::SetUp();
        served = dynamic_cast<engine::ServedTransport*>(&engine::Web::transport());
        dir = std::filesystem::temp_directory_path() / ("house-ads-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    // The base is torn down first, so the served files still exist until it is done.
    void TearDown() override {
        ShellTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // The stream is a temporary that closes at the end of its statement, so the content is on disk
    // before the path is returned. Binary mode keeps picture bytes unchanged.
    std::string Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return (dir / name).string();
    }
    // Web requests finished so far to addresses starting with prefix.
    int Requests(const std::string& prefix) const {
        int n = 0;
        for (const auto& r : Traced("web")) n += r["url"].get<std::string>().starts_with(prefix);
        return n;
    }
    static std::string ListUrl() { return skorvel::ShellSettings::Get().houseAdList; }

    // Borrowed from engine::Web, which keeps the transport; the fixture does not delete it.
    engine::ServedTransport* served = nullptr;
    std::filesystem::path dir;
};

// Runs 21 * 60 frames, 21 s at 60 frames a second. The list holds 200 entries with distinct icon
// addresses, none of which is served.
TEST_F(HouseAdHost, IconsLoadAFewAtATimeAndEachFailedOneWaitsItsOwnTimer) {
    std::string text = "h";
    for (int i = 0; i < 200; ++i)
        text += "*0,Promo" + std::to_string(i) + ",App,https://s.example/a,com.x.a,1,https://i.example/" +
                std::to_string(i) + ",Fun";
    served->Serve(ListUrl(), Write("list.txt", text));
    int mostInFlight = 0;
    for (int frame = 0; frame < 21 * 60; ++frame) {
        Step();
        mostInFlight = std::max(mostInFlight, static_cast<int>(engine::Web::pendingCount()));
    }
    // Equality shows two things: the limit is reached, so icons do load side by side, and it is
    // not exceeded in any frame sampled.
    EXPECT_EQ(mostInFlight, MyAds::kIconsInFlight);
    // 64 icons kept, none served: each is asked again 2 s after it failed, a few at a time.
    const int icons = Requests("https://i.example/");
    // More than 64 requests means that some icon was asked for again. The upper bound gives each
    // icon one try every 2 s plus the first: 21 / 2 + 1 = 11 in integers, so 704 in all.
    EXPECT_GT(icons, 64);
    EXPECT_LE(icons, 64 * (21 / 2 + 1));
    EXPECT_EQ(MyAds::GetInstance()->_numberAds, 64);
}

TEST_F(HouseAdHost, AListThatIsTooLargeOrHangsIsOneRequestAtATime) {
    // One byte past the body limit. The text consists of separators, so a body that was accepted
    // would still give no entries; the empty Parse checked below shows that the text itself was
    // not kept.
    served->Serve(ListUrl(), Write("huge.txt", std::string(engine::WebRequest::kDefaultMaxBodyBytes + 1, '*')));
    Seconds(12);
    EXPECT_EQ(MyAds::GetInstance()->_numberAds, 0);
    EXPECT_TRUE(MyAds::GetInstance()->Parse.empty());
    EXPECT_GE(Requests(ListUrl()), 1);

    served->Hang(ListUrl());
    // The trace keeps the requests of the first part, so the second part counts from here.
    const int before = Requests(ListUrl());
    int mostInFlight = 0;
    for (int frame = 0; frame < 65 * 60; ++frame) {
        Step();
        mostInFlight = std::max(mostInFlight, static_cast<int>(engine::Web::pendingCount()));
    }
    // Retries do not pile up while a request hangs: at most one is pending over the 65 s.
    EXPECT_EQ(mostInFlight, 1);
    // The hanging request times out and the next retry asks again.
    EXPECT_GE(Requests(ListUrl()) - before, 1);
    // Requests counts finished ones, so each hanging request adds one when it times out. In 65 s
    // no more can end than whole time-outs fit in, with one to spare.
    EXPECT_LE(Requests(ListUrl()) - before, 65 / engine::WebRequest::kDefaultTimeoutSeconds + 1);
}

// The refused icon is fetched once over a long wait: the decoder would refuse it every time.
TEST_F(HouseAdHost, AnIconPastThePictureBoundLeavesItsEntryWithoutAnIconForTheRun) {
    served->Serve(ListUrl(), Write("list.txt", "h*0,PromoHuge,Huge,https://s.example/h,com.x.h,1,https://i.example/h,x"
                                               "*0,PromoFine,Fine,https://s.example/f,com.x.f,1,https://i.example/f,x"));
    // An IHDR of 12000 x 12000 with nothing after it: the header alone is refused.
    const std::string huge("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x2e\xe0\0\0\x2e\xe0\x08\x06\0\0\0\x51\x45\x8c\xf1", 33);
    // The string is built with its length, 33, because it contains zero bytes that would otherwise
    // end it early: 8 bytes of PNG signature and 25 of the IHDR chunk.
    served->Serve("https://i.example/h", Write("huge.png", huge));
    served->Serve("https://i.example/f", SKORVEL_SOURCE_DIR "/tests/scenarios/shell_icon_a.png");
    Seconds(3);
    MyAds* ads = MyAds::GetInstance();
    ASSERT_EQ(ads->_numberAds, 2);
    EXPECT_EQ(ads->IconOf(0), nullptr);
    EXPECT_NE(ads->IconOf(1), nullptr);
    // With the first 3 s this makes 21 s, time for about ten retries if the refused picture were
    // treated like a failed download with its 2 s timer.
    Seconds(18);
    EXPECT_EQ(ads->IconOf(0), nullptr);
    EXPECT_EQ(Requests("https://i.example/h"), 1);
    // The good icon is also fetched once: after it has loaded there is nothing to ask for.
    EXPECT_EQ(Requests("https://i.example/f"), 1);
    auto count = [this](const std::string& part) {
        return std::count_if(logs.begin(), logs.end(),
                             [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("12000x12000 pixels is past the bound"), 1);
    EXPECT_EQ(count("the icon of 'PromoHuge' could not be decoded; it is not asked for again."), 1);
}

class NextEntry : public ShellTest {};

// The search begins at the given index and moves past installed apps. With {true, false, true}
// from 2, the last entry is installed, so it starts over at 0, finds that installed too and stops
// at 1. A result of 0 can also mean that nothing was found, as when all are installed or the list
// is empty.
TEST_F(NextEntry, SkipsInstalledAppsAndWrapsAround) {
    MyAds* ads = MyAds::GetInstance();
    ASSERT_NE(ads, nullptr);
    struct Case {
        std::vector<bool> installed;
        int index;
        int next;
    };
    const Case cases[] = {
        {{false, false, false}, 1, 1},
        {{false, true, false}, 1, 2},
        {{false, false, false}, 3, 0},  // past the end
        {{false, false, true}, 2, 0},   // an installed last entry starts over
        {{true, false, true}, 2, 1},    // ... at the first one not installed
        {{false, true, true}, 1, 0},    // none left from here: 0
        {{true, true, true}, 0, 0},     // all installed: 0
        {{}, 0, 0},                     // no list
    };
    for (const Case& c : cases) {
        // The count and the flags must agree in length, as a loaded list would leave them; both
        // are set for each case.
        ads->_numberAds = static_cast<int>(c.installed.size());
        ads->isAppInstall = c.installed;
        EXPECT_EQ(ads->IndexShowAdsAfterCheckInstall(c.index), c.next) << "from " << c.index;
    }
}

}  // namespace
