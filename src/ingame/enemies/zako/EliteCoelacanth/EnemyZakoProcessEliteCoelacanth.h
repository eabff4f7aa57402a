#pragma once
// Kind 41: the elite coelacanth decides once a fixed step: beyond its start distance (VersatileRate1;
// a squared distance equal to its square is in range, and there is no minimum) it walks at its
// target ("ToWalk"), in range it stands ("ToIdle") while its attack cools down, else it attacks.
// An attack of Num volleys keeps the aim of its start: each volley plays "ToAttack", fires 1 enemy
// second later a fan of Versatile3 energy bullets over Versatile2 degrees (as stored) from the mouth
// (the mirrored emitter offset, the facing read at each volley), each ShotOffset (string entry 0)
// ahead along its own angle, and waits 1 second more; then "ToWalk" and the cool time. Every
// bullet (EnemyAttackStraightBullet, 604 unless its row names another) ends in an explosion (the
// row's sub attack 0; 605 unless that row names another), also after the monster died. Num 0
// attacks at once and never fires; the dog state does not stop it.
#include "ingame/enemies/zako/framework/EnemyZakoEliteAttacker.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessEliteCoelacanth final : public EnemyZakoProcessBase {
  public:
    enum class ActionID : int { NonTarget = 0, Idle = 1, Walk = 2, Attack = 3 };
    enum class SubEffectIndex : int { Explosion = 0 };
    enum class VersatileIndex : int { ShotOffset = 0 };
    struct ExtraParam {
        float ShotOffset = 0.0f;
    };
    static constexpr float AttackStartDelaySecond = 1.0f;
    static constexpr float AttackMotionDuration = 1.0f;

    static EnemyZakoProcessRequirements Requirements();
    static ExtraParam CreateExtraParam(const KorvoMasterData::MasterEnemyAttack& master);

    void Enter() override;

    ActionID CurrentActionId() const { return currentActionId; }
    bool IsPossibleAttack() const { return isPossibleAttack; }

  private:
    struct Decision {
        ActionID action = ActionID::NonTarget;
        engine::Vector3 toPlayer;
    };
    engine::Task<void> ActionAsync(engine::CancellationToken token);
    Decision CalcPhaseAndTargetPlayer();
    void SetNextAction(ActionID nextActionId);
    engine::Task<void> WalkActionAsync(engine::CancellationToken token);
    void WalkOneFrame(engine::Vector3 toPlayer);
    engine::Task<void> AttackActionAsync(engine::Vector3 toPlayer, engine::CancellationToken token);
    engine::Task<void> StartCoolTimeAsync(engine::CancellationToken token);
    void GenerateBulletMulti(float aimedAngle);
    void GenerateBulletSingle(engine::Vector3 startPosition, float shotAngle);
    // The explosion where a bullet ended: of the monster while it lives, else of its power at the shot.
    static void GenrateExplosion(const KorvoMasterData::MasterEnemyAttack& explosion,
                                 const EnemyZakoElite::FollowUpOwner& owner, engine::Vector3 centerPosition);

    const KorvoMasterData::MasterEnemyAttack* masterBulletAtttack = nullptr;
    const KorvoMasterData::MasterEnemyAttack* masterExplosionAtttack = nullptr;
    float coolTime = 0.0f;
    float attackStartDistance = 0.0f;
    float sqrtAttackStartDistance = 0.0f;
    float spreadAngle = 0.0f;
    int spreadCount = 0;
    float shotOffset = 0.0f;
    engine::Vector3 emitterOffset;
    bool isPossibleAttack = true;
    ActionID currentActionId = ActionID::NonTarget;
};
