/*
 * Builds the asset groups for the content build: one factory per group fills in its name, folders,
 * labels and address flags, and All() calls the factories and returns the results as one list.
 * Nothing is kept between calls, so each call gives fresh values that the caller owns and may
 * change. Groups with the two common out-game labels and no flags set go through a helper, while
 * the others spell out their arguments. Some folders lie inside, or equal, the folder of another
 * group, so one asset path can fall under several groups.
 */
#include "assets/KorvoFetchablesGroup.h"

namespace {

// This text is the label itself, so changing it relabels each group built with it, here and
// through OutGameGroup.
constexpr const char* kOutGameResources = "OutGameResources";
constexpr const char* kBulkDownload = "BulkDownload";

// Fixes the labels and leaves all three flags off, so a caller supplies only name and folders. A
// group that needs a further label or a flag has to call the constructor directly, as ShopItems
// does for its third label.
KorvoFetchablesGroup OutGameGroup(std::string name, std::vector<std::string> directories) {
    return KorvoFetchablesGroup(std::move(name), std::move(directories), {kOutGameResources, kBulkDownload},
                                false, false, false);
}

}  // namespace

// Folders come before labels in the parameters, but Labels is declared before Directories in the
// struct. Both are string vectors, so swapped arguments would compile without complaint and label
// the assets with folder paths.
KorvoFetchablesGroup::KorvoFetchablesGroup(std::string groupName, std::vector<std::string> directories,
                                           std::vector<std::string> labels, bool excludePath, bool excludeExt,
                                           bool prefixGroupName)
    : GroupName(std::move(groupName)),
      Labels(std::move(labels)),
      Directories(std::move(directories)),
      ExcludeDirectoryPathFromAddress(excludeExt),
      ExcludeExtensionForAddress(excludeExt),
      PrefixGroupNameWithAddress(prefixGroupName) {
    (void)excludePath;
}

KorvoFetchablesGroup KorvoFetchablesGroup::SpineSD() {
    return OutGameGroup("Spine-SD", {"Assets/ProjectAssets/OutGame/UI/Spines/SD/",
                                     "Assets/ProjectAssets/OutGame/UI/Spines/AssistCharacterSDSpine/"});
}
KorvoFetchablesGroup KorvoFetchablesGroup::SpineStand() {
    return OutGameGroup("Spine-Stand", {"Assets/ProjectAssets/OutGame/UI/Spines/StandSpine/",
                                        "Assets/ProjectAssets/OutGame/UI/Spines/AssistCharacterStandSpine/"});
}
KorvoFetchablesGroup KorvoFetchablesGroup::CharacterRelease() {
    return OutGameGroup("CharacterRelease", {"Assets/ProjectAssets/OutGame/UI/CharacterRelease/"});
}
// Spelled out rather than built by OutGameGroup because of the extra label between the two common
// ones. The two folders belong to different asset trees but share one set of labels.
KorvoFetchablesGroup KorvoFetchablesGroup::ShopItems() {
    return KorvoFetchablesGroup(
        "ShopItems",
        {"Assets/ProjectAssets/OutGame/UI/ShopItems/", "Assets/Project/ArtAsset/IMAGES/shopIcon/"},
        {kOutGameResources, "TempShopItems", kBulkDownload}, false, false, false);
}
KorvoFetchablesGroup KorvoFetchablesGroup::QuestMapImages() {
    return OutGameGroup("QuestMapImages", {"Assets/Project/ArtAsset/IMAGES/quest_map_image/"});
}
KorvoFetchablesGroup KorvoFetchablesGroup::PopupInfoImages() {
    return OutGameGroup("PopupInfoImages", {"Assets/Project/ArtAsset/IMAGES/fullframe_image/"});
}
// This folder is the parent of those of SpineSD, SpineStand and CharacterRelease and of the first
// ShopItems folder. Their files therefore also match this path, and in All() those narrower groups
// come first.
KorvoFetchablesGroup KorvoFetchablesGroup::OutGameUI() {
    return OutGameGroup("OutGame-UI", {"Assets/ProjectAssets/OutGame/UI/"});
}
KorvoFetchablesGroup KorvoFetchablesGroup::Atlases() {
    return KorvoFetchablesGroup("Atlases", {"Assets/ProjectAssets/Images/Atlas/"}, {"Atlas", kBulkDownload},
                                false, false, false);
}
// This folder and the one of ArtAssetOtherIcons are written without a closing slash, unlike the
// other groups' folders, so code that appends a file name to a Directories entry can't count on
// the separator being there.
KorvoFetchablesGroup KorvoFetchablesGroup::ArtAssetMaps() {
    return KorvoFetchablesGroup("ArtAsset-Maps", {"Assets/Project/ArtAsset/MAPS"}, {kBulkDownload}, false,
                                false, false);
}
KorvoFetchablesGroup KorvoFetchablesGroup::ArtAssetOtherIcons() {
    return KorvoFetchablesGroup("ArtAsset-OtherIcons", {"Assets/Project/ArtAsset/IMAGES/otherIcon"},
                                {kBulkDownload}, false, false, false);
}
// The empty braces are the label list, so the assets of this group carry no download label at all.
KorvoFetchablesGroup KorvoFetchablesGroup::ArtAssetPrefabs() {
    return KorvoFetchablesGroup("ArtAsset-Prefabs", {"Assets/Project/ArtAsset/PREFABS/"}, {}, false, false,
                                false);
}
KorvoFetchablesGroup KorvoFetchablesGroup::LoginBonus() {
    return OutGameGroup("LoginBonus", {"Assets/Project/ArtAsset/IMAGES/loginBonus/"});
}
KorvoFetchablesGroup KorvoFetchablesGroup::OutGameBackGround() {
    return OutGameGroup("OutgameBackground", {"Assets/Project/ArtAsset/IMAGES/outgameBackground/"});
}
KorvoFetchablesGroup KorvoFetchablesGroup::MissionPass() {
    return OutGameGroup("MissionPass", {"Assets/Project/ArtAsset/IMAGES/missionPass/"});
}
KorvoFetchablesGroup KorvoFetchablesGroup::TutorialImage() {
    return OutGameGroup("TutorialImage", {"Assets/Project/ArtAsset/IMAGES/tutorial_image/"});
}
// The second flag argument reaches both exclusion flags and the third sets the prefix flag, so all
// three stored flags are true here. InGameEnemy and InGamePlayer do the same. With the folder gone
// from the address, the group name is what still separates equal file names of these three groups.
KorvoFetchablesGroup KorvoFetchablesGroup::InGameMap() {
    return KorvoFetchablesGroup("InGameMap", {"Assets/ProjectAssets/Map/"}, {kBulkDownload}, false, true,
                                true);
}
KorvoFetchablesGroup KorvoFetchablesGroup::InGameEnemy() {
    return KorvoFetchablesGroup("InGameEnemy", {"Assets/ProjectAssets/InGame/Enemy/"}, {kBulkDownload}, false,
                                true, true);
}
KorvoFetchablesGroup KorvoFetchablesGroup::InGamePlayer() {
    return KorvoFetchablesGroup("InGamePlayer", {"Assets/ProjectAssets/InGame/Spine/PlayerSD/"},
                                {kBulkDownload}, false, true, true);
}
KorvoFetchablesGroup KorvoFetchablesGroup::Sounds() {
    return KorvoFetchablesGroup("Sounds", {"Assets/ProjectAssets/Sounds/"}, {kBulkDownload}, false, true,
                                false);
}
KorvoFetchablesGroup KorvoFetchablesGroup::InGameTutorial() {
    return KorvoFetchablesGroup("InGameTutorial", {"Assets/ProjectAssets/InGame/Tutorial/"}, {""}, false,
                                true, false);
}
// Unlike ItemIcons, which has the same label, this group sets the exclusion flags, so the two icon
// groups do not share one form of address.
KorvoFetchablesGroup KorvoFetchablesGroup::BannerIcon() {
    return KorvoFetchablesGroup("BannerIcon", {"Assets/Project/ArtAsset/IMAGES/bannerIcon/"}, {kBulkDownload},
                                false, true, false);
}
// The first empty list is the folders and the second the labels: the group exists by name and
// flags only and covers no folder by itself.
KorvoFetchablesGroup KorvoFetchablesGroup::RequiredTutorialAssets() {
    return KorvoFetchablesGroup("RequiredTutorialAssets", {}, {}, false, true, false);
}
// Same folder, label and flags as Sounds; only the group name differs. A change to the sound
// folder has to be made in both.
KorvoFetchablesGroup KorvoFetchablesGroup::RequiredTutorialSounds() {
    return KorvoFetchablesGroup("RequiredTutorialSounds", {"Assets/ProjectAssets/Sounds/"}, {kBulkDownload},
                                false, true, false);
}
KorvoFetchablesGroup KorvoFetchablesGroup::ItemIcons() {
    return KorvoFetchablesGroup("ItemIcons", {"Assets/Project/ArtAsset/IMAGES/itemIcon/"}, {kBulkDownload},
                                false, false, false);
}

