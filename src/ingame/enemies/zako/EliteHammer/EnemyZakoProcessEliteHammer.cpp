#include "ingame/enemies/zako/EliteHammer/EnemyZakoProcessEliteHammer.h"

#include <limits>

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoEliteAttacker.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessEliteHammer::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    using Colon = EnemyZakoColonEntry;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackEliteHammerBullet;
    needs.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, kMin, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    // A string, when given, holds all three values.
    needs.colonEntries = {{Colon::Row::Attack, 0, kMin, kMax, true},
                          {Colon::Row::Attack, 1, kMin, kMax, true},
                          {Colon::Row::Attack, 2, 0, kMax, true}};
    needs.lentKinds = {{Loaded::EnemyAttackEliteHammerBullet, 8}};
    return needs;
}

EnemyZakoProcessEliteHammer::ExtraParam EnemyZakoProcessEliteHammer::CreateExtraParam(
    const KorvoMasterData::MasterEnemyAttack& master) {
    const auto& parser = master.VersatileParser();
    if (!parser) return {};
    return {parser->RateOrZero(static_cast<int>(VersatileIndex::HammerRotationSpeed)),
            parser->RateOrZero(static_cast<int>(VersatileIndex::BrekingAccellSpeed)),
            parser->RateOrZero(static_cast<int>(VersatileIndex::ReturnSpeed))};
}

void EnemyZakoProcessEliteHammer::Enter() {
    if (IsFirstEntry())
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster()) {
            shotOffset = row->VersatileRate2();
            keeepSecond = row->VersatileRate3();
            extraParam = CreateExtraParam(*row);
            emitterOffset = EnemyZakoElite::EmitterOffsetOf(GetEnemyMaster());
        }
    EnterLoops(&EnemyZakoProcessEliteHammer::AttackLoopAsync);
}

void EnemyZakoProcessEliteHammer::OnStopWalking() {
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, true);
}

engine::Task<void> EnemyZakoProcessEliteHammer::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        const engine::ObjectRef<Player> target = found.player;
        co_await WaitForAttackRangeAsync(token);
        if (Context->CanAttack()) co_await ThrowHammerAttackAsync(target, found.diff, token);
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessEliteHammer::ThrowHammerAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                                       engine::Vector3 diff,
                                                                       engine::CancellationToken token) {
    isAttacking = true;
    Context->UpdateFlipByDirection(diff);
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
    co_await Context->DelaySecondByEnemyDeltaTime(AttackStartDelaySec, 0.0f, token);
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::EliteHammer_ThrowHammer);
    const engine::Vector3 offset = EnemyZakoElite::Mirrored(*Context, emitterOffset) +
                                   MathMisc::AngleToDirection(MathMisc::CalcAngle(diff)) * shotOffset;
    if (EnemyAttackBoomerangBullet* hammer =
            GenerateHammer(Context->GetCenterPosition() + offset, targetPlayer.Get(), offset))
        co_await hammer->WaitForDisappearedTask(token);
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToStop, 1.0f, true);
    isAttacking = false;
}

EnemyAttackBoomerangBullet* EnemyZakoProcessEliteHammer::GenerateHammer(
    engine::Vector3 startPosition, Player* targetPlayer, engine::Vector3 returnOffsetPosition) {
    auto* hammer = LendAttack<EnemyAttackBoomerangBullet>(
        AssetOr(*attackRow, Loaded::EnemyAttackEliteHammerBullet), startPosition);
    if (!hammer) return nullptr;
    hammer->Setup(targetPlayer, Context, ProcessToken(), *attackRow, extraParam.HammerRotationSpeed,
                  keeepSecond, extraParam.BrekingAccellSpeed, extraParam.ReturnSpeed, returnOffsetPosition);
    return hammer;
}
