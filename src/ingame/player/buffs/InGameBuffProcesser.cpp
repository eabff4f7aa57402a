/*
 * Holds the timed statuses of one target, at most one per effect detail kind, and adds, advances
 * and ends them. Adding a buff walks its effect rows, and each row either overrides the status of
 * its kind or appends a new one. The statuses keep pointers to the shared calcParams, target and
 * manager holder, so Setup has to supply these before buffs arrive. Progress then advances the
 * statuses by the target's action delta, and the clearing methods all go through EndStatuses with
 * their own match.
 */
#include "ingame/player/buffs/InGameBuffProcesser.h"

#include "masterdata/MasterDataManager.h"

#include "ingame/player/buffs/InGameBuffMarkOfThunderEnemies.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/BuffTables.h"

using namespace KorvoMasterData;

namespace {

IInGameBuffEnemyManager* EnemyManagerOf(const ManagerHolder& holder) {
    return holder.GetAs<IInGameBuffEnemyManager>(ManagerId::EnemyManager);
}

}  // namespace

InGameBuffProcesser::~InGameBuffProcesser() {
    lifetime_->alive = false;
    ReleaseThunderMark();
    ReleaseDebuffIcon();
}

// Reads calcParams, targetObject and managerHolder as they stand, so it must run before any of
// them is replaced. It leaves the MarkOfThunder flag set.
void InGameBuffProcesser::ReleaseThunderMark() {
    if (!calcParams.MarkOfThunder || targetObject == nullptr) return;
    IInGameBuffEnemy* enemy = targetObject->AsInGameBuffEnemy();
    IInGameBuffEnemyManager* enemies = EnemyManagerOf(managerHolder);
    if (enemy != nullptr && enemies != nullptr) enemies->MarkOfThunderEnemies().RemoveEnemy(enemy);
}

void InGameBuffProcesser::Setup(IBuffEffectTarget* target, int capacity, IntervalAction action) {
    ReleaseThunderMark();
    ReleaseDebuffIcon();
    // The runs of an earlier set-up end without touching this one.
    lifetime_->alive = false;
    lifetime_ = std::make_shared<Lifetime>();
    // A new run waits for Finished, and the runs just cut off no longer report it, so it is set
    // here.
    buffEffectStatus = BuffEffectStatus::Finished;
    inGameBuffPopupUI.Reset();
    // No status is stopped one by one: their contributions vanish when calcParams is replaced
    // below.
    receivedInGameBuffStatusList.clear();
    // A negative capacity counts as 0, since cast to size_t it would become a huge reservation.
    receivedInGameBuffStatusList.reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0));
    intervalAction = std::move(action);
    calcParams = CalculatedInGameBuffPrams();
    debuffColorTimer = 0.0f;
    managerHolder = ManagerHolder();
    // Lets EndStatuses tell master data that has gone since from master data that was never there.
    masterDataAtSetup = managerHolder.MasterDataManager() != nullptr;
    targetObject = target;
    bossSpecialAttackRegist = false;
    ShowGenericBuffEffect = false;
}

bool InGameBuffProcesser::AddInGameBuff(const IDamageExecutor* executor, const MasterInGameBuff& buffData,
                                        bool isRpcBuff, IInGameBufPopupBaseObject* obj, bool isPlayer,
                                        bool isBossKind, LevelParamsRef sourceSkillLevelParams) {
    const SkillManager* skills = managerHolder.SkillManager();
    if (skills == nullptr) return false;
    bool anyEffective = false;
    // The |= does not short-circuit, so every row is applied even after one has taken hold.
    for (const MasterInGameBuffEffectSet* effect : skills->GetInGameBuffEffectList(buffData.id))
        anyEffective |= AddInGameBuffEffect(executor, buffData, *effect, isRpcBuff, sourceSkillLevelParams);
    // The rows are already applied here, so a false result means no popup or generic effect, not
    // that nothing changed.
    const bool newlyEffective = buffData.IsBuff() ? anyEffective : anyEffective && buffData.IsDebuff();
    if (!newlyEffective) return false;
    if (obj != nullptr) OnInGameBuffPopup(buffData, *obj, isPlayer, isBossKind);
    // Only a request, taken up by Progress, so several buffs arriving in one step share a single
    // run.
    if (buffData.ID() != BuffKind::IvretBuff) ShowGenericBuffEffect = true;
    return true;
}

