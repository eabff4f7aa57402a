#pragma once
// The dog-costume requests of the attacks that petrify, installed with Installed<I> by the
// quest's dog-costume manager (EnemyDogifyVisualManager) while its session runs (none installed:
// nothing is dressed). A request is queued and later
// dresses the enemy in its dog costume once, provided its in-game buffs report Dogify by then.
// Main thread.
#include "ingame/player/skills/Skill.h"

class EnemyObject;

class IEnemyDogifyRequests {
  public:
    virtual ~IEnemyDogifyRequests() = default;
    // dogCostumeParam: the costume's row (null: the attack has none).
    virtual void RequestCheckDogfiEnemy(int playerId, const EnemyObject& enemy,
                                        const Skill::LevelParams* dogCostumeParam) = 0;
};
