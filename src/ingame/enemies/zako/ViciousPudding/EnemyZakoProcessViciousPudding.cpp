/*
 * Drives an enemy that walks, lobs a row of bombs and, on dying, explodes and splits into smaller
 * spawns. Initialize gathers the attack row, its explosion row and the id of the split spawner,
 * and the loop started by Enter alternates between walking and AttackAsync. Death runs as a
 * separate task from OnDead, which plays the motion, the warning, the blast and the split in that
 * order before the monster disappears. The split spawner's id links both halves: at 0 there is
 * neither an attack nor a split.
 */
#include "ingame/enemies/zako/ViciousPudding/EnemyZakoProcessViciousPudding.h"

#include <limits>

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackViciousPuddingExplosion.h"
#include "ingame/enemies/core/EnemySpawnProcesser.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
}  // namespace

EnemyZakoProcessRequirements EnemyZakoProcessViciousPudding::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    using Colon = EnemyZakoColonEntry;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax}};
    // These are the same three entries, by the same VersatileIndex values, that
    // SetupEnemyAttackMasterBulletAndSwamp reads, so the two lists have to change together.
    needs.colonEntries = {{Colon::Row::Attack, static_cast<int>(VersatileIndex::ShotExplodeSec), 0, kMax},
                          {Colon::Row::Attack, static_cast<int>(VersatileIndex::SwampScale), 0, kMax},
                          {Colon::Row::Attack, static_cast<int>(VersatileIndex::ShotSpace), 0, kMax}};
    needs.subAttacks = {
        {0, {{"scale", &Attack::scale, 0, kMax}, {"versatile_value1", &Attack::versatile_value1, 0, kMax}}}};
    needs.lentKinds = {{Loaded::EnemyAttackViciousPuddingBullet, 6},
                       {Loaded::EnemyAttackViciousPuddingExplosion, 2}};
    return needs;
}

void EnemyZakoProcessViciousPudding::Initialize() {
    EnemyZakoProcessBase::Initialize();
    enemyAttackMaster = GetEnemyAttackMaster();
    const KorvoMasterData::MasterEnemySpawner* spawner = Context->GetSpawnerMaster();
    // Just one listed area is accepted. With none or several the id stays 0, and the pudding walks
    // without attacking and dies without splitting.
    if (spawner && spawner->SpawnTargetQuestAreaUIDs && spawner->SpawnTargetQuestAreaUIDs->size() == 1)
        spawnTargetQuestAreaUId = spawner->SpawnTargetQuestAreaUIDs->front();
    // May stay null; the death sequence then skips the warning and the blast but can still split.
    explosionMaster = enemyAttackMaster ? enemyAttackMaster->GetSubAttackMaster(0) : nullptr;
    SetupEnemyAttackMasterBulletAndSwamp();
    Context->WithoutWipeoutCheck = true;
}

void EnemyZakoProcessViciousPudding::SetupEnemyAttackMasterBulletAndSwamp() {
    if (!enemyAttackMaster) return;
    attackSqrLength = enemyAttackMaster->AttackDistance() * enemyAttackMaster->AttackDistance();
    coolTime = enemyAttackMaster->VersatileRate1();
    shotLength = enemyAttackMaster->VersatileRate2();
    shotInterval = enemyAttackMaster->VersatileRate3();
    const auto& parser = enemyAttackMaster->VersatileParser();
    // Without the parsed string the three values below stay 0; a shotSpace of 0 gives all the
    // bombs the same length.
    if (!parser) return;
    shotExplodeSec = parser->RateOrZero(static_cast<int>(VersatileIndex::ShotExplodeSec));
    swampScale = parser->RateOrZero(static_cast<int>(VersatileIndex::SwampScale));
    shotSpace = parser->RateOrZero(static_cast<int>(VersatileIndex::ShotSpace));
}

void EnemyZakoProcessViciousPudding::Enter() {
    StartLoop(&EnemyZakoProcessViciousPudding::ActionAsync);
}

