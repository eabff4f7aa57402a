// EnemyObject: which reaction a hit causes, and the record it leaves for the regular monster's body.
#include <memory>

#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using EnemyType = DamageDefs::Enemy;

// Gives null both for a missing manager and for a missing row, so callers handle the two alike.
const KorvoMasterData::MasterEnemyDamageType* RowOf(EnemyType type) {
    const EnemyManager* manager = EnemyManager::Instance();
    return manager ? manager->GetEnemyDamageType(type) : nullptr;
}

}  // namespace

// Names the same two types that Damage excludes when it picks a knockback.
bool EnemyObject::IsPossibleKnockbackByDamageType(EnemyType type) {
    return type != EnemyType::BlowUpByBomb && type != EnemyType::Flames;
}

// Tries the reactions in a fixed order: burn, blow-up, then one recorded reaction, and last a
// knockback. A blow-up that takes the hit ends the search; a refused one lets the hit go on to the
// later steps.
void EnemyObject::SetDamageActionState(int playerId, int attackInstanceUid, EnemyType damageType,
                                       KnockbackType knockbackType,
                                       std::optional<engine::Vector3> damageCauserPosition, float damageAngle,
                                       float hitStopFrame) {
    damageHitAngle = damageAngle;
    const KorvoMasterData::MasterEnemyDamageType* row = RowOf(damageType);
    // A row may borrow the behaviour of another type. A type that refers to PushUp is handled as a
    // push-up, while its own type still selects its row. Without a reference the type stands for
    // itself.
    const EnemyType reference =
        row && row->ReferenceDamageType() != EnemyType::None ? row->ReferenceDamageType() : damageType;
    // Stands before the death check, so the flame hit that kills an enemy can still set it alight.
    // An enemy already burning is not lit again.
    if (reference == EnemyType::Flames && enemyData && enemyData->EnableBurnByTorch() && !nowBurning)
        Burn(playerId);
    if (isDead) return;
    if (row && row->IsBlowUpDamage() &&
        SetBlowupDamageActionState(playerId, attackInstanceUid, damageType, reference, damageAngle))
        return;
    // Only Bitten and Attraction use this point; with no known causer they are given the enemy's
    // own centre.
    const engine::Vector3 causer = damageCauserPosition.value_or(GetCenterPosition());
    switch (reference) {
        case EnemyType::Direct:
        case EnemyType::Shot:
        case EnemyType::HitStop:
            // Direct and Shot go on to the knockback check afterwards, so one hit can bring both a
            // hit stop and a knockback.
            if (hitStopFrame > 0.0f)
                SetHitStopDamageActionState(playerId, damageType, reference, hitStopFrame);
            break;
        case EnemyType::PushUp:
            SetPushUpState(playerId, attackInstanceUid, damageType, reference);
            break;
        case EnemyType::WaterBarrier:
            SetWaterBarrierCaptureState(playerId, attackInstanceUid, damageType, EnemyType::WaterBarrier);
            break;
        case EnemyType::Fear:
            SetFearStateActionState(playerId, damageType, EnemyType::Fear);
            break;
        case EnemyType::Bitten:
            SetBittenState(playerId, attackInstanceUid, damageType, reference, causer);
            break;
        case EnemyType::Attraction:
            SetAttractionState(playerId, attackInstanceUid, damageType, reference, causer);
            return;
        default:
            break;
    }
    // Limited to plain hits and flames, so captures, fear and push-ups are not combined with a
    // knockback.
    if (knockbackType != KnockbackType::None &&
        (reference == EnemyType::None || reference == EnemyType::Direct || reference == EnemyType::Shot ||
         reference == EnemyType::Flames))
        StartKnockback(knockbackType, damageAngle);
}

