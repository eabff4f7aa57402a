#pragma once
// What the battle's lower libraries read of a skill's level parameters (Skill::LevelParams of the
// player library implements it).
namespace KorvoMasterData {
class MasterSkill;
}

class ISkillLevelParams {
  public:
    virtual ~ISkillLevelParams() = default;
    // The skill row behind the effect row, or null (tap skills, tap items, burst attacks, ...).
    virtual const KorvoMasterData::MasterSkill* SkillMaster() const = 0;
    virtual bool IsResonance() const = 0;
};
