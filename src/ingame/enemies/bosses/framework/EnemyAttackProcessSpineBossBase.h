#pragma once
// The base of every boss attack process: one short-lived plain object per attack, made by the
// boss's Attack state from the row's attack kind (EnemyAttack::CreateProcesser), bound to the boss
// (Associaate), entered, updated on each state update and exited when the state is left. It shows
// warning signs from a sign pool of its own (every sign still lent goes back at Exit), waits on
// the boss's enemy clock, lends attack objects and hands the boss back to AIMove.
//
// Every task of an attack runs under the process's token (its own state, linked with the boss's
// life) and is a coroutine bound to the boss (its first parameter), holding the process by a
// shared pointer: a cancelled task ends at its next wait without running its later steps, and the
// boss's release or destruction ends it without resuming it. A guest counts the frames the host
// has spent in the Attack state (the boss's StateAdjustTime) as elapsed in the waits that measure
// from the state change. The boss's destruction exits the process (Exit twice is harmless).
//
// The pattern of a concrete attack: Enter calls the base Enter first, sets the boss damageable,
// reads its row (GetEnemyAttackDataByActionId of the boss's action id), plays "idle" and starts
// its attack task and SyncPositionAsync; the attack task aims at the hate player, shows its signs,
// waits the row's sign frames from the catch-up, returns the signs, plays its motion and sound,
// lends and sets up its objects, records the aim as the boss's lastAttackAngle, waits for what it
// lent and calls ChangeToAIMoveState.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/bosses/framework/IEnemyAttackProcess.h"

class MyRandom;
class ManagerHolder;
class AttackingSignRect;
class EnemyAttackAreaCircle;