void EnemyZakoProcessViciousPudding::Exit() {
    // A death effect started in the same step waits a frame before its own trigger, so that this
    // one does not override the death motion.
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
    EnemyZakoProcessBase::Exit();
}

void EnemyZakoProcessViciousPudding::ChangePhase(ViciousPuddingPhase nextPhase) {
    phase = nextPhase;
    switch (nextPhase) {
        case ViciousPuddingPhase::Walk:
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
            break;
        case ViciousPuddingPhase::Attack:
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, false);
            break;
        case ViciousPuddingPhase::Dead:
            Context->SetSpriteAnimTrigger(SpriteAnimation::hashToDead, 1.0f, false);
            break;
    }
}

engine::Task<void> EnemyZakoProcessViciousPudding::ActionAsync(engine::CancellationToken token) {
    if (!enemyAttackMaster) co_return;
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // The squared range is exclusive. All three conditions must hold in the same pass;
        // otherwise the pudding takes a walking step and looks again.
        if (found.diff.sqrMagnitude() < attackSqrLength && spawnTargetQuestAreaUId != 0 &&
            Context->CanAttack()) {
            ChangePhase(ViciousPuddingPhase::Attack);
            co_await AttackAsync(found.diff, token);
            continue;
        }
        ChangePhase(ViciousPuddingPhase::Walk);
        WalkAndFace(found.player, found.diff);
    }
}

// The offset is taken by value because the coroutine goes on using it after its first suspension.
engine::Task<void> EnemyZakoProcessViciousPudding::AttackAsync(engine::Vector3 diff,
                                                               engine::CancellationToken token) {
    co_await Context->DelayFrameByEnemyDeltaTime(WindUpFrame, 0.0f, token);
    // Worked out once from the sighting made before the wind-up, so the bombs share one direction
    // even if the target moves. The facing and the centre are read anew for each bomb.
    const float angle = MathMisc::CalcAngle(diff);
    for (int i = 0; i < poisonBombNum; ++i) {
        const engine::Vector3 offset(Context->FlipLeft() ? -1.0f : 1.0f, -1.0f, 0.0f);
        auto* bomb = LendAttack<EnemyAttackViciousPuddingBullet>(Loaded::EnemyAttackViciousPuddingBullet,
                                                                 Context->GetCenterPosition() + offset);
        // With shotSpace 2, Scale 1.5 and shotLength 4 the three bombs get lengths 4, 7 and 10.
        const float length = shotSpace * enemyAttackMaster->Scale() * static_cast<float>(i) + shotLength;
        // A bomb that could not be lent is skipped, but its sound and interval still happen, so
        // the rhythm of the volley does not change.
        if (bomb) bomb->Setup(angle, Context, *enemyAttackMaster, length, shotExplodeSec, swampScale);
        PlayEnemySound(Sound::ViciousPuddingShotBullet);
        co_await Context->DelaySecondByEnemyDeltaTime(shotInterval, 0.0f, token);
    }
    co_await Context->DelayFrameByEnemyDeltaTime(RestFrame, 0.0f, token);
    ChangePhase(ViciousPuddingPhase::Walk);
    // The cool time is held in seconds and this wait is given frames: 1.5 seconds become 90.
    co_await WaitForCoolTimeAsync(coolTime * 60.0f, token);
}

void EnemyZakoProcessViciousPudding::OnDead() {
    Context->transform()->SetLocalRotation(engine::Quaternion::identity);
    Context->SetShadowOffsetY(0.0f);
    // The rotation and shadow are reset on every call, but the effect below starts once in the
    // object's life, since nothing sets the flag back to true.
    if (!isFirstDead) return;
    isFirstDead = false;
    Context->DisableDefaultDeadAnimation();
    // The effect gets the release-or-destroy token because it has to carry on after the process
    // has been exited.
    StartTask(OnDeadEffectAsync(Context->CancelByReleaseOrDestroy()));
}

bool EnemyZakoProcessViciousPudding::IsAnimatorRunning() const {
    const engine::SpriteAnimator* animator = Context->SpriteAnimator();
    return animator && animator->enabled();
}

