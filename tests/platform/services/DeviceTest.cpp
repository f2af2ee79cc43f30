/*
 * Checks where the device id comes from and how long it lasts. An id is made on first use and kept
 * in the player prefs, so reopening the same prefs file after an engine reset gives the same one.
 * An id set by the runner takes precedence and stays out of the prefs.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "platform/services/Device.h"
#include "platform/store/PlayerPrefs.h"

using namespace engine;

namespace {

class DeviceTest : public ServicesTest {};

TEST_F(DeviceTest, IdIsMadeOnceAndKeptAcrossCallsAndRestarts) {
    TempDir dir;
    const std::string prefs = dir.File("prefs.db");
    ASSERT_TRUE(PlayerPrefs::OpenFile(prefs));
    const std::string id = Services::device().deviceUniqueIdentifier();
    EXPECT_TRUE(LocalDevice::IsDeviceId(id)) << id;
    EXPECT_EQ(Services::device().deviceUniqueIdentifier(), id);
    EXPECT_EQ(PlayerPrefs::GetString(LocalDevice::kDeviceIdKey), id);

    Engine::Reset();
    ASSERT_TRUE(PlayerPrefs::OpenFile(prefs));
    EXPECT_EQ(Services::device().deviceUniqueIdentifier(), id);

    // Another install makes another id.
    Engine::Reset();
    // No prefs file was opened after this reset, so there is no stored id to find.
    EXPECT_NE(Services::device().deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, AnIdMadeBeforeThePrefsOpenedIsKeptForTheRunAndStoredThere) {
    const std::string early = Services::device().deviceUniqueIdentifier();
    TempDir dir;
    ASSERT_TRUE(PlayerPrefs::OpenFile(dir.File("prefs.db")));
    EXPECT_EQ(Services::device().deviceUniqueIdentifier(), early);
    // An id already handed out must not change within a run, so the new prefs file takes over the
    // early one.
    EXPECT_EQ(PlayerPrefs::GetString(LocalDevice::kDeviceIdKey), early);
}

TEST_F(DeviceTest, TheRunnersIdWinsAndIsNotStored) {
    Services::localDevice().SetDeviceId("seed-42");
    EXPECT_EQ(Services::device().deviceUniqueIdentifier(), "seed-42");
    // Storing it would make a value meant for one run look like the install's own id.
    EXPECT_FALSE(PlayerPrefs::HasKey(LocalDevice::kDeviceIdKey));
    EXPECT_FALSE(Services::device().deviceModel().empty());
}

}  // namespace