// Returns true when the hit has been dealt with and the caller must stop, false when the caller
// may look for another reaction.
bool EnemyObject::SetBlowupDamageActionState(int playerId, int attackInstanceUid, EnemyType damageType,
                                             EnemyType referenceDamageType, float damageAngle) {
    // Player id 0 marks a hit from a received record, which must not start a blow-up here.
    if (playerId == 0 || damageType == EnemyType::None || !enemyData) return false;
    bool permitted = true;
    // The permission follows the reference type, so a borrowing type obeys the flag of the type it
    // refers to. A bomb needs either of its two flags, and types not named here are allowed.
    switch (referenceDamageType) {
        case EnemyType::BlowUpByBomb:
            permitted = enemyData->EnableBlowupByBomb() || enemyData->EnableKnockbackByBomb();
            break;
        case EnemyType::BlowUpByBurstAttack:
            permitted = enemyData->EnableBlowupByBurst();
            break;
        case EnemyType::BlowUpByFlash:
            permitted = enemyData->EnableBlowupByFlash();
            break;
        case EnemyType::BlowupByRevolvingSlash:
            permitted = enemyData->EnableBlowupByRevolvingSlash();
            break;
        case EnemyType::BlowupByChargingHorse:
            permitted = enemyData->EnableBlowupByChargingHorse();
            break;
        default:
            break;
    }
    if (!permitted) return false;
    EnemyManager* manager = EnemyManager::Instance();
    // A boss is not blown up by a burst; the hit is passed on as burst damage, and true keeps the
    // caller from adding another reaction. Without a PlayerManager it is registered locally.
    if (damageType == EnemyType::BlowUpByBurstAttack && IsBossKind) {
        // The boss's burst-damage state runs on the host; a guest sends the hit there.
        const PlayerManager* players = PlayerManager::Instance();
        if (players && !players->IsHost()) {
            if (manager)
                manager->RegisterRPCBurstDamage(MapId, SpawnerId, EnemyInstanceId, playerId, damageAngle);
        } else {
            RegisterBurstDamage(playerId, damageAngle);
        }
        return true;
    }
    // The row of the running reaction, not that of the new hit, decides whether it may be
    // replaced. It is cancelled before the pointer is released so that it can end properly.
    if (currentDamageReactionProcesser && currentDamageReactionProcesser->IsActive()) {
        const KorvoMasterData::MasterEnemyDamageType* running =
            RowOf(currentDamageReactionProcesser->CausedDamgeType());
        if (!running || !running->AllowOverrideDamageReaction()) return false;
        currentDamageReactionProcesser->CancelProcess();
        currentDamageReactionProcesser.reset();
    }
    const KorvoMasterData::MasterEnemyDamageType* row = RowOf(damageType);
    if (!row || !manager) return false;
    // An elite can have its own blow-up: with parameter 3 and Versatile1 at 7 a burst uses 7, and
    // with Versatile1 at 0 it keeps 3.
    int blowupId = row->BlowUpParamID();
    if (damageType == EnemyType::BlowUpByBurstAttack && IsEliteZako() && row->Versatile1() != 0)
        blowupId = row->Versatile1();
    // The charging horse has one column for elites and another for middle bosses; again 0 keeps
    // the general parameter. Map bosses skip this choice and use the general one.
    if (damageType == EnemyType::BlowupByChargingHorse && !IsMapBoss()) {
        const int byCategory = IsEliteZako()    ? row->Versatile1()
                               : IsMiddleBoss() ? row->Versatile2()
                                                : blowupId;
        if (byCategory != 0) blowupId = byCategory;
    }
    const KorvoMasterData::MasterEnemyBlowupParam* blowUpRow = manager->GetEnemyBlowupParam(blowupId);
    if (!blowUpRow) return false;
    // These fields are filled before the start because a blow-up can run to its end inside it, and
    // its callbacks would then already need them.
    actionByDamageType = damageType;
    referenceActionByDamageType = referenceDamageType;
    blowUpAngle = damageAngle;
    blowUpPlayerId = playerId;
    EnemyDamageReactionFactory::StartArgs args;
    args.instanceId = attackInstanceUid;
    args.damageTypeRow = row;
    args.damageHitAngle = damageAngle;
    args.blowUpRow = blowUpRow;
    args.blowUpAngle = damageAngle;
    args.landedDamageRate = landedDamageRateOnBlowUp;
    EnemyDamageReactionFactory::Made made = EnemyDamageReactionFactory::Create(
        EnemyDamageReactionFactory::Reaction::BlowUp, *this, referenceDamageType, args);
    if (!made.processer) return false;
    // Current before started: a blow-up that ends inside its start (a map boss) leaves none behind.
    currentDamageReactionProcesser = made.processer;
    EnemyDamageReactionFactory::Callbacks callbacks;
    // The callbacks hold a bare pointer to this enemy, so the processer must not call them once
    // the enemy is gone.
    callbacks.onStartBlowUp = [this] { OnStartBlowup(); };
    callbacks.onLandedByBlowUp = [this](float landedDamage, SkillDefs::Kind kind) {
        OnLandedByBlowup(landedDamage, kind);
    };
    callbacks.onFinish = [this] { OnFinishBlowup(); };
    made.start(std::move(callbacks));
    return true;
}

