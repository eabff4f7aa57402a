// The regular monster's damage reactions: the recorded reaction turned into its phase, the hit
// stop, the blow-up and tornado callbacks and the blow-up object state.
#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/services/Installed.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/core/IEnemyTatsumakiRegistry.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {

// Gives null without an enemy manager. CheckDamageAction then starts none of the reactions that
// need a row.
const KorvoMasterData::MasterEnemyDamageType* DamageTypeRow(DamageDefs::Enemy type) {
    const EnemyManager* enemies = EnemyManager::Instance();
    return enemies ? enemies->GetEnemyDamageType(type) : nullptr;
}

// Null means that no registry is installed or that the tornado is not registered under this id, so
// callers look it up again instead of keeping the pointer.
const IEnemyTatsumakiInfo* FindTatsumaki(int tatsumakiId) {
    const IEnemyTatsumakiRegistry* registry = engine::Installed<IEnemyTatsumakiRegistry>::Get();
    return registry ? registry->GetTatsumakiInfo(tatsumakiId) : nullptr;
}

// Gives null for id 0, for an unknown player and for one who is not local. Landing damage is thus
// dealt just where the player who caused the blow-up is the local one.
Player* LocalPlayerOf(int playerId) {
    const PlayerManager* players = PlayerManager::Instance();
    Player* player = players && playerId != 0 ? players->GetPlayerById(playerId) : nullptr;
    return player && player->IsLocalPlayer() ? player : nullptr;
}

}  // namespace

// Turns the recorded damage into a phase. The fixed step calls it from the action phase up to the
// incapacitated phase. A request that cannot start yet is not cleared here, so it is tried again
// on the next step.
void EnemySpriteSmallObject::CheckDamageAction() {
    using Type = DamageDefs::Enemy;
    if (actionByDamageType == Type::None) {
        // Incapacity is taken up just when no damage is recorded, so a pending or running reaction
        // goes first and the monster becomes incapacitated after it.
        if (BuffProcesser().GetCalcParams().Incapacitated() && phase != IncapacitatedPhase)
            SetPhase(IncapacitatedPhase);
        return;
    }
    // One reaction at a time: while a processer is held, the cases that test this start nothing.
    // The hit stop does not test it, and the tornado has its own rule for replacing a running
    // reaction.
    const bool free = !currentDamageReactionProcesser;
    const auto* row = DamageTypeRow(actionByDamageType);
    switch (referenceActionByDamageType) {
        case Type::WaterBarrier:
            // The cast also fails on missing parameters, so this one test covers both none and
            // those of another kind of reaction. Bitten, PushUp and Attraction rely on the same
            // test.
            if (free && row && dynamic_cast<EnemyWaterBarrierCaptureStateParams*>(enemyInhaleParams.get()))
                StartReaction(Reaction::WaterBarrierCapture, static_cast<int>(Phase::WaterBarrierAction));
            break;
        case Type::Direct:
        case Type::Shot:
        case Type::HitStop:
            // A further hit during the stop neither restarts nor lengthens it.
            if (phase != HitStopPhase) StartHitStop();
            break;
        case Type::Fear:
            if (free && row) StartReaction(Reaction::Fear, FearPhase);
            break;
        case Type::Bitten:
            if (free && row && dynamic_cast<EnemyBittenStateParams*>(enemyInhaleParams.get()))
                StartReaction(Reaction::Bitten, BittenPhase);
            break;
        case Type::PushUp:
            if (free && row && dynamic_cast<EnemyPushUpStateParams*>(enemyInhaleParams.get()))
                StartReaction(Reaction::PushUp, static_cast<int>(Phase::PushUp));
            break;
        case Type::Attraction:
            if (free && row && dynamic_cast<EnemyAttractionStateParams*>(enemyInhaleParams.get()))
                StartReaction(Reaction::Attraction, AttractionPhase);
            break;
        case Type::Tatsumaki:
            StartTatsumaki();
            break;
        default:
            break;
    }
}

void EnemySpriteSmallObject::StartHitStop() {
    SetPhase(HitStopPhase);
    subTimer = HitStopFrame;
    // Set before ApplyMoveSpeed, in the same order in which SetPhase clears it and applies the
    // speed again on leaving. The flag has to be current when the speed is worked out.
    IsAcitveHitStop = true;
    ApplyMoveSpeed();
}

