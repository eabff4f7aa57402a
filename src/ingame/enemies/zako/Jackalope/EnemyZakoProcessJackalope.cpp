/*
 * Drives the jump attack as two timed tasks. AttackLoopAsync waits for a target in range, runs the
 * jump, then sets the walk motion and sits out the cool time; JumpAttackAsync holds the loop for
 * the whole jump while JumpAttackMotionAsync, started beside it, does the landing part way
 * through. The shockwave is set up from the main attack row and the dumplings from its mud
 * sub-row, which Enter looks up once. attackRow, coolTime and isAttacking are not declared in this
 * class but inherited.
 */
#include "ingame/enemies/zako/Jackalope/EnemyZakoProcessJackalope.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utility/EnumExtensions.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackJackalopeMudDumpling.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
}  // namespace

EnemyZakoProcessRequirements EnemyZakoProcessJackalope::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackJackalopeShockwave;
    needs.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    // Ranges for the mud sub-row: a full 360 degrees is the widest fan accepted, and a num of 0 is
    // valid and sprays nothing.
    needs.subAttacks = {{static_cast<int>(SubEffectIndex::MudDumpling),
                         {{"num", &Attack::num, 0, 64},
                          {"versatile_value1", &Attack::versatile_value1, 0, 360},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax}},
                         true}};
    needs.lentKinds = {{Loaded::EnemyAttackJackalopeShockwave, 4},
                       {Loaded::EnemyAttackJackalopeMudDumpling, 24}};
    return needs;
}

// For 5 ways over 60 degrees about 90, the start is 60 and the step 15, giving 60, 75, 90, 105 and
// 120. A full ring of 3 about 90 gives 90, 210 and 330.
std::vector<float> EnemyZakoProcessJackalope::GetWinderDegrees(float baseAimAngle, int wayNum,
                                                               float totalWideDegree) {
    if (wayNum < 1) return {};
    const float base = MathMisc::WrapDegree360(baseAimAngle);
    // Widths this close to 360 count as a full ring: up to 360 the tolerance is 0.00036 degrees,
    // and beyond that it grows with the width.
    const float tolerance = 0.000001f * std::max(360.0f, std::fabs(totalWideDegree));
    float start = base;
    // A ring divides by the count and not by count - 1, or its last shot would fall on its first.
    float step = 360.0f / static_cast<float>(wayNum);
    if (std::fabs(totalWideDegree - 360.0f) > tolerance) {
        start = base - totalWideDegree / 2.0f;
        // One way has no gap to share out, so its step is 0 instead of a division by zero.
        step = wayNum == 1 ? 0.0f : totalWideDegree / static_cast<float>(wayNum - 1);
    }
    std::vector<float> angles;
    angles.reserve(static_cast<std::size_t>(wayNum));
    for (int i = 0; i < wayNum; ++i)
        angles.push_back(MathMisc::WrapDegree360(start + step * static_cast<float>(i)));
    return angles;
}

void EnemyZakoProcessJackalope::Enter() {
    if (IsFirstEntry()) {
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster()) {
            mudDumplingAttackData = row->GetSubAttackMaster(static_cast<int>(SubEffectIndex::MudDumpling));
            if (mudDumplingAttackData) {
                shootDegree = static_cast<float>(mudDumplingAttackData->Versatile1());
                shotOffset = mudDumplingAttackData->VersatileRate2();
                const auto& parser = mudDumplingAttackData->VersatileParser();
                // The string is matched against the enumerator names; without an entry or a match
                // the default broken mud stays.
                if (parser && parser->Count > 0)
                    for (const EnumMember<Loaded>& member : EnumMembers<Loaded>::List())
                        if (member.name == parser->GetString(0)) destroyEffectAssetID = member.value;
            }
        }
    }
    // The validator refuses a jackalope without its mud row; without one it stands still.
    if (IsFirstEntry() && !mudDumplingAttackData) return;
    EnterLoops(&EnemyZakoProcessJackalope::AttackLoopAsync);
}

engine::Task<void> EnemyZakoProcessJackalope::AttackLoopAsync(engine::CancellationToken token) {
    if (!mudDumplingAttackData) co_return;
    for (;;) {
        co_await FindPlayerAndDiffAsync(token);
        co_await WaitForAttackRangeAsync(token);
        // A jackalope that cannot attack skips the jump but still goes through the cool time
        // below.
        if (Context->CanAttack()) {
            isAttacking = true;
            co_await JumpAttackAsync(token);
            isAttacking = false;
        }
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessJackalope::JumpAttackAsync(engine::CancellationToken token) {
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
    // Started without being awaited, so the landing at 1.4 seconds falls inside the 2 second wait
    // and leaves 0.6 seconds of jump after it. Both hold the same token, so a cancel before the
    // landing also stops the shockwave and the mud.
    StartTask(JumpAttackMotionAsync(token));
    co_await Context->DelaySecondByEnemyDeltaTime(JumpSecond, 0.0f, token);
}

engine::Task<void> EnemyZakoProcessJackalope::JumpAttackMotionAsync(engine::CancellationToken token) {
    co_await Context->DelaySecondByEnemyDeltaTime(LandingSecond, 0.0f, token);
    const CharacterShadow* shadow = Context->Shadow();
    // Read after the delay, so it is the spot at landing time and not where the jump began;
    // without a shadow the jackalope's own position serves.
    const engine::Vector3 landing =
        shadow ? shadow->transform()->position() : Context->transform()->position();
    PlayEnemySound(Sound::JackalopeLanding);
    GenerateShockwave(landing);
    PlayEnemySound(Sound::JackalopeShotBullet);
    ShotBulletMulti(landing);
}

void EnemyZakoProcessJackalope::GenerateShockwave(engine::Vector3 centerPosition) {
    auto* shockwave = LendAttack<EnemyAttackSimpleBulletBaseObject>(
        AssetOr(*attackRow, Loaded::EnemyAttackJackalopeShockwave), centerPosition);
    // When nothing could be lent, the shockwave is left out and the dumplings are still shot.
    if (shockwave) shockwave->Setup(0.0f, Context, *attackRow, true, {}, {});
}

void EnemyZakoProcessJackalope::ShotBulletMulti(engine::Vector3 basePosition) {
    const int n = mudDumplingAttackData->Num();
    if (n < 1) return;
    // With an offset of 2, the dumpling at 90 degrees starts 2 units above the landing point and
    // is shot along that same angle.
    for (const float angle : GetWinderDegrees(90.0f, n, shootDegree))
        ShotBulletSingle(basePosition + MathMisc::AngleToDirection(angle) * shotOffset, angle);
}

void EnemyZakoProcessJackalope::ShotBulletSingle(engine::Vector3 shotPosition, float shotAngle) {
    auto* dumpling = LendAttack<EnemyAttackJackalopeMudDumpling>(
        AssetOr(*mudDumplingAttackData, Loaded::EnemyAttackJackalopeMudDumpling), shotPosition);
    if (!dumpling) return;
    // The dumpling may end after the jackalope has gone: its callback keeps no pointer to it.
    const Loaded effect = destroyEffectAssetID;
    dumpling->Setup(shotAngle, Context, *mudDumplingAttackData, [effect](engine::Vector3 at) {
        // None leaves nothing behind; otherwise the effect is lent at scale one, whatever the
        // jackalope's size.
        if (effect != Loaded::None) EnemyLending::LendAt(effect, at, engine::Vector3::one);
    });
}