class EnemyAttackProcessSpineBossBase : public IEnemyAttackProcess,
                                        public std::enable_shared_from_this<EnemyAttackProcessSpineBossBase> {
  public:
    static constexpr const char* IdleMotionName = "idle";

    // The process's own cancellation and sign pool; no boss yet.
    EnemyAttackProcessSpineBossBase();
    ~EnemyAttackProcessSpineBossBase() override;
    EnemyAttackProcessSpineBossBase(const EnemyAttackProcessSpineBossBase&) = delete;
    EnemyAttackProcessSpineBossBase& operator=(const EnemyAttackProcessSpineBossBase&) = delete;

    // Pre-creates the pools the kind needs from its first row (at the quest's preparation, on an
    // unbound process: it must not use the boss). Nothing in the base.
    virtual void PreCreatePool(const KorvoMasterData::MasterEnemyAttack& enemyAttackData) {}
    // Binds the process to its boss, once, before Enter: the token links the process's own
    // cancellation and the boss's life.
    void Associaate(EnemySpineMiddleBossObject& obj);
    // Starts watching the boss's destruction; overrides call it first.
    void Enter() override;
    // Nothing in the base.
    void Update() override {}
    // Cancels the process's token and gives every lent sign back; overrides call it first.
    void Exit() override;
    // An attack-process notice of this state from another device (or this one); nothing here.
    virtual void OnRPCPlayerAction(int timestamp, int playerId, int kind) {}

    // The boss; none before Associaate or once the boss has gone back to its pool.
    EnemySpineMiddleBossObject* Context() const { return context_.Get(); }
    const ManagerHolder* Managers() const { return managerHolder_.get(); }
    engine::CancellationToken EnemyAttackProcessCancellationToken() const;
    bool IsExited() const { return exited_; }

    // --- Signs, from the process's pool (detached, at the origin, unrotated, unit scale).
    AttackingSignRect* TakeSignRect();
    EnemyAttackAreaCircle* TakeSignCircle();
    void ReturnSignRect(AttackingSignRect* line);
    void ReturnSignCircle(EnemyAttackAreaCircle* circle);
    void ReturnSignRectAll();
    void ReturnSignCircleAll();
    void ReturnSigns();
    const SignPool& Signs() const { return signPool_; }

    // A circular warning of attackSize across at the centre for timeLimit frames on the boss's
    // clock from the catch-up; the circle goes back when the wait ends (the pool takes it back at
    // Exit when cancelled). Bound to the boss.
    static engine::Task<void> ShockwaveAttackingSignAsync(
        EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
        engine::Vector3 centerPosition, float attackSize, float timeLimit,
        engine::CancellationToken cancellation);
    // Once per frame, SyncPosition of the boss (guests ease toward the host), until cancelled.
    static engine::Task<void> SyncPositionAsync(EnemySpineMiddleBossObject& boss,
                                                engine::CancellationToken cancellation);

    // --- Spaced random positions, drawn from the caller's generator so that peers agree.
    // requireNum positions relative to mapPosition, each in a free cell of the grid of xAxisMinMax x
    // yAxisMinMax in numOfHorizontalDivision x numOfVerticalDivision cells (the cells holding a fixed
    // position taken first); once every cell is used, spaced by minimumDistance from the drawn ones.
    // A division count below 1 answers an empty list with one error.
    static std::vector<engine::Vector3> GetRandomPolerCoordinatesInCell(
        MyRandom& myRandom, int requireNum, engine::Vector3 mapPosition, engine::Vector3 rangeCenter,
        float enemyRadius, engine::Vector2 xAxisMinMax, engine::Vector2 yAxisMinMax,
        int numOfHorizontalDivision, int numOfVerticalDivision, float unitRadius, float minimumDistance,
        const std::vector<engine::Vector3>& fixedPositions);
    // Redraws until the position is minimumDistance from the nearest fixed one (at most 10 000
    // passes of 10 000 draws).
    static engine::Vector3 LotteryPosition(MyRandom& myRandom, engine::Vector3 mapPosition,
                                           engine::Vector3 position, engine::Vector2 xAxisMinMax,
                                           engine::Vector2 yAxisMinMax, float minimumDistance,
                                           const std::vector<engine::Vector3>& fixedPositions);
    // The fixed position nearest to mapPosition + position and its squared distance; (0, 0, 0) and
    // 10 000 without one nearer than 100.
    static std::pair<engine::Vector3, float> GetMostNearFixedPosition(
        engine::Vector3 mapPosition, engine::Vector3 position,
        const std::vector<engine::Vector3>& fixedPositions);

  protected:
    // --- Sounds and lent objects of the attacks.
    // The in-game enemy sound of the id through the boss's audio manager (nothing without one).
    void PlayInGameEnemySound(int soundKind) const;
    // The row's attack_se_kind, or fallbackKind when the row names none.
    void PlayAttackSound(const KorvoMasterData::MasterEnemyAttack& row, int fallbackKind) const;
    // The object of the kind lent (or made) at that placement under parent; none, with one error
    // naming the row, when the kind has no template or the object no T.
    engine::GameObject* LendAttackGameObject(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position,
                                             engine::Quaternion rotation, engine::Transform* parent,
                                             const KorvoMasterData::MasterEnemyAttack& row);
    template <class T>
    T* LendAttackObject(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position,
                        engine::Quaternion rotation, engine::Transform* parent,
                        const KorvoMasterData::MasterEnemyAttack& row) {
        engine::GameObject* object = LendAttackGameObject(kind, position, rotation, parent, row);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The attack's generator: seeded with the host's state-change stamp in a network play (every
    // peer draws alike), else a local one.
    static MyRandom CreateAttackRandom(const EnemySpineMiddleBossObject& boss);
    // A token linked from the process's own, the boss's life and outerCancellation: the token of a
    // sub-attack's run (RunAsSubProcessAsync).
    engine::CancellationToken LinkSubProcessToken(engine::CancellationToken outerCancellation);
    // A sub-attack's watch: exits the process once the token is cancelled, unless it has exited
    // already. Not bound to the boss: it resumes at the boss's release too.
    static engine::Task<void> ExitOnCancelAsync(std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
                                                engine::CancellationToken cancellation);
    // A sub-attack's run: awaits the body (a cancelled one ends all the same, the caller goes on),
    // then exits the process.
    static engine::Task<void> ExitAfterAsync(std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
                                             engine::Task<void> body);

    // The shared pointer of this process as its class.
    template <class T>
    std::shared_ptr<T> SharedThis() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

  private:
    engine::ObjectRef<EnemySpineMiddleBossObject> context_;
    std::unique_ptr<ManagerHolder> managerHolder_;
    engine::CancellationTokenSource stateCancellation_;
    std::optional<engine::CancellationTokenSource> linkedCancellation_;
    SignPool signPool_;
    bool exited_ = false;
};
