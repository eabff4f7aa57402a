/*
 * Drives a shield through growth, wear and breaking with several coroutines that share its status
 * and durability fields. Play subscribes to the bearer's damage event and starts two loops: one
 * grows the shield, arms it and checks its durability at each fixed step, the other keeps it on
 * the bearer. Once armed, a third loop may drain it each second. The drain and the damage listener
 * both keep lastDurability current, while the check loop alone turns durability into a status.
 * Setup must come before Play, and the subscription must be dropped before the object is reused.
 */
#include "ingame/skills/kinds/MitigationShield/MitigationShield.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerMitigationShieldManager.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

namespace {

// |a - b| below max(1e-6 x max(|a|, |b|), 8 x the smallest positive float).
bool Approximately(float a, float b) {
    // The comparison is strict, so the tiny floor is what makes two zeros count as equal: 0 < 0
    // would fail. Near 1 the tolerance is about 0.000001.
    return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

engine::Vector3 MitigationShield::PlayerPositionTrackable::GetAttackPosition(const ::Player& player) {
    return player.GetCenterPosition();
}

// Without versatile params the defaults stay: the shield cannot be copied, and with both rates at
// 0 no positive ratio lies below them, so it goes from whole to broken without a colour change.
MitigationShield::ExtraParam MitigationShield::CreateExtraParam(const ::Skill::LevelParams& levelParams) {
    ExtraParam param;
    const auto* versatile = levelParams.VersatileParams();
    if (!versatile) return param;
    param.IsDuplicable = versatile->IntOrZero(static_cast<int>(VersatileIndex::IsDuplicable)) == 1;
    param.YelowConditionRate = versatile->RateOrZero(static_cast<int>(VersatileIndex::YelowConditionRate));
    param.RedConditionRate = versatile->RateOrZero(static_cast<int>(VersatileIndex::RedConditionRate));
    return param;
}

void MitigationShield::Setup(int skillTargetPlayerId, engine::Vector3 position,
                             const ::Skill::LevelParams* params, int durability, bool copy,
                             const ::Skill::LevelParams* shockwave, const ::Skill::LevelParams* explosion,
                             std::function<void(int)> onDisappear) {
    AttackSkillFriendlyFireBulletBase::Setup(skillTargetPlayerId, 0.0f, 0.0f, position, 0.0f, params, false,
                                             true, false, false);
    startDurability = durability;
    isCopyShield = copy;
    damagedShockwaveAttackParam = shockwave;
    destroyExplosionAttackParam = explosion;
    // These follow the base set-up so that it cannot overwrite them.
    canHitPlayer = true;
    canHitEnemy = false;
    SetPlayerPenetrationCount(0);
    SetPenetrationCount(0);
    canSelfDestroy = false;
    baseAlpha = 1.0f;
    // The params are dereferenced here, so unlike the shockwave and explosion sets they must not
    // be null.
    extraParam = CreateExtraParam(*params);
    if (extraParam.IsDuplicable)
        onHitPlayer = [](AttackSkillFriendlyFireBulletBase& self, ::Player& touched) {
            if (!touched.IsDead()) static_cast<MitigationShield&>(self).OnHitOtherPlayer(touched.PlayerId);
        };
    // Each use needs a fresh source, because one completed in an earlier life would let a new
    // waiter through at once.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    onDisappearShield = std::move(onDisappear);
    // The set-up's callback runs before the task completes, so whoever waits on the task resumes
    // with the callback's work already done.
    onDisappeared = [](AttackSkillObject& self) {
        auto& shield = static_cast<MitigationShield&>(self);
        if (shield.onDisappearShield) shield.onDisappearShield(shield.PlayerId);
        shield.waitForDisappearedTaskSource.TrySetResult();
    };
}

// Returns the shield's own fields to their unused state, so nothing of one life, such as a tally,
// a callback or a raised flag, reaches the next. The completion source is left alone here, since
// Setup replaces it.
void MitigationShield::Reset() {
    Unsubscribe();
    mitigationShieldManager = nullptr;
    onDisappearShield = nullptr;
    extraParam = {};
    currentShieldStatus = ShieldStatus::Safety;
    currentScale = 0.0f;
    isEnableUpdateDurability = false;
    startDurability = 0;
    isCopyShield = false;
    damagedShockwaveAttackParam = destroyExplosionAttackParam = nullptr;
    isPossibleGenerateShockwave = false;
    lastDurability = absorbedDurability = 0;
    onAbsorbed = nullptr;
    AttackSkillFriendlyFireBulletBase::Reset();
}

void MitigationShield::Play() {
    AttackSkillFriendlyFireBulletBase::Play();
    // The base may already have released the object. Going on would leave a listener and running
    // loops on an object that is no longer in play.
    if (AttackSkillObject::IsReleased()) return;
    const PlayerManager* players = PlayerManager::Instance();
    mitigationShieldManager = players ? players->MitigationShieldManager() : nullptr;
    EnablePlayerContact(true);
    currentScale = 0.0f;
    transform()->SetLocalScale(engine::Vector3::zero);
    currentShieldStatus = ShieldStatus::Safety;
    if (::Player* bearer = OwnerPlayer())
        if (MitigationShieldController* controller = bearer->MitigationShield()) {
            // The bearer and the listener id are kept together because Unsubscribe needs both, and
            // the listener holds a bare pointer to this object.
            subscribedBearer = bearer;
            damagedListenerId = controller->onUpdateShieldDurabilityByPlayerDamaged.Add(
                [this] { OnUpdateShieldDurabilityByPlayerDamaged(); });
        }
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    AttackAsync(cancel).Forget();
    SyncPositionAsync(cancel).Forget();
}

void MitigationShield::Release() {
    Unsubscribe();
    AttackSkillFriendlyFireBulletBase::Release();
}

// May be called repeatedly: Release and Reset both use it, and after the first call the empty
// reference makes the next do nothing. A bearer that is gone or has no controller leaves nothing
// to remove.
void MitigationShield::Unsubscribe() {
    if (::Player* bearer = subscribedBearer.Get())
        if (MitigationShieldController* controller = bearer->MitigationShield())
            controller->onUpdateShieldDurabilityByPlayerDamaged.Remove(damagedListenerId);
    subscribedBearer = nullptr;
    damagedListenerId = 0;
}

bool MitigationShield::IsEvolved() const {
    return levelParams && levelParams->SkillKind() == SkillDefs::Kind::EvolvedMitigationShield;
}

void MitigationShield::EnablePlayerContact(bool enabled) {
    if (engine::Collider2D* collider = playerContactCollider.Get()) collider->SetEnabled(enabled);
}

void MitigationShield::SetTrigger(const char* trigger) {
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(trigger);
}

void MitigationShield::PlayBearerSound(Sound kind) const {
    const ::Player* bearer = OwnerPlayer();
    if (!bearer || !bearer->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(kind, 0.0f, nullptr, nullptr);
}

// A copy whose grant has ended must not read the bearer's status, which no longer speaks for it.
// It answers its start durability instead, so a positive start gives a ratio of 1 and no wear.
// Without a manager the other path answers 0, which breaks the shield at its next check.
int MitigationShield::GetCurrentDurability() const {
    const ::Player* bearer = OwnerPlayer();
    const MitigationShieldController* controller = bearer ? bearer->MitigationShield() : nullptr;
    if (!isCopyShield || (controller && controller->IsGrantedCopiedMitigationShield()))
        return mitigationShieldManager ? mitigationShieldManager->GetCurrentDurability(PlayerId) : 0;
    return startDurability;
}

engine::Task<void> MitigationShield::AttackAsync(engine::CancellationToken cancel) {
    SetTrigger(BootTrigger);
    // Growth finishes before the durability is written and the flags go up, so damage events
    // during growth change neither the tally nor the shockwave state.
    co_await UpdateShieldScaleAsync(CancelByReleaseSelfOrDestroyPlayerOrDie());
    if (mitigationShieldManager) mitigationShieldManager->UpdateDurability(PlayerId, startDurability);
    // Reads the value back instead of assuming startDurability, so the first hit is measured
    // against what the status really holds.
    lastDurability = GetCurrentDurability();
    isEnableUpdateDurability = true;
    isPossibleGenerateShockwave = true;
    // Where the bearer is not a local player no drain runs, and this object merely follows the
    // durability it reads.
    if (const ::Player* bearer = OwnerPlayer(); bearer && bearer->IsLocalPlayer())
        UpdateShieldStatusOverTimeAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    for (;;) {
        // The status is set by the check at the end of a pass and acted on here in the next one,
        // so the collider goes off one fixed step after the break.
        if (currentShieldStatus == ShieldStatus::Broken) {
            EnablePlayerContact(false);
            if (IsEvolved()) GenerateDestroyShockwave();
            co_await DelaySecondByActionDeltaTime(BrokenDisappearSecond, cancel);
            Disappear();
            co_return;
        }
        CheckShieldDurability();
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> MitigationShield::UpdateShieldScaleAsync(engine::CancellationToken cancel) {
    while (!Approximately(currentScale, scale)) {
        // The clamp lets the loop end. With a scale of 0.9 and a delta of 1 the steps are 0.25,
        // 0.5, 0.75 and 0.9; unclamped, the last would be 1.0 and never match.
        currentScale = std::min(scale, currentScale + GetActionDT() * GrowPerFrame);
        transform()->SetLocalScale(engine::Vector3(currentScale, currentScale, currentScale));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> MitigationShield::UpdateShieldStatusOverTimeAsync(engine::CancellationToken cancel) {
    const float lifeSeconds = levelParams ? levelParams->LifeTime() / 60.0f : 0.0f;
    // No life time empties the shield at the first step (the division would have no bound).
    const int step = lifeSeconds > 0.0f
                         ? static_cast<int>(std::ceil(static_cast<float>(startDurability) / lifeSeconds))
                         : startDurability;
    for (;;) {
        co_await DelaySecondByActionDeltaTime(1.0f, cancel);
        const int durability = GetCurrentDurability();
        if (durability == 0) co_return;
        // At least 1 is taken, so the durability keeps falling whatever the step, and the outer
        // bound stops it at 0.
        const int drained = std::max(0, durability - std::max(step, 1));
        if (mitigationShieldManager) mitigationShieldManager->UpdateDurability(PlayerId, drained);
        // Recording the drained value keeps the drain out of the absorbed tally. After 100 drains
        // to 93, a hit down to 83 counts as 10, not 17.
        lastDurability = GetCurrentDurability();
    }
}

engine::Task<void> MitigationShield::SyncPositionAsync(engine::CancellationToken cancel) {
    for (;;) {
        if (const ::Player* bearer = OwnerPlayer()) transform()->SetPosition(bearer->GetCenterPosition());
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

// Tests the worst state first, so one large loss can skip a colour. With rates of 0.6 and 0.3 and
// a start of 100, 50 turns yellow and 25 turns red even from Safety. A ratio equal to a rate does
// not yet change the status. A start of 0 counts as a ratio of 0, which also avoids the division.
void MitigationShield::CheckShieldDurability() {
    const float ratio =
        startDurability > 0
            ? std::max(static_cast<float>(GetCurrentDurability()) / static_cast<float>(startDurability), 0.0f)
            : 0.0f;
    if (ratio <= 0.0f)
        SetStatusBroken();
    else if (ratio < extraParam.RedConditionRate)
        SetStatusHalf();
    else if (ratio < extraParam.YelowConditionRate)
        SetStatusLow();
}

void MitigationShield::SetStatusLow() {
    // The check runs at each fixed step, so this guard makes the trigger and sound fire once and
    // keeps a restored durability from turning red back to yellow.
    if (currentShieldStatus != ShieldStatus::Safety) return;
    currentShieldStatus = ShieldStatus::Low;
    SetTrigger(YellowTrigger);
    PlayBearerSound(Sound::SubSkill_MitigationShield_ShieldDamaged);
}

void MitigationShield::SetStatusHalf() {
    if (currentShieldStatus != ShieldStatus::Safety && currentShieldStatus != ShieldStatus::Low) return;
    currentShieldStatus = ShieldStatus::Half;
    SetTrigger(RedTrigger);
    PlayBearerSound(Sound::SubSkill_MitigationShield_ShieldDamaged);
}

void MitigationShield::SetStatusBroken() {
    if (currentShieldStatus == ShieldStatus::Broken) return;
    currentShieldStatus = ShieldStatus::Broken;
    SetTrigger(EndTrigger);
    PlayBearerSound(IsEvolved() ? Sound::SubSkill_EvolvedMitigationShield_ShieldBroken
                                : Sound::SubSkill_MitigationShield_ShieldBroken);
}

// Measures a hit as the fall since lastDurability. Calls before the shield is armed are dropped,
// because there is no recorded value to compare with yet.
void MitigationShield::OnUpdateShieldDurabilityByPlayerDamaged() {
    if (!isEnableUpdateDurability) return;
    const int durability = GetCurrentDurability();
    if (durability < lastDurability) {
        const int absorbed = lastDurability - durability;
        absorbedDurability += absorbed;
        if (onAbsorbed) onAbsorbed(absorbed);
    }
    lastDurability = durability;
    if (IsEvolved()) RequestGenerateDamagedShockwave();
}

void MitigationShield::RequestGenerateDamagedShockwave() {
    if (!isPossibleGenerateShockwave) return;
    GenerateDamagedShockwaveAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> MitigationShield::GenerateDamagedShockwaveAsync(engine::CancellationToken cancel) {
    // The flag falls before the shockwave is made and rises after the cool time. Requests in
    // between are dropped, not queued. If the wait is cancelled the flag stays down until a later
    // Play has grown the shield again.
    isPossibleGenerateShockwave = false;
    GenerateDamagedShockwave();
    PlayBearerSound(Sound::SubSkill_EvolvedMitigationShield_DamagedShockwave);
    co_await DelayFrameByActionDeltaTime(
        damagedShockwaveAttackParam ? damagedShockwaveAttackParam->CoolTime() : 0.0f, cancel);
    isPossibleGenerateShockwave = true;
}

void MitigationShield::GenerateDamagedShockwave() {
    GenerateShockwave(IngameManagerDefs::LoadedObjects::AttackSkillEvolvedMitigationShieldDamagedShockwave,
                      damagedShockwaveAttackParam);
}

void MitigationShield::GenerateDestroyShockwave() {
    GenerateShockwave(IngameManagerDefs::LoadedObjects::AttackSkillEvolvedMitigationShieldDestoryExplosion,
                      destroyExplosionAttackParam);
}

void MitigationShield::GenerateShockwave(IngameManagerDefs::LoadedObjects kind,
                                         const ::Skill::LevelParams* params) {
    ::Player* bearer = OwnerPlayer();
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // Null params mean no shockwave, which is how a shield set up without them passes through
    // here.
    if (!params || !bearer || !manager) return;
    auto* shockwave = manager->LendOrInstantiate<AttackSkillCommonStational>(
        kind, bearer->GetCenterPosition(), engine::Quaternion(0, 0, 0, 0), nullptr);
    if (!shockwave) return;
    // Takes the bearer's attack values of this moment, since the shield itself was set up with
    // none.
    shockwave->Setup(PlayerId, params, bearer->CalculatedAttackPower,
                     bearer->CalculatedShieldDamageRateForAttackSkill, 0.0f, false, false, false, true,
                     nullptr, nullptr, false);
    // The tracker answers the bearer's centre, so the shockwave can stay on a moving bearer
    // instead of the place where it was lent.
    shockwave->positionTrackable = std::make_shared<PlayerPositionTrackable>();
}

// Asks the manager for a copy only once this shield is armed, so a growing one cannot be copied.
// The touching player must be local, which leaves the request to the device that runs that player,
// and its controller must currently allow a copy. The level params are checked because they are
// passed by reference.
void MitigationShield::OnHitOtherPlayer(int hitPlayerId) {
    if (!extraParam.IsDuplicable || !isEnableUpdateDurability || !mitigationShieldManager || !levelParams)
        return;
    ::Player* touched = PlayerOf(hitPlayerId);
    const MitigationShieldController* controller = touched ? touched->MitigationShield() : nullptr;
    if (!touched || !touched->IsLocalPlayer() || !controller || !controller->IsPossibleCopyMitigationShield)
        return;
    mitigationShieldManager->CopyMitigationShieldShieldByLocalPlayer(PlayerId, *levelParams, hitPlayerId);
}
