/*
 * Turns a master attack row into a run of falling snowballs beside the boss's own motion.
 * OnInitializeParameter fills genericParam; BodyAsync then seeds the random generator, starts two
 * forgotten tasks and awaits only the motion. One task drops snowballs at drawn points, the other
 * is the timer that ends the dropping. They meet in snowBallSpawnCancellation, which the timer
 * cancels and the loop hears through a linked source. Both hold a shared pointer to the process,
 * so its state lasts while they run.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSnowBall.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"

#include "engine/object/Transform.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/rolling/EnemyAttackFreeFallBullet.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using SnowBallSound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;
constexpr float kSnowBallWalkableMargin = 1.0f;
constexpr int kSnowBallShakePower = 1;

// A catalogue kind by its member name or its number; None for neither.
Loaded BreakEffectOf(const std::string& text) {
    if (const auto named = EnemyAttack::CatalogueKindOf(text)) return *named;
    int number = 0;
    // from_chars stops at the first character that is no digit, so "12x" parses as 12 but leaves
    // last short of the end and gives None. An overflowing number sets the error and gives None
    // too.
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || last != text.data() + text.size() || text.empty()) return Loaded::None;
    // The number goes back through its name and the catalogue, so a number without a catalogue
    // entry becomes None instead of an arbitrary enum value.
    return EnemyAttack::CatalogueKindOf(NameOf(static_cast<Loaded>(number))).value_or(Loaded::None);
}
}  // namespace

void EnemyAttackProcessSnowMtBossSnowBall::OnInitializeParameter() {
    ReadMap();
    // Reset ahead of the row check, so a process without a row holds the defaults and not the
    // values of an earlier row.
    genericParam = {};
    if (!masterEnemyAttack) return;
    const MasterDataParamReaders::ColonParamsParser parser(masterEnemyAttack->versatile_string_value);
    // An index past the end of a short list yields an empty text and never reaches GetString.
    const auto text = [&parser](VersatileIndex index) {
        const int at = static_cast<int>(index);
        return at < parser.Count ? parser.GetString(at) : std::string();
    };
    genericParam.SnowBallLifeFrame = masterEnemyAttack->VersatileRate1() * FramesPerSecond;
    genericParam.SnowBallShotIntervalFrame = masterEnemyAttack->VersatileRate2() * FramesPerSecond;
    genericParam.SnowBallScale = masterEnemyAttack->Scale();
    genericParam.AppearanceXRange = ParseVector2(text(VersatileIndex::AppearanceXRange));
    const engine::Vector2 y = ParseVector2(text(VersatileIndex::AppearanceYRange));
    // Only y is narrowed, x stays as the row gives it. With a walkable range of -10 to 10, a row
    // range of -12 to 6 becomes -9 to 6.
    genericParam.AppearanceYRange =
        engine::Vector2(std::max(y.x, yAixsAvailableRange.x + kSnowBallWalkableMargin),
                        std::min(y.y, yAixsAvailableRange.y - kSnowBallWalkableMargin));
    genericParam.NumOfHorizontalDivision =
        parser.IntOrZero(static_cast<int>(VersatileIndex::NumOfHorizontalDivision));
    genericParam.NumOfVerticalDivision =
        parser.IntOrZero(static_cast<int>(VersatileIndex::NumOfVerticalDivision));
    // A list without the fifth entry leaves None here, which GenerateSnowBallBulletObjefct
    // replaces with the default effect.
    if (parser.Count > static_cast<int>(VersatileIndex::BreakEffectAssetId))
        genericParam.BreakEffectAssetId = BreakEffectOf(text(VersatileIndex::BreakEffectAssetId));
}

// The result is relative to the map, so the caller has to add mapPosition. Only the first drawn
// point is used whatever the count asked for, and an empty draw gives zero, which puts the
// snowball at mapPosition itself. The last argument is where the summons pass the living
// positions; it is empty here, so snowballs already dropped have no influence on the draw.
engine::Vector3 EnemyAttackProcessSnowMtBossSnowBall::LotterySnowBallSpawnPosition(int requestSnowBallCount) {
    EnemySpineMiddleBossObject* boss = Context();
    const engine::Vector3 centre = boss ? boss->GetCenterPosition() : engine::Vector3(0.0f, 0.0f, 0.0f);
    const float bossScale = boss ? boss->transform()->localScale().y : 1.0f;
    const std::vector<engine::Vector3> drawn = GetRandomPolerCoordinatesInCell(
        randomGenerator, requestSnowBallCount, mapPosition, centre, bossScale, genericParam.AppearanceXRange,
        genericParam.AppearanceYRange, genericParam.NumOfHorizontalDivision,
        genericParam.NumOfVerticalDivision, genericParam.SnowBallScale * 0.5f, genericParam.SnowBallScale,
        {});
    return drawn.empty() ? engine::Vector3(0.0f, 0.0f, 0.0f) : drawn.front();
}

EnemyAttackFreeFallBullet* EnemyAttackProcessSnowMtBossSnowBall::GenerateSnowBallBulletObjefct(
    engine::Vector3 startPosition) {
    EnemySpineMiddleBossObject* boss = Context();
    // Checked before anything is lent, so a missing boss, row or kind costs no object and makes no
    // sound.
    if (!boss || !masterEnemyAttack || masterEnemyAttack->AttackAssetId() == Loaded::None) return nullptr;
    auto* snowBall = LendBossAttackObject<EnemyAttackFreeFallBullet>(
        masterEnemyAttack->AttackAssetId(), startPosition, engine::Quaternion::identity,
        "[EnemyAttackProcessSnowMtBossSnowBall] ", masterEnemyAttack->id);
    if (!snowBall) return nullptr;
    snowBall->transform()->SetPosition(startPosition);
    PlayInGameEnemySound(static_cast<int>(SnowBallSound::SnowMtBossSnowballRolling));
    const Loaded breakEffect = genericParam.BreakEffectAssetId == Loaded::None
                                   ? Loaded::EnemySnowBallBreakeEffect
                                   : genericParam.BreakEffectAssetId;
    // The break callback holds the process, which can be needed long after the attack has ended: a
    // late snowball still calls OnDestroySnowBall on it.
    auto self = SharedThis<EnemyAttackProcessSnowMtBossSnowBall>();
    snowBall->Setup(masterEnemyAttack->SignFrame(), breakEffect, genericParam.SnowBallLifeFrame, boss,
                    *masterEnemyAttack, kSnowBallShakePower, true,
                    [self](engine::Vector3 position) { self->OnDestroySnowBall(position); });
    return snowBall;
}

void EnemyAttackProcessSnowMtBossSnowBall::OnDestroySnowBall(engine::Vector3) const {
    PlayInGameEnemySound(static_cast<int>(SnowBallSound::SnowMtBossSnowballWallHit));
}

engine::Task<void> EnemyAttackProcessSnowMtBossSnowBall::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessSnowMtBossSnowBall>(), cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossSnowBall::BodyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSnowBall> self,
    engine::CancellationToken cancellation) {
    // Read once, so that the drop loop and the stop timer work from the same catch-up.
    const float timerAdjustFrame = boss.StateAdjustTime;
    // Has to come before the loop starts, as the loop draws a position ahead of its first wait.
    self->randomGenerator = CreateAttackRandom(boss);
    const KorvoMasterData::MasterEnemyAttack* row = self->masterEnemyAttack;
    // StopSnowFallAsync uses the row without a check of its own and relies on this one.
    if (!row) co_return;
    // The snowfall outlives the attack: only its own time and the boss's release end it.
    self->snowBallSpawnLink.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource(
        {self->snowBallSpawnCancellation.Token(), boss.CancelByReleaseOrDestroy()}));
    // The linked source lives in a member and not in this coroutine, which finishes with the
    // motion while the loop may still be listening.
    const engine::CancellationToken snowfall = self->snowBallSpawnLink->Token();
    self->snowing = true;
    SpawnSnowBallLoopAsync(boss, self, timerAdjustFrame, snowfall).Forget();
    // The timer takes the boss's release token and not the attack's. Tied to the attack, it could
    // be cancelled with it and leave the snowfall without its stop.
    StopSnowFallAsync(boss, self, timerAdjustFrame, boss.CancelByReleaseOrDestroy()).Forget();
    // This wait alone follows the attack's own cancellation.
    co_await boss.PlayOneShotMotionToIdleAsync(row->motion_name, cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossSnowBall::SpawnSnowBallLoopAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSnowBall> self,
    float timerAdjustFrame, engine::CancellationToken cancellation) {
    // The catch-up shortens just the first interval: with an interval of 60 frames and a catch-up
    // of 10, the second snowball comes after 50 frames and the third 60 later.
    float initialFrame = timerAdjustFrame;
    while (!cancellation.IsCancellationRequested()) {
        const engine::Vector3 at = self->LotterySnowBallSpawnPosition(1) + self->mapPosition;
        // A snowball that could not be lent is not counted, and the loop tries again after the
        // usual interval.
        if (self->GenerateSnowBallBulletObjefct(at)) ++self->droppedSnowBalls;
        co_await boss.DelayFrameByEnemyDeltaTime(self->genericParam.SnowBallShotIntervalFrame, initialFrame,
                                                 cancellation);
        // Without this reset every interval would be shortened by the catch-up.
        initialFrame = 0.0f;
    }
}

engine::Task<void> EnemyAttackProcessSnowMtBossSnowBall::StopSnowFallAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSnowBall> self,
    float timerAdjustFrame, engine::CancellationToken cancellation) {
    co_await boss.DelayFrameByEnemyDeltaTime(self->masterEnemyAttack->LifeFrame(), timerAdjustFrame,
                                             cancellation);
    // Cleared before the cancel, so code that the cancel resumes already sees IsSnowing as false.
    // The cancel ends new drops only; snowballs on their way keep their own life frames.
    self->snowing = false;
    self->snowBallSpawnCancellation.Cancel();
}
