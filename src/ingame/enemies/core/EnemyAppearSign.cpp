/*
 * Runs one pooled sign from Setup to its return to the pool. Setup stores the target and the
 * callback, cancels what an earlier use left running and starts the main routine, which shows one
 * look, waits, releases the sign and only then acts on the enemy. The main routine and the
 * flashing share one cancellation source, so disposing it stops both. Map and enemy are looked up
 * again after the wait, since either may be gone by then.
 */
#include "ingame/enemies/core/EnemyAppearSign.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/CancellationToken.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/PlayerManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

EnemyAppearSign::EnemyAppearSign() = default;
EnemyAppearSign::~EnemyAppearSign() = default;

void EnemyAppearSign::Setup(IEnemySpawnerMapHost& map, int spawnerId, std::uint16_t enemyId,
                            float displayFrame, std::function<void()> onComplete) {
    SetUpdation(true);
    onEffectComplete = std::move(onComplete);
    signDisplayFrame = displayFrame;
    mapObject = &map;
    mapObjectRef = &map.HostObject();
    groundKind = map.GetGroundKind();
    targetSpawnerId = spawnerId;
    targetEnemyId = enemyId;
    // The lookup may find no enemy: the movement kind is then Non, which leads to the Default
    // look, and the routine's end touches no enemy.
    EnemyObject* enemy = map.GetEnemyObjectById(spawnerId, enemyId);
    targetEnemy = enemy;
    movementKind = enemy ? enemy->GetMovementKind() : EnemyDefs::MovementKind::Non;
    // A sign from the pool can still have its last look switched on, so all four go off before the
    // routine turns one on.
    for (SignKind kind : {SignKind::Default, SignKind::Soil, SignKind::Snow, SignKind::Air})
        if (engine::GameObject* effect = EffectObjectOf(kind).Get()) effect->SetActive(false);
    // The earlier routine has to be cancelled before the new source replaces it, or two routines
    // would run on the same fields.
    DisposeCancellationToken();
    lifetimeAndSpawnCancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()}));
    ExecuteMainRoutineAsync(lifetimeAndSpawnCancellationTokenSource->Token()).Forget();
}

EnemyAppearSign::SignKind EnemyAppearSign::GetSignKind(EnemyDefs::MovementKind movement,
                                                       EnemyDefs::GroundKind ground) {
    // Air movement wins over the ground, so Air above Snow still gives Air; a kind other than Air
    // or Ground skips the ground check.
    if (movement == EnemyDefs::MovementKind::Air) return SignKind::Air;
    if (movement != EnemyDefs::MovementKind::Ground) return SignKind::Default;
    switch (ground) {
        case EnemyDefs::GroundKind::Soil:
            return SignKind::Soil;
        case EnemyDefs::GroundKind::Snow:
            return SignKind::Snow;
        default:
            return SignKind::Default;
    }
}

engine::ObjectRef<engine::GameObject> EnemyAppearSign::EffectObjectOf(SignKind kind) const {
    switch (kind) {
        case SignKind::Soil:
            return soilEffectObject;
        case SignKind::Snow:
            return snowEffectObject;
        case SignKind::Air:
            return airEffectObject;
        default:
            return defaultEffectObject;
    }
}

void EnemyAppearSign::ActivateEffectBySignKind(SignKind kind) {
    signKind = kind;
    if (engine::GameObject* effect = EffectObjectOf(kind).Get()) effect->SetActive(true);
}

IEnemySpawnerMapHost* EnemyAppearSign::LiveMap() const {
    // mapObject is a plain pointer that cannot tell when its host is gone, so the reference to the
    // host object decides whether it may be used.
    return mapObjectRef.Get() ? mapObject : nullptr;
}