// The common gate for hit stop, fear, push-up, water barrier, bite and attraction. It is more than
// a question: a true result may have cancelled the reaction that was running. Bosses and player id
// 0 are refused.
bool EnemyObject::AdmitRecordedReaction(int playerId, int attackInstanceUid, EnemyType referenceDamageType) {
    if (playerId == 0 || IsBossKind) return false;
    const bool running = currentDamageReactionProcesser && currentDamageReactionProcesser->IsActive();
    if (!running) return true;
    const EnemyType runningType = currentDamageReactionProcesser->CausedDamgeType();
    if (runningType == referenceDamageType) {
        // Another hit by the same water barrier prolongs the capture instead of starting it anew.
        // The instance id tells it apart from a second barrier, which changes nothing.
        if (referenceDamageType == EnemyType::WaterBarrier && enemyInhaleParams &&
            enemyInhaleParams->InstanceID == attackInstanceUid)
            currentDamageReactionProcesser->ExtendRemainingTime();
        return false;
    }
    const KorvoMasterData::MasterEnemyDamageType* row = RowOf(runningType);
    // A running blow-up is not interrupted from here, even if its row allows overriding; only a
    // new blow-up can replace it.
    if (!row || !row->AllowOverrideDamageReaction() || row->IsBlowUpDamage()) return false;
    currentDamageReactionProcesser->CancelProcess();
    currentDamageReactionProcesser.reset();
    return true;
}

// Starts nothing by itself: it leaves the two types for the monster's body to act on, and a later
// record overwrites them.
void EnemyObject::RecordReaction(EnemyType damageType, EnemyType referenceDamageType) {
    actionByDamageType = damageType;
    referenceActionByDamageType = referenceDamageType;
}

void EnemyObject::SetHitStopDamageActionState(int playerId, EnemyType damageType,
                                              EnemyType referenceDamageType, float hitStopFrame) {
    // Passes 0 as the instance because the gate compares instances only for the water barrier.
    if (!AdmitRecordedReaction(playerId, 0, referenceDamageType)) return;
    // Written as a negated comparison so that a NaN duration is refused along with zero and
    // negative ones.
    if (!(hitStopFrame > 0.0f) || damageType == EnemyType::None || !enemyData || !enemyData->EnableHitStop())
        return;
    HitStopFrame = hitStopFrame;
    RecordReaction(damageType, referenceDamageType);
}

void EnemyObject::SetFearStateActionState(int playerId, EnemyType damageType, EnemyType referenceDamageType) {
    if (!AdmitRecordedReaction(playerId, 0, referenceDamageType)) return;
    // Fear needs the enemy's own permission, unlike the captures below, which check no such flag.
    if (damageType == EnemyType::None || !enemyData || !enemyData->EnableFear()) return;
    RecordReaction(damageType, referenceDamageType);
}

