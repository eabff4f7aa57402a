// EnemyObject: the damage intake of player hits and of the peers' damage records.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "ingame/catalogue/DamageNumbers.h"
#include "ingame/core/AchievementCollector.h"
#include "ingame/core/Damage.h"
#include "ingame/enemies/core/EnemyDamageHistories.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/debug/IEnemyDebugable.h"
#include "ingame/player/IInGameEventDamageRankingManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using EnemyType = DamageDefs::Enemy;
using SkillCategory = KorvoMasterData::MasterSkillEffect::SkillCategory;

constexpr const char* kEnemyObjectDamageTag = "[EnemyObject] ";

// Finds the player behind a skill. Owner id 0 stands for no player, so it gives null just as a
// missing owner or manager does.
Player* PlayerOf(const Skill::LevelParams& levelParams) {
    const ISkillOwner* owner = levelParams.Player();
    const PlayerManager* players = PlayerManager::Instance();
    if (!owner || !players) return nullptr;
    const int id = owner->GetSkillOwnerPlayerId();
    return id != 0 ? players->GetPlayerById(id) : nullptr;
}

}  // namespace

// Without a history object no attack is held back as a repeat. Damage stores history but does not
// ask here, so the repeat check rests with its caller.
bool EnemyObject::IsPossibleDamage(std::uint8_t attackUid) const {
    if (isDead || !EnableDamage || isReleased) return false;
    return !damageHistories || damageHistories->IsPossibleDamage(attackUid);
}

void EnemyObject::SetDamageHistory(std::uint8_t attackUid, int repeatFrame) {
    if (damageHistories) damageHistories->StoreDamageHistory(attackUid, repeatFrame);
}

// Rounds up: 7 damage at rate 1.5 is 10.5 and becomes 11.
int EnemyObject::CalcCriticalDamage(int damage, float criticalDamageRate) {
    return static_cast<int>(std::ceil(criticalDamageRate * static_cast<float>(damage)));
}

int EnemyObject::CalcFinalDamage(int damage, const DamageRates& rates) {
    // Rounds up twice, and the first rounding comes before the target and ranking rates. Damage 10
    // with type 0.5, element 1.5, bonus 0.25, shield 1 and buff 1 gives 8.75, so 9; target 2 and
    // ranking 2 then make 36. A single rounding at the end would give 35.
    const float inner = std::ceil(
        rates.shield * ((rates.element + rates.elementBonus) * (rates.type * static_cast<float>(damage))) *
        rates.buff);
    const float value = rates.target * inner * rates.ranking;
    // At least 1 comes out, even when a rate is 0 or when the hit carries shield damage only.
    return std::max(1, static_cast<int>(std::ceil(value)));
}

// Reduces the reaction of a skill the enemy does not react to. Shot and Flames keep their type;
// the rest, such as PushUp, become Direct, which brings no capture.
EnemyType EnemyObject::SuppressedReactionType(EnemyType type) {
    switch (type) {
        case EnemyType::Shot:
            return EnemyType::Shot;
        case EnemyType::Flames:
            return EnemyType::Flames;
        default:
            return EnemyType::Direct;
    }
}

// Turns the enemy's reduction for this kind of hit into a multiplier: a reduction of 0.3 gives
// 0.7. The clamp stops a reduction above 1 from healing and a negative one from raising damage. A
// missing row or missing enemy data means full damage.
float EnemyObject::GetDamageRate(EnemyType damageType) const {
    const EnemyManager* manager = EnemyManager::Instance();
    const KorvoMasterData::MasterEnemyDamageType* row =
        manager ? manager->GetEnemyDamageType(damageType) : nullptr;
    if (!row || !enemyData) return 1.0f;
    switch (static_cast<::Damage::ReduceType>(row->reduce_type)) {
        case ::Damage::ReduceType::Direct:
            return std::clamp(1.0f - enemyData->DirectDamageReduceRate(), 0.0f, 1.0f);
        case ::Damage::ReduceType::Shot:
            return std::clamp(1.0f - enemyData->ShotDamageReduceRate(), 0.0f, 1.0f);
        default:
            return 1.0f;
    }
}

