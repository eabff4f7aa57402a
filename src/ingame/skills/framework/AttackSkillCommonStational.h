#pragma once
// An attack object that stays where it was lent, turned to its angle.
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillCommonStational : public AttackSkillCommonBase {
  public:
    void Play() override;
};