engine::Task<void> EnemyAppearSign::ExecuteMainRoutineAsync(engine::CancellationToken cancel) {
    const SignKind kind = GetSignKind(movementKind, groundKind);
    ActivateEffectBySignKind(kind);
    if (kind == SignKind::Default) ExecuteFlashingAsync(cancel).Forget();
    const bool cutShort = co_await WaitForLifeTimeAsync(cancel);
    // The flashing loop has no exit of its own; this cancel ends it before the sign goes back to
    // the pool.
    DisposeCancellationToken();
    // Moved to a local because the sign is given up below and may be set up again; after the
    // release the routine uses locals only. The nullptr is needed since a moved-from std::function
    // has no defined content.
    std::function<void()> complete = std::move(onEffectComplete);
    onEffectComplete = nullptr;
    IEnemySpawnerMapHost* map = LiveMap();
    EnemyObject* enemy = targetEnemy.Get();
    // The id must still give this same enemy, so one removed or replaced under its id is left
    // alone.
    const bool registered = map && enemy && map->GetEnemyObjectById(targetSpawnerId, targetEnemyId) == enemy;
    ReleaseForObjectPool();
    if (!registered) co_return;
    if (cutShort)
        enemy->Disappear();
    else if (complete)
        complete();
}

engine::Task<bool> EnemyAppearSign::WaitForLifeTimeAsync(engine::CancellationToken cancel) {
    // Network play waits on the battle clock, as the spawners' timers do, so a device whose frames
    // stood still (in the background) shows the enemy when the others do.
    const std::optional<std::int32_t> start = NetworkPlayServerTimeStamp();
    float timer = 0.0f;
    for (;;) {
        IEnemySpawnerMapHost* map = LiveMap();
        // max keeps the timer from stepping back when a later stamp gives a smaller difference.
        if (const std::optional<std::int32_t> now = start ? NetworkPlayServerTimeStamp() : std::nullopt)
            timer = std::max(timer, MathMisc::CalcDiffTimeStamp(*now, *start));
        // Tested before the first wait, so a display time of 0 ends at once and counts as a full
        // run.
        if (!(timer < signDisplayFrame && map && map->IsNowWaveBattle())) break;
        if (!start) timer += GetActionDT();
        co_await YieldPausable(cancel);
    }
    // With 60 display frames, a wave ending at 42 returns true (42 < 60); a timer at 60 returns
    // false even if the wave ended in the same pass.
    co_return timer < signDisplayFrame;
}

std::optional<std::int32_t> EnemyAppearSign::NetworkPlayServerTimeStamp() {
    const PlayerManager* players = PlayerManager::Instance();
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!players || !players->IsNetworkPlay() || !photon) return std::nullopt;
    return photon->GetPhotonServerTimeStamp();
}

engine::Task<void> EnemyAppearSign::ExecuteFlashingAsync(engine::CancellationToken cancel) {
    float timer = 0.0f;
    for (;;) {
        co_await YieldPausable(cancel);
        timer += GetEnemyDT();
        // A timer of 45 leaves 15 after the modulo, so alpha is 1 - 15 / 30 = 0.5; at 60 it jumps
        // back to 1.
        if (engine::SpriteRenderer* renderer = myRenderer.Get())
            renderer->SetColor(
                engine::Color(1.0f, 1.0f, 1.0f, 1.0f - std::fmod(timer, flashTime) / flashTime));
    }
}

void EnemyAppearSign::ReleaseForObjectPool() {
    // Without the catalogue there is no pool to return to, so the object is destroyed.
    if (IngameManagerBase* catalogue = IngameManagerBase::Instance())
        catalogue->ReleasePoolObject(IngameManagerDefs::LoadedObjects::EnemyAppearSign, gameObject());
    else
        engine::Destroy(gameObject());
}

void EnemyAppearSign::DisposeCancellationToken() {
    if (!lifetimeAndSpawnCancellationTokenSource) return;
    lifetimeAndSpawnCancellationTokenSource->Cancel();
    lifetimeAndSpawnCancellationTokenSource.reset();
}

void EnemyAppearSign::OnDestroy() {
    DisposeCancellationToken();
    EnemyActionObject::OnDestroy();
}
