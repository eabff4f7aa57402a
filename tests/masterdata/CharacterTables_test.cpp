/*
 * Covers how a character row turns its raw columns into skill lists, typed values, rates and
 * stats, and how a level step selects its materials. Most tests build small rows with the helpers
 * below and compare the results in order. Initialize parses the colon-separated skill columns, so
 * the tests call it after setting those columns and before reading the lists. The last test joins
 * the sample tables: characters' skills and the default weapons' skills must both be found in the
 * sample skill table.
 */
#include "masterdata/tables/CharacterTables.h"

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/configuration/ProjectDefinition.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/SkillTables.h"

using namespace KorvoMasterData;

namespace {

MasterCharacter Character(int id, int element, int classType) {
    MasterCharacter character;
    character.id = id;
    character.enable = 1;
    character.element = element;
    character.class_type = classType;
    return character;
}

// In the material test, type 99 marks a material for every character, type 2 one whose typeValue
// is an element, and type 1 one whose typeValue is a class.
MasterCharacterLevelMaterial Material(int id, int level, int materialType, int typeValue) {
    MasterCharacterLevelMaterial material;
    material.id = id;
    material.level = level;
    material.material_type = materialType;
    material.type_value = typeValue;
    return material;
}

// Keeps the order of the list, so comparing the ids also checks the order in which the materials
// are returned.
std::vector<int> Ids(const std::vector<const MasterCharacterLevelMaterial*>& materials) {
    std::vector<int> ids;
    for (const MasterCharacterLevelMaterial* material : materials)
        ids.push_back(material->id);
    return ids;
}

// Turns the kinds into plain numbers so that the cases can be written as integers and a mismatch
// prints readable values.
std::vector<int> Numbers(const std::vector<SkillDefs::Kind>& kinds) {
    std::vector<int> numbers;
    for (SkillDefs::Kind kind : kinds)
        numbers.push_back(static_cast<int>(kind));
    return numbers;
}

}  // namespace

TEST(MasterCharacter, SkillListsKeepTheirOrderWithNoneForPiecesThatAreNotIntegers) {
    struct Case {
        std::string text;
        std::vector<int> kinds;
    };
    // Spaces around a number are dropped, while an empty piece or a word becomes 0 and keeps its
    // place, so later skills do not shift. Repeated numbers stay.
    const Case cases[] = {
        {"", {}},
        {" 2 : 3 ", {2, 3}},
        {"2::3", {2, 0, 3}},
        {"2:x:3:2", {2, 0, 3, 2}},
    };
    for (const Case& c : cases) {
        MasterCharacter character;
        character.ingame_use_skill_ids = c.text;
        // The extra 6 makes the support list differ from the attack list, so mixing up the two
        // columns would fail. Empty text gets no suffix, since a leading colon would add an empty
        // piece in front of the 6.
        character.ingame_use_support_skill_ids = c.text + (c.text.empty() ? "" : ":6");
        character.Initialize();
        EXPECT_EQ(Numbers(character.InGamePossibleAttackSkills), c.kinds) << c.text;
        std::vector<int> support = c.kinds;
        if (!c.text.empty()) support.push_back(6);
        EXPECT_EQ(Numbers(character.InGamePossibleSupportSkills), support) << c.text;
    }
}

TEST(MasterCharacter, RatesAreInTenThousandthsAndKindsAreTheirColumns) {
    MasterCharacter character = Character(3, 1, 3);
    // Rates are divided by 10000 when read: 12500 becomes 1.25 and 500 becomes 0.05.
    character.move_speed = 12500;
    character.shot_damage_reduce_rate = 1000;
    character.direct_damage_reduce_rate = 2500;
    character.ingame_critical_hit_rate = 500;
    character.ingame_shiled_attack_rate = 15000;
    character.tap_skill_id = 17;
    character.defence = 40;
    EXPECT_EQ(character.Id(), 3);
    EXPECT_EQ(character.ElementType(), ElementDefs::Type::Fire);
    EXPECT_EQ(character.ClassType(), ClassType::Attacker);
    EXPECT_EQ(character.TapSkillId(), SkillDefs::Kind::ForceField);
    EXPECT_EQ(character.BaseDefencePower(), 40);
    EXPECT_FLOAT_EQ(character.MoveSpeed(), 1.25f);
    // 0.1 has no exact float value, so the rates are compared with a small tolerance instead of
    // plain equality.
    EXPECT_FLOAT_EQ(character.ShotDamageReduceRate(), 0.1f);
    EXPECT_FLOAT_EQ(character.DirectDamageReduceRate(), 0.25f);
    EXPECT_FLOAT_EQ(character.InGameCriticalHitRate(), 0.05f);
    EXPECT_FLOAT_EQ(character.BaseShieldDamageRate(), 1.5f);
}

