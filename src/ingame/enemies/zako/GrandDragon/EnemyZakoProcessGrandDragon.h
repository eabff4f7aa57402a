#pragma once
// Kind 21: the grand dragon walks at its target until it is nearer than AttackDistance; then,
// turned to it, it winds up 25 enemy frames and fires Versatile2 volleys 20 frames apart, each of
// Versatile1 fireballs (EnemyAttackGrandDragonBullet, 487 unless its attack row names another of
// the class) with its shot sound (210100) from its centre + (0.7 to the side it faces, 0.25) x its
// Scale. The volleys sweep across the aim: the first at aim + r - e (r drawn from [-e, e] by the
// engine random, e the string's entry 0 / 10000 degrees), each next e further; the balls of a
// volley at VersatileRate3 x (b - 0.5) around it. Then it walks and rests the string's entry 1 /
// 10000 seconds x its cool-time buff rate. A dog-state dragon fires nothing.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessGrandDragon final : public EnemyZakoProcessBase {
  public:
    enum class GrandDragonPhase : int { NonTarget = 0, Walk = 1, Attack = 2 };
    enum class BulletVersatileParameter : int { EachCountAngle = 0, CoolTime = 1 };
    static constexpr float WindUpFrame = 25.0f;
    static constexpr float VolleyIntervalFrame = 20.0f;

    static EnemyZakoProcessRequirements Requirements();
    // The volleys' centres from the aim and the draw r: aim + r + (v - 1) x e.
    static std::vector<float> VolleyAngles(float aim, float r, float eachCountAngle, int numCount);
    // The balls of a volley: volley + eachBallAngle x (b - 0.5).
    static std::vector<float> BallAngles(float volley, float eachBallAngle, int numBall);

    void Enter() override;

    GrandDragonPhase Phase() const { return phase; }

  private:
    struct PhaseAndTarget {
        GrandDragonPhase phase = GrandDragonPhase::NonTarget;
        engine::Vector3 toPlayer;
        const Player* player = nullptr;
    };

    engine::Task<void> ActionAsync(engine::CancellationToken token);
    PhaseAndTarget CalcPhaseAndTargetPlayer();
    engine::Task<void> WalkAsync(engine::CancellationToken token);
    engine::Task<void> AttackAsync(engine::Vector3 toPlayer, engine::CancellationToken token);
    void FireVolley(float volleyAngle);
    void ChangePhase(GrandDragonPhase next);

    GrandDragonPhase phase = GrandDragonPhase::Walk;
    float attackSqrLength = 0.0f;
    float bulletDamageRate = 1.0f;
    int numBall = 0;
    int numCount = 0;
    float eachBallAngle = 0.0f;
    float eachCountAngle = 0.0f;
    float coolTime = 0.0f;
    float bulletScale = 1.0f;
    engine::Vector3 adjustPosition;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
