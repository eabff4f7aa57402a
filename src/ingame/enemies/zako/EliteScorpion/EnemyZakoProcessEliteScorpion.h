#pragma once
// Kind 35: the elite scorpion walks up to its target (EnemyZakoFanShooter's approach), turns to it
// and plays its attack ("ToAttack"): 48 enemy frames in, unless in the dog state, one needle
// (EnemyAttackEliteScorpionNeedle, 595 unless its row names another) leaves the tip of its tail
// (the mirrored emitter offset) aimed at the target; "ToIdle" (forced) comes 90 frames after the
// motion began, then the cool time. A needle that ends without hurting a player and without a
// wall destroying it breaks, also after the scorpion died: the break effect (596, the main row's
// scale), a sound and the sub row's Num small needles over the main row's Versatile2 degrees
// (wrapped into one turn) about the needle's own angle; a sub Num below 1 breaks nothing.
#include <vector>

#include "ingame/enemies/attacks/straight/EnemyAttackEliteScorpionNeedle.h"
#include "ingame/enemies/zako/framework/EnemyZakoEliteAttacker.h"
#include "ingame/enemies/zako/framework/EnemyZakoFanShooter.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemyZakoProcessEliteScorpion final : public EnemyZakoFanShooter {
  public:
    static constexpr float AttackStartDelayFrame = 48.0f;
    static constexpr float AttackMotionDuration = 90.0f;

    static EnemyZakoProcessRequirements Requirements();
    // The small needles' angles of a break about baseAngle: n over spread degrees.
    static std::vector<float> BreakAngles(float baseAngle, int n, float spread);

    void Enter() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ShotNeedleAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                             engine::CancellationToken token);

    struct Break {
        const KorvoMasterData::MasterEnemyAttack* mainNeedle = nullptr;
        const KorvoMasterData::MasterEnemyAttack* subNeedle = nullptr;
        float spreadAngle = 0.0f;
        EnemyZakoElite::FollowUpOwner owner;
    };
    static void ShotNeedle(const KorvoMasterData::MasterEnemyAttack& master,
                           const EnemyZakoElite::FollowUpOwner& owner, engine::Vector3 shotPosition,
                           float shotAngle,
                           EnemyAttackEliteScorpionNeedle::BreakCallback onBreakNeedleCallback);
    static void OnBreakNeedleCallback(const Break& needles, engine::Vector3 latestPosition, float baseAngle);
    static void GenerateBreakNeedleEffect(engine::Vector3 position, float sclaeRate);

    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttackSubNeedle = nullptr;
    engine::Vector3 tipNeedleOffset;
};
