#pragma once
// Kind 12: the hedgehog walks at its target like kind 1 and, once its cool time is over and the
// target is nearer than AttackDistance, plays its attack; 20 enemy frames in it fires Num needles
// (EnemyAttackHedgehogNeedle, 423 unless its attack row names another of the class) from its
// centre, Versatile2 degrees apart and centred on the target, with looks 1, 2, 3, 1, ...; when the
// attack motion has played out it rests VersatileRate1 seconds (walking) before the next. A target
// gone when the needles are due: they fly along the last aim. A dog-state hedgehog plays its attack
// and fires nothing. The phase survives a reaction.
#include <vector>

#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessHedgehog final : public EnemyZakoProcessBase {
  public:
    static constexpr float attackFrame = 20.0f;
    enum class HedgehogPhase : int { ToWalk = 1, Walk = 2, ToAttack = 3, Attack = 4 };

    static EnemyZakoProcessRequirements Requirements();
    // The needles' angles: base + range x (count - 1) x -0.5 + i x range.
    static std::vector<float> NeedleAngles(float baseAngle, int count, float range);

    void Enter() override;
    void Update() override;

    HedgehogPhase Phase() const { return phase; }

  private:
    void FireNeedles();

    float attackSqrLength = 0.0f;
    float attackCoolTime = 0.0f;
    float attackRange = 0.0f;
    int numNeedle = 0;
    float coolTime = 0.0f;
    float timer = 0.0f;
    bool attacked = false;
    HedgehogPhase phase = HedgehogPhase::ToWalk;
    // The last offset to the target, the aim when it is gone.
    engine::Vector3 lastAim = engine::Vector3(1.0f, 0.0f, 0.0f);
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
