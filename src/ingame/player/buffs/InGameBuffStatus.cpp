// The status of one effect detail kind and the cache it feeds.
#include <algorithm>

#include "ingame/player/buffs/InGameBuffMarkOfThunderEnemies.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/BuffTables.h"

using namespace KorvoMasterData;
using Status = InGameBuffProcesser::ReceivedInGameBuffStatus;
using Cache = InGameBuffProcesser::CalculatedInGameBuffPrams;

namespace {

IInGameBuffEnemyManager* BuffEnemyManagerOf(const ManagerHolder& holder) {
    return holder.GetAs<IInGameBuffEnemyManager>(ManagerId::EnemyManager);
}

}  // namespace

// Must run before Setup, as starts and stops use the cache and holder kept here without a null
// test. Clearing nowBuffing lets the first start reach the cache.
void Status::Initialize(Cache* cache, IBuffEffectTarget* target, const ManagerHolder* holder) {
    onUpdateEffect = cache;
    targetObject = target;
    managerHolder = holder;
    nowBuffing = false;
}

InGameBuffEffectDetailDefs::Kind Status::Kind() const {
    return MasterEffectSet != nullptr ? MasterEffectSet->InGameBuffDetailKind() : DetailKind::None;
}

// Keeps the address of the effect row, not a copy, so the row must outlive this status. The timers
// and the cache are left alone.
void Status::UpdateExecutorAndEffectSrouces(ExecutorId newExecutor, const MasterInGameBuff& buff,
                                            const MasterInGameBuffEffectSet& effect,
                                            LevelParamsRef levelParams) {
    SourceBuffKind = buff.ID();
    executor = std::move(newExecutor);
    MasterEffectSet = &effect;
    sourceSkillLevelParams = std::move(levelParams);
}

void Status::Setup(ExecutorId newExecutor, const MasterInGameBuff& buff,
                   const MasterInGameBuffEffectSet& effect, bool isRpcBuff, LevelParamsRef levelParams,
                   const IntervalAction& action) {
    UpdateExecutorAndEffectSrouces(std::move(newExecutor), buff, effect, std::move(levelParams));
    const SkillManager* skills = managerHolder->SkillManager();
    // Without a skill manager the detail is null; the cache then still changes rates and flags but
    // skips the buff and debuff counters and the colours.
    MasterEffectDetail =
        skills != nullptr ? &skills->GetInGameBuffKind(effect.InGameBuffDetailKind()) : nullptr;
    durationFrame = buff.DurationFrame();
    coolTimeFrame = buff.CoolTimeFrame();
    IsRpcBuff = isRpcBuff;
    // The remaining time at which an equal buff is let in again. With a duration of 300 and an
    // override interval of 60 this is 240, so equal buffs are refused until 60 frames have passed.
    overrideIntervalTime = durationFrame - buff.OverrideIntervalTime();
    if (effect.EnableIntervalAction()) {
        intervalAction = action;
        intervalTimer = 0.0f;
    }
    StartBuffEffect();
}

// Needs an earlier Setup, as the current effect set is read without a null test. A cool time still
// running refuses every newcomer. After that a higher value restarts the status, as does a lower
// one if the status is no longer effective; an equal value on an effective status only refreshes
// it. False can mean a refusal, or a refresh whose row asks for no popup.
bool Status::OverrideIfPossible(ExecutorId newExecutor, const MasterInGameBuff& buff,
                                const MasterInGameBuffEffectSet& newEffectSet, bool isRpcBuff,
                                LevelParamsRef levelParams, const IntervalAction& action) {
    const int newValue = newEffectSet.effect_value;
    const int oldValue = MasterEffectSet->effect_value;
    if (coolTimeFrame > 0.0f) return false;
    if (newValue == oldValue && durationFrame > overrideIntervalTime) return false;
    if (newValue > oldValue || !IsEffective()) {
        // The stop must come before Setup, while the old effect set is still in place. Going from
        // an attack rate of 1.2 to 1.5, the cache first takes off 0.2 and then adds 0.5.
        StopBuffEffect();
        Setup(std::move(newExecutor), buff, newEffectSet, isRpcBuff, std::move(levelParams), action);
        return true;
    }
    if (newValue != oldValue) return false;
    // The longer time wins, so 200 frames left against a new 120 stay 200. The cache is not told,
    // since the effect keeps running, and the cool time and override threshold stay as they were.
    durationFrame = std::max(durationFrame, buff.DurationFrame());
    IsRpcBuff = isRpcBuff;
    UpdateExecutorAndEffectSrouces(std::move(newExecutor), buff, newEffectSet, std::move(levelParams));
    if (newEffectSet.EnableIntervalAction()) intervalAction = action;
    return buff.EnablePopupOnOverride();
}

