/*
 * Runs a boss's series of bombs as overlapping tasks, each showing a sign, waiting, then playing a
 * sound and lending an explosion. Setup must come before Start, because the series reads the boss,
 * the row and the offsets that Setup stores. The boss's delay paces both the gaps between bombs
 * and the signs. The object asks for its own destruction only after the last bomb's task is done.
 */
#include "ingame/enemies/attacks/bombs/EnemyAttackDungeonBossRandomBomb.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/WhenAll.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "masterdata/tables/EnemyAttackTables.h"

void EnemyAttackDungeonBossRandomBomb::Setup(EnemySpineMiddleBossObject* context, int actionId,
                                             engine::Vector3 origin,
                                             const std::vector<engine::Vector3>& positions) {
    BeginUse();
    SetOwner(context);
    Context = context;
    mapPosition = origin;
    // A copy, since the bombs read the offsets over many frames, after the caller's list may be
    // gone.
    spawnPositions = positions;
    // With no boss there is no row either, so BombCount gives 0 and the series ends without a
    // bomb.
    masterEnemyAttack = context ? context->GetEnemyAttackDataByActionId(actionId) : nullptr;
    // The size is cast to int so that a negative Num compares as negative and gives no warning.
    if (masterEnemyAttack && masterEnemyAttack->Num() > static_cast<int>(spawnPositions.size()))
        engine::Debug::LogWarning("[EnemyAttackDungeonBossRandomBomb] enemy attack " +
                                  std::to_string(masterEnemyAttack->id) + " asks " +
                                  std::to_string(masterEnemyAttack->Num()) + " bombs of " +
                                  std::to_string(spawnPositions.size()) + " positions; it drops " +
                                  std::to_string(spawnPositions.size()));
}

int EnemyAttackDungeonBossRandomBomb::BombCount() const {
    if (!masterEnemyAttack) return 0;
    // Keeps the index into spawnPositions in range: a Num of 8 with 5 offsets gives 5, a negative
    // Num gives 0.
    return std::clamp(masterEnemyAttack->Num(), 0, static_cast<int>(spawnPositions.size()));
}

void EnemyAttackDungeonBossRandomBomb::Start() {
    EnemyAttackObject::Start();
    // Nobody awaits the series; the token of this use is what ties it to the object.
    GenerateExplosionsAsync(UseToken()).Forget();
}

engine::Task<void> EnemyAttackDungeonBossRandomBomb::GenerateExplosionsAsync(
    engine::CancellationToken token) {
    EnemySpineMiddleBossObject* boss = Context.Get();
    if (boss && masterEnemyAttack) {
        // Seconds to frames at 60 a second: a VersatileRate1 of 0.5 gives 30 frames.
        const float interval = masterEnemyAttack->VersatileRate1() * 60.0f;
        std::vector<engine::Task<void>> bombs;
        for (int i = 0; i < BombCount(); ++i) {
            // The bomb's task is kept rather than awaited here, so signs can overlap: with an
            // interval of 30 and a SignFrame of 60, three bombs are announced at frames 0, 30 and
            // 60 and explode at 60, 90 and 120.
            bombs.push_back(
                GenerateExplosionAsync(mapPosition + spawnPositions[static_cast<std::size_t>(i)], token));
            co_await boss->DelayFrameByEnemyDeltaTime(interval, 0.0f, token);
        }
        // The bombs' tasks read this object's fields, so it must outlast them all before it asks
        // to be destroyed.
        co_await engine::WhenAll(std::move(bombs));
    }
    // Also reached without a boss or a row, so an object that has nothing to drop does not linger.
    OnRequestDestroyObject();
}

engine::Task<void> EnemyAttackDungeonBossRandomBomb::GenerateExplosionAsync(engine::Vector3 centre,
                                                                            engine::CancellationToken token) {
    co_await AttackingSignAsync(centre, masterEnemyAttack->Scale(), token);
    EnemyZakoProcessBase::PlayEnemySound(
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind::DungeonBossRandomBomb);
    GenerateExplostionObject(centre);
}

engine::Task<void> EnemyAttackDungeonBossRandomBomb::AttackingSignAsync(engine::Vector3 centre, float size,
                                                                        engine::CancellationToken token) {
    EnemySpineMiddleBossObject* boss = Context.Get();
    // Without a boss there is no pool and no clock to wait on, so it returns at once.
    if (!boss) co_return;
    SignPool* signs = boss->GetSignPool();
    // With no pool or no circle to take, the wait below still runs and the bomb keeps its timing.
    engine::ObjectRef<EnemyAttackAreaCircle> circle = signs ? signs->TakeSignCircle() : nullptr;
    const float signFrame = masterEnemyAttack->SignFrame();
    if (EnemyAttackAreaCircle* sign = circle.Get()) {
        sign->transform()->SetPosition(centre);
        // The circle takes a radius: a size of 6 gives 3.
        sign->Setup(size * 0.5f, 0.0f, false, 360.0f, signFrame, {}, {}, {});
    }
    co_await boss->DelayFrameByEnemyDeltaTime(signFrame, 0.0f, token);
    // Circle, boss and pool are looked up again because any of them may have gone during the wait.
    if (EnemyAttackAreaCircle* sign = circle.Get())
        if (EnemySpineMiddleBossObject* owner = Context.Get())
            if (SignPool* pool = owner->GetSignPool()) pool->ReturnSignCircle(sign);
}

void EnemyAttackDungeonBossRandomBomb::GenerateExplostionObject(engine::Vector3 centre) {
    const IngameManagerDefs::LoadedObjects kind = masterEnemyAttack->AttackAssetId();
    // A row without an explosion asset stops here, its sign and sound already given.
    if (kind == IngameManagerDefs::LoadedObjects::None) return;
    auto* explosion = EnemyZakoProcessBase::LendAttack<EnemyAttackSimpleBulletBaseObject>(kind, centre);
    if (explosion) explosion->Setup(0.0f, Context.Get(), *masterEnemyAttack, true, {}, {});
}
