#include "assets/FetchablesKeys.h"

#include <gtest/gtest.h>

#include "assets/AssetCrateReleaseLabel.h"
#include "assets/KorvoFetchablesGroup.h"

namespace {

enum class TestCategory { CriticalErrorPopup = 26, Home = 1 };

}  // namespace

template <>
struct EnumMembers<TestCategory> {
    static std::span<const EnumMember<TestCategory>> List() {
        static constexpr std::array<EnumMember<TestCategory>, 2> kMembers = {
            {{TestCategory::CriticalErrorPopup, "CriticalErrorPopup"}, {TestCategory::Home, "Home"}}};
        return kMembers;
    }
};

namespace {

using Atlas = FetchablesKeys::AtlasType;

TEST(FetchablesKeysTest, AddressesAreTheContentBuildsPathsLetterForLetter) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameHome),
         "Assets/ProjectAssets/Images/Atlas/OutGameHome.spriteatlas"},
        {FetchablesKeys::GetSpriteAtlasAddress(static_cast<Atlas>(12)),
         "Assets/ProjectAssets/Images/Atlas/SDWeapnImages.spriteatlas"},
        {FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameMyRoomImage),
         "Assets/ProjectAssets/Images/Atlas/OutGameMyRoomImage.spriteatlas"},
        {FetchablesKeys::GetSpriteAtlasAddress("Custom"),
         "Assets/ProjectAssets/Images/Atlas/Custom.spriteatlas"},
        {FetchablesKeys::GetSpineSDPrefabName(1001), "spine_sd_1001"},
        {FetchablesKeys::GetSpineStandPrefabName(7), "spine_stand_7"},
        {FetchablesKeys::GetSpineSDAddress(1001),
         "Assets/ProjectAssets/OutGame/UI/Spines/SD/spine_sd_1001.prefab"},
        {FetchablesKeys::GetSpineAssistCharacterSDAddress(5),
         "Assets/ProjectAssets/OutGame/UI/Spines/AssistCharacterSDSpine/spine_sd_5.prefab"},
        {FetchablesKeys::GetSpineStandAddress(5),
         "Assets/ProjectAssets/OutGame/UI/Spines/StandSpine/spine_stand_5.prefab"},
        {FetchablesKeys::GetSpineAssistCharacterStandAddress(5),
         "Assets/ProjectAssets/OutGame/UI/Spines/AssistCharacterStandSpine/spine_stand_5.prefab"},
        {FetchablesKeys::GetCharacterReleaseAddress(),
         "Assets/ProjectAssets/OutGame/UI/CharacterRelease/CharacterReleasePrefab/CharacterRelease.prefab"},
        {FetchablesKeys::GetCharacterReleaseAddress(12),
         "Assets/ProjectAssets/OutGame/UI/CharacterRelease/CharacterReleasePrefab/CharacterRelease12.prefab"},
        {FetchablesKeys::GetOutGamePrefabAddress("Home"), "Assets/ProjectAssets/OutGame/UI/Home.prefab"},
        {FetchablesKeys::GetOutGameAssetAddress("Data"), "Assets/ProjectAssets/OutGame/UI/Data.asset"},
        {FetchablesKeys::GetInGamePrefabAddress("Hud"), "Assets/ProjectAssets/InGame/Common/UI/Hud.prefab"},
        {FetchablesKeys::GetPopupAddress(TestCategory::CriticalErrorPopup),
         "Assets/ProjectAssets/OutGame/UI/CriticalErrorPopup.prefab"},
        {FetchablesKeys::GetMenuAddress(TestCategory::Home), "Assets/ProjectAssets/OutGame/UI/Home.prefab"},
        {FetchablesKeys::GetNotificationPrefabAddress("Toast"),
         "Assets/ProjectAssets/OutGame/UI/UINotification/Toast.prefab"},
        {FetchablesKeys::GetArtAssetPrefabAddress("Fx"), "Assets/Project/ArtAsset/PREFABS/Fx.prefab"},
        {FetchablesKeys::GetLoginBonusAssetAddress("day1"), "Assets/Project/ArtAsset/IMAGES/loginBonus/day1"},
        {FetchablesKeys::GetTutorialImageAssetAddress("t1"),
         "Assets/Project/ArtAsset/IMAGES/tutorial_image/t1"},
        {FetchablesKeys::GetOutGameBackGroundAssetAddress("bg"),
         "Assets/Project/ArtAsset/IMAGES/outgameBackground/bg"},
        {FetchablesKeys::GetMissionPassAssetAddress("mp"), "Assets/Project/ArtAsset/IMAGES/missionPass/mp"},
        {FetchablesKeys::GetQuestMapAssetAddress("q1"),
         "Assets/Project/ArtAsset/IMAGES/quest_map_image/q1.png"},
        {FetchablesKeys::GetPopupInfoAssetAddress("p1"),
         "Assets/Project/ArtAsset/IMAGES/fullframe_image/p1.png"},
        {FetchablesKeys::GetShopIcons("s1"), "Assets/Project/ArtAsset/IMAGES/shopIcon/s1.png"},
        {FetchablesKeys::GetSceneName("Ingame"), "Assets/ProjectAssets/Scenes/Ingame.ostrel"},
        {FetchablesKeys::GetInGameBGMJingleDirectory(), "Assets/ProjectAssets/Sounds/InGameBGM/Jingle/"},
        {FetchablesKeys::GetInGameCommonSoundDirectory(), "Assets/ProjectAssets/Sounds/InGameCommonSound/"},
        {FetchablesKeys::GetInGamePlayerDirectory(), "Assets/ProjectAssets/InGame/Spine/PlayerSD/"},
        {FetchablesKeys::GetBannerIcon(), "Assets/Project/ArtAsset/IMAGES/bannerIcon/"},
        {FetchablesKeys::GetShopItemsDirectory(), "Assets/ProjectAssets/OutGame/UI/ShopItems/"},
    };
    for (const auto& [built, expected] : cases)
        EXPECT_EQ(built, expected);
}