engine::Task<void> EnemyZakoProcessViciousPudding::OnDeadEffectAsync(engine::CancellationToken token) {
    try {
        // After the exit's "ToWalk" of this step.
        co_await engine::NextFrame(token);
        ChangePhase(ViciousPuddingPhase::Dead);
        // Out of the camera's view the animator is culled and its motion never ends: the pudding
        // then goes on at once rather than hold its wave open.
        while (!Context->IsStoppedAnim() && IsAnimatorRunning())
            co_await engine::NextFrame(token);
        if (explosionMaster) {
            // The point is taken once, half the monster's scale below its centre in y, so the
            // warning circle and the explosion share it. A scale of 2 lowers it by 1.
            const engine::Vector3 centre =
                Context->GetCenterPosition() + engine::Vector3(0.0f, -0.5f * GetEnemyMaster().Scale(), 0.0f);
            const float warningSecond = explosionMaster->VersatileRate1();
            // Show is given twice the row's Scale and a time in frames, while the wait below takes
            // seconds: 1.5 seconds are 90 frames here.
            explosionWarning.Show(centre, explosionMaster->Scale() * 2.0f, warningSecond * 60.0f);
            co_await Context->DelaySecondByEnemyDeltaTime(warningSecond, 0.0f, token);
            explosionWarning.Remove();
            auto* explosion = LendAttack<EnemyAttackViciousPuddingExplosion>(
                Loaded::EnemyAttackViciousPuddingExplosion, centre);
            // The cast drops the fraction: a rate of 1.5 on a power of 25 gives 37.
            const int power =
                static_cast<int>(explosionMaster->AttackRate() * static_cast<float>(Context->AttackPower()));
            if (explosion) explosion->Setup(Context, power, *explosionMaster, ExplosionActiveSecond);
            PlayEnemySound(Sound::ViciousPuddingDeathExplosion);
        }
        if (spawnTargetQuestAreaUId != 0) Split();
    } catch (const engine::OperationCanceledException&) {
        // Cancellation during the warning wait skips the normal removal, so the circle is taken
        // down here. The rethrow keeps the task cancelled, and Disappear below is not reached.
        explosionWarning.Remove();
        throw;
    }
    Context->Disappear();
}

void EnemyZakoProcessViciousPudding::Split() {
    PlayEnemySound(Sound::ViciousPuddingSplit);
    // The generator is rebuilt from the same seed for each split, so equal spawner limits give the
    // same count and offsets every time.
    MyRandom random(SplitSeed);
    // The cast gives null when the map host does not offer the spawner interface; the split then
    // ends after its sound.
    auto* map = dynamic_cast<IEnemySpawnerMapHost*>(Context->MapHost());
    const EnemySpawnProcesser* spawner =
        map ? map->GetEnemySpanwerProcesserByQuestAreaUID(spawnTargetQuestAreaUId) : nullptr;
    if (!spawner || !spawner->spawnerMaster) return;
    // The + 1 is there so that num_max_enemy itself can be drawn: limits of 2 and 4 pass 2 and 5.
    const int count =
        random.Range(spawner->spawnerMaster->num_min_enemy, spawner->spawnerMaster->num_max_enemy + 1);
    for (int i = 0; i < count; ++i) {
        // Two separate statements fix the order of the draws; as arguments of one call their order
        // would be unspecified.
        const float ox = random.Rangef1000(-0.5f, 0.5f);
        const float oy = random.Rangef1000(-0.5f, 0.5f);
        SpawnEnemy(*map, engine::Vector3(ox, oy, 0.0f));
    }
}

void EnemyZakoProcessViciousPudding::SpawnEnemy(IEnemySpawnerMapHost& currentMapObject,
                                                engine::Vector3 spawnOffset) {
    // The position is made relative to the map: a centre at (12, 5), a map at (10, 0) and an
    // offset of (0.25, -0.5) give (2.25, 4.5).
    const engine::Vector3 local = Context->GetCenterPosition() - currentMapObject.GetPosition() + spawnOffset;
    currentMapObject.AppearEnemyFromSpecifiedSpawnerByHost(spawnTargetQuestAreaUId, local);
}