// Takes a hit from start to finish, but only for a player local to this machine; hits of other
// peers arrive as finished results through ReflectRPCDamage. The order is critical, history,
// knockback choice, HP, buff, burst energy, reaction and finally the record for the peers.
void EnemyObject::Damage(const Skill::LevelParams& levelParams, int damage, int shieldDamage,
                         float damageAngle, int attackInstanceUid, std::uint8_t attackUid,
                         bool requireKnockback, std::optional<engine::Vector3> damageCauserPosition,
                         EnemyType overriddenDamageType) {
    if (isDead || disableDamage || !enemyData) return;
    Player* player = PlayerOf(levelParams);
    if (!player || !player->IsLocalPlayer()) return;

    const KorvoMasterData::MasterSkillEffect& master = levelParams.Master();
    const Element::Type attackElement = levelParams.ElementType();
    EnemyType damageType =
        overriddenDamageType != EnemyType::None ? overriddenDamageType : levelParams.DamageType();
    const InGameBuffDefs::Kind buffId = levelParams.InGameBuffId();
    const int burstGaugeValue = levelParams.BurstGaugeValue();
    // Affects only the reaction and the knockback; the damage itself is dealt in full.
    const bool suppressed =
        master.Category() == SkillCategory::Skill && !enemyData->EnableDamageActionByAnySkill();
    EnemyManager* manager = EnemyManager::Instance();
    const bool hasTypeRow = manager && manager->GetEnemyDamageType(damageType);
    if (!hasTypeRow && manager &&
        manager->NoteMissingDamageType(damageType, static_cast<int>(levelParams.SkillKind())))
        engine::Debug::LogError(
            std::string(kEnemyObjectDamageTag) + "The damage type " +
            std::to_string(static_cast<int>(damageType)) + " of skill kind " +
            std::to_string(static_cast<int>(levelParams.SkillKind())) +
            " has no row in master_enemy_damage_types: its hits deal damage at rate 1 and "
            "cause no reaction. Add the row.");

    const bool critical = player->LotCriticalHit();
    // The critical is applied and rounded on the base damage, before the rates of CalcFinalDamage.
    if (critical) damage = CalcCriticalDamage(damage, player->GetCriticalDamageRate());
    const Element::Relationship relationship = Element::CheckRelationship(ElementType(), attackElement);
    // Stored even for a hit without damage, so a hit that only brings a buff also counts against
    // repeats.
    SetDamageHistory(attackUid, levelParams.RepeatHitFrame());

    KnockbackType knockbackType = KnockbackType::None;
    // The knockback target works as an upper limit on the enemy's category: a target of 2 moves
    // categories 0 to 2 and leaves 3 standing.
    if (!suppressed && static_cast<int>(levelParams.KnockbackTarget()) >= static_cast<int>(Category()) &&
        damageType != EnemyType::BlowUpByBomb && damageType != EnemyType::Flames)
        knockbackType = levelParams.KnockbackType();
    if (!requireKnockback) knockbackType = KnockbackType::None;

    int finalDamage = 0;
    // A hit with neither damage nor shield damage skips HP, sound and number, yet its buff, burst
    // energy, reaction and record still follow, with a final damage of 0.
    if (damage > 0 || shieldDamage > 0) {
        DamageRates rates;
        bool shieldHit = false;
        // Asked before the shield takes its damage, so the hit that uses the shield up still gets
        // the shield rate and still skips the enemy's own hit sound.
        if (shieldState && shieldState->IsEffective()) {
            if (manager)
                rates.shield = manager->GetEnemyShiedDamageRate(
                    static_cast<int>(EnemyShield::DamageRateType::ShiledReduceRate));
            shieldState->Damage(MapId, SpawnerId, EnemyInstanceId, shieldDamage, attackElement);
            shieldHit = true;
        }
        rates.element = Element::DamageRateByRelationship(relationship);
        rates.elementBonus =
            player->buffParams ? player->buffParams->CalculatedElementDamageDealtUpRate(attackElement) : 0.0f;
        rates.type = GetDamageRate(damageType);
        rates.buff = inGameBuffProcesser.GetCalcParams().DamageRate;
        rates.target = player->DamageUpRateByEnemy(*this, master);
        if (const IInGameEventDamageRankingManager* event = DamageRankingEvent())
            rates.ranking = event->AttackSkillDamageRate(player->PlayerId, levelParams.SkillKind());
        finalDamage = CalcFinalDamage(damage, rates);
        // Adds the computed damage, not the HP really lost: 20 damage to an enemy with 5 HP counts
        // as 20.
        AccumulateSkillDamageForTotalDamage(*player, levelParams.SkillKind(), finalDamage);
        enemyDebugable->AddDamageHistroy(levelParams.SkillKind(), finalDamage);
        // Must be read before ReduceHpByDamage, because the manager is told the HP from before the
        // hit.
        const std::int64_t hpBefore = Hp;
        ReduceHpByDamage(finalDamage, damageAngle, false);
        if (manager) manager->NoteOwnHpChange(*this, hpBefore);
        // The enemy was alive on entry, so isDead here means this hit killed it and the player is
        // credited once.
        if (isDead) player->KilledEnemy(*this);
        if (!shieldHit && GetDamageHitSoundKind() != KorvoAudioDefinition::InGameCommonSoundDefs::Kind{})
            EnemyLending::PlayCommonSound(GetDamageHitSoundKind());
        if (player->IsCurrentPlayer()) DisplayDamage(finalDamage, relationship, critical, false);
    }
    // The record below carries the kind returned here, not the one the skill asked for.
    const InGameBuffDefs::Kind applied = AddInGameBuffInternal(player, buffId, &levelParams);
    if (burstGaugeValue > 0) player->AddBurstEnergyByEnemyDamage(static_cast<float>(burstGaugeValue));
    // Done only after GetDamageRate has used the real type, so suppression changes the reaction
    // and the record but not the damage.
    if (suppressed) damageType = SuppressedReactionType(damageType);
    if (hasTypeRow)
        SetDamageActionState(player->PlayerId, attackInstanceUid, damageType, knockbackType,
                             damageCauserPosition, damageAngle, levelParams.HitStopFrame());
    // Comes last because the record needs the final damage, the death flag and the reduced damage
    // type.
    if (manager)
        manager->RegisterDamageInfo({MapId, SpawnerId, EnemyInstanceId, finalDamage, relationship, critical,
                                     isDead, damageAngle, damageType, knockbackType, applied});
}

