/*
 * Holds the path pieces as constants and declares the static functions that combine them, in two
 * layers: folder getters, and address getters that append a name and often an extension. Callers
 * with an enumeration member go through its name, either by the AtlasType overload or by the popup
 * and menu templates, which end in GetOutGamePrefabAddress. The class keeps no state, so the calls
 * need no order.
 */
#pragma once
// Addresses of downloadable content, built from names, ids and enumeration members, so that no
// screen writes a path of its own. They are a contract with the content build: each is exactly
// the address the packer gives the asset. Pure functions.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/utility/EnumExtensions.h"

class FetchablesKeys {
  public:
    // The member name is the atlas's file name.
    enum class AtlasType : std::int32_t {
        // Values run from 0 to 22 without gaps. A member added, renamed or removed here has to be
        // matched in the name table of EnumMembers<AtlasType>::List, which repeats the members one
        // by one.
        OutGameCharacterIconsS = 0,
        OutGameCharacterIconsL = 1,
        OutGameCharacterIconsPortrait = 2,
        // Written with a small g, unlike the OutGame members around it; the case goes into the
        // address as it stands.
        OutgameCharacterIcons = 3,
        OutgameEquipmentIcons = 4,
        OutgameItemIcons = 5,
        OutGameUIImages = 6,
        InGameEnemyFaceImages = 7,
        InGameSDCharacterImages = 8,
        InGameUIImages = 9,
        OutGameItemIconAndFramesL = 10,
        OutGameEquipmentIconsL = 11,
        SDWeapnImages = 12,
        OutGameRelicIconsL = 13,
        OutGameCharacterNameImages = 14,
        OutGameDamageRankingIcon = 15,
        OutGameCommon = 16,
        ProfileIcon = 17,
        OutGameHome = 18,
        ProfileIconMaskAtlas = 19,
        OutGameAssistIconImage = 20,
        OutGameAssistIconImageMaskAtlas = 21,
        OutGameMyRoomImage = 22,
    };

    // Folder strings end in a slash and extension strings begin with a dot, because the functions
    // append the parts without adding either. Keep that form when changing a constant, or the
    // folder and file name run together.
    static constexpr std::string_view ATLAS_ASSET_DIR = "Assets/ProjectAssets/Images/Atlas/";
    static constexpr std::string_view ATLAS_ASSET_PATH_EXTENSION = ".spriteatlas";
    static constexpr std::string_view SCENE_PATH = "Assets/ProjectAssets/Scenes/";
    static constexpr std::string_view SCENE_PATH_EXTENSION = ".ostrel";
    // Root for the spines, character releases, shop items, notifications and the popup and menu
    // templates; a change here moves them all.
    static constexpr std::string_view OUTGAME_RESOURCES_PATH = "Assets/ProjectAssets/OutGame/UI/";
    static constexpr std::string_view ARTASSET_PREFABS_DIR = "Assets/Project/ArtAsset/PREFABS/";
    static constexpr std::string_view PREFAB_EXTESIONS = ".prefab";
    static constexpr std::string_view ASSET_EXTESIONS = ".asset";
    static constexpr std::string_view PNG_EXTESIONS = ".png";
    static constexpr std::string_view SPINE_SD_PREFIX_NAME = "spine_sd_";
    static constexpr std::string_view SPINE_STAND_PREFIX_NAME = "spine_stand_";
    static constexpr std::string_view EX_GACHA_INFO_PREFIX_NAME = "EXGachaInfo";
    static constexpr std::string_view FETCHABLES_LABEL_BULK_DOWNLOAD = "BulkDownload";
    static constexpr std::string_view LOGIN_BONUS_ASSET_DIR = "Assets/Project/ArtAsset/IMAGES/loginBonus/";
    static constexpr std::string_view OUTGAME_BACKGROUND_ASSET_DIR =
        "Assets/Project/ArtAsset/IMAGES/outgameBackground/";
    static constexpr std::string_view QUEST_MAP_ASSET_DIR = "Assets/Project/ArtAsset/IMAGES/quest_map_image/";
    static constexpr std::string_view POPUP_INFO_ASSET_DIR =
        "Assets/Project/ArtAsset/IMAGES/fullframe_image/";
    static constexpr std::string_view MISSION_PASS_ASSET_DIR = "Assets/Project/ArtAsset/IMAGES/missionPass/";
    static constexpr std::string_view BANNER_ICON_ASSET_DIR = "Assets/Project/ArtAsset/IMAGES/bannerIcon/";
    static constexpr std::string_view TUTORIAL_IMAGE_ASSET_DIR =
        "Assets/Project/ArtAsset/IMAGES/tutorial_image/";

