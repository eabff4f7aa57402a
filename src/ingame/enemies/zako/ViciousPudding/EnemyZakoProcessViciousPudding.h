#pragma once
// Kind 25: the vicious pudding walks at its target one step a fixed step; within its row's attack
// distance, able to attack and naming a split spawner, it winds up 75 enemy frames ("ToAttack"),
// lobs three poison bombs (EnemyAttackViciousPuddingBullet, 571; 211000) along the aim of that
// pass from (+-1, -1) of its centre, the i-th shotSpace x Scale x i + shotLength units far, each
// followed by shotInterval seconds, rests 75 frames and stands through its cool time. Dying, it
// plays "ToDead" to its end, warns with a circle of its explosion row's Scale for that row's
// VersatileRate1 seconds, explodes (EnemyAttackViciousPuddingExplosion, 573; 211030) and, on the
// host, splits into num_min_enemy .. num_max_enemy monsters of its split spawner (211040), then
// leaves. It counts as living until it leaves.
#include "engine/math/Vector3.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/lobbed/LandingWarning.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class IEnemySpawnerMapHost;

class EnemyZakoProcessViciousPudding final : public EnemyZakoProcessBase {
  public:
    enum class ViciousPuddingPhase : int { Walk = 0, Attack = 1, Dead = 2 };
    enum class VersatileIndex : int { ShotExplodeSec = 0, SwampScale = 1, ShotSpace = 2 };
    static constexpr int poisonBombNum = 3;
    static constexpr float WindUpFrame = 75.0f;
    static constexpr float RestFrame = 75.0f;
    static constexpr float ExplosionActiveSecond = 1.0f;
    static constexpr unsigned SplitSeed = 123;

    static EnemyZakoProcessRequirements Requirements();
    void Initialize() override;
    void Enter() override;
    void Exit() override;
    void OnDead() override;

    ViciousPuddingPhase Phase() const { return phase; }
    int SpawnTargetQuestAreaUId() const { return spawnTargetQuestAreaUId; }
    float AttackSqrLength() const { return attackSqrLength; }
    float ShotLength() const { return shotLength; }
    float ShotSpace() const { return shotSpace; }

  private:
    void SetupEnemyAttackMasterBulletAndSwamp();
    void ChangePhase(ViciousPuddingPhase nextPhase);
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    engine::Task<void> AttackAsync(engine::Vector3 diff, engine::CancellationToken token);
    engine::Task<void> OnDeadEffectAsync(engine::CancellationToken token);
    // The sprite animator is there and not culled.
    bool IsAnimatorRunning() const;
    void Split();
    void SpawnEnemy(IEnemySpawnerMapHost& currentMapObject, engine::Vector3 spawnOffset);

    ViciousPuddingPhase phase = ViciousPuddingPhase::Walk;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    const KorvoMasterData::MasterEnemyAttack* explosionMaster = nullptr;
    float attackSqrLength = 0.0f;
    float coolTime = 0.0f;
    float shotLength = 0.0f;
    float shotInterval = 0.0f;
    float shotExplodeSec = 0.0f;
    float swampScale = 0.0f;
    float shotSpace = 0.0f;
    bool isFirstDead = true;
    int spawnTargetQuestAreaUId = 0;
    LandingWarning explosionWarning;
};
