#pragma once
// The states of the boss's machine, one per event (BossEnemyObject::CommenStateEventId). Every
// request in them is the host's (ChangeStateByHost does nothing on a guest, which follows the
// host's records). A state holds only its own working values.
#include <memory>

#include "engine/task/CancellationToken.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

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

// Partial: the death presentation (motion, explosion, fade) comes with the boss presentations;
// untouchable, the dead action runs, and the boss leaves the map at the end of its next step.
class EnemySpineMiddleBossObject::DeadState final : public Machine::State {
  protected:
    void Enter() override;
};

// Partial: the blow-up by a burst comes with the boss presentations; the hit is answered and the
// boss goes back to AIMove.
class EnemySpineMiddleBossObject::BurstDamageState final : public Machine::State {
  protected:
    void Enter() override;
};

// Partial: the desert slave bosses' states come with those bosses; they hold the boss.
class EnemySpineMiddleBossObject::FakeDeadState final : public Machine::State {};
class EnemySpineMiddleBossObject::PrepareSlaveSpecial final : public Machine::State {};
