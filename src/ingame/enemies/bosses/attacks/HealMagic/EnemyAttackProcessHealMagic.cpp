/*
 * Heals chosen enemies around a boss in timed ticks, with the host alone changing HP. Enter looks
 * up the attack row and starts two detached coroutines under one cancellation token, AttackAsync
 * for the healing and SyncPositionAsync beside it. AttackAsync turns the row's text into races
 * through TargetRaces, gathers the matching enemies once, shows the flash, then heals and waits in
 * turn. Whichever way AttackAsync finishes, it first puts the boss back into its AI move state.
 */
#include "ingame/enemies/bosses/attacks/HealMagic/EnemyAttackProcessHealMagic.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kHealMagicTag = "[EnemyAttackProcessHealMagic] ";
constexpr float kHealFramesPerSecond = 60.0f;

// Asked again at each tick, because a target can die or be released during the waits. The cast
// gives null for an enemy that is not a middle boss, so the fake-death test applies to middle
// bosses alone.
bool IsHealSkipped(EnemyObject& enemy) {
    if (enemy.IsReleased() || enemy.IsDead()) return true;
    const auto* boss = dynamic_cast<const EnemySpineMiddleBossObject*>(&enemy);
    return boss && (boss->IsFakeDead || boss->IsFakeDeadState());
}
}  // namespace

// None has no entry here, which is how TargetRaces comes to drop a 0 in the row's list.
EnemyAttackProcessHealMagic::EnemyAttackProcessHealMagic()
    : enemyRaceByHealTargetKind{{HealTargetKind::SnowMountainBoss, EnemyDefs::EnemyRace::BigBossSnowMountain},
                                {HealTargetKind::RedCrystal, EnemyDefs::EnemyRace::RedCrystal},
                                {HealTargetKind::GreenCrystal, EnemyDefs::EnemyRace::GreenCrystal},
                                {HealTargetKind::YellowCrystal, EnemyDefs::EnemyRace::YellowCrystal}} {}

void EnemyAttackProcessHealMagic::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    // The row may be null here; AttackAsync tests for that and hands the boss back, so Enter needs
    // no return of its own.
    masterEnemyAttack = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    // The shared pointer keeps this process, and so its row and tick count, alive while the
    // detached coroutine is suspended.
    AttackAsync(*boss, SharedThis<EnemyAttackProcessHealMagic>(), token).Forget();
    SyncPositionAsync(*boss, token).Forget();
}

// Looks each listed number up in the map and collects the races found. Numbers 2, 4 and 9 give
// RedCrystal and YellowCrystal, as 9 has no entry; a number listed twice still gives one race.
std::set<EnemyDefs::EnemyRace> EnemyAttackProcessHealMagic::TargetRaces(
    const std::string& versatileString) const {
    std::set<EnemyDefs::EnemyRace> races;
    const MasterDataParamReaders::ColonParamsParser parser(versatileString);
    for (int i = 0; i < parser.Count; ++i) {
        if (!parser.CanUseIndex(i)) continue;
        const auto found = enemyRaceByHealTargetKind.find(static_cast<HealTargetKind>(parser.GetInt(i)));
        if (found != enemyRaceByHealTargetKind.end()) races.insert(found->second);
    }
    return races;
}

engine::Task<void> EnemyAttackProcessHealMagic::AttackAsync(EnemySpineMiddleBossObject& boss,
                                                            std::shared_ptr<EnemyAttackProcessHealMagic> self,
                                                            engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack* row = self->masterEnemyAttack;
    if (!boss.IsHostDevice() || !row) {
        boss.ChangeToAIMoveState();
        co_return;
    }
    float timerAdjustFrame = boss.StateAdjustTime;
    if (boss.FirstAttackStartDelayFrame() > 0.0f) {
        co_await boss.DelayFrameByEnemyDeltaTime(boss.FirstAttackStartDelayFrame(), timerAdjustFrame,
                                                 cancellation);
        // The catch-up has already been passed to the start delay, so it is cleared to keep the
        // tick waits from getting it again.
        timerAdjustFrame = 0.0f;
    }
    // Seconds become frames: a repeat of 0.5 gives 30.
    const float healInterval = row->HitRepeatSec() * kHealFramesPerSecond;
    const float bossRate = row->VersatileRate1();
    const float otherRate = row->VersatileRate2();
    const std::set<EnemyDefs::EnemyRace> races = self->TargetRaces(row->versatile_string_value);
    std::vector<engine::ObjectRef<EnemyObject>> targets;
    // Dead and fake-dead enemies are let in here and tested at each tick instead, so one that
    // leaves its fake death midway is healed from then on. The list holds references, not raw
    // pointers, since an enemy can vanish between ticks.
    for (EnemyObject* enemy : engine::FindObjectsByType<EnemyObject>())
        if (enemy->GetMapId() == boss.GetMapId() && !enemy->IsReleased() &&
            races.contains(enemy->EnemyRace()))
            targets.emplace_back(enemy);
    if (targets.empty()) {
        boss.ChangeToAIMoveState();
        co_return;
    }
    self->GenerateFlashEffect(boss);
    // The wait follows the last tick too: 3 ticks 30 frames apart heal at 0, 30 and 60, and the
    // boss is released at 90.
    for (int tick = 0; tick < row->Num(); ++tick) {
        PlayBossAttackSound(row->AttackSoundKind(), DefaultHealSound);
        for (const engine::ObjectRef<EnemyObject>& target : targets) {
            EnemyObject* enemy = target.Get();
            if (!enemy || IsHealSkipped(*enemy)) continue;
            enemy->HealHpByHost(enemy->IsMapBoss() ? bossRate : otherRate, true);
        }
        ++self->ticks;
        co_await boss.DelayFrameByEnemyDeltaTime(healInterval, timerAdjustFrame, cancellation);
    }
    boss.ChangeToAIMoveState();
}

// Needs a non-null row, which AttackAsync has made sure of before calling.
void EnemyAttackProcessHealMagic::GenerateFlashEffect(EnemySpineMiddleBossObject& boss) const {
    auto* flash = LendBossAttackObject<engine::Transform>(
        IngameManagerDefs::LoadedObjects::EnemyGreenCrystalAttackFlash, boss.GetCenterPosition(),
        engine::Quaternion::identity, kHealMagicTag, masterEnemyAttack->id);
    if (!flash) return;
    // The y scale is used for the three axes, so the flash grows with the boss but keeps its
    // proportions.
    const float scale = boss.transform()->localScale().y;
    flash->SetLocalScale(engine::Vector3(scale, scale, scale));
}
