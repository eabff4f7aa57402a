#pragma once
// The states of the boss's machine, one per event (BossEnemyObject::CommenStateEventId). Every
// request in them is the host's (ChangeStateByHost does nothing on a guest, which follows the
// host's records). A state holds only its own working values.
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/core/EnemyStatusEffects.h"
#include "ingame/player/skills/Skill.h"

class IEnemyBossAppearProcesser;
class EnemyForceMoveAppearProcesser;

// Requests Appear once the boss is stable.
class EnemySpineMiddleBossObject::WaitStableState final : public Machine::State {
  protected:
    void Update() override;
};

// The entrance: the map boss's cut-in (through the installed boss presentations) and the appear
// processer of its category; then ForceMoveAppearing, WaitWakeUp, WaitStartWaveBattle or AIMove
// (the hidden admin boss: Observe).
class EnemySpineMiddleBossObject::AppearState final : public Machine::State {
  public:
    AppearState();
    ~AppearState() override;

  protected:
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    void Finish();

    int phase = -1;
    std::unique_ptr<IEnemyBossAppearProcesser> appearProcess;
    std::unique_ptr<engine::CancellationTokenSource> stateCancellation;
    std::unique_ptr<engine::CancellationTokenSource> appearStateCancellation;
    bool needForceMove = false;
};

// The walk in from outside the map.
class EnemySpineMiddleBossObject::ForceMoveAppearingState final : public Machine::State {
  public:
    ForceMoveAppearingState();
    ~ForceMoveAppearingState() override;

  protected:
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    std::unique_ptr<EnemyForceMoveAppearProcesser> processer;
};

// Sleeps until hit or a player comes within the spawner's wake-up distance.
class EnemySpineMiddleBossObject::WaitWakeUpState final : public Machine::State {
  protected:
    void Enter() override;
    void Update() override;
};

// A damage-ranking boss waits for the map's wave battle.
class EnemySpineMiddleBossObject::WaitStartWaveBattleState final : public Machine::State {
  protected:
    void Enter() override;
    void Update() override;
};

// The special attack when due; otherwise (unless a level-up stops the enemies) the draw, the hate
// choice, the cool time and the move AI of the drawn row, which starts the attack.
class EnemySpineMiddleBossObject::AIMoveState final : public Machine::State {
  public:
    AIMoveState();
    ~AIMoveState() override;
    EnemyAIMoveProcesserBase* Processer() const { return aiMoveProcesser.get(); }

  protected:
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    std::unique_ptr<EnemyAIMoveProcesserBase> aiMoveProcesser;
};

// Plays the drawn row's attack kind as a process. A row whose kind has no process (refused at the
// preload, so a fault) returns to AIMove with one error.
class EnemySpineMiddleBossObject::AttackState final : public Machine::State {
  protected:
    void Enter() override;
    void Update() override;
    void Exit() override;
};

// Waits out the cool time without moving, then attacks.
class EnemySpineMiddleBossObject::PureCoolTimeState final : public Machine::State {
  protected:
    void Enter() override;
    void Update() override;
};

class EnemySpineMiddleBossObject::IdleState final : public Machine::State {
  protected:
    void Enter() override;
};

// Stunned by a buff until it wears off.
class EnemySpineMiddleBossObject::IncapacitatedState final : public Machine::State {
  protected:
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    int phase = 0;
};

// The hidden admin boss watches its slave bosses. Partial: untouchable and invisible; its watch of
// the slaves comes with the desert bosses.
class EnemySpineMiddleBossObject::ObserveState final : public Machine::State {
  protected:
    void Enter() override;
};

// The defeat: the body collider off, the dead action, HP 0, then one presentation started without
// being awaited: a middle boss with "dead2" its explosion, a map or slave boss the map-boss
// explosion, any other the general one ("dead" once, the body gone when it ends, after 180 enemy
// frames at the latest). A dead boss takes no damage (the damage path refuses the dead), though
// EnableDamage is set. Each presentation ends with OnDeadAnimationComplete. Partial: the
// achievement counts and the map boss's camera focus come with the quest's statistics.
class EnemySpineMiddleBossObject::DeadState final : public Machine::State {
  public:
    static constexpr float generalDeadMaxFrame = 180.0f;

