#pragma once
// The object a burst-downed boss carries for its attacker: the component of the lent
// PlayerBurstAttackIndirect (the skills library implements it).
#include "ingame/player/skills/Skill.h"

class EnemyObject;

class IPlayerBurstAttackIndirect {
  public:
    virtual ~IPlayerBurstAttackIndirect() = default;
    // `levelParams` are not owned (the attacker keeps them); `carrier` is the downed boss, never hit.
    virtual void Setup(const Skill::LevelParams* levelParams, EnemyObject& carrier, float angle) = 0;
};
