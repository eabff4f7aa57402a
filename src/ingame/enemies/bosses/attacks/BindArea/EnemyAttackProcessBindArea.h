#pragma once
// The bind attack (kind BindArea): the boss marks a circle at its hate player's centre for the
// row's sign frames (its "attack_ivy_wide" motion ending with the warning) and raises an ivy area
// there (EnemyAttackBindArea). The first player the area catches is reported by that player's
// device; the host takes the first report as the bound player and tells every device. On every
// device the area then shrinks onto that player, a binding object sits on the player while the boss
// holds its binding motion, and the bind ends when the binding's life ends (a finishing hit on the
// player), when the player dies, or when the boss loses the row's share of its maximum HP (the boss
// is stunned). An area that catches no one ends by its life and the boss goes back to AIMove.
//
// Rows: the main row (sign, scale: the circle's diameter and the area's, the area's bullet values,
// attack_se_kind: the rising sound, versatile_value1 / 10000: the HP share that breaks the bind);
// sub row 0 the binding (its life is the longest bind, attack_se_kind the held sound), sub row 1
// the finishing hit (attack_se_kind its sound).
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"

class Player;
class EnemyAttackBindArea;

class EnemyAttackProcessBindArea final : public EnemyAttackProcessSpineBossBase {
  public:
    using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
    using AttackParam = EnemyAttackSimpleBulletBaseObject::AttackParam;
    static constexpr const char* wideAreaMotionName = "attack_ivy_wide";
    static constexpr const char* startMotionName = "attack_ivy_bondage_start";
    static constexpr const char* loopMotionName = "attack_ivy_bondage_loop";
    static constexpr const char* endMotionName = "attack_ivy_bondage_end";
    enum class SubAttackIndex : int { Binding = 0, Finish = 1 };
    enum class BindAttackObserverResult : int {
        None = 0,
        PlayerDead = 1,
        DryadStun = 2,
        FinishedBindAttack = 3
    };
    enum class RPCParameterKind : int { None = 0, FirstPlayerHit = 1, BindPlayerByHost = 2 };

    void Enter() override;
    // Removes the binding object and stops the held sound.
    void Exit() override;
    // FirstPlayerHit (the host's first only) answers with BindPlayerByHost; BindPlayerByHost names
    // the bound player on every device.
    void OnRPCPlayerAction(int timestamp, int playerId, int kind) override;

    // Read by tests.
    Player* TargetPlayer() const;
    bool AliveBindAreaObject() const { return aliveBindAreaObject; }
    EnemyAttackSimpleBulletBaseObject* BindingObject() const { return bindArea.Get(); }
    float BindCancelHpRate() const { return bindCancelHpRate; }
    Sound StartRestraintSound() const { return startRestraintSound; }
    Sound RestraintSound() const { return restraintSound; }
    Sound RestraintFinishAttackSound() const { return restraintFinishAttackSound; }
    BindAttackObserverResult Result() const { return result; }

  private:
    using Boss = EnemySpineMiddleBossObject;
    using Self = std::shared_ptr<EnemyAttackProcessBindArea>;

    static engine::Task<void> AttackAsync(Boss& boss, Self self, AttackParam bindParam,
                                          AttackParam finishParam, AttackParam bindingPram,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> BindAreaMotionAsync(Boss& boss, float startFrame,
                                                  engine::CancellationToken cancellation);
    static engine::Task<void> BindAreaAsync(Boss& boss, EnemyAttackProcessBindArea& self,
                                            engine::Vector3 position, const AttackParam& param,
                                            engine::CancellationToken cancellation);
    static engine::Task<BindAttackObserverResult> BindAttackAsync(Boss& boss,
                                                                  EnemyAttackProcessBindArea& self,
                                                                  const engine::ObjectRef<Player>& player,
                                                                  const AttackParam& param,
                                                                  engine::CancellationToken cancellation);
    static engine::Task<void> BindAttackMotionAsync(Boss& boss, engine::CancellationToken cancellation);
    static engine::Task<void> BindFinishAsync(Boss& boss, const engine::ObjectRef<Player>& player,
                                              const AttackParam& param,
                                              engine::CancellationToken cancellation);
    // The object of the kind lent at `position` and set up from the row with its own life; none
    // without its template (one error).
    template <class T>
    static T* LendObject(Boss& boss, IngameManagerDefs::LoadedObjects kind, engine::Vector3 position,
                         const AttackParam& param);
    void OnDestroyBindAreaAction() { aliveBindAreaObject = false; }

    engine::ObjectRef<EnemyAttackSimpleBulletBaseObject> bindArea;
    bool alreadySent = false;
    engine::ObjectRef<Player> targetPlayer;
    bool aliveBindAreaObject = false;
    float bindCancelHpRate = 0.0f;
    int restraintSeIndex = -1;
    Sound startRestraintSound = Sound::DryadStartRestraintAttack;
    Sound restraintSound = Sound::DryadRestraintAttack;
    Sound restraintFinishAttackSound = Sound::DryadAfterRestraintAttack;
    BindAttackObserverResult result = BindAttackObserverResult::None;
};
