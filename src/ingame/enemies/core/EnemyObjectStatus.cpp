// EnemyObject: buffs and debuffs, their interval damage, the stun and freeze presentations, torch
// burning and healing.
#include <cmath>
#include <memory>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyStatusEffects.h"
#include "ingame/player/IInGameEventDamageRankingManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Detail = InGameBuffEffectDetailDefs::Kind;
using Sound = KorvoAudioDefinition::InGameCommonSoundDefs::Kind;

// Compared with burnTime, so it is in the same unit as GetEnemyDT.
constexpr float kBurnDeathFrame = 15.0f;
constexpr float kBurnFlamesLifeFrame = 300.0f;

// The buff's own copy of the applying skill's parameters (the hit's object lives no longer than
// the hit).
InGameBuffProcesser::LevelParamsRef CopyOf(const Skill::LevelParams* params) {
    if (!params) return nullptr;
    // Rebuilt from the player, master, skill kind and level, so the buff shares nothing with the
    // hit's object and can outlast it.
    return std::shared_ptr<const ISkillLevelParams>(SkillManager::GetLevelParams(
        params->Player(), params->Master(), params->SkillKind(), params->Level()));
}

}  // namespace

// Returns the kind that was applied, or None for every refusal; AddInGameBuff relies on this to
// report only buffs that took hold.
InGameBuffDefs::Kind EnemyObject::AddInGameBuffInternal(const IDamageExecutor* executor,
                                                        InGameBuffDefs::Kind inGameBuffId,
                                                        const Skill::LevelParams* sourceSkillLevelParams) {
    using Kind = InGameBuffDefs::Kind;
    if (inGameBuffId == Kind::None || !enemyData) return Kind::None;
    if (!enemyData->IsEffectiveBuffSkill(static_cast<std::uint16_t>(inGameBuffId))) return Kind::None;
    // The mark has a limit on how many enemies carry it; once that is reached the buff is refused
    // before any roll.
    if (inGameBuffId == Kind::MarkOfThunder)
        if (EnemyManager* manager = EnemyManager::Instance();
            manager && manager->MarkOfThunderEnemies().IsMaxEnemyCount())
            return Kind::None;
    const SkillManager* skills = SkillManager::Instance();
    if (!skills) return Kind::None;
    const KorvoMasterData::MasterInGameBuff& buff = skills->GetInGameBuff(inGameBuffId);
    // The chance is in ten-thousandths: with 2500, rolls from 0 to 2499 pass, about a quarter.
    // From 10000 upwards the roll is skipped and the buff is certain.
    if (buff.percentage <= 9999 && engine::Random::Range(0, 10000) >= buff.percentage) return Kind::None;
    inGameBuffProcesser.AddInGameBuff(executor, buff, false, this, false, IsBossKind,
                                      CopyOf(sourceSkillLevelParams));
    return inGameBuffId;
}

void EnemyObject::AddInGameBuff(int playerId, Element::Type element, InGameBuffDefs::Kind inGameBuffId,
                                const Skill::LevelParams* sourceSkillLevelParams) {
    if (inGameBuffId == InGameBuffDefs::Kind::None || isDead || disableDamage) return;
    const PlayerManager* players = PlayerManager::Instance();
    Player* player = players ? players->GetPlayerById(playerId) : nullptr;
    // Only the machine of the player who applied the buff decides on it, so the random roll in
    // AddInGameBuffInternal is made once.
    if (!player || !player->IsLocalPlayer()) return;
    const Element::Relationship relationship = Element::CheckRelationship(ElementType(), element);
    const InGameBuffDefs::Kind applied = AddInGameBuffInternal(player, inGameBuffId, sourceSkillLevelParams);
    if (applied == InGameBuffDefs::Kind::None) return;
    // A record with zero damage that carries only the applied buff and the element relationship.
    if (EnemyManager* manager = EnemyManager::Instance())
        manager->RegisterDamageInfo({MapId, SpawnerId, EnemyInstanceId, 0, relationship, false, false, 0.0f,
                                     DamageDefs::Enemy::Direct, KnockbackType::None, applied});
}

