#include "ingame/enemies/zako/Minotaur/EnemyZakoProcessMinotaur.h"

#include <limits>

#include "engine/object/ObjectRef.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackBoomerangBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessMinotaur::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    using Colon = EnemyZakoColonEntry;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAssetLent = true;
    needs.attackAsset = Loaded::EnemyAttackMinotaurAxe;
    needs.attackFields = {{"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax},
                          {"min_cool_time", &Attack::min_cool_time, 0, kMax},
                          {"max_cool_time", &Attack::max_cool_time, 0, kMax}};
    // A string, when given, holds all three speeds.
    needs.colonEntries = {{Colon::Row::Attack, 0, kMin, kMax, true},
                          {Colon::Row::Attack, 1, kMin, kMax, true},
                          {Colon::Row::Attack, 2, 0, kMax, true}};
    needs.lentKinds = {{Loaded::EnemyAttackMinotaurAxe, 8}};
    return needs;
}

EnemyZakoProcessMinotaur::ExtraParam EnemyZakoProcessMinotaur::CreateExtraParam(
    const KorvoMasterData::MasterEnemyAttack& row) {
    const auto& parser = row.VersatileParser();
    if (!parser) return {};
    return {parser->RateOrZero(static_cast<int>(VersatileIndex::AxeRotationSpeed)),
            parser->RateOrZero(static_cast<int>(VersatileIndex::BrekingAccellSpeed)),
            parser->RateOrZero(static_cast<int>(VersatileIndex::ReturnSpeed))};
}

void EnemyZakoProcessMinotaur::Enter() {
    if (IsFirstEntry())
        if (const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackMaster()) {
            shotOffset = row->VersatileRate2();
            keeepSecond = row->VersatileRate3();
            extraParam = CreateExtraParam(*row);
        }
    EnterLoops(&EnemyZakoProcessMinotaur::AttackLoopAsync);
}

engine::Task<void> EnemyZakoProcessMinotaur::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        const engine::ObjectRef<Player> target = found.player;
        co_await WaitForAttackRangeAsync(token);
        if (Context->CanAttack()) co_await ThrowAxeAttackAsync(target.Get(), found.diff, token);
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessMinotaur::ThrowAxeAttackAsync(Player* targetPlayer, engine::Vector3 diff,
                                                                 engine::CancellationToken token) {
    const engine::ObjectRef<Player> target = targetPlayer;
    isAttacking = true;
    Context->UpdateFlipByDirection(diff);
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
    co_await Context->DelaySecondByEnemyDeltaTime(ThrowSecond, 0.0f, token);
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::MinotaurThrowAxe);
    const engine::Vector3 start =
        Context->GetCenterPosition() + MathMisc::AngleToDirection(MathMisc::CalcAngle(diff)) * shotOffset;
    if (EnemyAttackBoomerangBullet* axe = GenerateAxe(start, target.Get()))
        co_await axe->WaitForDisappearedTask(token);
    isAttacking = false;
}

EnemyAttackBoomerangBullet* EnemyZakoProcessMinotaur::GenerateAxe(engine::Vector3 startPosition,
                                                                  Player* targetPlayer) {
    auto* axe = LendAttack<EnemyAttackBoomerangBullet>(AssetOr(*attackRow, Loaded::EnemyAttackMinotaurAxe),
                                                       startPosition);
    if (!axe) return nullptr;
    axe->Setup(targetPlayer, Context, ProcessToken(), *attackRow, extraParam.AxeRotationSpeed, keeepSecond,
               extraParam.BrekingAccellSpeed, extraParam.ReturnSpeed);
    return axe;
}