void EnemySpriteSmallObject::StartReaction(Reaction reaction, int reactionPhase) {
    EnemyDamageReactionFactory::StartArgs args;
    // Fear can start without inhale parameters, and then passes instance 0.
    args.instanceId = enemyInhaleParams ? enemyInhaleParams->InstanceID : 0;
    args.damageTypeRow = DamageTypeRow(actionByDamageType);
    args.damageHitAngle = damageHitAngle;
    // Bitten and attraction are the two kinds that pull towards a point. For the others both casts
    // fail and the centre keeps its default.
    if (const auto* bitten = dynamic_cast<EnemyBittenStateParams*>(enemyInhaleParams.get()))
        args.attractCenterPosition = bitten->AttractCenterPosition;
    if (const auto* attraction = dynamic_cast<EnemyAttractionStateParams*>(enemyInhaleParams.get()))
        args.attractCenterPosition = attraction->AttractCenterPosition;
    EnemyDamageReactionFactory::Made made =
        EnemyDamageReactionFactory::Create(reaction, *this, referenceActionByDamageType, args);
    // Without its row the request stays pending (the caller checked it).
    if (!made.processer) return;
    SetPhase(reactionPhase);
    // Current before started: a reaction that ends inside its start leaves none behind.
    currentDamageReactionProcesser = made.processer;
    EnemyDamageReactionFactory::Callbacks callbacks;
    switch (reaction) {
        case Reaction::WaterBarrierCapture:
            callbacks.onFinish = [this] { OnFinishedWaterBarrierCaptureState(); };
            break;
        case Reaction::Fear:
            callbacks.onFinish = [this] { OnFinishedFearState(); };
            break;
        case Reaction::Bitten:
            callbacks.onFinish = [this] { OnFinishedBittenState(); };
            break;
        case Reaction::PushUp:
            callbacks.onFinish = [this] { OnFinishedPushUpState(); };
            break;
        case Reaction::Attraction:
            callbacks.onFinish = [this] { OnFinishedAttractionState(); };
            break;
        // Neither gets callbacks here: StartTatsumaki sets up the lift itself, and
        // CheckDamageAction never asks this method for a blow-up.
        case Reaction::TatsumakiInhale:
        case Reaction::BlowUp:
            break;
    }
    // The finish callback may run inside this call and reset the member; the local copy in made
    // still holds the processer until the method returns.
    made.start(std::move(callbacks));
    // If the capture already ended inside its start, its finish has put the object state back.
    // Setting it now would leave an acting monster in the blow-up state with nothing to undo it.
    if (reaction == Reaction::WaterBarrierCapture && currentDamageReactionProcesser == made.processer)
        SetBlowupObjectState(true);
}

void EnemySpriteSmallObject::OnFinishedReaction() {
    ResetInhaleState();
    // Both types are cleared along with the processer. If they stayed, CheckDamageAction would
    // find a free slot and a recorded type on the next step and start the finished reaction again.
    actionByDamageType = referenceActionByDamageType = DamageDefs::Enemy::None;
    currentDamageReactionProcesser.reset();
    SetPhase(ActionPhase);
}

void EnemySpriteSmallObject::OnFinishedWaterBarrierCaptureState() {
    // Undoes what StartReaction set for the capture. The other reactions change no layer or
    // trigger there, so their finish methods need just the common end.
    SetBlowupObjectState(false);
    OnFinishedReaction();
}

void EnemySpriteSmallObject::OnFinishedFearState() {
    OnFinishedReaction();
}

void EnemySpriteSmallObject::OnFinishedBittenState() {
    OnFinishedReaction();
}

void EnemySpriteSmallObject::OnFinishedPushUpState() {
    OnFinishedReaction();
}

void EnemySpriteSmallObject::OnFinishedAttractionState() {
    OnFinishedReaction();
}

