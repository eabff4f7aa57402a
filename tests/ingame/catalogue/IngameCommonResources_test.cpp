/*
 * Checks the fixed catalogue that gives each loadable kind its address, component type and label,
 * and the reverse lookup from asset name to kind. Both tables hold 700 entries, and the tests pin
 * their size, sample rows, folder groups and the numbers of kinds used elsewhere. The label test
 * also reads the attack table of the loading targets, because the label of some skill objects
 * depends on it.
 */
#include "ingame/catalogue/IngameCommonResources.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadingTarget.h"

namespace {

using Kind = IngameManagerDefs::LoadedObjects;

// The enumeration has 706 members and six of them have no template, which leaves the 700 entries.
// A new kind therefore changes both totals, or else belongs in the list of exceptions below.
TEST(IngameCommonResources, HoldsATemplateForEveryKindButTheSixWithout) {
    const IngameCommonResourceTable& catalogue = IngameManagerBase::IngameCommonResources();
    EXPECT_EQ(catalogue.size(), 700u);
    EXPECT_EQ(EnumMembers<Kind>::List().size(), 706u);
    for (Kind kind : {Kind::None, Kind::TapItemPopUp, Kind::TapItemAimGuide, Kind::EnemyPoison,
                      Kind::BossHpGauge, Kind::NumLoadedObjects}) {
        SCOPED_TRACE(NameOf(kind));
        EXPECT_FALSE(catalogue.ContainsKey(kind));
        // Find reports a missing kind as nullptr, whereas the index operator below throws and
        // names it.
        EXPECT_EQ(catalogue.Find(kind), nullptr);
    }
    try {
        (void)catalogue[Kind::BossHpGauge];
        ADD_FAILURE() << "BossHpGauge has no template";
    } catch (const KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("BossHpGauge"), std::string::npos) << e.what();
    }
    EXPECT_EQ(static_cast<int>(Kind::NumLoadedObjects), 705);
}

