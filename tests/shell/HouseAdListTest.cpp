#include <gmock/gmock.h>

#include "ShellFixture.h"
#include "platform/core/Application.h"
#include "shell/OwnedKeys.h"
#include "shell/ShellScenes.h"
#include "shell/ads/ClassMyAds.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/StoreLink.h"

namespace {

using skorvel::ClassMyAds;
using skorvel::MyAds;
using skorvel::ParseMyAdsList;

TEST(HouseAdList, RecordsAfterTheHeaderBecomeEntriesWithTrimmedIconAndDescription) {
    const auto entries = ParseMyAdsList(
        "header, ignored*"
        "7,Bricks,Brick Blast,https://s.example/b,com.x.bricks,5, https://i.example/a=s144/b=s144 ,  Break "
        "it!\n"
        "*x, Tiles ,Tile Town,market://details?id=com.x.tiles,com.x.tiles, 3 "
        ",https://i.example/t,Tiles,extra,fields");
    ASSERT_EQ(entries.size(), 2u);
    const ClassMyAds& a = entries[0];
    EXPECT_EQ(a._dbName, "Bricks");
    EXPECT_EQ(a._Name, "Brick Blast");
    EXPECT_EQ(a._link, "https://s.example/b");
    EXPECT_EQ(a._PackName, "com.x.bricks");
    EXPECT_EQ(a.Bonus, 5);
    EXPECT_EQ(a._LinkImage, "https://i.example/a=s256/b=s256");
    EXPECT_EQ(a._des, "Break it!");
    EXPECT_EQ(a._StateSave, 0);
    // Only the icon address and the description are trimmed.
    EXPECT_EQ(entries[1]._dbName, " Tiles ");
    EXPECT_EQ(entries[1].Bonus, 3);
    EXPECT_EQ(entries[1]._des, "Tiles");
}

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
        if (c.entries) {
            EXPECT_EQ(entries.back()._dbName, "Good");
        }
    }
}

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

class NextEntry : public ShellTest {};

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
        ads->_numberAds = static_cast<int>(c.installed.size());
        ads->isAppInstall = c.installed;
        EXPECT_EQ(ads->IndexShowAdsAfterCheckInstall(c.index), c.next) << "from " << c.index;
    }
}

}  // namespace