  protected:
    void Enter() override;

  private:
    static engine::Task<void> PlayGeneralDeadAsync(EnemySpineMiddleBossObject& boss,
                                                   engine::CancellationToken cancellation);
    static engine::Task<void> PlayExplosionDeadAsync(EnemySpineMiddleBossObject& boss, bool mapBoss,
                                                     engine::CancellationToken cancellation);
};

// Knocked down by a burst: a hit stop shaking around a point 0.4 units toward the burst, a slide
// that slows to a stop, "down_loop" for what is left of boss_down_second (the "down_end" motion and
// a guest's lateness counted), "down_end", then AIMove. Runs on every device; guests ease back to
// the host's position from DownLoop on. On the attacker's device the end of the hit stop lends the
// indirect burst object, which rides on the boss (1.2 large, at its burst offset).
class EnemySpineMiddleBossObject::BurstDamageState final : public Machine::State {
  public:
    enum class Phase : int { None = 0, HitStop = 1, ReduceSpeed = 2, DownLoop = 3, DownEnd = 4 };
    enum class HitStopShakeDir : int { None = 0, Left = 1, Right = 2 };
    static constexpr float hitStopCycleFrame = 2.0f;
    static constexpr float hitStopShakeLength = 0.025f;
    static constexpr float hitStopFirstMove = 0.4f;

    Phase CurrentPhase() const { return phase; }
    float DownFrame() const { return downFrame; }
    engine::Vector3 HitPosition() const { return hitPosition; }
    HitStopShakeDir ShakeDir() const { return hitStopDir; }

  protected:
    void Enter() override;
    void Update() override;
    void Exit() override;

  private:
    float timer = 0.0f;
    Phase phase = Phase::None;
    float speed = 0.0f;
    float damageAngle = 0.0f;
    float downFrame = 0.0f;
    float decSpeed = 0.0f;
    float hitStopFrame = 0.0f;
    engine::Vector3 hitPosition;
    float hitSotpCycle = 0.0f;
    HitStopShakeDir hitStopDir = HitStopShakeDir::None;
    // The attacker's indirect parameters (kept by the attacker), on its own device only.
    const Skill::LevelParams* burstLevelParams = nullptr;

    void LendIndirectBurst(EnemySpineMiddleBossObject& boss) const;
};

// A desert slave boss lies down (its slave's OnFakeDead told, untouchable): "dead" once, then
// "dead_loop" with the waiting effect when it can rise. After FakeDeadSec on the enemy clock (a
// guest's lateness counted) the host heals it by ResurrectHpRate of its maximum HP, with the heal
// effect, and publishes the heal; "dead_end" once, then AIMove. One that cannot rise stays down.
// Leaving the state (also cancelled) counts a resurrection and returns the waiting effect.
class EnemySpineMiddleBossObject::FakeDeadState final : public Machine::State {
  public:
    static constexpr const char* DeadLoopMotionName = "dead_loop";
    static constexpr const char* DeadEndMotionName = "dead_end";

    FakeDeadState();
    ~FakeDeadState() override;
    EnemyWaitResurrectEffect* WaitResurrectEffect() const { return waitResurrectEffect.Get(); }

  protected:
    void Enter() override;
    void Exit() override;

  private:
    static engine::Task<void> MotionAsync(EnemySpineMiddleBossObject& boss, FakeDeadState& state,
                                          engine::CancellationToken token);
    static engine::Task<void> ResurrectAsync(EnemySpineMiddleBossObject& boss,
                                             engine::CancellationToken token);

    engine::ObjectRef<EnemyWaitResurrectEffect> waitResurrectEffect;
    std::unique_ptr<engine::CancellationTokenSource> stateCancellation;
    std::unique_ptr<engine::CancellationTokenSource> fakeDeadStateCancellation;
};

// Partial: the desert slave bosses' jump comes with those bosses; it holds the boss.
class EnemySpineMiddleBossObject::PrepareSlaveSpecial final : public Machine::State {};