bool InGameBuffProcesser::AddInGameBuffEffect(const IDamageExecutor* executor,
                                              const MasterInGameBuff& buffData,
                                              const MasterInGameBuffEffectSet& effect, bool isRpcBuff,
                                              LevelParamsRef sourceSkillLevelParams) {
    const DetailKind kind = effect.InGameBuffDetailKind();
    if (bossSpecialAttackRegist && IsBossSpecialAttackResistDebuff(kind)) return false;
    const ExecutorId executorId =
        executor != nullptr ? ExecutorId(executor->GetIdAsDamageExecutor()) : ExecutorId();
    // An expired status is found here too, so its remaining cool time is still there for the
    // override to judge.
    for (ReceivedInGameBuffStatus& status : receivedInGameBuffStatusList)
        if (status.Kind() == kind)
            return status.OverrideIfPossible(executorId, buffData, effect, isRpcBuff,
                                             std::move(sourceSkillLevelParams), intervalAction);
    // Growing the list can move the statuses, so pointers from FindStatus must not be kept across
    // an added kind.
    ReceivedInGameBuffStatus& status = receivedInGameBuffStatusList.emplace_back();
    // The status keeps the addresses of this object's members, so the processer must stay where it
    // is.
    status.Initialize(&calcParams, targetObject, &managerHolder);
    status.Setup(executorId, buffData, effect, isRpcBuff, std::move(sourceSkillLevelParams), intervalAction);
    return true;
}

void InGameBuffProcesser::Progress(engine::CancellationToken cancellation, bool, bool isBossKind) {
    const float dt = targetObject != nullptr ? targetObject->GetActionDT() : 0.0f;
    // Comes before the statuses advance, so one that runs out below gets its first cool-time pass
    // in the next step.
    for (ReceivedInGameBuffStatus& status : receivedInGameBuffStatusList)
        if (!status.IsEffective()) status.CoolTimeProgress(dt);
    if (calcParams.buffCounter >= 1 || calcParams.debuffCounter >= 1) {
        for (ReceivedInGameBuffStatus& status : receivedInGameBuffStatusList)
            status.Progress(dt);
        // Read again because advancing the statuses can change the counters through their
        // calcParams pointer.
        if (calcParams.debuffCounter >= 1) {
            debuffColorTimer += dt;
            // With two colours the cycle is 2 * 60 = 120 frames; a timer passing 120 restarts at 0
            // and the overshoot is dropped.
            if (debuffColorTimer >
                static_cast<float>(calcParams.DebuffColorKindList.size()) * kDebuffColorFrames)
                debuffColorTimer = 0.0f;
        } else {
            debuffColorTimer = 0.0f;
        }
    }
    if (ShowGenericBuffEffect && isBossKind) {
        ObserveInGameBuffEffect(std::move(cancellation));
        ShowGenericBuffEffect = false;
    }
    // Comes last so that the icon follows the cache as this step leaves it.
    UpdateDebuffIcon();
}

// An expired status is returned as well, so callers that need a running one must check
// IsEffective.
const InGameBuffProcesser::ReceivedInGameBuffStatus* InGameBuffProcesser::FindStatus(DetailKind kind) const {
    for (const ReceivedInGameBuffStatus& status : receivedInGameBuffStatusList)
        if (status.Kind() == kind) return &status;
    return nullptr;
}