    // Folders.
    static std::string GetSpineSDDirectory();
    static std::string GetSpineAssistCharacterSDDirectory();
    static std::string GetSpineStandDirectory();
    static std::string GetSpineAssistCharacterStandDirectory();
    static std::string GetCharacterReleaseDirectory();
    static std::string GetShopItemsDirectory();
    static std::string GetShopIconDirectory();
    static std::string GetQuestMapImageDirectory();
    static std::string GetPopupInfoImageDirectory();
    static std::string GetArtAssetPrefabsDirectory();
    static std::string GetLoginBonusDirectory();
    static std::string GetOutGameBackGroundDirectory();
    static std::string GetMissionPassDirectory();
    static std::string GetTutorialImageDirectory();
    static std::string GetInGameMapDirectory();
    static std::string GetInGameEnemyDirectory();
    static std::string GetInGamePlayerDirectory();
    static std::string GetSoundsDirectory();
    static std::string GetInGameTutorialDirectory();
    static std::string GetBannerIcon();
    static std::string GetInGameBGMJingleDirectory();
    static std::string GetInGameCommonSoundDirectory();
    // Also the folder GetInGamePrefabAddress puts in front of its names.
    static std::string GetInGameCommonUIDirectory();

    // Addresses.
    static std::string GetSpriteAtlasAddress(AtlasType type);
    // Takes a name directly; a string literal picks this overload and an AtlasType value the
    // other, which forwards here.
    static std::string GetSpriteAtlasAddress(std::string_view atlasType);
    // Only the bare prefab name, without folder or extension; both SD address functions put it
    // between the two.
    static std::string GetSpineSDPrefabName(int characterId);
    static std::string GetSpineStandPrefabName(int characterId);
    static std::string GetSpineSDAddress(int characterId);
    static std::string GetSpineAssistCharacterSDAddress(int characterId);
    static std::string GetSpineStandAddress(int characterId);
    static std::string GetSpineAssistCharacterStandAddress(int characterId);
    static std::string GetCharacterReleaseAddress(std::optional<int> characterId = std::nullopt);
    // The name may carry subfolders, since it is inserted unchanged: Popup/Info gives
    // Assets/ProjectAssets/OutGame/UI/Popup/Info.prefab.
    static std::string GetOutGamePrefabAddress(std::string_view assetName);
    static std::string GetOutGameAssetAddress(std::string_view assetName);
    static std::string GetInGamePrefabAddress(std::string_view assetName);
    // The out-game template named after the category's member (a popup or a menu category).
    template <ListedEnum Category>
    static std::string GetPopupAddress(Category popupCategory) {
        // Only the member's name counts, not its enumeration or value: members of equal name in
        // two enumerations give the same address.
        return GetOutGamePrefabAddress(EnumExtensions::GetName(popupCategory));
    }
    template <ListedEnum Category>
    static std::string GetMenuAddress(Category menuCategory) {
        // Built the same way as GetPopupAddress, so a popup and a menu member of the same name
        // would name the same template.
        return GetOutGamePrefabAddress(EnumExtensions::GetName(menuCategory));
    }
    static std::string GetNotificationPrefabAddress(std::string_view prefabName);
    static std::string GetArtAssetPrefabAddress(std::string_view prefabName);
    // These four add no extension.
    static std::string GetLoginBonusAssetAddress(std::string_view assetName);
    static std::string GetTutorialImageAssetAddress(std::string_view assetName);
    static std::string GetOutGameBackGroundAssetAddress(std::string_view assetName);
    static std::string GetMissionPassAssetAddress(std::string_view assetName);
    // This one and the next two add .png, unlike the four above.
    static std::string GetQuestMapAssetAddress(std::string_view assetName);
    static std::string GetPopupInfoAssetAddress(std::string_view assetName);
    static std::string GetShopIcons(std::string_view assetName);
    static std::string GetSceneName(std::string_view loadSceneName);
};

// Specialized after the class because AtlasType is nested in it, and in the header so that the
// specialization is declared before code that would otherwise use the primary template.
template <>
struct EnumMembers<FetchablesKeys::AtlasType> {
    static std::span<const EnumMember<FetchablesKeys::AtlasType>> List();
};
