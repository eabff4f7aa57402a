#pragma once
// The sample skills with test rows beside them (kinds the sample does not use, or, for the
// Cutter, the Blaze and the Shotgun, rows put in place of the sample's): three attack skills of one level
// (Cutter 2, Blaze 3, Shotgun 10) and five support skills of one level (7, 14, 15, 16, 142), so that lists
// can fill without opening an evolution. The shards 3150 erase enemy bullets of setting 2, the Shout tap
// skill 8401 those of setting 3.
#include <memory>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "ingame/player/skills/PlayerSkills.h"

namespace skilltest {

inline const std::string kOwnedSkillRows = R"SQL(
DELETE FROM master_skills WHERE id IN (2, 3, 10);
DELETE FROM master_skill_effects WHERE skill_id IN (2, 3, 10);
INSERT INTO master_skills (id, enable, type, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (2, 1, 1, 1, 0, 0, 0), (3, 1, 1, 1, 0, 0, 0), (10, 1, 1, 1, 0, 0, 0),
    (7, 1, 2, 1, 0, 0, 0), (14, 1, 2, 1, 0, 0, 0), (15, 1, 2, 1, 0, 0, 0), (16, 1, 2, 1, 0, 0, 0),
    (142, 1, 2, 1, 0, 0, 0);
INSERT INTO master_skill_effects (id, enable, skill_id, level, is_sub_effect, sub_effect_ids, versatile_string_value)
    VALUES (90201, 1, 2, 1, 0, '', ''), (90301, 1, 3, 1, 0, '', ''), (91001, 1, 10, 1, 0, '', ''),
    (90701, 1, 7, 1, 0, '', ''), (91401, 1, 14, 1, 0, '', ''), (91501, 1, 15, 1, 0, '', ''),
    (91601, 1, 16, 1, 0, '', ''), (914201, 1, 142, 1, 0, '', '');
UPDATE master_skill_effects SET erase_enemy_bullet_setting = 2 WHERE id = 3150;
UPDATE master_skill_effects SET erase_enemy_bullet_setting = 3 WHERE id = 8401;
)SQL";

class OwnedSkills : public SkillMasterData {
  protected:
    using Kind = Skill::Kind;

    std::string Patch() const override { return kOwnedSkillRows; }

    // A battle record of `owner` with the given learnable kinds and nothing owned.
    std::unique_ptr<PlayerSkills> Make(std::vector<Kind> attack, std::vector<Kind> support,
                                       bool tutorial = false) {
        auto skillsOfPlayer =
            std::make_unique<PlayerSkills>(&owner, nullptr, true, std::vector<Kind>{}, tutorial);
        skillsOfPlayer->SetPossibleLearnAttackSkills(std::move(attack));
        skillsOfPlayer->SetPossibleLearnSupportSkills(std::move(support));
        return skillsOfPlayer;
    }

    // Starts with the weapon as the player does: both weapon fields, then its first level.
    static void StartWith(PlayerSkills& skillsOfPlayer, Kind weapon) {
        skillsOfPlayer.SetFirstEquipmentSkill(weapon);
        skillsOfPlayer.SetCurrentEquipmentSkill(weapon);
        skillsOfPlayer.SkillLevelUp(weapon);
    }

    static void LevelUp(PlayerSkills& skillsOfPlayer, Kind kind, int times) {
        for (int i = 0; i < times; ++i)
            skillsOfPlayer.SkillLevelUp(kind);
    }

    static std::vector<Kind> Attack(const PlayerSkills& s) { return s.OrderedAttackSkillKinds(); }
    static std::vector<Kind> Support(const PlayerSkills& s) { return s.OrderedSpportSkillKinds(); }
};

}  // namespace skilltest