void Status::StartBuffEffect() {
    if (nowBuffing) return;
    if (BuffEnemyManagerOf(*managerHolder) != nullptr)
        onUpdateEffect->OnUpdateBuffCache(targetObject, Cache::EffectAction::Start, *this, *managerHolder);
    nowBuffing = true;
}

// Progress and StopBuff can both reach this for the same effect; the flag makes sure its rate is
// taken off once. The effect set must still be the one that was started.
void Status::StopBuffEffect() {
    if (!nowBuffing) return;
    if (BuffEnemyManagerOf(*managerHolder) != nullptr)
        onUpdateEffect->OnUpdateBuffCache(targetObject, Cache::EffectAction::Stop, *this, *managerHolder);
    nowBuffing = false;
}

// The cool time keeps running unless the caller resets it, and OverrideIfPossible refuses new
// buffs while it lasts.
void Status::StopBuff(bool enableCooltimeReset) {
    durationFrame = 0.0f;
    if (enableCooltimeReset) coolTimeFrame = 0.0f;
    intervalTimer = 0.0f;
    StopBuffEffect();
}

void Status::CoolTimeProgress(float dt) {
    coolTimeFrame = std::max(coolTimeFrame - dt, 0.0f);
}

void Status::Progress(float dt) {
    if (!IsEffective()) return;
    durationFrame -= dt;
    // The effect ends here but the step goes on, so an action due at the very end of the duration
    // still fires.
    if (durationFrame <= 0.0f) StopBuffEffect();
    if (!MasterEffectSet->EnableIntervalAction() || !intervalAction) return;
    intervalTimer += dt;
    // Due once the timer reaches the interval, so a status of n intervals acts n times, the last
    // in the step it ends.
    if (intervalTimer >= MasterEffectSet->IntervalActionFrame) {
        intervalAction(executor, Kind(), IsRpcBuff, *MasterEffectSet, sourceSkillLevelParams);
        // Taking off one interval rather than zeroing the timer keeps the overshoot: with an
        // interval of 30, a timer of 31 goes on from 1. A call fires at most one action, however
        // large dt is.
        intervalTimer -= MasterEffectSet->IntervalActionFrame;
    }
}

float Status::GetEffectRateWithDefault(float defaultValue) const {
    return IsEffective() ? MasterEffectSet->EffectiveRate : defaultValue;
}

