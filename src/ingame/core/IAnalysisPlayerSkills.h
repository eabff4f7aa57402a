#pragma once
// What the analysis collector reads of a player's skills: its equipment skill and its attack
// skills, kind and level, in the order they were added.
#include <utility>
#include <vector>

class IAnalysisPlayerSkills {
  public:
    virtual ~IAnalysisPlayerSkills() = default;
    // 0 when the player has no equipment skill.
    virtual int CurrentEquipmentSkillKind() const = 0;
    virtual int GetSkillLevel(int skillKind) const = 0;
    virtual std::vector<std::pair<int, int>> GetAttackSkills() const = 0;
};