// Shared by local hits and received records. With 30 HP and 50 damage, HP falls to -20, is set to
// 0 and the enemy dies; the event's target would stop at 1.
void EnemyObject::ReduceHpByDamage(int damageInt, float damageAngle, bool rpcForceDead) {
    Hp -= damageInt;
    // The event's target never dies of damage.
    if (DamageRankingTargetEvent()) Hp = std::max<std::int64_t>(1, Hp);
    // Comes after the floor of 1, so a forced death also kills the event's target.
    if (rpcForceDead) Hp = 0;
    if (rpcForceDead || Hp <= 0) {
        Hp = std::max<std::int64_t>(0, Hp);
        // Die runs before the drops and the count, so both see an enemy already marked dead.
        Die();
        if (transform()) ItemDrop();
        if (!IsBossKind) {
            if (IAchievementCollector* achievements = engine::Installed<IAchievementCollector>::Get())
                achievements->Notify_Defeated_EnemyRace(EnemyRace());
            AddKillCount();
        }
    }
    // A hit without damage keeps the earlier angle, which StartDeadDropAction later uses for the
    // direction of the fall.
    if (damageInt > 0) {
        damageScaleTimer = 0.0f;
        DamageAngle = damageAngle;
    }
}

// Applies a finished result: rates, critical and shield are not worked out again. The dead flag
// forces death even if this machine still has HP left for the enemy, which keeps the peers in
// agreement.
void EnemyObject::ReflectRPCDamage(const IDamageExecutor* executor, int damage, bool deadFlag,
                                   EnemyType damageType, float damageAngle, KnockbackType knockbackType,
                                   InGameBuffDefs::Kind inGameBuffId) {
    // A record that arrives after death is dropped; otherwise drops and kill count would run
    // twice.
    if (isDead) return;
    ReduceHpByDamage(damage, damageAngle, deadFlag);
    if (inGameBuffId != InGameBuffDefs::Kind::None)
        if (const SkillManager* skills = SkillManager::Instance()) {
            // An exception from the buff lookup or the buff itself is logged here, so the HP
            // change stands and the reaction below still starts.
            try {
                inGameBuffProcesser.AddInGameBuff(executor, skills->GetInGameBuff(inGameBuffId), true, this,
                                                  false, IsBossKind, nullptr);
            } catch (const std::exception& error) {
                engine::Debug::LogError(std::string(kEnemyObjectDamageTag) +
                                        "A received damage record names the buff " +
                                        std::to_string(static_cast<int>(inGameBuffId)) + ": " + error.what());
            }
        }
    // Player id 0 makes the blow-up and the recorded reactions refuse the hit, so at most a burn
    // and a knockback come from a received record.
    SetDamageActionState(0, 0, damageType, knockbackType, std::nullopt, damageAngle, 0.0f);
}