// Unlike the other reactions, a tornado may break into a running one. A lift in progress is kept,
// and so is a reaction whose row is absent, forbids overriding or is a blow-up. In those cases the
// method returns and the request stays recorded.
void EnemySpriteSmallObject::StartTatsumaki() {
    if (currentDamageReactionProcesser && currentDamageReactionProcesser->IsActive()) {
        const DamageDefs::Enemy running = currentDamageReactionProcesser->CausedDamgeType();
        if (running == DamageDefs::Enemy::Tatsumaki) return;
        const auto* row = DamageTypeRow(running);
        if (!row || !row->AllowOverrideDamageReaction() || row->IsBlowUpDamage()) return;
        // Cancelled while it is still the current reaction, and only then let go, so that its slot
        // is free for the lift.
        currentDamageReactionProcesser->CancelProcess();
        currentDamageReactionProcesser.reset();
    }
    if (!enemyInhaleParams) return;
    const int tatsumakiId = enemyInhaleParams->InstanceID;
    // Checked before the phase changes, so a tornado that is already gone lifts nobody.
    if (!FindTatsumaki(tatsumakiId)) return;
    EnemyDamageReactionFactory::StartArgs args;
    args.instanceId = tatsumakiId;
    args.damageTypeRow = DamageTypeRow(actionByDamageType);
    EnemyDamageReactionFactory::Made made = EnemyDamageReactionFactory::Create(
        Reaction::TatsumakiInhale, *this, DamageDefs::Enemy::Tatsumaki, args);
    SetPhase(static_cast<int>(Phase::Tatsumaki));
    currentDamageReactionProcesser = made.processer;
    EnemyDamageReactionFactory::Callbacks callbacks;
    // The tornado is looked up again at each call: it may have ended meanwhile.
    callbacks.onRepeatDamage = [this, tatsumakiId] {
        if (const IEnemyTatsumakiInfo* live = FindTatsumaki(tatsumakiId)) OnTatsumakiRepeatDamage(*live);
    };
    callbacks.onLanded = [this, tatsumakiId] {
        if (const IEnemyTatsumakiInfo* live = FindTatsumaki(tatsumakiId)) OnLandedByTatsumaki(*live);
    };
    callbacks.onFinish = [this] { OnFinishTatsumaki(); };
    made.start(std::move(callbacks));
    // A lift that ended inside its start (a map boss) has already restored all of this.
    if (currentDamageReactionProcesser != made.processer) return;
    // This layer and the disabled contact damage last for the whole lift; OnFinishTatsumaki takes
    // both back. They are set after the start, so an early finish cannot be overwritten by them.
    SetInGameLayer(InGameLayer::Value::FlyingEnemy, true);
    EnableContactDamage(false);
    // Lift and blow-up share the same behaviour hooks, so a behaviour handles being airborne in
    // one place.
    if (actionProcesser) actionProcesser->OnStartBlownUp();
}

void EnemySpriteSmallObject::DamageByTatsumaki(const Skill::LevelParams* levelParams,
                                               const IEnemyTatsumakiInfo& tatsumaki, int attackInstanceId,
                                               std::uint8_t attackUid) {
    // Shared by the repeated hits and the landing hit. Nothing is dealt without level parameters,
    // when the skill's owner is not a local player, or when IsPossibleDamage refuses this attack
    // uid.
    if (!levelParams) return;
    Player* player = dynamic_cast<Player*>(const_cast<ISkillOwner*>(levelParams->Player()));
    if (!player || !player->IsLocalPlayer() || !IsPossibleDamage(attackUid)) return;
    // The fixed part is added after the rate and is not scaled by it; the scaled part loses its
    // fraction. Fixed damage 50, attack power 101 and rate 1.5 give 50 + 151 = 201.
    const int damage = tatsumaki.FixedDamage() +
                       static_cast<int>(player->CalculatedAttackPower * levelParams->EffectiveRate());
    const int shieldDamage = static_cast<int>(player->CalculatedShieldDamageRateForAttackSkill *
                                              static_cast<float>(levelParams->ShieldDamage()));
    Damage(*levelParams, damage, shieldDamage, 0.0f, attackInstanceId, attackUid, true, std::nullopt,
           DamageDefs::Enemy::None);
}

void EnemySpriteSmallObject::OnTatsumakiRepeatDamage(const IEnemyTatsumakiInfo& tatsumaki) {
    // Repeated hits carry the tornado's own attack uid and the instance that caught the monster,
    // whereas the landing hit uses instance 0 and a uid taken from the skill manager at that
    // moment.
    DamageByTatsumaki(tatsumaki.RepeatDamageLevelParams(), tatsumaki,
                      enemyInhaleParams ? enemyInhaleParams->InstanceID : 0, tatsumaki.AttackUID());
}

