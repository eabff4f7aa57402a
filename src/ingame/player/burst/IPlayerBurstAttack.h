#pragma once
// The burst's hit object as the player sets it up: the component of the lent PlayerBurstAttack
// (the skills library implements it).
#include "ingame/player/skills/Skill.h"

class IPlayerBurstAttack {
  public:
    virtual ~IPlayerBurstAttack() = default;
    // With parameters (not owned; they outlive the object): the burst of this device, which hits.
    // Null: a peer's burst shown, which hits nothing.
    virtual void Setup(const Skill::LevelParams* levelParams) = 0;
};
