// EnemyObject: the shield state and the enemy's shield operations.
#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyShieldEffect.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using Status = EnemyObject::ShieldState::ShieldStatus;
using Sound = KorvoAudioDefinition::InGameCommonSoundDefs::Kind;

// Never below 1, even without a player manager, so the balance lookup in SetupShield gets a usable
// player count.
int UserPlayers() {
    const PlayerManager* players = PlayerManager::Instance();
    return players ? std::max(1, players->GetNumHumanPlayers()) : 1;
}

}  // namespace

// Keeps its own copy of the description but only a reference to the owner, which must outlive the
// shield. The status stays None until SetupShield chooses one.
EnemyObject::ShieldState::ShieldState(EnemyObject& owner, const EnemyShield& info, int maxHp)
    : maxHp(maxHp), shieldElementType(info.elementType), owner(owner), info(info) {
    ResetShield();
}

engine::Color EnemyObject::ShieldState::GetShieldColor() const {
    switch (shieldElementType) {
        case Element::Type::Fire:
            return {1.0f, 0.5f, 0.0f, 1.0f};
        case Element::Type::Water:
            return {0.0f, 1.0f, 0.9f, 1.0f};
        case Element::Type::Wood:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

// Leaving Active makes IsEffective false, so later hits and peer records are ignored and one break
// is not counted twice.
void EnemyObject::ShieldState::SetShieldBreakStatus(bool bySelf) {
    status.SetValue(Status::Broken);
    if (!bySelf) ++breakCount;
    EnemyLending::PlayCommonSound(owner.IsMapBossKind() ? Sound::ShieldDestructionBoss
                                                        : Sound::ShieldDestructionNormal);
}

// Leaves the status and the break count alone. Clearing the effect flag makes the next active step
// of Progress create a new effect.
void EnemyObject::ShieldState::ResetShield() {
    hp = maxHp;
    duration = info.durationTime;
    isCreatedEffect = false;
}

float EnemyObject::ShieldState::GetLeftDurationRate() const {
    // The last step can push the duration below zero, hence the clamp; a duration time of zero
    // gives 0 instead of a division by zero. With 2.5 left of 10 the rate is 0.25.
    return info.durationTime > 0.0f ? std::max(0.0f, duration / info.durationTime) : 0.0f;
}

void EnemyObject::ShieldState::CreateShieldEffectObject() {
    using Loaded = IngameManagerDefs::LoadedObjects;
    const Loaded kind = info.elementType == Element::Type::Water  ? Loaded::EnemyShieldWaterEffect
                        : info.elementType == Element::Type::Wood ? Loaded::EnemyShieldWoodEffect
                                                                  : Loaded::EnemyShieldFireEffect;
    // Set before the object is made, so a failed instantiation is not tried again on every step.
    isCreatedEffect = true;
    engine::GameObject* effect = EnemyLending::Instantiate(kind, engine::Vector3::zero);
    if (!effect) return;
    // Multiplies the template's own scale; SetupShield has put the enemy's scale into
    // displayScaleRate.
    effect->transform()->SetLocalScale(effect->transform()->localScale() * info.displayScaleRate);
    if (auto* picture = effect->GetComponent<EnemyShieldEffect>())
        picture->Setup(owner.GetMapId(), owner.GetEnemyId(), owner.GetSpawnerId());
}

// Takes at most one transition per call: a shield that turns Active here gets its effect and
// starts its countdown on the next call.
void EnemyObject::ShieldState::Progress(float liveTime, float dt) {
    switch (status.Value()) {
        case Status::WaitAppearTime:
            if (liveTime > info.appearTime) status.SetValue(Status::Active);
            break;
        case Status::Active:
            if (!isCreatedEffect) CreateShieldEffectObject();
            // Checked before the countdown, so a shield with no endurance left ends as broken and
            // not as expired. This also catches a maximum endurance that came out as 0.
            if (hp < 1) {
                SetShieldBreakStatus(false);
            } else if (info.appearType == EnemyShield::AppearType::Beginning ||
                       info.appearType == EnemyShield::AppearType::SpecifiedTime) {
                // Only these two appear types run out of time; a shield raised by an attack stays
                // until it is broken.
                duration -= dt;
                if (duration <= 0.0f) status.SetValue(Status::Expire);
            }
            break;
        default:
            break;
    }
}

void EnemyObject::ShieldState::Damage(int mapId, int spawnerId, std::uint16_t enemyId, int damage,
                                      Element::Type attackElementType) {
    if (!IsEffective()) return;
    const EnemyManager* manager = EnemyManager::Instance();
    const Element::Relationship relationship =
        Element::CheckRelationship(shieldElementType, attackElementType);
    const float rate = manager ? manager->GetEnemyShiedDamageRate(static_cast<int>(relationship)) : 1.0f;
    // Rounded up: a rate of 0.5 on 25 damage takes 13. The floor of 1 means that even a hit with
    // zero damage or a zero rate wears the shield down.
    const int shieldDamage = std::max(1, static_cast<int>(std::ceil(rate * static_cast<float>(damage))));
    hp = std::max(0, hp - shieldDamage);
    EnemyLending::PlayCommonSound(Sound::ShieldHit);
    if (hp < 1) {
        SetShieldBreakStatus(false);
    } else {
        // Passes through Damage so that a watcher of the status can notice the hit, and returns to
        // Active at once because IsEffective accepts nothing else.
        status.SetValue(Status::Damage);
        status.SetValue(Status::Active);
    }
    // Records the computed damage, not the endurance actually lost: a hit of 13 on 5 remaining is
    // queued as 13 with the broken flag set.
    if (EnemyManager* queues = EnemyManager::Instance())
        queues->AddShieldDamage(mapId, spawnerId, enemyId, shieldDamage, hp < 1);
}

void EnemyObject::ShieldState::ReflectDamage(int damage, bool isBroken) {
    if (!IsEffective()) return;
    // A negative damage counts as 0 and cannot restore endurance. From 40, a record of 15 leaves
    // 25, while isBroken empties the shield whatever the damage says. Nothing is queued here, so a
    // peer's record is not sent on again.
    hp = isBroken ? 0 : std::max(0, hp - std::max(0, damage));
    if (hp < 1) SetShieldBreakStatus(false);
}

bool EnemyObject::IsShieldEffective() const {
    return shieldState && shieldState->IsEffective();
}

// When the description, the manager or the enemy data is absent it returns early and leaves an
// existing shield as it was.
void EnemyObject::SetupShield(const EnemyShield* info) {
    if (!info) return;
    const EnemyManager* manager = EnemyManager::Instance();
    if (!manager || !enemyData) return;
    EnemyShield described = *info;
    // Changes a local copy, so the caller's description keeps its own display scale.
    described.displayScaleRate = enemyData->Scale();
    const auto& level = manager->GetEnemyShiedLevel(described.level);
    const auto& balance = manager->GetAdjustBattleBalance(UserPlayers());
    // The balance value is in ten-thousandths: 15000 with an endurance value of 500 gives 1.5 x
    // 500 = 750. The cast drops any fraction.
    const int maxHp = static_cast<int>((static_cast<float>(balance.shield) / 10000.0f) *
                                       static_cast<float>(level.endurance_value));
    // Destroys the old shield, and so disposes its status, before the new one is constructed.
    shieldState.reset();
    shieldState = std::make_unique<ShieldState>(*this, described, maxHp);
    switch (described.appearType) {
        case EnemyShield::AppearType::Beginning:
            shieldState->SetShieldStatus(Status::Active);
            break;
        case EnemyShield::AppearType::SpecifiedTime:
            shieldState->SetShieldStatus(Status::WaitAppearTime);
            break;
        case EnemyShield::AppearType::EnemySkill:
            // Progress does nothing in Idle; the shield waits for StartShieldByEnemyAttack.
            shieldState->SetShieldStatus(Status::Idle);
            break;
        default:
            break;
    }
}

void EnemyObject::ShieldProgress() {
    if (shieldState) shieldState->Progress(liveTime, GetEnemyDT());
}

// Works from any status, so a broken or expired shield returns with full endurance and duration.
// Without a prior SetupShield it does nothing.
void EnemyObject::StartShieldByEnemyAttack() {
    if (!shieldState) return;
    shieldState->SetShieldStatus(Status::Active);
    shieldState->ResetShield();
}

void EnemyObject::ReflectRPCShieldDamage(int damage, bool isBroken) {
    if (shieldState) shieldState->ReflectDamage(damage, isBroken);
}
