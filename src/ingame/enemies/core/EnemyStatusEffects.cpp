/*
 * Runs the status effects as tasks that go on after the call which started them. Heal sparkles
 * look their enemy up by ids, resurrection bursts rely on linked cancellation tokens, and burn
 * flames keep a reference that they test for null. The first two go back to a pool, while the
 * flames are destroyed when their time is up. The flames need Setup before Start, which reads the
 * ids and life and launches their tasks.
 */
#include "ingame/enemies/core/EnemyStatusEffects.h"

#include "engine/object/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Waits.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"

namespace {

// The enemy of the ids on the current map when that map is mapId's; none otherwise.
EnemyObject* FindMapEnemy(const ManagerHolder* holder, int mapId, int spawnerId, std::uint16_t enemyId) {
    // A missing holder, directory or map ends in null, just like a current map with another id, so
    // callers need only one null test.
    const IEnemyMapDirectory* maps =
        holder ? holder->GetAs<IEnemyMapDirectory>(ManagerId::MapManager) : nullptr;
    auto* map = maps ? dynamic_cast<IEnemySpawnerMapHost*>(maps->GetCurrentEnemyMapHost()) : nullptr;
    return map && map->GetMapId() == mapId ? map->GetEnemyObjectById(spawnerId, enemyId) : nullptr;
}

bool IsParticleAlive(const engine::ParticleSystem* particle) {
    return particle && particle->IsAlive();
}

}  // namespace

void EnemyHealEffect::Setup(int map, int spawner, std::uint16_t enemy, float scale) {
    mapId = map;
    spawnerId = spawner;
    enemyId = enemy;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    LifeAsync().Forget();
}

engine::Task<void> EnemyHealEffect::LifeAsync() {
    if (particle) particle->Play();
    for (;;) {
        // The yield comes before the first check, which gives the particle a frame to get going.
        const engine::WaitResult waited =
            co_await engine::Yield(engine::PlayerLoopTiming::Update, GetCancellationTokenOnDestroy())
                .OrCanceled();
        // Cancelled here means this object is being destroyed, so it is not handed back to the
        // pool as it is after the loop.
        if (waited == engine::WaitResult::Canceled) co_return;
        // Looked up by ids every frame instead of keeping a pointer, so an enemy that has left the
        // map's registry ends the effect.
        const EnemyObject* enemy = FindMapEnemy(GetManagerHolder(), mapId, spawnerId, enemyId);
        if (!enemy || !IsParticleAlive(particle)) break;
        transform()->SetPosition(enemy->GetCenterPosition());
    }
    EnemyLending::Return(IngameManagerDefs::LoadedObjects::EnemyHealEffect, gameObject());
}

EnemyResurrectEffectBase::EnemyResurrectEffectBase() = default;
EnemyResurrectEffectBase::~EnemyResurrectEffectBase() = default;

void EnemyResurrectEffectBase::Play(const EnemyObject& enemy) {
    // Only x is read, giving a uniform scale: an original scale of (1.5, 2, 1) makes the effect
    // 1.5 on each axis.
    const float scale = enemy.OriginalScale().x;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    if (FollowsEnemy()) {
        transform()->SetParent(nullptr);
        transform()->SetPosition(enemy.GetCenterPosition());
        transform()->SetParent(enemy.transform(), true);
    }
    // A non-null source is what IsPlaying tests, so it marks the effect as lent until ReturnToPool
    // resets it. Destruction of the effect, release of the enemy or a return by hand each cancel
    // the linked token and end the wait in LifeAsync.
    cancellationByRetrun = std::make_unique<engine::CancellationTokenSource>();
    linkedCancellation = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy(),
                                                                  enemy.CancelByReleaseOrDestroy(),
                                                                  cancellationByRetrun->Token()}));
    if (particle) particle->Play();
    LifeAsync(linkedCancellation->Token()).Forget();
}

engine::Task<void> EnemyResurrectEffectBase::LifeAsync(engine::CancellationToken token) {
    const engine::WaitResult waited =
        co_await engine::WaitUntil([this] { return !IsParticleAlive(particle); },
                                   engine::PlayerLoopTiming::Update, token)
            .OrCanceled();
    // Returned by hand: nothing more to do.
    if (waited == engine::WaitResult::Canceled && !IsPlaying()) co_return;
    // Reached when the particle has stopped, and also when the enemy was released: that cancels
    // the wait but leaves IsPlaying true, so the effect still has to be returned.
    ReturnToPool();
}