void EnemySpriteSmallObject::OnLandedByTatsumaki(const IEnemyTatsumakiInfo& tatsumaki) {
    SkillManager* skills = SkillManager::Instance();
    if (!skills) return;
    DamageByTatsumaki(tatsumaki.LandedDamageLevelParams(), tatsumaki, 0, skills->GetAttackUid());
}

// Reverses StartTatsumaki: layer, contact damage and behaviour first, then the recorded types and
// the processer. The action phase comes last, when nothing of the lift is left to be picked up
// again.
void EnemySpriteSmallObject::OnFinishTatsumaki() {
    ResetInhaleState();
    SetOriginalObjectLayer(true);
    EnableContactDamage(true);
    if (actionProcesser) actionProcesser->OnFinishBlowUp();
    actionByDamageType = referenceActionByDamageType = DamageDefs::Enemy::None;
    currentDamageReactionProcesser.reset();
    SetPhase(ActionPhase);
}

void EnemySpriteSmallObject::OnStartBlowup() {
    SetBlowupObjectState(true);
    EnableContactDamage(false);
    // The phase is set here because CheckDamageAction has no case for blow-ups. The fixed step
    // does no work of its own in this phase, and the monster stays in it until OnFinishBlowup.
    SetPhase(static_cast<int>(Phase::BlownUp));
    if (actionProcesser) actionProcesser->OnStartBlownUp();
}

void EnemySpriteSmallObject::OnLandedByBlowup(float landedDamage, SkillDefs::Kind landedDamageSkillKind) {
    // Put back before any of the returns below, so a landing without damage also restores the
    // layer or trigger. The phase stays BlownUp; OnFinishBlowup ends it.
    SetBlowupObjectState(false);
    if (landedDamageSkillKind == SkillDefs::Kind::None) return;
    Player* player = LocalPlayerOf(blowUpPlayerId);
    SkillManager* skills = SkillManager::Instance();
    if (!player || !skills) return;
    const std::unique_ptr<Skill::LevelParams> levelParams =
        skills->GetSkillLevelParams(player, landedDamageSkillKind, 1);
    if (!levelParams) return;
    // A landing value of zero or less means that the skill's own rate at level 1 is used. With
    // attack power 150, a value of 1.5 gives 225 damage, while 0 with a skill rate of 2 gives 300.
    if (!(landedDamage > 0.0f)) landedDamage = levelParams->EffectiveRate();
    const int damage = static_cast<int>(landedDamage * player->CalculatedAttackPower);
    const int shieldDamage = static_cast<int>(player->CalculatedShieldDamageRateForAttackSkill *
                                              static_cast<float>(levelParams->ShieldDamage()));
    Damage(*levelParams, damage, shieldDamage, 0.0f, 0, skills->GetAttackUid(), true, std::nullopt,
           DamageDefs::Enemy::None);
}

void EnemySpriteSmallObject::OnFinishBlowup() {
    EnemyObject::OnFinishBlowup();
    ResetInhaleState();
    if (actionProcesser) actionProcesser->OnFinishBlowUp();
    // Also without a behaviour: a monster that stands still still touches players.
    EnableContactDamage(true);
    currentDamageReactionProcesser.reset();
    SetPhase(ActionPhase);
}

// Lets a blown-up monster fly in one of two ways. One whose original layer is already FlyingEnemy
// keeps it and becomes a trigger; any other moves to the EnemyBlowup layer and its trigger setting
// is left alone.
void EnemySpriteSmallObject::SetBlowupObjectState(bool flag) {
    engine::Collider2D* collider = MyCollider();
    const bool flying = GetOriginalObjectLayer() == static_cast<int>(InGameLayer::Value::FlyingEnemy);
    if (flag) {
        if (flying) {
            if (collider) collider->SetIsTrigger(true);
        } else {
            SetInGameLayer(InGameLayer::Value::EnemyBlowup, true);
            isChangedBlowupLayer = true;
        }
        return;
    }
    // The way back follows the flag noted at the start, not the present layer, so just the change
    // that was made is undone. Clearing the flag afterwards keeps a later call from restoring the
    // layer a second time.
    if (!isChangedBlowupLayer) {
        if (collider) collider->SetIsTrigger(false);
    } else {
        SetOriginalObjectLayer(true);
        isChangedBlowupLayer = false;
    }
}