TEST(MasterCharacterLevel, AStepsMaterialsAreThoseForAllThenElementThenClass) {
    const MasterList<MasterCharacter> characters = {Character(1, 1, 3), Character(2, 2, 2)};
    MasterDictionary<int, MasterCharacter> byId;
    // The dictionary holds pointers into the characters list, so that list must outlive it and
    // must not be resized.
    for (const MasterCharacter& character : characters)
        byId[character.id] = &character;
    // For character 1 (element 1, class 3) the result is 2 and 8 for all, then 3 for its element,
    // then 1 for its class. Row 8 shows that the value of a type 99 row is ignored, row 6 belongs
    // to another level, and row 5 has a type that no character uses, though the full list still
    // returns it.
    const MasterList<MasterCharacterLevelMaterial> materials = {
        Material(1, 5, 1, 3), Material(2, 5, 99, 0), Material(3, 5, 2, 1), Material(4, 5, 1, 2),
        Material(5, 5, 3, 3), Material(6, 6, 99, 0), Material(7, 5, 2, 2), Material(8, 5, 99, 7),
    };
    MasterCharacterLevel step;
    // Only the id is set on the step: materials belong to it when their level equals that id.
    step.id = 5;
    EXPECT_EQ(Ids(step.GetAllMaterial(materials)), (std::vector<int>{1, 2, 3, 4, 5, 7, 8}));

    struct Case {
        int characterId;
        std::vector<int> ids;
    };
    // A fire attacker; a water supporter; a character without a row.
    for (const Case& c : {Case{1, {2, 8, 3, 1}}, Case{2, {2, 8, 7, 4}}, Case{9, {}}})
        EXPECT_EQ(Ids(step.GetUseMaterial(c.characterId, byId, materials)), c.ids) << c.characterId;
}

TEST(MasterCharacter, HpAndAttackAtALevelAddTheCurvesTotals) {
    MasterCharacter character = Character(1, 1, 1);
    character.hp = 500;
    character.attack = 80;
    character.level_status_type = 2;
    MasterList<MasterCharacterLevelStatus> statuses(3);
    // Same level as the next row but another curve type: its 999 would show up in the sums if the
    // type were not compared.
    statuses[0].type = 1, statuses[0].level = 10, statuses[0].total_hp = 999, statuses[0].total_attack = 999;
    statuses[1].type = 2, statuses[1].level = 10, statuses[1].total_hp = 300, statuses[1].total_attack = 45;
    statuses[2].type = 2, statuses[2].level = 1, statuses[2].total_hp = 0, statuses[2].total_attack = 0;
    struct Case {
        int level;
        int hp;
        int attack;
    };
    // The curve's totals are added to the base values: at level 10, 500 + 300 = 800 and 80 + 45 =
    // 125. Level 11 has no row, so the base values stand alone.
    for (const Case& c : {Case{1, 500, 80}, Case{10, 800, 125}, Case{11, 500, 80}}) {
        EXPECT_EQ(character.HpAtLevel(statuses, c.level), c.hp) << c.level;
        EXPECT_EQ(character.AttackAtLevel(statuses, c.level), c.attack) << c.level;
    }
}

TEST(MasterCharacter, TheSampleCharactersOfferSampleSkillsAndEachClassHasItsDefaultWeapon) {
    const MasterList<MasterSkill> skills = masterdatatest::ReadSampleTable<MasterSkill>("master_skills");
    const MasterList<MasterEquipment> equipments =
        masterdatatest::ReadSampleTable<MasterEquipment>("master_equipments");
    MasterList<MasterCharacter> characters =
        masterdatatest::ReadSampleTable<MasterCharacter>("master_characters");
    ASSERT_EQ(characters.size(), 3u);
    // A skill row's id is the number of its kind, so a kind is looked up by casting it.
    const auto hasSkill = [&](SkillDefs::Kind kind) {
        return std::any_of(skills.begin(), skills.end(),
                           [&](const MasterSkill& s) { return s.id == static_cast<int>(kind); });
    };
    for (MasterCharacter& character : characters) {
        character.Initialize();
        EXPECT_FALSE(character.InGamePossibleAttackSkills.empty()) << character.id;
        for (SkillDefs::Kind kind : character.InGamePossibleAttackSkills)
            EXPECT_TRUE(hasSkill(kind)) << character.id;
        for (SkillDefs::Kind kind : character.InGamePossibleSupportSkills)
            EXPECT_TRUE(hasSkill(kind)) << character.id;
    }
    struct Case {
        int weaponId;
        ClassType classType;
    };
    for (const Case& c : {Case{ProjectDefinition::TankDefaultWeaponID, ClassType::Tank},
                          Case{ProjectDefinition::SupportDefaultWeaponDefaultID, ClassType::Support},
                          Case{ProjectDefinition::AttackerDefaultWeaponID, ClassType::Attacker}}) {
        const auto weapon = std::find_if(equipments.begin(), equipments.end(),
                                         [&](const MasterEquipment& e) { return e.id == c.weaponId; });
        // Must stop the test when the weapon is not found, because the iterator is dereferenced
        // right after.
        ASSERT_NE(weapon, equipments.end()) << c.weaponId;
        EXPECT_EQ(weapon->equipment_type, 1) << c.weaponId;
        EXPECT_EQ(weapon->class_type, static_cast<int>(c.classType)) << c.weaponId;
        // The weapon stores its skill as a number, which is cast to a kind so that the same lookup
        // serves characters and weapons.
        EXPECT_TRUE(hasSkill(static_cast<SkillDefs::Kind>(weapon->in_game_skill_kind))) << c.weaponId;
    }
}