TEST(IngameCommonResources, GivesTheAddressAndComponentTypeOfAKind) {
    // The component type need not resemble the kind: DamageEffect has plain "GameObject" and
    // SkillSelectorStar has "Image".
    struct Case {
        Kind kind;
        const char* address;
        const char* componentType;
    };
    const Case cases[] = {
        {Kind::DamageNumberSprites, "UI/DamageNumberSprites.prefab", "DamageNumberSprites"},
        {Kind::DamageEffect, "Effect/EF_PR_Hit_01_V.prefab", "GameObject"},
        {Kind::AttackSkillBlazeBullet, "Skill/Attack/MolotovCocktailBullet.prefab", "AttackSkillBlaze"},
        {Kind::ESEWoorThunderRodSpark, "Skill/Equipment/EquipmentSkillEvolvedWoodThunderRodSpark.prefab",
         "EquipmentSkillEvolvedWoodThunderRodSpark"},
        {Kind::SkillSelectorStar, "UI/SkillSelectorStar.prefab", "Image"},
        {Kind::CharacterShadow, "Object/characterShadow.prefab", "SpriteRenderer"},
        {Kind::Enemy003Poison, "Enemy/Attack/Enemy003Poison.prefab", "EnemyPoison"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        const IngameCommonResource& entry = IngameManagerBase::IngameCommonResources()[c.kind];
        EXPECT_EQ(entry.address, c.address);
        EXPECT_EQ(entry.componentType, c.componentType);
    }
}

// The folder groups with their sizes; the label follows the folder: "UI/" folders InGameUI, the
// templates loaded by path ("Skill/", "TapSkillObject/") none but the first tutorial's skill
// objects ("InGameTutorialSkill"), every other InGameCommon.
TEST(IngameCommonResources, FilesEachEntryInItsFolderGroupWithTheFoldersLabel) {
    // Collects the kinds demanded by five process classes. They are taken from the attack table,
    // so a change to one of those rows also changes which labels are expected here.
    std::set<IngameManagerDefs::LoadedObjects> tutorial;
    for (const char* processClass :
         {"PlayerSkillProcessWaterCrossbow", "PlayerSkillProcessSalamander",
          "PlayerSkillProcessZenhouiKakusan", "PlayerSkillProcessThunder", "PlayerSkillProcessShotgun"})
        for (const auto& pair : LoadingTarget::attackTable().at(processClass))
            tutorial.insert(pair.kind);
    std::map<std::string, int> byFolder;
    for (const auto& [kind, entry] : IngameManagerBase::IngameCommonResources()) {
        // Keeps everything up to and including the last slash: "UI/Stamp/X.prefab" gives
        // "UI/Stamp/", a group of its own beside "UI/".
        const std::string folder(entry.address.substr(0, entry.address.rfind('/') + 1));
        ++byFolder[folder];
        // The order of the tests matters: a tutorial kind is recognised before the "Skill/" test,
        // which would otherwise expect an empty label for it.
        const std::string label = folder.starts_with("UI/") ? "InGameUI"
                                  : tutorial.contains(kind) ? "InGameTutorialSkill"
                                  : folder.starts_with("Skill/") || folder.starts_with("TapSkillObject/")
                                      ? ""
                                      : "InGameCommon";
        EXPECT_EQ(entry.label, label) << NameOf(kind);
    }
    // The sizes add up to 700, the size of the catalogue, so moving an entry between folders
    // changes two numbers and adding one changes a single number.
    const std::map<std::string, int> expected = {
        {"Skill/Attack/", 147},
        {"Skill/Equipment/", 144},
        {"Enemy/Attack/", 185},
        {"Enemy/", 50},
        {"Enemy/DamageRanking/", 2},
        {"UI/", 53},
        {"UI/EventDamageRanking/", 5},
        {"UI/Stamp/", 2},
        {"TapSkillObject/", 30},
        {"TapSkillObject/Sign/", 16},
        {"TapItemObject/", 10},
        {"Object/", 20},
        {"Object/Buff/", 11},
        {"Object/Item/", 4},
        {"Object/DamageRanking/", 2},
        {"Object/HandFollower/", 1},
        {"Effect/", 17},
        {"Sounds/", 1},
    };
    // Compares the whole maps, so an unlisted folder fails as well as a wrong size.
    EXPECT_EQ(byFolder, expected);
}

TEST(IngameCommonResources, FindsAKindByTheExactAssetNameOfItsTemplate) {
    const auto& byName = IngameManagerBase::LoadedObjectsByAssetName();
    EXPECT_EQ(byName.size(), 700u);
    // The key is the asset name exactly as spelled, without folder or extension. It may differ
    // from the kind, as "IngameUI" does from ImgameUI, so neither spelling can be adjusted alone.
    const std::pair<const char*, Kind> found[] = {
        {"Health_Up_green Variant", Kind::EffectHealParticle},
        {"IngameUI", Kind::ImgameUI},
        {"InGameDisconectMultiplayPopup", Kind::InGameDisconnectMultiplayPopup},
        {"characterShadow", Kind::CharacterShadow},
        {"EF_PR_Hit_01_V", Kind::DamageEffect},
        {"DamageNumberSprites", Kind::DamageNumberSprites},
    };
    for (const auto& [name, kind] : found) {
        SCOPED_TRACE(name);
        const auto it = byName.find(name);
        ASSERT_NE(it, byName.end());
        EXPECT_EQ(it->second, kind);
    }
    // Near misses that must not match: another letter case, an added extension, the kind's
    // spelling instead of the asset's, and a folder in front.
    for (const char* name : {"CharacterShadow", "Health_Up_green Variant.prefab",
                             "InGameDisconnectMultiplayPopup", "UI/IngameUI"})
        EXPECT_FALSE(byName.contains(name)) << name;
    // Comparing addresses shows that repeated calls return the same map, so the reference and
    // iterators taken above stay usable.
    EXPECT_EQ(&IngameManagerBase::LoadedObjectsByAssetName(), &byName) << "built once";
}

// The values the code and the master rows use keep their numbers.
TEST(IngameCommonResources, KeepsTheStatedValuesOfTheKinds) {
    // Spot checks along the enumeration: a member inserted ahead of implicitly numbered ones would
    // shift them and fail here.
    const std::pair<Kind, int> values[] = {
        {Kind::TapItemMapObject, 22},
        {Kind::TapItemIcons, 23},
        {Kind::TapItemLongPushPopUp, 25},
        {Kind::TapItemCrystalTurretBullet, 33},
        {Kind::EnemyArrow, 386},
        {Kind::EnemyAttackCoelacanthEnergyBullet, 604},
        {Kind::ImgameUI, 382},
        {Kind::CharacterShadow, 683},
        {Kind::DebugNPCTarget, 704},
    };
    for (const auto& [kind, value] : values)
        EXPECT_EQ(static_cast<int>(kind), value) << NameOf(kind);
}

}  // namespace