void EnemyObject::SetPushUpState(int playerId, int attackInstanceUid, EnemyType damageType,
                                 EnemyType referenceDamageType) {
    if (!AdmitRecordedReaction(playerId, attackInstanceUid, referenceDamageType)) return;
    // An enemy holds one set of capture parameters at a time; a set already present is kept, and
    // only the recorded types change.
    if (!enemyInhaleParams) enemyInhaleParams = std::make_unique<EnemyPushUpStateParams>(attackInstanceUid);
    RecordReaction(damageType, referenceDamageType);
}

void EnemyObject::SetWaterBarrierCaptureState(int playerId, int attackInstanceUid, EnemyType damageType,
                                              EnemyType referenceDamageType) {
    if (!AdmitRecordedReaction(playerId, attackInstanceUid, referenceDamageType)) return;
    // The gate later compares the instance id held in these parameters with that of a new hit to
    // decide whether the capture is prolonged.
    if (!enemyInhaleParams)
        enemyInhaleParams = std::make_unique<EnemyWaterBarrierCaptureStateParams>(attackInstanceUid);
    RecordReaction(damageType, referenceDamageType);
}

// Keeps the position of the biter along with the instance, which the push-up and the water barrier
// do without.
void EnemyObject::SetBittenState(int playerId, int attackInstanceUid, EnemyType damageType,
                                 EnemyType referenceDamageType, engine::Vector3 causerPosition) {
    if (!AdmitRecordedReaction(playerId, attackInstanceUid, referenceDamageType)) return;
    if (!enemyInhaleParams)
        enemyInhaleParams = std::make_unique<EnemyBittenStateParams>(attackInstanceUid, causerPosition);
    RecordReaction(damageType, referenceDamageType);
}

// Also stores the causer's position. SetDamageActionState returns straight after this call, so no
// knockback follows.
void EnemyObject::SetAttractionState(int playerId, int attackInstanceUid, EnemyType damageType,
                                     EnemyType referenceDamageType, engine::Vector3 causerPosition) {
    if (!AdmitRecordedReaction(playerId, attackInstanceUid, referenceDamageType)) return;
    if (!enemyInhaleParams)
        enemyInhaleParams = std::make_unique<EnemyAttractionStateParams>(attackInstanceUid, causerPosition);
    RecordReaction(damageType, referenceDamageType);
}

// Does not pass through AdmitRecordedReaction: bosses are not excluded here and a running reaction
// is not cancelled. An enemy that already holds capture parameters is left alone, so repeated
// contact does not restart the capture.
void EnemyObject::StartTatsumakiByLocal(int playerId, int tatsumakiId) {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->GetPlayerById(playerId) : nullptr;
    if (!player || !player->IsLocalPlayer() || enemyInhaleParams) return;
    enemyInhaleParams = std::make_unique<EnemyTatsumakiInhaleStateParams>(tatsumakiId);
    RecordReaction(EnemyType::Tatsumaki, EnemyType::Tatsumaki);
    // Only the machine of the player who caused it reports the capture, and only in network play;
    // the peers then apply it through StartTatsumakiByRPC.
    if (players->IsNetworkPlay() && mapHost)
        mapHost->RegisterTatsumakiHit(SpawnerId, EnemyInstanceId, tatsumakiId);
}

// The receiving side of the same capture. It needs no player and registers nothing, so a received
// capture is not sent out again.
void EnemyObject::StartTatsumakiByRPC(int tatsumakiId) {
    if (enemyInhaleParams) return;
    enemyInhaleParams = std::make_unique<EnemyTatsumakiInhaleStateParams>(tatsumakiId);
    RecordReaction(EnemyType::Tatsumaki, EnemyType::Tatsumaki);
}
