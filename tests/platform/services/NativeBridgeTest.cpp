#include <gmock/gmock.h>

#include <fstream>

#include "ServicesFixture.h"
#include "platform/services/LocalNativeBridge.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class NativeBridgeTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Services::Start();
    }
    static LocalNativeBridge& native() { return Services::localNative(); }
};

TEST_F(NativeBridgeTest, InstalledAppsComeFromTheListAndTheDataFolderFile) {
    TempDir dir;
    Application::SetDataDirectory(dir.path());
    {
        std::ofstream file(dir.File(LocalNativeBridge::kInstalledFile));
        // The second name has blanks and a carriage return around it, and an empty line follows.
        file << "com.marvok.zib\n  com.marvok.coil  \r\n\n";
    }
    native().AddInstalled("com.marvok.fireball");

    EXPECT_TRUE(native().IsAppInstalled("com.marvok.fireball"));
    EXPECT_TRUE(native().IsAppInstalled("com.marvok.zib"));
    EXPECT_TRUE(native().IsAppInstalled("com.marvok.coil"))
        << "white space around a line is not part of the name";
    EXPECT_FALSE(native().IsAppInstalled("com.marvok.merger"));

    EXPECT_FALSE(native().LaunchApp("com.marvok.merger"));
    EXPECT_TRUE(native().LaunchApp("com.marvok.zib"));
    // The refused launch is missing from this list but has a trace record, which is why two are
    // expected below.
    EXPECT_THAT(native().launchedApps, ElementsAre("com.marvok.zib"));
    const auto traced = Traced("native");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[1].dump(), R"({"op":"launch","package":"com.marvok.zib","result":true})");
}

TEST_F(NativeBridgeTest, StorePageOpensTheMarketAddressThroughOpenUrl) {
    EXPECT_TRUE(Services::native().OpenStorePage("com.marvok.skorvel_rise2"));
    EXPECT_THAT(native().openedUrls, ElementsAre("market://details?id=com.marvok.skorvel_rise2"));
    EXPECT_EQ(Traced("url").back()["url"], "market://details?id=com.marvok.skorvel_rise2");
}

// Each name holds a character that does not belong in a package name, or is empty. "x&id=y", for
// example, would put a second id parameter into the store address.
class BadPackageTest : public NativeBridgeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadPackageTest, AMalformedPackageNameOpensNothing) {
    EXPECT_FALSE(native().OpenStorePage(GetParam()));
    EXPECT_FALSE(native().IsAppInstalled(GetParam()));
    EXPECT_THAT(native().openedUrls, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, BadPackageTest,
                         ::testing::Values("com.marvok.a'b", "com.marvok/../x", "", "com marvok", "a\"b",
                                           "x&id=y", "com.marvok.a;rm"));

TEST_F(NativeBridgeTest, OnlyOpenableAddressesReachTheRecorderAndMailIsOnlyRecorded) {
    std::vector<std::string> shown;
    // The lambda writes to a local vector, so the opener may only be called while this test runs.
    native().SetSystemOpener([&](const std::string& url) { shown.push_back(url); });

    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    EXPECT_FALSE(Application::OpenURL("no scheme at all"));
    EXPECT_TRUE(Application::OpenURL("https://example.org/page"));
    EXPECT_TRUE(Application::OpenURL("mailto:help@example.org?subject=FEEDBACK"));
    EXPECT_TRUE(native().OpenStorePage("com.marvok.zib"));

    EXPECT_THAT(native().openedUrls,
                ElementsAre("https://example.org/page", "mailto:help@example.org?subject=FEEDBACK",
                            "market://details?id=com.marvok.zib"));
    // The mail address was accepted and recorded above but is not handed on, and the market
    // address arrives in its web form.
    EXPECT_THAT(shown, ElementsAre("https://example.org/page",
                                   "https://play.google.com/store/apps/details?id=com.marvok.zib"));
}

TEST_F(NativeBridgeTest, SendToBackgroundRaisesTheHookAndTraces) {
    int raised = 0;
    Services::native().onBackground.Add([&] { ++raised; });
    Services::native().SendToBackground();
    EXPECT_EQ(raised, 1);
    // The match is exact: one record holding only the operation.
    EXPECT_THAT(Traced("native"), ElementsAre(nlohmann::ordered_json{{"op", "background"}}));
}

TEST(StoreWebUrl, StoreAddressesMapToTheirWebPages) {
    EXPECT_EQ(StoreWebUrl("market://details?id=a.b"), "https://play.google.com/store/apps/details?id=a.b");
    EXPECT_EQ(StoreWebUrl("market://search?q=pub:Marvok"),
              "https://play.google.com/store/search?q=pub:Marvok");
    EXPECT_EQ(StoreWebUrl("itms-apps://apps.apple.com/app/id123"), "https://apps.apple.com/app/id123");
    // An address that is not a store address comes back unchanged.
    EXPECT_EQ(StoreWebUrl("https://x.org"), "https://x.org");
}

}  // namespace