// Handles only burn and poison. Buffs received from a peer deal no damage here; the damage of this
// side's own buffs is registered by DamageByInGameBuffIntervalAction instead.
void EnemyObject::InGameBuffIntervalAction(
    const InGameBuffProcesser::ExecutorId& executor, Detail kind, bool isRpcBuff,
    const KorvoMasterData::MasterInGameBuffEffectSet& effect,
    const InGameBuffProcesser::LevelParamsRef& sourceSkillLevelParams) {
    if ((kind != Detail::Burn && kind != Detail::Poison) || isRpcBuff || isDead) return;
    // A share of the maximum HP, not of the current HP, rounded up: 0.05 of 1010 is 50.5 and
    // becomes 51. Any positive share therefore costs at least 1.
    const int damage = static_cast<int>(std::ceil(effect.EffectiveRate * static_cast<float>(MaxHp)));
    // Stays null when the executor is not a player or is no longer found. The damage is still
    // dealt, but nobody is credited for it.
    Player* player = nullptr;
    if (executor && executor->first == IDamageExecutor::Side::Player)
        if (const PlayerManager* players = PlayerManager::Instance())
            player = players->GetPlayerById(executor->second);
    DamageByInGameBuffIntervalAction(player, damage, sourceSkillLevelParams.get());
}

void EnemyObject::DamageByInGameBuffIntervalAction(const IDamageExecutor* executor, int damageInt,
                                                   const ISkillLevelParams* sourceSkillLevelParams) {
    // Must be read before the reduction, because NoteOwnHpChange is given the value from before
    // the change.
    const std::int64_t hpBefore = Hp;
    ReduceHpByDamage(damageInt, 0.0f, false);
    if (EnemyManager* manager = EnemyManager::Instance()) manager->NoteOwnHpChange(*this, hpBefore);
    const bool byPlayer =
        executor && executor->GetIdAsDamageExecutor().first == IDamageExecutor::Side::Player;
    const int playerId = byPlayer ? executor->GetIdAsDamageExecutor().second : 0;
    // Tested after the reduction. The interval action returns early for a dead enemy, so on that
    // path a dead enemy here was killed by this very tick and the kill is credited once.
    if (byPlayer && isDead)
        if (const PlayerManager* players = PlayerManager::Instance())
            if (Player* player = players->GetPlayerById(playerId)) player->KilledEnemy(*this);
    // The cast gives null both for absent parameters and for ones that are not a player skill's;
    // without a skill kind there is nothing to enter in the ranking.
    if (const auto* source = dynamic_cast<const Skill::LevelParams*>(sourceSkillLevelParams);
        source && byPlayer)
        if (IInGameEventDamageRankingManager* event = DamageRankingTargetEvent())
            event->AddDamage(playerId, source->SkillKind(), damageInt);
    DisplayDamage(damageInt, Element::Relationship::Even, false, true);
    if (EnemyManager* manager = EnemyManager::Instance())
        manager->RegisterDamageInfo(
            {MapId, SpawnerId, EnemyInstanceId, damageInt, Element::Relationship::Even, false, isDead, 0.0f,
             DamageDefs::Enemy::Direct, KnockbackType::None, InGameBuffDefs::Kind::None});
}

void EnemyObject::InGameBuffProgress() {
    inGameBuffProcesser.Progress(CancelByReleaseOrDestroy(), false, IsBossKind);
}

