/*
 * Lets a boss heal hurt bosses near it, itself included if it qualifies, since the search does not
 * leave out the caster. The targets are picked and ranked once at the start; with none, the attack
 * ends at once without sound or effect. Otherwise the cast motion and the delayed heal run side by
 * side, and it is the end of the motion, not of the heal, that sends the boss back to AIMove.
 * Because time passes between choice and heal, each target is checked again before it is healed.
 */
#include "ingame/enemies/bosses/attacks/TargetHealMagic/EnemyAttackProcessTargetHealMagic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kHealTag = "[EnemyAttackProcessTargetHealMagic] ";
// Rates this close to 0 count as full health, which absorbs float rounding.
constexpr float kRateTolerance = 1e-6f;

// The object lent at the parent's transform, at its origin and unit scale.
void AttachEffect(IngameManagerDefs::LoadedObjects kind, engine::Transform& parent, int rowId) {
    auto* effect = LendBossAttackObject<engine::Transform>(kind, parent.position(),
                                                           engine::Quaternion::identity, kHealTag, rowId);
    if (!effect) return;
    effect->SetParent(&parent, false);
    // Set after the parenting, as local values are relative to the parent; this puts the effect
    // exactly on its new parent whatever offset it had before.
    effect->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    effect->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}
}  // namespace

bool EnemyAttackProcessTargetHealMagic::HealTargetComparer::operator()(const HealTargetParam& a,
                                                                       const HealTargetParam& b) const {
    // The most damaged comes first and distance only breaks ties. The rates are compared exactly,
    // because a tolerance could make a equal b and b equal c but not a equal c, which a sort does
    // not allow.
    if (a.damagedRate != b.damagedRate) return a.damagedRate > b.damagedRate;
    return a.sqrtDistanceToCenter < b.sqrtDistanceToCenter;
}

std::vector<EnemyAttackProcessTargetHealMagic::HealTargetParam>
EnemyAttackProcessTargetHealMagic::FindHealTargetEnemy(int mapId, engine::Vector3 centerPosition,
                                                       float limitRadius) {
    std::vector<HealTargetParam> list;
    for (EnemyObject* enemy : engine::FindObjectsByType<EnemyObject>()) {
        if (enemy->GetMapId() != mapId || enemy->IsReleased() || enemy->IsDead() || !enemy->GetIsBossKind())
            continue;
        const engine::Vector3 centre = enemy->GetCenterPosition();
        const float dx = centre.x - centerPosition.x;
        const float dy = centre.y - centerPosition.y;
        const float sqr = dx * dx + dy * dy;
        // Comparing squares avoids a square root. The test for a maximum of 0 or less also guards
        // the division on the next line.
        if (sqr > limitRadius * limitRadius || enemy->GetMaxHp() <= 0) continue;
        // The share of health lost: 300 of 400 left gives 0.25.
        const float rate = 1.0f - static_cast<float>(enemy->GetHp()) / static_cast<float>(enemy->GetMaxHp());
        if (std::fabs(rate) <= kRateTolerance) continue;
        list.push_back({enemy, sqr, rate});
    }
    // Stable, so enemies equal in both damage and distance keep the order in which they were
    // found.
    if (!list.empty()) std::stable_sort(list.begin(), list.end(), HealTargetComparer{});
    return list;
}

void EnemyAttackProcessTargetHealMagic::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    const KorvoMasterData::MasterEnemyAttack* row = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    if (!row) return;
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    AttackAsync(*boss, SharedThis<EnemyAttackProcessTargetHealMagic>(), *row, token).Forget();
    SyncPositionAsync(*boss, token).Forget();
}

engine::Task<void> EnemyAttackProcessTargetHealMagic::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessTargetHealMagic> self,
    const KorvoMasterData::MasterEnemyAttack& row, engine::CancellationToken cancellation) {
    std::vector<HealTargetParam> candidates =
        FindHealTargetEnemy(boss.GetMapId(), boss.GetCenterPosition(), row.VersatileRate1());
    if (candidates.empty()) {
        boss.ChangeToAIMoveState();
        co_return;
    }
    PlayBossAttackSound(static_cast<KorvoAudioDefinition::InGameEnemySoundDefs::Kind>(CastSound));
    self->GenerateCastEffect(boss, row.id);
    // Runs beside the motion instead of after it, so the heal delay counts from the start of the
    // cast. Versatile2 is a percentage: 30 becomes a heal rate of 0.3.
    HealMainAsync(boss, self, std::move(candidates), row.Num(), static_cast<float>(row.Versatile2()) / 100.0f,
                  row, cancellation)
        .Forget();
    // A row without a motion name falls back to the idle motion, so there is still something to
    // wait for before AIMove.
    const std::string motion = row.motion_name.empty() ? IdleMotionName : row.motion_name;
    co_await boss.PlayOneShotMotionToIdleAsync(motion, cancellation);
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessTargetHealMagic::HealMainAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessTargetHealMagic> self,
    std::vector<HealTargetParam> healTargetParamList, int maxHealTargetCount, float healHpRate,
    const KorvoMasterData::MasterEnemyAttack& row, engine::CancellationToken cancellation) {
    // The candidates are held by weak handles: one may go back to its pool during the cast.
    std::vector<engine::ObjectRef<EnemyObject>> targets;
    // Done before the wait, as the raw pointers in the list may no longer be valid after it. The
    // ranking order is kept.
    for (const HealTargetParam& candidate : healTargetParamList)
        targets.emplace_back(candidate.enemyObject);
    co_await boss.DelaySecondByEnemyDeltaTime(HealDelaySec, 0.0f, cancellation);
    PlayBossAttackSound(row.AttackSoundKind(), DefaultHealSound);
    // The row's limit applies to the ranked list: with a limit of 3 and 5 candidates only the
    // first three are considered, and with 2 candidates both are.
    const int count = std::min(maxHealTargetCount, static_cast<int>(targets.size()));
    for (int i = 0; i < count; ++i) {
        EnemyObject* target = targets[static_cast<std::size_t>(i)].Get();
        // A target lost during the cast uses up its place: if the second of three is dead, two are
        // healed and the fourth does not move up.
        if (!target || target->IsReleased() || target->IsDead()) continue;
        target->HealHpByHost(healHpRate, false);
        self->GenerateHealEffect(*target, row);
        ++self->healedCount_;
    }
}

void EnemyAttackProcessTargetHealMagic::GenerateCastEffect(EnemySpineMiddleBossObject& boss, int rowId) {
    AttachEffect(IngameManagerDefs::LoadedObjects::EnemyMiddleBossMonkMagicCastEffect, *boss.transform(),
                 rowId);
}

void EnemyAttackProcessTargetHealMagic::GenerateHealEffect(EnemyObject& target,
                                                           const KorvoMasterData::MasterEnemyAttack& row) {
    // The row's own effect wins, and the monk heal effect stands in when the row names none.
    const IngameManagerDefs::LoadedObjects kind =
        row.AttackAssetId() != IngameManagerDefs::LoadedObjects::None
            ? row.AttackAssetId()
            : IngameManagerDefs::LoadedObjects::EnemyMiddleBossMonkHealMagicEffect;
    AttachEffect(kind, *target.transform(), row.id);
}