// The group name and the label are the same text but separate arguments, so renaming one leaves
// the other as it was.
KorvoFetchablesGroup KorvoFetchablesGroup::InGameCommonUI() {
    return KorvoFetchablesGroup("InGameUI", {"Assets/ProjectAssets/InGame/Common/UI/"}, {"InGameUI"}, false,
                                false, false);
}

// Both folders lie below the one of InGameCommon, which does carry a label, so here the empty
// label list is what sets these objects apart.
KorvoFetchablesGroup KorvoFetchablesGroup::InGameCommonSkillObjects() {
    return KorvoFetchablesGroup(
        "InGameSkillObjects",
        {"Assets/ProjectAssets/InGame/Common/Skill/", "Assets/ProjectAssets/InGame/Common/TapSkillObject/"},
        {}, false, false, false);
}

// The parent folder of the two groups before it, which All() lists ahead of this one.
KorvoFetchablesGroup KorvoFetchablesGroup::InGameCommon() {
    return KorvoFetchablesGroup("InGameCommon", {"Assets/ProjectAssets/InGame/Common/"}, {"InGameCommon"},
                                false, false, false);
}

// A new factory has no effect on this list until it is added here by hand. The groups are built
// anew and copied into the vector on each call, so a caller that needs the table repeatedly does
// better to keep the result.
std::vector<KorvoFetchablesGroup> KorvoFetchablesGroup::All() {
    return {SpineSD(),
            SpineStand(),
            CharacterRelease(),
            ShopItems(),
            QuestMapImages(),
            PopupInfoImages(),
            OutGameUI(),
            Atlases(),
            ArtAssetMaps(),
            ArtAssetOtherIcons(),
            ArtAssetPrefabs(),
            LoginBonus(),
            OutGameBackGround(),
            MissionPass(),
            TutorialImage(),
            InGameMap(),
            InGameEnemy(),
            InGamePlayer(),
            Sounds(),
            InGameTutorial(),
            BannerIcon(),
            RequiredTutorialAssets(),
            RequiredTutorialSounds(),
            ItemIcons(),
            InGameCommonUI(),
            InGameCommonSkillObjects(),
            InGameCommon()};
}