// Adds a starting effect or takes off a stopping one, so each Stop must match an earlier Start
// with the same effect set. Some kinds sum their rates in a running total; the others overwrite
// their field and put back a neutral value.
void Cache::OnUpdateBuffCache(IBuffEffectTarget* targetObject, EffectAction effectAction,
                              const Status& status, const ManagerHolder& managerHolder) {
    const bool start = effectAction == EffectAction::Start;
    const int step = start ? 1 : -1;
    const MasterInGameBuffEffectDetail* detail = status.MasterEffectDetail;
    const MasterInGameBuffEffectSet& effect = *status.MasterEffectSet;
    if (detail != nullptr && detail->IsBuff()) buffCounter += step;
    if (detail != nullptr && detail->IsDebuff()) debuffCounter += step;
    if (InGameBuffProcesser::FlushableBuffKindOnRevive(effect.InGameBuffKind()))
        powerupDrinkBuffCounter += step;

    const float rate = effect.EffectiveRate;
    // Summed rates count as their distance from 1, so they can be taken back in any order. From
    // 1.0, an up of 1.3 and a down of 0.8 add 0.3 and -0.2, giving 1.1; ending the up leaves 0.8.
    const float excess = static_cast<float>(step) * (rate - 1.0f);
    const DetailKind kind = effect.InGameBuffDetailKind();
    switch (kind) {
        case DetailKind::AttackPowerUp:
        case DetailKind::AttackPowerDown:
            AttackPowerUpRate += excess;
            break;
        case DetailKind::HpUp:
            HpUpRate = start ? rate : 1.0f;
            break;
        case DetailKind::ReduceCT:
            ReduceCTRate = start ? rate : 1.0f;
            break;
        case DetailKind::MoveSpeedUp:
        case DetailKind::MoveSpeedDown:
            MoveSpeedRate += excess;
            break;
        case DetailKind::Burn:
            Burned = start;
            break;
        case DetailKind::DamageDown:
        case DetailKind::DamageUp:
            DamageRate += excess;
            break;
        case DetailKind::Stun:
            Stuned = start;
            break;
        case DetailKind::TimeStop:
            TimeStoped = start;
            break;
        case DetailKind::Restraint:
            Restricted = start;
            break;
        case DetailKind::MarkOfThunder: {
            MarkOfThunder = start;
            // Only a target that is an enemy is listed with the manager; for other targets the
            // flag alone changes.
            IInGameBuffEnemy* enemy = targetObject != nullptr ? targetObject->AsInGameBuffEnemy() : nullptr;
            IInGameBuffEnemyManager* enemies = BuffEnemyManagerOf(managerHolder);
            if (enemy != nullptr && enemies != nullptr) {
                if (start)
                    enemies->MarkOfThunderEnemies().AddEnemy(enemy);
                else
                    enemies->MarkOfThunderEnemies().RemoveEnemy(enemy);
            }
            break;
        }
        case DetailKind::Dogify:
            Dogify = start;
            break;
        case DetailKind::OverwriteHP:
            if (start) {
                OverwriteHP = effect.effect_value;
            } else {
                // The target keeps its HP rate across the new maximum.
                const float hpRate = targetObject != nullptr ? targetObject->HpRate() : 0.0f;
                // The rate has to be read before the override is cleared and the maximum updated.
                // If 500 of 1000 HP remain and the maximum falls to 300, the rate of 0.5 gives
                // 150.
                OverwriteHP = 0;
                if (targetObject != nullptr) {
                    targetObject->UpdateMaxHp();
                    targetObject->SetHpWithRate(hpRate);
                }
            }
            break;
        case DetailKind::OverwriteAttackPower:
            OverwriteAttackPower = start ? effect.effect_value : 0;
            break;
        case DetailKind::BulletDamageDown:
            BulletDamageRate += excess;
            break;
        case DetailKind::Frozen:
            Frozen = start;
            break;
        case DetailKind::CriticalChanceUp:
            // For this kind the row's rate is a percentage: 15 becomes 0.15.
            CriticalChanceUpValue = start ? rate / 100.0f : 0.0f;
            break;
        case DetailKind::OverwriteDirectDamageRateDown:
            OverwriteReduceDirectDamageRate = start ? rate : 0.0f;
            break;
        case DetailKind::OverwriteBulletDamageRateDown:
            OverwriteReduceBulletDamageRate = start ? rate : 0.0f;
            break;
        case DetailKind::OverwriteDirectDamageValueDown:
            OverwriteReduceDirectDamageValue = start ? effect.effect_value : 0;
            break;
        case DetailKind::OverwriteBulletDamageValueDown:
            OverwriteReduceBulletDamageValue = start ? effect.effect_value : 0;
            break;
        case DetailKind::None:
        case DetailKind::Poison:
        case DetailKind::Regeneration:
            break;
    }

    if (detail == nullptr) return;
    using ColorChange = MasterInGameBuffEffectDetail::DebuffColorChangeType;
    if (detail->ColorChangeType() == ColorChange::TimeBaseSwitch) {
        if (start) {
            DebuffColorKindList.push_back(kind);
        } else {
            const auto found = std::find(DebuffColorKindList.begin(), DebuffColorKindList.end(), kind);
            if (found != DebuffColorKindList.end()) DebuffColorKindList.erase(found);
        }
    } else if (detail->ColorChangeType() == ColorChange::PrimaryColor) {
        if (start)
            PrimaryColorKind = kind;
        else
            PrimaryColorKind.reset();
    }
}

void Cache::ClearCache() {
    DebuffColorKindList.clear();
    PrimaryColorKind.reset();
}
