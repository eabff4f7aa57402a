#include "core/save/LocalSaveManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/utility/EnumExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using engine::PlayerPrefs;
using Key = KorvoLocalSaveKey;
using Ext = LocalSaveManagerExtension;

// The storage format: every key's number and store name.
struct KeyName {
    int value;
    const char* name;
};
constexpr KeyName kKeyNames[] = {
    {0, "DeckSelectNumber"},
    {1, "LastUserId"},
    {2, "EquimentEnhanceSortType"},
    {3, "EquipmentFilter"},
    {4, "MasterVolumeRate"},
    {5, "BgmVolumeRate"},
    {6, "JingleVolumeRate"},
    {7, "SoundVolumeRate"},
    {8, "VoiceVolumeRate"},
    {9, "IsMuteBgmChannel"},
    {10, "IsMuteSoundChannel"},
    {11, "IsMuteVoiceChannel"},
    {12, "IsExpeditionNotificationEnable"},
    {13, "IsAllSynthesisConfirmPopupHidden"},
    {14, "CharacterListSortType"},
    {15, "isShowedVipPassDate"},
    {16, "isShowedPass"},
    {17, "ImageQuality"},
    {18, "VibrationEnabled"},
    {19, "AutoPartyEditClassTypeIndex"},
    {20, "AutoPartyEditElementTypeIndex"},
    {21, "AutoPartyEditPriorityWeaponParameterIndex"},
    {22, "PartyEditLastSelectPartyNumber"},
    {23, "IsSynthesisTutorialPopupWatched"},
    {24, "IsCharacterDetailTutorialPopupWatched"},
    {25, "IsClassAndElementDescriptionPopupWatched"},
    {26, "IsMultiQuestTutorialPopupWatched"},
    {27, "IsTreasureTutorialPopupWatched"},
    {28, "IsExpeditionTutorialPopupWatched"},
    {29, "LastOpenedValueGemPeriodStartAt"},
    {30, "DamageRankingDeckSelectNumber"},
    {31, "MonthlyPassDoubleApToggleOn"},
    {32, "LastPromotionViewScheduleId"},
    {33, "LastPromotionViewDamageRankingId"},
    {34, "DisplayedIconAndFrame"},
    {35, "VirtualStickEnable"},
    {36, "LastSubAccountUserId"},
    {37, "IsChanceLotteryTipsWatched"},
    {38, "LastInputRoomNumber"},
    {39, "IsWatchRoomTutorial"},
    {40, "IsMultiQuestFirstPlay"},
    {41, "IsMultiQuestFirstPlayTutorialEnd"},
    {42, "IsShowedChanceLotteryId"},
    {43, "IsImageQualityForcedChange"},
    {44, "IsAutoplayTipsWatched"},
    {45, "PlayerPreviousControlType"},
    {46, "MyRoomSaveData"},
    {47, "AssistSaveData"},
    {48, "IsComebackWelcomeShown"},
    {49, "IsResonanceSlotBadgeWatchedBits"},
    {50, "IsResonanceTipsWatched"},
    {51, "LastMissionPassId"},
    {52, "ClosureServiceNotice"},
    {53, "ClosureServiceNoticeViewedDate"},
};

JstDateTime Jst(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return JstDateTime(
        (local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s}).time_since_epoch());
}

// A fresh preference store in its own data folder, and a LocalSaveManager in the scene.
class LocalSaveManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "localsave-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::Application::SetPersistentDataPath(folder_);
        PlayerPrefs::ResetForTests();
        engine::SceneManager::RegisterSceneBuilder("Root", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Root");
        manager_ = engine::GameObject::Create("Managers")->AddComponent<LocalSaveManager>();
        ASSERT_EQ(LocalSaveManager::Instance(), manager_);
    }

    void TearDown() override {
        engine::SceneManager::ResetForTests();
        PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(folder_);
    }

    // Forgets the in-memory store, so that the next read comes from the file on disk.
    static void ReloadFromDisk() { PlayerPrefs::ResetForTests(); }

    LocalSaveManager& Manager() { return *manager_; }

    std::string folder_;
    LocalSaveManager* manager_ = nullptr;
};