// Runs as one long loop: wait for a stun, show the effect until the stun ends, then wait for the
// next. The token is taken once at the start, so after a cancellation the method has to be started
// again.
engine::Task<void> EnemyObject::StunObserverAsync() {
    const engine::CancellationToken token = CancelByReleaseOrDestroy();
    // Only enemies that implement this interface shift the stun effect; for the others the extra
    // height is 0.
    const auto* adjustable = dynamic_cast<const IStunEffectAdjustable*>(this);
    const float offsetY = adjustable ? adjustable->OffsetY() : 0.0f;
    for (;;) {
        auto stunned = [this] { return inGameBuffProcesser.GetCalcParams().Stuned; };
        const engine::WaitResult waited =
            co_await engine::WaitUntil(stunned, engine::PlayerLoopTiming::FixedUpdate, token).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
        Stun();
        const float scale = enemyData ? enemyData->Scale() : 1.0f;
        // An effect that is still held is reused, so one enemy does not borrow two.
        if (!stunEffectObject.Get())
            if (engine::GameObject* effect = EnemyLending::Lend(Loaded::EnemyStunEffect)) {
                effect->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
                stunEffectObject = effect;
            }
        // Half the scale plus the enemy's own adjustment above the centre: a scale of 2 with an
        // offset of 0.3 gives 1.3.
        const engine::Vector3 offset(0.0f, scale * 0.5f + offsetY, 0.0f);
        while (inGameBuffProcesser.GetCalcParams().Stuned) {
            // The effect is not parented to the enemy, so it has to be moved every frame to follow
            // it.
            if (engine::GameObject* effect = stunEffectObject.Get())
                effect->transform()->SetPosition(GetCenterPosition() + offset);
            const engine::WaitResult next = co_await engine::NextFrame(token).OrCanceled();
            if (next == engine::WaitResult::Canceled) co_return;
        }
        EnemyLending::Return(Loaded::EnemyStunEffect, stunEffectObject.Get());
        // Forgetting the returned object makes the next stun borrow a new one instead of moving
        // one that has been given back.
        stunEffectObject = nullptr;
    }
}

// Repeats freeze and thaw for as long as its token lives. The skeletal branch moves the ice effect
// each frame and the other parents it to the enemy; both meet in the same cleanup, which also runs
// on cancellation.
engine::Task<void> EnemyObject::FrozenObserverAsync() {
    const engine::CancellationToken token = CancelByReleaseOrDestroy();
    for (;;) {
        auto frozen = [this] { return inGameBuffProcesser.GetCalcParams().Frozen; };
        const engine::WaitResult waited =
            co_await engine::WaitUntil(frozen, engine::PlayerLoopTiming::FixedUpdate, token).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
        Frozen();
        EnemyLending::PlayCommonSound(Sound::Buff_AddFrozen);
        // Held at 0 until the thaw; the cleanup below sets it back to 1.
        frozenAnimationRate = 0.0f;
        auto thawed = [this] { return !inGameBuffProcesser.GetCalcParams().Frozen; };
        bool canceled = false;
        if (rendererType == RendererType::Spine) {
            // Not parented: it follows the body bone while a burst holds the enemy down.
            const float scale = enemyData ? enemyData->Scale() : 1.0f;
            if (!frozenEffectObject.Get())
                if (engine::GameObject* effect = EnemyLending::Lend(Loaded::InGameBuffFrozenEffect)) {
                    effect->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
                    frozenEffectObject = effect;
                }
            // The thaw is tested before each wait, so a freeze that has already ended costs no
            // extra frame.
            while (!canceled && !thawed()) {
                if (engine::GameObject* effect = frozenEffectObject.Get())
                    effect->transform()->SetPosition(IsDownedVisualByBurst ? BodyBoneWorldPosition()
                                                                           : GetCenterPosition());
                canceled = co_await engine::NextFrame(token).OrCanceled() == engine::WaitResult::Canceled;
            }
        } else {
            if (!frozenEffectObject.Get())
                if (engine::GameObject* effect = EnemyLending::Lend(Loaded::InGameBuffFrozenEffect)) {
                    const float scale = GetEnemyScale();
                    const engine::Vector3 centre = GetCenterPosition() - transform()->position();
                    effect->transform()->SetParent(transform(), false);
                    // The parent's scale multiplies a local position, so the world offset is
                    // divided by it first: a centre 1 unit up on an enemy of scale 2 becomes 0.5.
                    // A scale of zero skips the division.
                    effect->transform()->SetLocalPosition(scale > 0.0f ? centre * (1.0f / scale) : centre);
                    // A local scale of 1 is enough, because the parent's scale already sizes the
                    // effect.
                    effect->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
                    frozenEffectObject = effect;
                }
            // Being a child, the effect moves with the enemy, so this branch only has to wait for
            // the thaw.
            canceled = co_await engine::WaitUntil(thawed, engine::PlayerLoopTiming::FixedUpdate, token)
                           .OrCanceled() == engine::WaitResult::Canceled;
        }
        frozenAnimationRate = 1.0f;
        if (engine::GameObject* effect = frozenEffectObject.Get()) {
            // Detached before it is given back, so the returned effect does not stay a child of
            // this enemy.
            effect->transform()->SetParent(nullptr, true);
            EnemyLending::Return(Loaded::InGameBuffFrozenEffect, effect);
        }
        frozenEffectObject = nullptr;
        // Comes after the cleanup on purpose: leaving earlier would keep the animation rate at 0
        // and the effect borrowed.
        if (canceled) co_return;
    }
}

