/*
 * Builds address strings by gluing a folder, a name and an optional extension together with Join.
 * The folder getters supply the first part, from the header's constants or from a literal, and the
 * address getters add the rest; those for character spines first turn the id into a prefab name.
 * Names go in exactly as given: no separator is inserted and nothing checks that the asset exists.
 * The atlas addresses take their names from the member table at the top.
 */
#include "assets/FetchablesKeys.h"

#include <array>

namespace {

// Reserves the full length first, so the appends need no further allocation. The parts are copied
// into the result, which lets callers pass temporaries such as the string from
// GetSpineSDDirectory(): they live until the end of the calling expression. An omitted c is an
// empty view and adds nothing. No slash is added, so a folder part has to bring its own.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

}  // namespace

std::span<const EnumMember<FetchablesKeys::AtlasType>> EnumMembers<FetchablesKeys::AtlasType>::List() {
    using A = FetchablesKeys::AtlasType;
    // Static storage keeps the returned span valid after the call. The texts become file names
    // through GetSpriteAtlasAddress, so a spelling such as SDWeapnImages is part of the address
    // and has to change together with the asset. The array size is written out: an extra row
    // without a larger count does not compile.
    static constexpr std::array<EnumMember<A>, 23> kMembers = {{
        {A::OutGameCharacterIconsS, "OutGameCharacterIconsS"},
        {A::OutGameCharacterIconsL, "OutGameCharacterIconsL"},
        {A::OutGameCharacterIconsPortrait, "OutGameCharacterIconsPortrait"},
        {A::OutgameCharacterIcons, "OutgameCharacterIcons"},
        {A::OutgameEquipmentIcons, "OutgameEquipmentIcons"},
        {A::OutgameItemIcons, "OutgameItemIcons"},
        {A::OutGameUIImages, "OutGameUIImages"},
        {A::InGameEnemyFaceImages, "InGameEnemyFaceImages"},
        {A::InGameSDCharacterImages, "InGameSDCharacterImages"},
        {A::InGameUIImages, "InGameUIImages"},
        {A::OutGameItemIconAndFramesL, "OutGameItemIconAndFramesL"},
        {A::OutGameEquipmentIconsL, "OutGameEquipmentIconsL"},
        {A::SDWeapnImages, "SDWeapnImages"},
        {A::OutGameRelicIconsL, "OutGameRelicIconsL"},
        {A::OutGameCharacterNameImages, "OutGameCharacterNameImages"},
        {A::OutGameDamageRankingIcon, "OutGameDamageRankingIcon"},
        {A::OutGameCommon, "OutGameCommon"},
        {A::ProfileIcon, "ProfileIcon"},
        {A::OutGameHome, "OutGameHome"},
        {A::ProfileIconMaskAtlas, "ProfileIconMaskAtlas"},
        {A::OutGameAssistIconImage, "OutGameAssistIconImage"},
        {A::OutGameAssistIconImageMaskAtlas, "OutGameAssistIconImageMaskAtlas"},
        {A::OutGameMyRoomImage, "OutGameMyRoomImage"},
    }};
    return kMembers;
}