void EnemyResurrectEffectBase::ReturnToPool() {
    if (!IsPlaying()) return;
    cancellationByRetrun->Cancel();
    // Detached before pooling, or the effect would stay a child of the enemy and share its fate.
    if (FollowsEnemy()) transform()->SetParent(nullptr);
    cancellationByRetrun.reset();
    linkedCancellation.reset();
    EnemyLending::Return(PoolKind(), gameObject());
}

EnemyBurnFlames::EnemyBurnFlames() = default;
EnemyBurnFlames::~EnemyBurnFlames() = default;

void EnemyBurnFlames::Setup(int player, int map, int spawner, std::uint16_t enemy, float life) {
    playerId = player;
    mapId = map;
    spawnerId = spawner;
    enemyId = enemy;
    lifeTime = life;
    levelParams.reset();
    if (player == 0) return;
    // Without either manager levelParams stays null, and OnTriggerStay2D then hits nothing.
    const PlayerManager* players = PlayerManager::Instance();
    const SkillManager* skills = SkillManager::Instance();
    if (players && skills)
        levelParams =
            skills->GetSkillLevelParams(players->GetPlayerById(player), SkillDefs::Kind::BurningEnemy, 1);
}

void EnemyBurnFlames::Start() {
    ActionObject::Start();
    // One uid serves these flames for their whole life; OnTriggerStay2D passes it to
    // IsPossibleDamage, which decides whether an enemy still accepts a hit from them.
    if (SkillManager* skills = SkillManager::Instance()) attackUid = skills->GetAttackUid();
    if (playerId == 0)
        if (auto* trigger = gameObject()->GetComponent<engine::CircleCollider2D>())
            trigger->SetEnabled(false);
    // The burning enemy, on the current map.
    EnemyObject* enemy = FindMapEnemy(GetManagerHolder(), mapId, spawnerId, enemyId);
    // Leaves before any task is started, since they all work on enemyObject or on the life of the
    // flames.
    if (!enemy) {
        engine::Destroy(gameObject());
        return;
    }
    enemyObject = enemy;
    transform()->SetPosition(enemy->GetCenterPosition());
    DamageDelayAsync().Forget();
    DeathWatchAsync().Forget();
    DestroyByFrameTime(lifeTime, GetCancellationTokenOnDestroy()).Forget();
    FollowAsync().Forget();
}

engine::Task<void> EnemyBurnFlames::DamageDelayAsync() {
    isEnableDamage = false;
    co_await DelayFrameByActionDeltaTime(DamageDelayFrame, GetCancellationTokenOnDestroy());
    isEnableDamage = true;
}

engine::Task<void> EnemyBurnFlames::DeathWatchAsync() {
    co_await engine::WaitUntil(
        [this] {
            const EnemyObject* enemy = enemyObject.Get();
            return !enemy || enemy->isDead;
        },
        engine::PlayerLoopTiming::Update, GetCancellationTokenOnDestroy());
    // Only the flame child is switched off. The trigger and isEnableDamage are untouched, so
    // flames set by a player can still spread the fire from where the enemy died.
    if (engine::GameObject* flame = flameSpriteObject.Get()) flame->SetActive(false);
}

// Also ends when the enemy is released or destroyed: the flames then stay where they are.
engine::Task<void> EnemyBurnFlames::FollowAsync() {
    const EnemyObject* followed = enemyObject.Get();
    if (!followed) co_return;
    // A released enemy goes back to its pool and may still exist as an object, so the null test in
    // the loop is not enough; its token ends the following.
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {GetCancellationTokenOnDestroy(), followed->CancelByReleaseOrDestroy()});
    for (;;) {
        // Waiting until after the late update lets the flames take the position the enemy has
        // reached in this frame.
        co_await YieldPausable(engine::PlayerLoopTiming::PostLateUpdate, linked.Token());
        const EnemyObject* enemy = enemyObject.Get();
        if (!enemy || enemy->isDead) co_return;
        transform()->SetPosition(enemy->GetCenterPosition());
    }
}

void EnemyBurnFlames::OnTriggerStay2D(engine::Collider2D& other) {
    if (playerId == 0 || !isEnableDamage || !levelParams) return;
    if (!other.gameObject()->CompareTag("Enemy")) return;
    auto* enemy = other.gameObject()->GetComponent<EnemyObject>();
    // IsBurning also rules out the enemy that carries these flames. Contacts are reported for as
    // long as they last, so an enemy already inside the circle during the damage delay can be hit
    // once it ends.
    if (!enemy || !enemy->IsPossibleDamage(attackUid) || enemy->IsBurning()) return;
    enemy->Damage(*levelParams, 0, 0, 0.0f, 0, attackUid, true, std::nullopt, DamageDefs::Enemy::None);
}
