#pragma once
// Fills the skill summaries of a character (the pause menu's): one row per attack skill in the
// order learned with its damage total and share of the character's damage, and the support
// skills' icons with their levels. Rows and icons beyond the character's skills are hidden or
// disabled, all of them without a skill record. Main thread.
#include <cstdint>
#include <span>

#include "engine/object/ObjectRef.h"
#include "ingame/player/skills/PlayerSkills.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class InGameToggleMenuAttackSkillForm;

class IngameAttackSkillFormUtility {
  public:
    static constexpr int kRows = 5;

    struct SkillDamageRate {
        float rate = 0.0f;
        bool isHighest = false;
    };

    // Rows from the attack skills, with the damage totals of the skill manager.
    static void UpdateAttackSkillFrames(
        std::span<const engine::ObjectRef<InGameToggleMenuAttackSkillForm>> attackSkillForm,
        const PlayerSkills* playerSkills);
    // The kind's share of the list's total (0 for a total of 0), and whether it is the highest:
    // the first whose total beats every earlier one and 0, so a tie keeps the earlier skill.
    static SkillDamageRate GetSkillDamageRate(std::span<const Skill::Kind> playerAttackSkillList,
                                              Skill::Kind kind);
    static void UpdateSupportSkillFrames(
        std::span<const engine::ObjectRef<engine::Image>> supportSkillIcons,
        std::span<const engine::ObjectRef<engine::Text>> supportSkillLevelTexts,
        const PlayerSkills* playerSkills);
};