TEST_F(LocalSaveManagerTest, EveryKeyIsStoredUnderItsMemberName) {
    static_assert(std::size(kKeyNames) == KorvoLocalSaveKeyCount);
    for (const KeyName& k : kKeyNames) {
        const Key key = static_cast<Key>(k.value);
        EXPECT_EQ(KorvoLocalSaveKeyName(key), k.name);
        EXPECT_EQ(EnumExtensions::GetName(key), k.name);
        Manager().SetInt(key, k.value + 100, false);
    }
    PlayerPrefs::Save();
    ReloadFromDisk();
    for (const KeyName& k : kKeyNames) {
        EXPECT_TRUE(PlayerPrefs::HasKey(k.name)) << k.name;
        EXPECT_EQ(PlayerPrefs::GetInt(k.name, -1), k.value + 100) << k.name;
    }
    EXPECT_EQ(KorvoLocalSaveKeyName(static_cast<Key>(KorvoLocalSaveKeyCount)), "");
    EXPECT_EQ(KorvoLocalSaveKeyName(static_cast<Key>(-1)), "");
}

TEST_F(LocalSaveManagerTest, AbsentKeysReadTheirDefaultAndTypedSetsAreOnDiskAtOnce) {
    EXPECT_EQ(Manager().GetInt(Key::LastInputRoomNumber, -1), -1);
    EXPECT_FALSE(Manager().HasKey(Key::LastInputRoomNumber));

    Ext::Set<int>(Key::LastInputRoomNumber, 1234);
    ReloadFromDisk();
    EXPECT_EQ(Manager().GetInt(Key::LastInputRoomNumber, -1), 1234);
    EXPECT_EQ(PlayerPrefs::GetInt("LastInputRoomNumber", -1), 1234);
}

TEST_F(LocalSaveManagerTest, TheFiveKindsRoundTripThroughTheTypedFace) {
    const JstDateTime shown = Jst(2024, 5, 1, 23, 59, 50) + 123456us;
    Ext::Set(Key::ImageQuality, 2);
    Ext::Set(Key::EquipmentFilter, "Weapon");
    Ext::Set(Key::LastUserId, std::string("u-42"));
    Ext::Set(Key::VibrationEnabled, false);
    Ext::Set(Key::BgmVolumeRate, 0.25f);
    Ext::Set(Key::isShowedPass, shown);
    ReloadFromDisk();

    EXPECT_EQ(Ext::Get(Key::ImageQuality, 1), 2);
    EXPECT_EQ(Ext::Get(Key::EquipmentFilter, "All"), "Weapon");
    EXPECT_EQ(Ext::Get<std::string>(Key::LastUserId, ""), "u-42");
    EXPECT_EQ(Ext::Get(Key::VibrationEnabled, true), false);
    EXPECT_EQ(Ext::Get(Key::BgmVolumeRate, 1.0f), 0.25f);
    EXPECT_EQ(Ext::Get(Key::isShowedPass, JstDateTime{}), shown);

    EXPECT_EQ(Ext::Get(Key::DisplayedIconAndFrame, "none"), "none") << "absent string";
    EXPECT_EQ(Ext::Get(Key::VirtualStickEnable, true), true) << "absent bool";
    EXPECT_EQ(Ext::Get(Key::MasterVolumeRate, -1.0f), -1.0f) << "absent float";
}

TEST_F(LocalSaveManagerTest, UnsupportedTypesReadTheDefaultAndStoreNothing) {
    Manager().SetInt(Key::DeckSelectNumber, 7);
    EXPECT_EQ(Ext::Get<long>(Key::DeckSelectNumber, 5), 5) << "the stored int is not read as long";
    EXPECT_EQ(Ext::Get<double>(Key::BgmVolumeRate, 0.5), 0.5);

    Ext::Set<long>(Key::PartyEditLastSelectPartyNumber, 5);
    Ext::Set<double>(Key::BgmVolumeRate, 0.5);
    EXPECT_FALSE(Manager().HasKey(Key::PartyEditLastSelectPartyNumber));
    EXPECT_FALSE(Manager().HasKey(Key::BgmVolumeRate));
}

