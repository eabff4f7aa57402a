#pragma once
// Kind 39: the elite spider (EnemyZakoEliteAttacker) shoots Num threads an attack. Each motion
// ("ToAttack") launches, unless in the dog state, a thread that leaves 48 enemy frames later from
// the centre plus the mirrored emitter offset, aimed at the target where it then is
// (EnemyAttackEliteSpiderBullet, 600 unless its row names another); the next motion follows 60
// frames plus repeatTimeSec (VersatileRate2) seconds after. Where a thread ends a web (the row's
// sub attack 0; EnemyAttackSimpleBulletBaseObject, EnemyAttackEliteSpiderWeb 601 unless that row
// names another) is laid, also after the spider died. "ToIdle" is forced after the attack.
#include "ingame/enemies/zako/framework/EnemyZakoEliteAttacker.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemyZakoProcessEliteSpider final : public EnemyZakoEliteAttacker {
  public:
    static constexpr float ThrowStartDelayFrame = 48.0f;
    static constexpr float AttackMotionDuration = 60.0f;

    static EnemyZakoProcessRequirements Requirements();

    void Enter() override;

    float RepeatTimeSec() const { return repeatTimeSec; }

  protected:
    // The shots.
    engine::Task<void> AttackAsync(engine::ObjectRef<Player> targetPlayer,
                                   engine::CancellationToken token) override;
    bool IdleForced() const override { return true; }

  private:
    engine::Task<void> GenerateSpiderThreadBulletAsync(engine::ObjectRef<Player> targetPlayer,
                                                       engine::CancellationToken token);
    void GenerateSpiderThreadBullet(engine::Vector3 shotPosition, float targetAngle);
    // The web where a thread ended: of the spider while it lives, else of its power at the shot.
    static void OnDestorySpiderThreadBullet(const KorvoMasterData::MasterEnemyAttack& web,
                                            const EnemyZakoElite::FollowUpOwner& owner,
                                            engine::Vector3 centerPosition);

    const KorvoMasterData::MasterEnemyAttack* masterSpiderWab = nullptr;
    float repeatTimeSec = 0.0f;
    engine::Vector3 emitterOffset;
};