std::string FetchablesKeys::GetSpineSDDirectory() {
    return Join(OUTGAME_RESOURCES_PATH, "Spines/SD/");
}
std::string FetchablesKeys::GetSpineAssistCharacterSDDirectory() {
    return Join(OUTGAME_RESOURCES_PATH, "Spines/AssistCharacterSDSpine/");
}
std::string FetchablesKeys::GetSpineStandDirectory() {
    return Join(OUTGAME_RESOURCES_PATH, "Spines/StandSpine/");
}
std::string FetchablesKeys::GetSpineAssistCharacterStandDirectory() {
    return Join(OUTGAME_RESOURCES_PATH, "Spines/AssistCharacterStandSpine/");
}
std::string FetchablesKeys::GetCharacterReleaseDirectory() {
    return Join(OUTGAME_RESOURCES_PATH, "CharacterRelease/");
}
std::string FetchablesKeys::GetShopItemsDirectory() {
    return Join(OUTGAME_RESOURCES_PATH, "ShopItems/");
}
// This folder lies under the art asset root, not under OUTGAME_RESOURCES_PATH like
// GetShopItemsDirectory.
std::string FetchablesKeys::GetShopIconDirectory() {
    return "Assets/Project/ArtAsset/IMAGES/shopIcon/";
}
std::string FetchablesKeys::GetQuestMapImageDirectory() {
    return std::string(QUEST_MAP_ASSET_DIR);
}
std::string FetchablesKeys::GetPopupInfoImageDirectory() {
    return std::string(POPUP_INFO_ASSET_DIR);
}
std::string FetchablesKeys::GetArtAssetPrefabsDirectory() {
    return std::string(ARTASSET_PREFABS_DIR);
}
std::string FetchablesKeys::GetLoginBonusDirectory() {
    return std::string(LOGIN_BONUS_ASSET_DIR);
}
std::string FetchablesKeys::GetOutGameBackGroundDirectory() {
    return std::string(OUTGAME_BACKGROUND_ASSET_DIR);
}
std::string FetchablesKeys::GetMissionPassDirectory() {
    return std::string(MISSION_PASS_ASSET_DIR);
}
std::string FetchablesKeys::GetTutorialImageDirectory() {
    return std::string(TUTORIAL_IMAGE_ASSET_DIR);
}
std::string FetchablesKeys::GetInGameMapDirectory() {
    return "Assets/ProjectAssets/Map/";
}
std::string FetchablesKeys::GetInGameEnemyDirectory() {
    return "Assets/ProjectAssets/InGame/Enemy/";
}
std::string FetchablesKeys::GetInGamePlayerDirectory() {
    return "Assets/ProjectAssets/InGame/Spine/PlayerSD/";
}
std::string FetchablesKeys::GetSoundsDirectory() {
    return "Assets/ProjectAssets/Sounds/";
}
std::string FetchablesKeys::GetInGameTutorialDirectory() {
    return "Assets/ProjectAssets/InGame/Tutorial/";
}
// Gives a folder with its trailing slash, not the address of one icon; the caller adds the file
// name.
std::string FetchablesKeys::GetBannerIcon() {
    return std::string(BANNER_ICON_ASSET_DIR);
}
std::string FetchablesKeys::GetInGameBGMJingleDirectory() {
    return Join(GetSoundsDirectory(), "InGameBGM/Jingle/");
}
std::string FetchablesKeys::GetInGameCommonSoundDirectory() {
    return Join(GetSoundsDirectory(), "InGameCommonSound/");
}
std::string FetchablesKeys::GetInGameCommonUIDirectory() {
    return "Assets/ProjectAssets/InGame/Common/UI/";
}

