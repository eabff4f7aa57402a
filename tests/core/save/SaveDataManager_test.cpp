#include "core/save/SaveDataManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/save/AuthUtil.h"
#include "core/save/LocalCipherSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/LogCapture.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;
using Orvex::AuthUtil;
using Orvex::LocalCipherSettings;
using Orvex::SaveDataManager;

constexpr const char* kMasterKey = "korvo-master-data.client.sqlite";

// Each test runs on a fresh preference store in its own data folder.
class SaveDataManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "savedata-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::Application::SetPersistentDataPath(folder_);
        PlayerPrefs::ResetForTests();
        settings_ = LocalCipherSettings::Current();
    }

    void TearDown() override {
        LocalCipherSettings::SetCurrent(settings_);
        PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(folder_);
    }

    // The store file as it is on disk.
    static std::string StoreFileText() {
        std::ifstream file(PlayerPrefs::FilePath(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static SaveDataManager& Store() { return *SaveDataManager::Instance(); }

    std::string folder_;
    LocalCipherSettings settings_;
};

TEST_F(SaveDataManagerTest, Sha256HashIsUpperCaseHexOfTheUtf8Bytes) {
    // Expected digests computed with Python's hashlib.
    EXPECT_EQ(SaveDataManager::GetStringSha256Hash("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(SaveDataManager::GetStringSha256Hash(kMasterKey),
              "57E73F04A229EB3B4A691A95F086E5210D7E36523C13F9280632FE855398EC99");
    EXPECT_EQ(SaveDataManager::GetStringSha256Hash("\xE3\x82\xBB\xE3\x83\xBC\xE3\x83\x96"),  // "セーブ"
              "250717A1ADA55D57020BD278785D09F9F399C9329C4CAF6B82F69EA07FEC64E8");
    EXPECT_EQ(SaveDataManager::GetStringSha256Hash(""), "");
}

TEST_F(SaveDataManagerTest, SavedValuesReadBackAfterTheStoreIsReloadedFromDisk) {
    struct Entry {
        std::string key;
        std::string value;
    };
    const Entry kEntries[] = {
        {kMasterKey, "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"},
        {"EventQuestDamageRanking_12", R"({"skills":[[1,2],[3,0]],"memo":"\u00e9"})"},
        {"\xE3\x82\xAD\xE3\x83\xBC", "\xE5\x80\xA4 \xE2\x9C\x93 \xF0\x9F\x8E\xAE"},  // "キー" -> "値 ✓ 🎮"
        {"empty value", ""},
        {"long value", std::string(5000, 'z')},
    };
    for (const Entry& entry : kEntries)
        Store().SaveData(entry.key, entry.value);

    PlayerPrefs::ResetForTests();  // forget the memory: what follows comes from the file
    std::string file = StoreFileText();
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(Store().GetData(entry.key), entry.value);
        std::string name = SaveDataManager::GetStringSha256Hash(entry.key);
        ASSERT_TRUE(PlayerPrefs::HasKey(name));
        std::string stored = PlayerPrefs::GetString(name);
        EXPECT_EQ(stored, AuthUtil::Encrypt(entry.value, LocalCipherSettings::Current()));
        EXPECT_EQ(stored.empty(), entry.value.empty());
        EXPECT_FALSE(PlayerPrefs::HasKey(entry.key));
        if (entry.value.size() > 4) {
            EXPECT_EQ(file.find(entry.value), std::string::npos) << "value in clear";
        }
    }
}

TEST_F(SaveDataManagerTest, SavingAgainReplacesTheEntry) {
    Store().SaveData(kMasterKey, "first");
    Store().SaveData(kMasterKey, "second");
    EXPECT_EQ(Store().GetData(kMasterKey), "second");
    Store().SaveData(kMasterKey, "");
    EXPECT_EQ(Store().GetData(kMasterKey), "");

    PlayerPrefs::ResetForTests();
    std::string file = StoreFileText();
    std::string name = SaveDataManager::GetStringSha256Hash(kMasterKey);
    std::size_t first = file.find(name);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(file.find(name, first + 1), std::string::npos) << "more than one entry";
    EXPECT_EQ(PlayerPrefs::GetString(name, "missing"), "");
}

TEST_F(SaveDataManagerTest, AKeyNeverSavedReadsAsEmptyWithoutALogEntry) {
    testsupport::LogCapture log;
    Store().SaveData("other", "value");
    EXPECT_EQ(Store().GetData("never saved"), "");
    EXPECT_EQ(Store().GetData(""), "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveDataManagerTest, AnEntryThatNoLongerDeciphersReadsAsAbsentWithOneError) {
    LocalCipherSettings other = LocalCipherSettings::Current();
    other.password = "11111111-2222-4333-8444-555555555555";
    const std::string name = SaveDataManager::GetStringSha256Hash(kMasterKey);
    struct DamageCase {
        const char* what;
        std::string stored;
    };
    const DamageCase kCases[] = {
        {"not Base64", "%%% damaged %%%"},
        {"not whole blocks", "QUJDREVGRw=="},
        {"other settings", AuthUtil::Encrypt("a secret value", other)},
    };
    for (const DamageCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetString(name, c.stored);
        testsupport::LogCapture log({"[SaveDataManager]"});
        EXPECT_EQ(Store().GetData(kMasterKey), "");
        ASSERT_EQ(log.Entries().size(), 1u);
        const testsupport::LogEntry& entry = log.Entries()[0];
        EXPECT_EQ(entry.type, LogType::Error);
        EXPECT_EQ(entry.message.rfind("[SaveDataManager]", 0), 0u) << entry.message;
        for (const std::string& secret :
             {c.stored, std::string("a secret value"), LocalCipherSettings::Current().password,
              other.password, LocalCipherSettings::Current().initialVector}) {
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
        }
        EXPECT_EQ(PlayerPrefs::GetString(name), c.stored) << "the entry is left for the next save to replace";
    }
    Store().SaveData(kMasterKey, "fresh");
    EXPECT_EQ(Store().GetData(kMasterKey), "fresh");
}

TEST_F(SaveDataManagerTest, AChangedLetterReadsAsAbsentWithAnErrorNeverAsOtherText) {
    // A content hash as the master-data start-up saves it: 64 bytes, five cipher blocks.
    const std::string value = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    Store().SaveData(kMasterKey, value);
    const std::string name = SaveDataManager::GetStringSha256Hash(kMasterKey);
    const std::string stored = PlayerPrefs::GetString(name);
    int detected = 0;
    for (std::size_t i = 0; i < stored.size() && stored[i] != '='; ++i) {
        std::string changed = stored;
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        PlayerPrefs::SetString(name, changed);
        testsupport::LogCapture log({"[SaveDataManager]"});
        const std::string read = Store().GetData(kMasterKey);
        SCOPED_TRACE("letter " + std::to_string(i));
        if (read.empty()) {
            EXPECT_EQ(log.OfType(LogType::Error).size(), 1u);
            ++detected;
        } else {
            // Only the unused low bits of the last letter may change without changing the bytes.
            EXPECT_EQ(read, value);
        }
    }
    EXPECT_GE(detected, static_cast<int>(stored.size()) - 3);
}

TEST_F(SaveDataManagerTest, EntriesFollowTheCipherSettingsInForce) {
    Store().SaveData(kMasterKey, "under the defaults");
    LocalCipherSettings changed = LocalCipherSettings::Current();
    changed.salt = "Zyxwvu";
    LocalCipherSettings::SetCurrent(changed);
    {
        testsupport::LogCapture log({"[SaveDataManager]"});
        EXPECT_EQ(Store().GetData(kMasterKey), "");
        EXPECT_EQ(log.OfType(LogType::Error).size(), 1u);
    }
    Store().SaveData(kMasterKey, "under the new salt");
    EXPECT_EQ(Store().GetData(kMasterKey), "under the new salt");
    EXPECT_EQ(
        AuthUtil::Decrypt(PlayerPrefs::GetString(SaveDataManager::GetStringSha256Hash(kMasterKey)), changed),
        "under the new salt");
}

TEST_F(SaveDataManagerTest, InstanceIsOneObject) {
    EXPECT_EQ(SaveDataManager::Instance(), SaveDataManager::Instance());
}

}  // namespace
