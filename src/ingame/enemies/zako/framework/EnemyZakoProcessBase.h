#pragma once
// The base of a regular monster's behaviour: a plain object owned by one monster
// (EnemySpriteSmallObject, its Context), entered when the monster enters its action phase, updated
// once per fixed step there and exited when the monster leaves it. Per-step behaviours work in
// Update; loop behaviours start their main loop in Enter with StartLoop, which runs it on the
// process token of the entry, bound to the monster, so the exit before every new entry (and the
// monster's release) ends it at its next wait.
//
// A behaviour reads its master parameters when IsFirstEntry holds (or in Initialize) and keeps
// them and its state across exits. Made through the kind table (EnemyZakoProcess) and held by
// std::shared_ptr: a running loop keeps its behaviour alive.
#include <memory>
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "masterdata/definitions/InGameCommonSoundDefs.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace KorvoMasterData {
class MasterEnemy;
class MasterEnemyAttack;
}  // namespace KorvoMasterData
class EnemySpriteSmallObject;
class Player;

class EnemyZakoProcessBase : public std::enable_shared_from_this<EnemyZakoProcessBase> {
  public:
    EnemyZakoProcessBase();
    virtual ~EnemyZakoProcessBase();
    EnemyZakoProcessBase(const EnemyZakoProcessBase&) = delete;
    EnemyZakoProcessBase& operator=(const EnemyZakoProcessBase&) = delete;

    // The monster this behaviour drives; set by the monster right after creation.
    EnemySpriteSmallObject* Context = nullptr;
    // From an entry until the matching exit.
    bool IsProcessing = false;
    // Completed entries; 0 while the first Enter runs.
    int EnterCount = 0;

    // --- Life cycle, with the base bodies.
    // Not processing, no entries, a new manager holder. Overrides call it first.
    virtual void Initialize();
    virtual void Enter() {}
    virtual void Update() {}
    virtual void OnDead() {}
    // Cancels the process token of the entry. Overrides call it.
    virtual void Exit();
    virtual void OnStartBlownUp() {}
    virtual void OnFinishBlowUp() {}

    void AccociateObject(EnemySpriteSmallObject* context) { Context = context; }
    // One entry: a new state source, the process source linked to it and to the monster's
    // release-or-destroy token, Enter, then processing and one more entry counted.
    void EnterByContext();
    // Not processing, then Exit.
    void ExitByContext();
    bool IsFirstEntry() const { return EnterCount == 0; }
    // The behaviour's own cache of the in-game managers (made by Initialize).
    const ManagerHolder& Managers() const { return *managerHolder; }

    // --- Helpers for the behaviours.
    // The monster is in its action phase.
    bool CanMove() const;
    // In the action phase only: records the chased player and moves along diff normalised (zero
    // at a length of 1e-5 or less) at speed, or at the monster's MoveSpeed, facing the motion.
    void WalkToPlayer(const Player* player, engine::Vector3 diff, std::optional<float> speed = std::nullopt);
    // WalkToPlayer at MoveSpeed, then the sprite turned toward diff.
    void WalkAndFace(const Player* player, engine::Vector3 diff);
    struct PlayerAndDiff {
        Player* player = nullptr;
        // The player's centre minus (the monster's centre + the offset).
        engine::Vector3 diff;
    };
    // The chase step of the walkers: records the target as the chased player and, with one, moves
    // at MoveSpeed along the offset to its centre (normalised, zero at 1e-5 or less), turning the
    // sprite, and faces the offset. The target and the offset; no player without a target.
    PlayerAndDiff ChaseTarget();
    // Frames from the row's cool times: min_cool_time when it equals max_cool_time, else a
    // uniform integer in [min, max) from the engine's random numbers; / 10000 x 60.
    static float CalcCoolTimeByEnemyAttack(const KorvoMasterData::MasterEnemyAttack& row);
    // Pause-aware fixed steps on the monster, adding its enemy clock after each; ends after the
    // first step at which the count reaches coolTime x its cool-time buff rate (one step at least).
    engine::Task<void> WaitForCoolTimeAsync(float coolTime, engine::CancellationToken token);
    // From the next fixed step on, the first step at which the monster has a target.
    engine::Task<PlayerAndDiff> FindPlayerAndDiffAsync(engine::CancellationToken token,
                                                       engine::Vector3 enemyPositionOffset = {});
    // Until `wait` (a task already running) completes, tested before each fixed step: walks at
    // the target when its squared distance exceeds minSqrDistance, then waits one fixed step.
    engine::Task<void> WalkToPlayerUntilAsync(engine::Task<void> wait, float minSqrDistance,
                                              engine::CancellationToken token);
    // Endless: find the target, face it, wait one frame.
    engine::Task<void> LookAtTargetLoopAsync(engine::CancellationToken token);

    // The monster's row, and the behaviour's attack row (the row of the monster's kind and
    // zako_action_id), none when there is none.
    const KorvoMasterData::MasterEnemy& GetEnemyMaster() const;
    const KorvoMasterData::MasterEnemyAttack* GetEnemyAttackMaster() const;

    // The kind the row's attack_asset_id names, else fallback.
    static IngameManagerDefs::LoadedObjects AssetOr(const KorvoMasterData::MasterEnemyAttack& row,
                                                    IngameManagerDefs::LoadedObjects fallback);
    // The sounds of the battle (nothing for None or without an audio manager).
    static void PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind kind);
    static void PlayCommonSound(KorvoAudioDefinition::InGameCommonSoundDefs::Kind kind);
    // An object of the kind lent from the battle's pools (made when it has none) at position, with
    // no turn and no parent; none without an in-game manager.
    static engine::GameObject* LendAttackObject(IngameManagerDefs::LoadedObjects kind,
                                                engine::Vector3 position);
    // Its component T; none when the object has none.
    template <class T>
    static T* LendAttack(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position) {
        engine::GameObject* made = LendAttackObject(kind, position);
        return made ? made->GetComponent<T>() : nullptr;
    }

  protected:
    // The process token of the current entry (the none token outside an entry).
    engine::CancellationToken ProcessToken() const;
    // Runs loop on the process token of the current entry, bound to the monster, without awaiting
    // it; the exit's cancellation ends it silently.
    template <class Self>
    void StartLoop(engine::Task<void> (Self::*loop)(engine::CancellationToken)) {
        StartLoopOf(static_cast<LoopBody>(loop));
    }

    // Runs a task of the behaviour beside its loop, without awaiting it: bound to the monster and
    // keeping the behaviour alive; pass it the process token so that the exit ends it silently.
    void StartTask(engine::Task<void> task);

  private:
    using LoopBody = engine::Task<void> (EnemyZakoProcessBase::*)(engine::CancellationToken);
    void StartLoopOf(LoopBody loop);
    static engine::Task<void> RunLoopAsync(EnemySpriteSmallObject& context,
                                           std::shared_ptr<EnemyZakoProcessBase> self, LoopBody loop,
                                           engine::CancellationToken token);
    static engine::Task<void> RunTaskAsync(EnemySpriteSmallObject& context,
                                           std::shared_ptr<EnemyZakoProcessBase> self,
                                           engine::Task<void> task);

    std::unique_ptr<engine::CancellationTokenSource> stateCancellation;
    std::unique_ptr<engine::CancellationTokenSource> enemyProcessCancellation;
    std::optional<ManagerHolder> managerHolder;
};