template <class Match>
void InGameBuffProcesser::EndStatuses(Match match, bool enableCooltimeReset) {
    // The statuses point into the master rows, which go with the master data: once it has gone
    // (a scene's teardown destroys it before the monsters) they are dropped unread.
    if (masterDataAtSetup && !managerHolder.MasterDataManager()) {
        receivedInGameBuffStatusList.clear();
        return;
    }
    // The matches are collected before anything is stopped, so each is judged on the state before
    // the clear. The member vector keeps its storage between calls.
    clearScratch.clear();
    for (std::size_t i = 0; i < receivedInGameBuffStatusList.size(); ++i)
        if (receivedInGameBuffStatusList[i].IsEffective() && match(receivedInGameBuffStatusList[i]))
            clearScratch.push_back(i);
    for (const std::size_t i : clearScratch)
        receivedInGameBuffStatusList[i].StopBuff(enableCooltimeReset);
}

void InGameBuffProcesser::ClearInGameDebuff() {
    EndStatuses(
        [](const ReceivedInGameBuffStatus& status) {
            return status.MasterEffectDetail != nullptr && status.MasterEffectDetail->IsDebuff();
        },
        true);
    // Removes the icon at once instead of at the next Progress.
    ReleaseDebuffIcon();
}

// Both must match: a status of this detail kind that came from another source buff keeps running.
void InGameBuffProcesser::ClearInGameBuff(BuffKind sourceBuffKind, DetailKind detailKind) {
    EndStatuses(
        [&](const ReceivedInGameBuffStatus& status) {
            return status.SourceBuffKind == sourceBuffKind && status.Kind() == detailKind;
        },
        false);
}

void InGameBuffProcesser::ClearInGameBuffByBurstAttack() {
    EndStatuses(
        [](const ReceivedInGameBuffStatus& status) {
            return IsBuffKindIgnoredDuringBurstAttack(status.SourceBuffKind);
        },
        false);
}

void InGameBuffProcesser::ClearInGameBuffOnRevive(int reaseon) {
    if (reaseon != kReviveLocalPlayer && reaseon != kReviveAutomatic && reaseon != kReviveContinue) return;
    EndStatuses(
        [](const ReceivedInGameBuffStatus& status) {
            return FlushableBuffKindOnRevive(status.SourceBuffKind);
        },
        false);
}

void InGameBuffProcesser::SetBossEnemySpecialAttackState(bool isActive) {
    // Only the change from off to on sweeps the list. While the state is on, AddInGameBuffEffect
    // refuses these kinds, so a repeated call has nothing to end.
    if (isActive && !bossSpecialAttackRegist)
        EndStatuses(
            [](const ReceivedInGameBuffStatus& status) {
                return IsBossSpecialAttackResistDebuff(status.Kind());
            },
            true);
    bossSpecialAttackRegist = isActive;
}

// Judged by source buff, so every running status such a buff brought ends, whatever its detail
// kind.
bool InGameBuffProcesser::IsBuffKindIgnoredDuringBurstAttack(BuffKind kind) {
    return kind == BuffKind::Frozen || kind == BuffKind::FrozenLR;
}

bool InGameBuffProcesser::FlushableBuffKindOnRevive(BuffKind kind) {
    return kind == BuffKind::PowerUpDrink_OnOverwriteValueNearBaseAp ||
           kind == BuffKind::PowerUpDrink_OnOverwriteValueNearBaseHp ||
           kind == BuffKind::PowerUpDrink_OnOverwriteValueFarBaseAp ||
           kind == BuffKind::PowerUpDrink_OnOverwriteValueFarBaseHp;
}

// Judged by effect detail, so a Frozen row counts whichever buff carries it, and the buff's other
// rows are unaffected.
bool InGameBuffProcesser::IsBossSpecialAttackResistDebuff(DetailKind kind) {
    return kind == DetailKind::Dogify || kind == DetailKind::AttackPowerDown || kind == DetailKind::Frozen;
}
