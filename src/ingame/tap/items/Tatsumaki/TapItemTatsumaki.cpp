/*
 * Runs one tornado from cast to disappearance. Setup fixes its row, position and id, Play
 * publishes it in the TapItemManager registry and starts the routine that counts its life, and
 * trigger contacts feed Inhale meanwhile. The registry entry, found by tornado id, is shared
 * state: a torch hit writes the fire flag there and tornadoes with the same id read it. Burning
 * swaps in the fire row's parameters, republishes the entry and restarts the life. Reset restores
 * the normal form for the next use.
 */
#include "ingame/tap/items/Tatsumaki/TapItemTatsumaki.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "ingame/player/Player.h"
#include "ingame/tap/items/Tatsumaki/TapItemTatsumakiTorchReceiver.h"
#include "masterdata/tables/EnemyTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Index = PlayerTapItemProcessTatsumaki::SubEffectIndex;

const int kBootTrigger = engine::SpriteAnimator::StringToHash("boot");
const int kEndTrigger = engine::SpriteAnimator::StringToHash("end");

// Falls back to 0 when there is no network manager.
int ServerTimeNow() {
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    return photon ? photon->GetPhotonServerTimeStamp() : 0;
}

// The row's sub-effect (kept by the skill manager, so the enemies that land after the tornado is
// gone still read it), or null.
const ::Skill::LevelParams* SubEffect(const ::Skill::LevelParams& row, Index index) {
    const int at = static_cast<int>(index);
    // The index check comes first, as it guards the dereference of the sub-effect list.
    return row.CanUseSubEffectIndex(at) ? &(*row.SubEffectParams())[at] : nullptr;
}

}  // namespace

void TapItemTatsumaki::Awake() {
    TapItemObject::Awake();
    // Taken once, before Play rescales the transform; Play multiplies this stored value, so the
    // scale does not compound when the pooled object is used again.
    if (engine::Transform* offset = scalingOffset.Get()) initialScalingOffset = offset->localScale();
}

void TapItemTatsumaki::Setup(Skill::Kind kind, int playerId, OwnerType owner, engine::Vector3 position,
                             float angle, int timeStamp) {
    Setup(kind, playerId, owner, position, angle, timeStamp, 0);
}

void TapItemTatsumaki::Setup(Skill::Kind kind, int playerId, OwnerType owner, engine::Vector3 position,
                             float angle, int timeStamp, int rpcTatsumakiId) {
    TapItemObject::Setup(kind, playerId, owner, position, angle, timeStamp);
    if (IsReleased() || !OwnRow()) return;
    // Kept apart from the fire row, because GetSkillParameter still takes the damage sub-effects
    // from this base row after the tornado burns.
    baseSkillParams = OwnRow();
    extraParam = PlayerTapItemProcessTatsumaki::CreateExtraParam(*baseSkillParams);
    initiallifeTime = lifeTime;
    if (const ::Player* player = Player())
        if (const MapAnalyzer* analyzer = GetMapAnalyzer(*player))
            initialPosition = WalkableMapCorrection::AdjustPositionToValidLocation(
                *analyzer, initialPosition, scale * 0.5f, MapAnalyzer::WallKind::WallOnly, true);
    // Set after the base Setup, so the cast's angle is dropped.
    initialAngle = 0.0f;
    fireTornadoAttackParam = SubEffect(*baseSkillParams, Index::FireTornado);
    TapItemManager* items = TapItemManager::Instance();
    // A replay keeps the id it was given, even 0, so that it shares the owner's registry entry.
    // Otherwise a given id such as 7 is kept, and 0 draws a new number for this player.
    if (IsReplay() || rpcTatsumakiId != 0)
        tatsumakiId = rpcTatsumakiId;
    else
        tatsumakiId = items ? items->NumberTatsumakiId(playerId) : 0;
}

