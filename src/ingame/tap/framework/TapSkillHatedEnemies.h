#pragma once
// The enemies one tap-skill object has taunted toward its caster: each enemy once, for
// forceHateEffectFrame frames from that first hit, on the caster's device only.
#include <set>

class EnemyObject;

struct TapSkillHatedEnemies {
    int playerId = 0;
    float forceHateEffectFrame = 0.0f;
    std::set<const EnemyObject*> hatedEnemies;

    void SetForceHateEnemy(EnemyObject& hitEnemyObject);
};