// A call while already burning starts the countdown again and creates another set of flames. The
// burning state holds even if the flames could not be made.
void EnemyObject::Burn(int playerId) {
    nowBurning = true;
    burnTime = 0.0f;
    if (engine::GameObject* made = EnemyLending::Instantiate(Loaded::EnemyBurnFlames, GetCenterPosition()))
        if (auto* flames = made->GetComponent<EnemyBurnFlames>())
            flames->Setup(playerId, MapId, SpawnerId, EnemyInstanceId, kBurnFlamesLifeFrame);
    EnemyLending::PlayCommonSound(Sound::EnemyBurn);
}

void EnemyObject::BurnProgress() {
    if (isDead || !nowBurning) return;
    burnTime += GetEnemyDT();
    // Strictly greater: with steps of 1 the enemy survives the 15th and dies on the 16th. The flag
    // is set directly and HP stays as it was.
    if (burnTime > kBurnDeathFrame) isDead = true;
}

// Returns the HP actually gained, not the amount asked for: 30 on 90 of 100 gives 10. At full HP
// it returns 0 and shows no effect.
std::int64_t EnemyObject::HealHpValue(std::int64_t value, bool requestGenerateCommonHealEffect) {
    const std::int64_t previous = Hp;
    Hp = std::min(MaxHp, Hp + value);
    const std::int64_t healed = Hp - previous;
    if (healed <= 0) return healed;
    // Healing from no HP shows the resurrection effect even if no heal effect was requested. It
    // does not clear isDead, so that is left to the caller.
    if (previous < 1) {
        if (engine::GameObject* made = EnemyLending::Lend(Loaded::EnemyResurrectEffect)) {
            made->transform()->SetPosition(transform()->position());
            if (auto* effect = made->GetComponent<EnemyResurrectEffect>()) effect->Play(*this);
        }
    } else if (requestGenerateCommonHealEffect) {
        if (engine::GameObject* made = EnemyLending::Lend(Loaded::EnemyHealEffect))
            if (auto* effect = made->GetComponent<EnemyHealEffect>())
                effect->Setup(MapId, SpawnerId, EnemyInstanceId, originalScale.x);
    }
    return healed;
}

std::int64_t EnemyObject::HealHpRate(float rate, bool requestGenerateCommonHealEffect) {
    // The fraction is dropped: 0.25 of 999 is 249.75 and heals 249. A small rate on a small
    // maximum can therefore heal nothing.
    return HealHpValue(static_cast<std::int32_t>(static_cast<float>(MaxHp) * rate),
                       requestGenerateCommonHealEffect);
}

// Other machines get 0 and change nothing; without a player manager this side acts as the host.
std::int64_t EnemyObject::HealHpByHost(float rate, bool requestGenerateCommonHealEffect) {
    const PlayerManager* players = PlayerManager::Instance();
    if (players && !players->IsHost()) return 0;
    const std::int64_t healed = HealHpRate(rate, requestGenerateCommonHealEffect);
    if (healed > 0)
        if (EnemyManager* manager = EnemyManager::Instance()) {
            // Sends the amount gained after the cap, so peers add exactly what the host added.
            manager->RegisterEnemyHealInfo(MapId, SpawnerId, EnemyInstanceId, healed);
            // HP has already been raised, so the earlier value is recovered by subtraction: 100
            // after gaining 10 gives 90.
            manager->NoteOwnHpChange(*this, Hp - healed);
        }
    return healed;
}

// Applies a received heal with its effect and registers nothing, so the heal is not sent round
// again.
void EnemyObject::HealHpByRPC(std::int64_t healHp) {
    HealHpValue(healHp, true);
}
