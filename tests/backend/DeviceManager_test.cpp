/*
 * Follows the device id through its life: invented on the first request, cached for the process,
 * written to the preferences only by an explicit save, read back after a restart and forgotten on
 * clean-up. The tests look past DeviceManager at the raw PlayerPrefs entry and plant values there
 * to see how loading treats them. Restart separates what was only in memory from what was stored,
 * so it stands between the act and the check wherever persistence matters.
 */
#include <string>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "core/save/AuthUtil.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalCipherSettings.h"
#include "core/save/LocalSaveManager.h"
#include "engine/crypto/Digest.h"

namespace {

class DeviceManagerTest : public backendtest::BackendClientTest {
  protected:
    // Recomputes the preference key as the hash of the configured KeyDeviceID, so ProjectConfig
    // must be set when this is called.
    static std::string StoreKey() {
        return engine::crypto::Sha256HexLower(ProjectDefinition::ProjectConfig->KeyDeviceID);
    }
    // A new process: the cached id is gone and the preferences are read from the file again.
    static void Restart() {
        DeviceManager::Destroy();
        engine::PlayerPrefs::ResetForTests();
    }
    static bool IsLowerHex64(const std::string& text) {
        if (text.size() != 64) return false;
        for (char c : text)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
        return true;
    }
};

}  // namespace

TEST_F(DeviceManagerTest, AnInventedIdStaysForTheProcessButIsNotStoredUntilSaved) {
    const std::string first = DeviceManager::Instance()->GetDeviceID();
    EXPECT_TRUE(IsLowerHex64(first)) << first;
    EXPECT_EQ(DeviceManager::Instance()->GetDeviceID(), first);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StoreKey()));
    Restart();
    // With nothing stored, a second process has to invent again, and the new id must not repeat
    // the old one.
    EXPECT_NE(DeviceManager::Instance()->GetDeviceID(), first);
}

TEST_F(DeviceManagerTest, ASavedIdIsStoredEncipheredUnderTheHashedKeyAndComesBackAfterARestart) {
    const std::string id = DeviceManager::Instance()->GetDeviceID();
    DeviceManager::Instance()->SaveDeviceId();
    Restart();
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(StoreKey()));
    const std::string stored = engine::PlayerPrefs::GetString(StoreKey());
    // The raw entry must not contain the id in plain text; deciphering it with the current
    // settings must give it back.
    EXPECT_EQ(stored.find(id), std::string::npos);
    EXPECT_EQ(Orvex::AuthUtil::Decrypt(stored, Orvex::LocalCipherSettings::Current()), id);
    EXPECT_EQ(DeviceManager::Instance()->GetDeviceID(), id);
}

TEST_F(DeviceManagerTest, SavingBeforeAnyIdIsKnownStoresNothing) {
    // Saving does not invent an id: without an earlier GetDeviceID there is nothing to write.
    DeviceManager::Instance()->SaveDeviceId();
    Restart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StoreKey()));
}

TEST_F(DeviceManagerTest, AnEmptyStoredIdCountsAsNone) {
    // The cipher maps the empty text to the empty text.
    engine::PlayerPrefs::SetString(StoreKey(),
                                   Orvex::AuthUtil::Encrypt("", Orvex::LocalCipherSettings::Current()));
    const std::string id = DeviceManager::Instance()->GetDeviceID();
    EXPECT_TRUE(IsLowerHex64(id)) << id;
    EXPECT_EQ(DeviceManager::Instance()->GetDeviceID(), id);
}

TEST_F(DeviceManagerTest, AStoredValueThatDoesNotDecipherFailsAndReplacesNothing) {
    engine::PlayerPrefs::SetString(StoreKey(), "not base64 at all!");
    EXPECT_THROW(DeviceManager::Instance()->GetDeviceID(), Orvex::CipherException);
    EXPECT_EQ(engine::PlayerPrefs::GetString(StoreKey()), "not base64 at all!");
    // The second call fails like the first, so a failed read neither caches an id nor falls back
    // to an invented one.
    EXPECT_THROW(DeviceManager::Instance()->GetDeviceID(), Orvex::CipherException);
}

TEST_F(DeviceManagerTest, CleanUpForgetsTheIdEverywhereAndTheRememberedUser) {
    LocalSaveManager::Instance()->SetString(KorvoLocalSaveKey::LastUserId, "u-1");
    const std::string id = DeviceManager::Instance()->GetDeviceID();
    DeviceManager::Instance()->SaveDeviceId();
    DeviceManager::Instance()->CleanUpDeviceID();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StoreKey()));
    EXPECT_FALSE(LocalSaveManager::Instance()->HasKey(KorvoLocalSaveKey::LastUserId));
    // The restart shows that the removal reached the stored file and not just the copy in memory.
    Restart();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StoreKey()));
    EXPECT_NE(DeviceManager::Instance()->GetDeviceID(), id);
}

TEST_F(DeviceManagerTest, WithoutTheProjectConfigurationThereIsNoId) {
    ProjectDefinition::ProjectConfig.reset();
    EXPECT_THROW(DeviceManager::Instance()->GetDeviceID(), std::runtime_error);
}

TEST_F(DeviceManagerTest, TheHashIsLowerCaseHexTwoDigitsPerByte) {
    // 32 digest bytes give 64 digits, so small bytes need their leading zero: the seventh byte
    // here prints as 01, not 1.
    EXPECT_EQ(DeviceManager::ComputeSha256Hash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(DeviceManager::ComputeSha256Hash(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}