TEST(FetchablesKeysTest, ReleaseLabelsAreKnownByTheirMemberNames) {
    EXPECT_EQ(ReleaseLabelName(AssetCrateReleaseLabel::Title), "Title");
    EXPECT_EQ(ReleaseLabelName(AssetCrateReleaseLabel::Ingame), "Ingame");
    EXPECT_EQ(ReleaseLabelName(AssetCrateReleaseLabel::IAP), "IAP");
    EXPECT_EQ(ReleaseLabelName(AssetCrateReleaseLabel::NewCharacter), "NewCharacter");
    EXPECT_EQ(ReleaseLabelName(static_cast<AssetCrateReleaseLabel>(42)), "42");
}

TEST(KorvoFetchablesGroupTest, AGroupDropsTheFolderFromItsAddressesExactlyWhenItDropsTheExtension) {
    const KorvoFetchablesGroup kept("G", {"D/"}, {"L"}, true, false, true);
    EXPECT_FALSE(kept.ExcludeDirectoryPathFromAddress);
    EXPECT_FALSE(kept.ExcludeExtensionForAddress);
    EXPECT_TRUE(kept.PrefixGroupNameWithAddress);
    const KorvoFetchablesGroup dropped("G", {"D/"}, {"L"}, false, true, false);
    EXPECT_TRUE(dropped.ExcludeDirectoryPathFromAddress);
    EXPECT_TRUE(dropped.ExcludeExtensionForAddress);

    const std::vector<KorvoFetchablesGroup> all = KorvoFetchablesGroup::All();
    ASSERT_EQ(all.size(), 27u);
    const KorvoFetchablesGroup map = KorvoFetchablesGroup::InGameMap();
    EXPECT_EQ(map.GroupName, "InGameMap");
    EXPECT_TRUE(map.ExcludeDirectoryPathFromAddress && map.PrefixGroupNameWithAddress);
    EXPECT_EQ(KorvoFetchablesGroup::ShopItems().Labels,
              (std::vector<std::string>{"OutGameResources", "TempShopItems", "BulkDownload"}));
    EXPECT_EQ(KorvoFetchablesGroup::ArtAssetMaps().Directories,
              std::vector<std::string>{"Assets/Project/ArtAsset/MAPS"});
    EXPECT_EQ(KorvoFetchablesGroup::InGameTutorial().Labels, std::vector<std::string>{""});
    EXPECT_TRUE(KorvoFetchablesGroup::ArtAssetPrefabs().Labels.empty());
    EXPECT_TRUE(KorvoFetchablesGroup::RequiredTutorialAssets().Directories.empty());
    EXPECT_EQ(KorvoFetchablesGroup::Atlases().Labels, (std::vector<std::string>{"Atlas", "BulkDownload"}));
}

}  // namespace