void TapItemTatsumaki::Play() {
    TapItemObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalRotation(engine::Quaternion::identity);
    transform()->SetLocalScale(engine::Vector3::one);
    if (engine::Transform* offset = scalingOffset.Get()) offset->SetLocalScale(initialScalingOffset * scale);
    SetInhaleCircle();
    // Registered before the routine starts, since its fire check looks the entry up by id; the id,
    // position and scale the entry is built from are settled by now.
    if (TapItemManager* items = TapItemManager::Instance())
        items->RegisterTatsumaki(*this, RegistryTimeStamp());
    // A replay starts its timer partway through: with a life of 300 frames and 12 frames of delay,
    // 288 remain. The owner's own tornado starts at 0.
    adjustFrame = IsReplay() ? MathMisc::CalcLateFrames(ServerTimeNow(), startTimeStamp) : 0.0f;
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void TapItemTatsumaki::SetInhaleCircle() {
    engine::CircleCollider2D* circle = inhaleCollider.Get();
    if (!circle) return;
    // The circle is raised by half its radius, so it reaches further above the base than below: a
    // radius of 4 spans local heights from -2 to 6.
    circle->SetOffset(engine::Vector2(0.0f, extraParam.InhaleRadius * 0.5f));
    circle->SetRadius(extraParam.InhaleRadius);
}

engine::Task<void> TapItemTatsumaki::AttackAsync(engine::CancellationToken cancel) {
    if (engine::SpriteAnimator* animator = normalAnimator.Get()) animator->SetTrigger(kBootTrigger);
    PlaySound(Sound::TapItem_Tatsumaki_Appear);
    co_await StateAsync(cancel);
    // After a cancel the object may already be released or its player gone, so the end animation
    // and Disappear are skipped.
    if (cancel.IsCancellationRequested()) co_return;
    // Only an animator whose object is active gets the end trigger, which leaves out a form that
    // is switched off.
    for (engine::SpriteAnimator* animator : {normalAnimator.Get(), flameAnimator.Get()})
        if (animator && animator->gameObject()->activeSelf()) animator->SetTrigger(kEndTrigger);
    Disappear();
}

// Advances the timer once per unpaused fixed step and checks for fire after each advance. The
// local flag lets the change happen once; UpdateFlameParam replaces initiallifeTime, the loop's
// limit, before the timer goes back to adjustFrame, so the fire form gets its own full life less
// the replay's delay.
engine::Task<void> TapItemTatsumaki::StateAsync(engine::CancellationToken cancel) {
    bool flamed = false;
    float timer = adjustFrame;
    while (timer < initiallifeTime && !cancel.IsCancellationRequested()) {
        timer += GetActionDT();
        ++stateSteps;
        if (TryChangeToFlameTornado(timer, flamed)) {
            flamed = true;
            isFlamed = true;
            UpdateFlameParam();
            ChangeToFlameTornado();
            timer = adjustFrame;
        }
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

bool TapItemTatsumaki::TryChangeToFlameTornado(float timer, bool flamed) {
    if (flamed || !fireTornadoAttackParam) return false;
    TapItemManager* items = TapItemManager::Instance();
    TapItemManager::TatsumakiInfo* info = items ? items->GetTatsumakiInfoOf(tatsumakiId) : nullptr;
    const TapItemTatsumakiTorchReceiver* receiver = torchReceiver.Get();
    // The limit is strict: with a life of 300 a hit counts at 269 but no longer at 270.
    if (receiver && receiver->IsHitTorch() && timer < initiallifeTime - FlameChangeLimitFrames) {
        // The flag and time stamp go to the registry so that other tornadoes under this id can
        // follow.
        if (info) info->SetFlame();
        if (items) items->SetTatsumakiFlameTimestamp(tatsumakiId, ServerTimeNow());
        return true;
    }
    // Without a usable torch hit the registry's flag decides, and the last-frames limit does not
    // apply to it.
    return info && info->IsFlame;
}

// Needs a non-null fire row, which TryChangeToFlameTornado has checked before returning true. The
// row is applied first because the scale, circle and life below are taken from the updated values,
// and the registry is told last so that it receives the finished set.
void TapItemTatsumaki::UpdateFlameParam() {
    UpdateSkillParameters(*fireTornadoAttackParam);
    extraParam = PlayerTapItemProcessTatsumaki::CreateExtraParam(*fireTornadoAttackParam);
    if (engine::Transform* offset = scalingOffset.Get()) offset->SetLocalScale(engine::Vector3::one * scale);
    SetInhaleCircle();
    initiallifeTime = lifeTime;
    if (TapItemManager* items = TapItemManager::Instance())
        items->UpdateTatsumakiParam(*this, RegistryTimeStamp());
}

void TapItemTatsumaki::ChangeToFlameTornado() {
    if (engine::ParticleSystem* normal = normalEffect.Get()) normal->gameObject()->SetActive(false);
    if (engine::ParticleSystem* flame = flameEffect.Get()) flame->gameObject()->SetActive(true);
    if (engine::SpriteAnimator* animator = flameAnimator.Get()) animator->SetTrigger(kBootTrigger);
    PlaySound(Sound::TapItem_FireTatsumaki_Appear);
}

float TapItemTatsumaki::GetInhalePower(const EnemyObject& enemy) const {
    if (enemy.IsEliteZako()) return extraParam.EliteZakoInhalePower;
    if (enemy.IsMiddleBoss()) return extraParam.MiddleBossInhalePower;
    if (enemy.IsCommon()) return extraParam.ZakoInhalePower;
    // A power of 0 makes Inhale refuse the enemy.
    return 0.0f;
}

// Builds the snapshot that the registry keeps for this tornado, from the values at the time of the
// call. The damage rows stay at the parameter's defaults when there is no base row or no owner,
// and a sub-effect the row lacks gives null.
TapItemManager::TatsumakiInfo::Parameter TapItemTatsumaki::GetSkillParameter() const {
    TapItemManager::TatsumakiInfo::Parameter parameter;
    parameter.PlayerId = PlayerId;
    const ::Player* owner = Player();
    parameter.IsLocalPlayer = owner && owner->IsLocalPlayer();
    parameter.Position = transform()->position();
    parameter.Radius = scale * 0.5f;
    parameter.FixedDamage = fixedDamageValue;
    parameter.AttackUID = attackUid;
    parameter.BlowUpStartTime = extraParam.BlowUpStartTime;
    parameter.ZakoEnemyInhaleLimitCount = extraParam.ZakoEnemyInhaleLimitCount;
    if (baseSkillParams && owner) {
        parameter.RepeatDamageLevelParams = SubEffect(*baseSkillParams, Index::NormalRepeatDamage);
        parameter.LandedDamageLevelParams = SubEffect(*baseSkillParams, Index::NormalLandedDamage);
        parameter.FireRepeatDamageLevelParams = SubEffect(*baseSkillParams, Index::FireRepeatDamage);
        parameter.FireLandedDamageLevelParams = SubEffect(*baseSkillParams, Index::FireLandedDamage);
    }
    return parameter;
}

void TapItemTatsumaki::OnTriggerCommon2D(engine::Collider2D& other) {
    engine::GameObject& object = *other.gameObject();
    EnemyObject* enemy = object.CompareTag("Enemy") ? object.GetComponent<EnemyObject>() : nullptr;
    // Pausing stops only the pull; the base class still receives the contact.
    if (enemy && !IsPause()) Inhale(*enemy);
    TapItemObject::OnTriggerCommon2D(other);
}

// Returns true only when the enemy is newly taken. An enemy is refused when its master data
// forbids it, it cannot be damaged by this attack id, or its power is not above 0.
bool TapItemTatsumaki::Inhale(EnemyObject& enemy) {
    const KorvoMasterData::MasterEnemy* master = enemy.EnemyData();
    if (!master || !master->EnableInhaleByTatsumaki() || !enemy.IsPossibleDamage(attackUid) ||
        GetInhalePower(enemy) <= 0.0f)
        return false;
    if (enemy.enemyInhaleParams) {
        const auto* held =
            dynamic_cast<const EnemyTatsumakiInhaleStateParams*>(enemy.enemyInhaleParams.get());
        // A failed cast means some other inhale state holds the enemy, which is left alone. A
        // matching id means this tornado already has it, so repeated contacts do not hit it again.
        if (!held || held->InstanceID == tatsumakiId) return false;
        TapItemManager* items = TapItemManager::Instance();
        const TapItemManager::TatsumakiInfo* other =
            items ? items->GetTatsumakiInfoOf(held->InstanceID) : nullptr;
        // Left alone by an unknown tornado; taken over when at least as near to this one.
        if (!other) return false;
        const engine::Vector3 centre = enemy.GetCenterPosition();
        // Squared distances are enough for a comparison. With 3 to the holder and 4 to this one
        // the enemy stays; with 4 and 4 it changes over.
        if ((centre - other->Position()).sqrMagnitude() < (centre - transform()->position()).sqrMagnitude())
            return false;
    }
    DamageToEnemy(*this, enemy, false);
    AddInGameBuffToEnemy(*this, enemy);
    enemy.StartTatsumakiByLocal(PlayerId, tatsumakiId);
    return true;
}

// Undoes what burning changed, so a pooled tornado starts in its normal form with an unlit torch
// receiver. The row pointers are dropped and the id returns to 0. The stored template scale is
// kept, because Awake is where it is read and Play needs it in each use.
void TapItemTatsumaki::Reset() {
    TapItemObject::Reset();
    fireTornadoAttackParam = nullptr;
    if (TapItemTatsumakiTorchReceiver* receiver = torchReceiver.Get()) {
        receiver->Reset();
        receiver->gameObject()->SetActive(true);
    }
    if (engine::ParticleSystem* normal = normalEffect.Get()) normal->gameObject()->SetActive(true);
    if (engine::ParticleSystem* flame = flameEffect.Get()) flame->gameObject()->SetActive(false);
    tatsumakiId = 0;
    adjustFrame = 0.0f;
    initiallifeTime = 0.0f;
    baseSkillParams = nullptr;
    extraParam = {};
    isFlamed = false;
    stateSteps = 0;
}