std::string FetchablesKeys::GetSpriteAtlasAddress(AtlasType type) {
    return GetSpriteAtlasAddress(EnumExtensions::GetName(type));
}
// The name is not checked against AtlasType. ProfileIcon gives
// Assets/ProjectAssets/Images/Atlas/ProfileIcon.spriteatlas.
std::string FetchablesKeys::GetSpriteAtlasAddress(std::string_view atlasType) {
    return Join(ATLAS_ASSET_DIR, atlasType, ATLAS_ASSET_PATH_EXTENSION);
}
// Plain decimal without padding: 7 gives spine_sd_7, not spine_sd_007.
std::string FetchablesKeys::GetSpineSDPrefabName(int characterId) {
    return Join(SPINE_SD_PREFIX_NAME, std::to_string(characterId));
}
std::string FetchablesKeys::GetSpineStandPrefabName(int characterId) {
    return Join(SPINE_STAND_PREFIX_NAME, std::to_string(characterId));
}
std::string FetchablesKeys::GetSpineSDAddress(int characterId) {
    return Join(GetSpineSDDirectory(), GetSpineSDPrefabName(characterId), PREFAB_EXTESIONS);
}
// Uses the same prefab name as GetSpineSDAddress; only the folder tells the two apart, so 7 ends
// in AssistCharacterSDSpine/spine_sd_7.prefab here and in SD/spine_sd_7.prefab there.
std::string FetchablesKeys::GetSpineAssistCharacterSDAddress(int characterId) {
    return Join(GetSpineAssistCharacterSDDirectory(), GetSpineSDPrefabName(characterId), PREFAB_EXTESIONS);
}
std::string FetchablesKeys::GetSpineStandAddress(int characterId) {
    return Join(GetSpineStandDirectory(), GetSpineStandPrefabName(characterId), PREFAB_EXTESIONS);
}
std::string FetchablesKeys::GetSpineAssistCharacterStandAddress(int characterId) {
    return Join(GetSpineAssistCharacterStandDirectory(), GetSpineStandPrefabName(characterId),
                PREFAB_EXTESIONS);
}
// Join takes three parts at most, so the subfolder with base name and the id are joined first.
// With id 12 the address ends in
// CharacterRelease/CharacterReleasePrefab/CharacterRelease12.prefab; without an id the number is
// left out and it ends in CharacterRelease.prefab. Id 0 counts as given and yields
// CharacterRelease0.prefab, because the test asks whether the optional holds a value.
std::string FetchablesKeys::GetCharacterReleaseAddress(std::optional<int> characterId) {
    return Join(
        GetCharacterReleaseDirectory(),
        Join("CharacterReleasePrefab/CharacterRelease", characterId ? std::to_string(*characterId) : ""),
        PREFAB_EXTESIONS);
}
std::string FetchablesKeys::GetOutGamePrefabAddress(std::string_view assetName) {
    return Join(OUTGAME_RESOURCES_PATH, assetName, PREFAB_EXTESIONS);
}
std::string FetchablesKeys::GetOutGameAssetAddress(std::string_view assetName) {
    return Join(OUTGAME_RESOURCES_PATH, assetName, ASSET_EXTESIONS);
}
std::string FetchablesKeys::GetInGamePrefabAddress(std::string_view assetName) {
    return Join(GetInGameCommonUIDirectory(), assetName, PREFAB_EXTESIONS);
}
std::string FetchablesKeys::GetNotificationPrefabAddress(std::string_view prefabName) {
    return Join(OUTGAME_RESOURCES_PATH, Join("UINotification/", prefabName), PREFAB_EXTESIONS);
}
std::string FetchablesKeys::GetArtAssetPrefabAddress(std::string_view prefabName) {
    return Join(ARTASSET_PREFABS_DIR, prefabName, PREFAB_EXTESIONS);
}
std::string FetchablesKeys::GetLoginBonusAssetAddress(std::string_view assetName) {
    return Join(LOGIN_BONUS_ASSET_DIR, assetName);
}
std::string FetchablesKeys::GetTutorialImageAssetAddress(std::string_view assetName) {
    return Join(TUTORIAL_IMAGE_ASSET_DIR, assetName);
}
std::string FetchablesKeys::GetOutGameBackGroundAssetAddress(std::string_view assetName) {
    return Join(OUTGAME_BACKGROUND_ASSET_DIR, assetName);
}
std::string FetchablesKeys::GetMissionPassAssetAddress(std::string_view assetName) {
    return Join(MISSION_PASS_ASSET_DIR, assetName);
}
// Adds .png itself, so the name has to come without it: map01.png would become map01.png.png.
std::string FetchablesKeys::GetQuestMapAssetAddress(std::string_view assetName) {
    return Join(QUEST_MAP_ASSET_DIR, assetName, PNG_EXTESIONS);
}
std::string FetchablesKeys::GetPopupInfoAssetAddress(std::string_view assetName) {
    return Join(POPUP_INFO_ASSET_DIR, assetName, PNG_EXTESIONS);
}
std::string FetchablesKeys::GetShopIcons(std::string_view assetName) {
    return Join(GetShopIconDirectory(), assetName, PNG_EXTESIONS);
}
// Gives the full scene path, not the bare name: Title becomes
// Assets/ProjectAssets/Scenes/Title.ostrel.
std::string FetchablesKeys::GetSceneName(std::string_view loadSceneName) {
    return Join(SCENE_PATH, loadSceneName, SCENE_PATH_EXTENSION);
}
