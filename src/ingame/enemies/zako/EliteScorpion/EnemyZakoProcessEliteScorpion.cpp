/*
 * Drives the chase, shot and cool time of the scorpion and the splitting of its needles. The
 * attack loop starts each shot as a task of its own and keeps the time of the motion itself. The
 * shot packs what a later break needs into a callback that travels with the needle, so the break
 * part is static and works from that pack instead of the monster. Main and small needles leave
 * through the same ShotNeedle; only the main one is given a callback.
 */
#include "ingame/enemies/zako/EliteScorpion/EnemyZakoProcessEliteScorpion.h"

#include <limits>

#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
}  // namespace

EnemyZakoProcessRequirements EnemyZakoProcessEliteScorpion::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs = FanRowRequirements(Loaded::EnemyAttackEliteScorpionNeedle);
    // The helper's limits are for the main row; the small needles' row gets its own here, with a
    // speed of at least 1 and a num that may be 0 for no break.
    needs.subAttacks = {{0, {{"num", &Attack::num, 0, 64}, {"speed", &Attack::speed, 1, kMax}}, true}};
    needs.lentKinds = {{Loaded::EnemyAttackEliteScorpionNeedle, 16}};
    return needs;
}

// Takes the angles from the shared fan helper and drops the firing point offsets, since the small
// needles all start at one point. A spread of 400 counts as 40, and n below 1 gives an empty list.
std::vector<float> EnemyZakoProcessEliteScorpion::BreakAngles(float baseAngle, int n, float spread) {
    std::vector<float> angles;
    if (n < 1) return angles;
    for (const auto& [angle, offset] : IngameUtility::Coordinate::GetWinderDegreesWithOffsettedFiringPoint(
             baseAngle, n, MathMisc::WrapDegree360(spread), 0.0f))
        angles.push_back(angle);
    return angles;
}

void EnemyZakoProcessEliteScorpion::Enter() {
    // Must come first: the lines below read masterEnemyAtttack, and without a usable row no loop
    // starts.
    if (!ReadFanRow()) return;
    if (IsFirstEntry()) {
        masterEnemyAttackSubNeedle = masterEnemyAtttack->GetSubAttackMaster(0);
        tipNeedleOffset = EnemyZakoElite::EmitterOffsetOf(GetEnemyMaster());
    }
    StartLoop(&EnemyZakoProcessEliteScorpion::AttackLoopAsync);
    StartLoop(&EnemyZakoProcessBase::LookAtTargetLoopAsync);
}

engine::Task<void> EnemyZakoProcessEliteScorpion::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await ChasePlayerLoopAsync(token);
        Context->UpdateFlipByDirection(found.diff);
        // Not awaited, so the wait below counts from the start of the motion: the needle leaves at
        // frame 48 and "ToIdle" comes at 90, not at 138.
        StartTask(ShotNeedleAttackAsync(found.player, token));
        co_await Context->DelayFrameByEnemyDeltaTime(AttackMotionDuration, 0.0f, token);
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, true);
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessEliteScorpion::ShotNeedleAttackAsync(
    engine::ObjectRef<Player> targetPlayer, engine::CancellationToken token) {
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
    co_await Context->DelayFrameByEnemyDeltaTime(AttackStartDelayFrame, 0.0f, token);
    // The target is looked up again after the wait because it may be gone by then; in that case
    // there is neither needle nor sound.
    const Player* target = targetPlayer.Get();
    if (!Context->CanAttack() || !target) co_return;
    const engine::Vector3 origin =
        Context->GetCenterPosition() + EnemyZakoElite::Mirrored(*Context, tipNeedleOffset);
    const EnemyZakoElite::FollowUpOwner owner = EnemyZakoElite::OwnerOf(Context);
    EnemyAttackEliteScorpionNeedle::BreakCallback onBreak;
    // The pack is captured by value and without this, as the needle can outlive the scorpion. With
    // no sub row the callback stays empty and the needle ends without a break.
    if (masterEnemyAttackSubNeedle)
        onBreak = [needles = Break{masterEnemyAtttack, masterEnemyAttackSubNeedle, spreadAngle, owner}](
                      engine::Vector3 at, float angle) { OnBreakNeedleCallback(needles, at, angle); };
    ShotNeedle(*masterEnemyAtttack, owner, origin, MathMisc::CalcAngle(origin, target->GetCenterPosition()),
               std::move(onBreak));
    PlayEnemySound(Sound::EliteScorpion_ShootBullet);
}

void EnemyZakoProcessEliteScorpion::ShotNeedle(
    const KorvoMasterData::MasterEnemyAttack& master, const EnemyZakoElite::FollowUpOwner& owner,
    engine::Vector3 shotPosition, float shotAngle,
    EnemyAttackEliteScorpionNeedle::BreakCallback onBreakNeedleCallback) {
    auto* needle = LendAttack<EnemyAttackEliteScorpionNeedle>(
        AssetOr(master, Loaded::EnemyAttackEliteScorpionNeedle), shotPosition);
    if (!needle) return;
    needle->Setup(shotAngle, EnemyZakoElite::LiveOwner(owner), master, std::move(onBreakNeedleCallback));
    EnemyZakoElite::KeepPower(*needle, owner, master);
}

void EnemyZakoProcessEliteScorpion::OnBreakNeedleCallback(const Break& needles,
                                                          engine::Vector3 latestPosition, float baseAngle) {
    const int n = needles.subNeedle->Num();
    // Leaves before the effect and the sound, so a num of 0 makes no sign of a break at all.
    if (n < 1) return;
    GenerateBreakNeedleEffect(latestPosition, needles.mainNeedle->Scale());
    PlayEnemySound(Sound::EliteScorpion_SplitBullet);
    // The empty callback ends the chain here: a small needle does not break again.
    for (float angle : BreakAngles(baseAngle, n, needles.spreadAngle))
        ShotNeedle(*needles.subNeedle, needles.owner, latestPosition, angle, {});
}

void EnemyZakoProcessEliteScorpion::GenerateBreakNeedleEffect(engine::Vector3 position, float sclaeRate) {
    EnemyLending::LendAt(Loaded::EnemyEliteScorpionNeedleBreakEffect, position,
                         engine::Vector3(sclaeRate, sclaeRate, sclaeRate));
}
