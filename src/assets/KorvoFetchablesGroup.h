#pragma once
// How the content build groups the asset folders and which download labels each group's assets
// carry. The content packer reads these groups; the running game only uses the addresses they
// produce. A group drops the folder from its addresses exactly when it drops the extension (the
// construction stores `excludeExt` in both flags; `excludePath` has no effect).
#include <string>
#include <vector>

struct KorvoFetchablesGroup {
    std::string GroupName;
    std::vector<std::string> Labels;
    std::vector<std::string> Directories;
    bool ExcludeDirectoryPathFromAddress = false;
    bool ExcludeExtensionForAddress = false;
    bool PrefixGroupNameWithAddress = false;

    KorvoFetchablesGroup(std::string groupName, std::vector<std::string> directories,
                         std::vector<std::string> labels, bool excludePath, bool excludeExt,
                         bool prefixGroupName);

    static KorvoFetchablesGroup SpineSD();
    static KorvoFetchablesGroup SpineStand();
    static KorvoFetchablesGroup CharacterRelease();
    static KorvoFetchablesGroup ShopItems();
    static KorvoFetchablesGroup QuestMapImages();
    static KorvoFetchablesGroup PopupInfoImages();
    static KorvoFetchablesGroup OutGameUI();
    static KorvoFetchablesGroup Atlases();
    static KorvoFetchablesGroup ArtAssetMaps();
    static KorvoFetchablesGroup ArtAssetOtherIcons();
    static KorvoFetchablesGroup ArtAssetPrefabs();
    static KorvoFetchablesGroup LoginBonus();
    static KorvoFetchablesGroup OutGameBackGround();
    static KorvoFetchablesGroup MissionPass();
    static KorvoFetchablesGroup TutorialImage();
    static KorvoFetchablesGroup InGameMap();
    static KorvoFetchablesGroup InGameEnemy();
    static KorvoFetchablesGroup InGamePlayer();
    static KorvoFetchablesGroup Sounds();
    static KorvoFetchablesGroup InGameTutorial();
    static KorvoFetchablesGroup BannerIcon();
    static KorvoFetchablesGroup RequiredTutorialAssets();
    static KorvoFetchablesGroup RequiredTutorialSounds();
    static KorvoFetchablesGroup ItemIcons();
    // The in-game catalogue's templates at their full paths: the HUD's under "InGameUI", the
    // skill and tap-skill objects (loaded by path) under no label, the rest under "InGameCommon".
    static KorvoFetchablesGroup InGameCommonUI();
    static KorvoFetchablesGroup InGameCommonSkillObjects();
    static KorvoFetchablesGroup InGameCommon();

    // Every group above, in this order (the content packer's table).
    static std::vector<KorvoFetchablesGroup> All();
};