// Feeds two separate totals: the skill totals take the current player only, the event takes
// whichever player is passed, provided this enemy is its target.
void EnemyObject::AccumulateSkillDamageForTotalDamage(const Player& player, Skill::Kind kind, int damage) {
    if (player.IsCurrentPlayer())
        if (SkillManager* skills = SkillManager::Instance()) skills->AccumulateSkillDamage(kind, damage);
    if (IInGameEventDamageRankingManager* event = DamageRankingTargetEvent())
        event->AddDamage(player.PlayerId, kind, damage);
}

IInGameEventDamageRankingManager* EnemyObject::DamageRankingEvent() {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players || !players->IsDamageRankingQuest()) return nullptr;
    return engine::Installed<IInGameEventDamageRankingManager>::Get();
}

// Narrower than DamageRankingEvent: the ranking rate in Damage applies to any enemy of the quest,
// while the event's damage total and the floor of 1 HP apply only to its target.
IInGameEventDamageRankingManager* EnemyObject::DamageRankingTargetEvent() const {
    IInGameEventDamageRankingManager* event = DamageRankingEvent();
    return event && event->IsTargetEnemy(*this) ? event : nullptr;
}

void EnemyObject::DisplayDamage(int damage, Element::Relationship relationship, bool isCritical,
                                bool isDebuff) {
    if (!transform()) return;
    engine::GameObject* made = EnemyLending::Instantiate(IngameManagerDefs::LoadedObjects::DamageNumbers,
                                                         GetDamageDisplayPosition());
    DamageNumbers* number = made ? made->GetComponent<DamageNumbers>() : nullptr;
    if (!number) return;
    number->Setup(damage, relationship, isCritical, GetDamageDisplayPosition(), isDebuff, IsBossKind);
}

// Raises the number above the centre by size class plus the enemy's own offset: an elite with
// offset 0.4 shows it 1.0 higher. For a middle boss it matters that a shield state exists, not
// that it is still effective.
engine::Vector3 EnemyObject::GetDamageDisplayPosition() const {
    float base = 0.0f;
    if (IsMiddleBoss())
        base = shieldState ? 2.6f : 1.0f;
    else if (IsEliteZako())
        base = 0.6f;
    return GetCenterPosition() + engine::Vector3(0.0f, base + damageNumberOffsetY, 0.0f);
}

// Gives None until enemy data is set, so callers need no check of their own.
Element::Type EnemyObject::ElementType() const {
    return enemyData ? enemyData->Element() : Element::Type::None;
}