TEST_F(LocalSaveManagerTest, AnAbsentDateTimeIsTheMinimumDateTimeWhateverTheDefault) {
    EXPECT_EQ(LocalSaveManager::MinDateTime, Jst(1, 1, 1, 0, 0, 0));
    EXPECT_EQ(Manager().GetDateTime(Key::isShowedVipPassDate), LocalSaveManager::MinDateTime);
    EXPECT_EQ(Ext::Get(Key::isShowedVipPassDate, Jst(2024, 1, 1, 0, 0, 0)), LocalSaveManager::MinDateTime);

    Manager().SetString(Key::LastOpenedValueGemPeriodStartAt, "not a date");
    EXPECT_EQ(Manager().GetDateTime(Key::LastOpenedValueGemPeriodStartAt), LocalSaveManager::MinDateTime)
        << "a value of another kind reads as absent";
}

TEST_F(LocalSaveManagerTest, DateTimesOutsideTheStoreRangeSaturateAndTheLimitsRoundTrip) {
    struct Case {
        JstDateTime stored;
        JstDateTime expected;
    };
    const Case cases[] = {
        {LocalSaveManager::MinDateTime, LocalSaveManager::MinDateTime},
        {LocalSaveManager::MaxDateTime, LocalSaveManager::MaxDateTime},
        {Jst(1500, 6, 1, 0, 0, 0), LocalSaveManager::MinDateTime},
        {Jst(3000, 1, 1, 0, 0, 0), LocalSaveManager::MaxDateTime},
        {Jst(1700, 1, 1, 0, 0, 0), Jst(1700, 1, 1, 0, 0, 0)},
        {Jst(2250, 12, 31, 23, 59, 59), Jst(2250, 12, 31, 23, 59, 59)},
        {Jst(1969, 12, 31, 23, 59, 59) + 1us, Jst(1969, 12, 31, 23, 59, 59) + 1us},
    };
    for (const Case& c : cases) {
        Manager().SetDateTime(Key::isShowedPass, c.stored);
        ReloadFromDisk();
        EXPECT_EQ(Manager().GetDateTime(Key::isShowedPass), c.expected)
            << c.stored.time_since_epoch().count() << " us";
    }
}

TEST_F(LocalSaveManagerTest, WithoutSaveAValueStaysInMemoryOnly) {
    Manager().SetBool(Key::IsWatchRoomTutorial, true, false);
    EXPECT_TRUE(Manager().GetBool(Key::IsWatchRoomTutorial, false));
    ReloadFromDisk();
    EXPECT_FALSE(Manager().HasKey(Key::IsWatchRoomTutorial));
}

TEST_F(LocalSaveManagerTest, DeletingRemovesValuesForGood) {
    Ext::Set(Key::AssistSaveData, "{}");
    Ext::Set(Key::MyRoomSaveData, "{}");
    Ext::Clear(Key::AssistSaveData);
    Manager().DeleteKey(Key::MyRoomSaveData);
    ReloadFromDisk();
    EXPECT_FALSE(Manager().HasKey(Key::AssistSaveData));
    EXPECT_FALSE(Manager().HasKey(Key::MyRoomSaveData));
}

TEST_F(LocalSaveManagerTest, AllDeleateClearsEveryKeyAndOtherEntriesOfTheStore) {
    for (const KeyName& k : kKeyNames)
        Manager().SetInt(static_cast<Key>(k.value), 1, false);
    PlayerPrefs::SetString("fetchablelocation", "http://127.0.0.1/");
    PlayerPrefs::Save();

    Manager().AllDeleate();
    ReloadFromDisk();
    for (const KeyName& k : kKeyNames)
        EXPECT_FALSE(Manager().HasKey(static_cast<Key>(k.value))) << k.name;
    EXPECT_FALSE(PlayerPrefs::HasKey("fetchablelocation"));
    EXPECT_EQ(Manager().GetFloat(Key::MasterVolumeRate, -1.0f), -1.0f)
        << "the audio first start applies again";
}

TEST_F(LocalSaveManagerTest, TheUserIdIsKeptUnderLastUserId) {
    EXPECT_EQ(LocalSaveManager::UserIdSaveKey(), Key::LastUserId);
}

TEST_F(LocalSaveManagerTest, WithoutAManagerTheTypedFaceLogsAnErrorAndTouchesNothing) {
    engine::SceneManager::ResetForTests();
    ASSERT_EQ(LocalSaveManager::Instance(), nullptr);
    testsupport::LogCapture log({"no LocalSaveManager in the loaded scenes"});
    Ext::Set(Key::ImageQuality, 2);
    EXPECT_EQ(Ext::Get(Key::ImageQuality, 1), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("ImageQuality"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no LocalSaveManager"));
}

}  // namespace
