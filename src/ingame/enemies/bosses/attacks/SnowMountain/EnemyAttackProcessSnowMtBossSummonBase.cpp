/*
 * Supplies the steps a summoning attack strings together: reading the spawn grid, finding the
 * living enemies, drawing positions and spawning after a delay. The steps share spawnPositions and
 * randomGenerator, so a derived attack seeds the generator, then calls LotterySpawnPositions and
 * only then SpawnAsync, which reads the drawn positions by index.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonBase.h"

#include <algorithm>

#include "engine/task/Waits.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/MasterDataParamReaders.h"

namespace {
// The grid's places in the colon list.
enum SummonGridIndex : int {
    GridXRange = 0,
    GridYRange = 1,
    GridColumns = 2,
    GridRows = 3,
    GridMinimumDistance = 4
};
constexpr float kSummonWalkableMargin = 1.0f;

// Raises the lower end and lowers the upper one where needed: a range of -10 to 5 in an available
// -8 to 8 becomes -7 to 5.
engine::Vector2 ClampInsideWalkable(engine::Vector2 range, engine::Vector2 available) {
    return engine::Vector2(std::max(range.x, available.x + kSummonWalkableMargin),
                           std::min(range.y, available.y - kSummonWalkableMargin));
}
}  // namespace

EnemyAttackProcessSnowMtBossSummonBase::SpawnGrid EnemyAttackProcessSnowMtBossSummonBase::ReadGrid(
    const MasterDataParamReaders::ColonParamsParser& parser) const {
    SpawnGrid grid;
    const auto text = [&parser](int index) {
        return index < parser.Count ? parser.GetString(index) : std::string();
    };
    grid.AppearanceXRange = ClampInsideWalkable(ParseVector2(text(GridXRange)), xAixsAvailableRange);
    grid.AppearanceYRange = ClampInsideWalkable(ParseVector2(text(GridYRange)), yAixsAvailableRange);
    grid.NumOfHorizontalDivision = parser.IntOrZero(GridColumns);
    grid.NumOfVerticalDivision = parser.IntOrZero(GridRows);
    grid.MinimumDistance = parser.RateOrZero(GridMinimumDistance);
    return grid;
}

// Callers read an empty result as no living enemy, so without a map object the whole maximum
// counts as free.
std::vector<engine::Vector3> EnemyAttackProcessSnowMtBossSummonBase::AlivePositions(int questAreaUid) const {
    if (!mapObject || questAreaUid < 1) return {};
    return mapObject->GetAliveEnemyPositiosByQuestAreaUid(questAreaUid);
}

int EnemyAttackProcessSnowMtBossSummonBase::AliveCount(int questAreaUid) const {
    if (!mapObject || questAreaUid < 1) return 0;
    return mapObject->GetAliveEnemyCountByQuestAreaUid(questAreaUid);
}

// Replaces the earlier positions. With unitScale 2 and a minimum distance of 1 the lottery gets 1
// and 3 as its last two sizes. The zero centre and scale stand where the snowball attack passes
// the boss's own.
void EnemyAttackProcessSnowMtBossSummonBase::LotterySpawnPositions(
    const SpawnGrid& grid, int count, float unitScale, const std::vector<engine::Vector3>& alivePositions) {
    spawnPositions = GetRandomPolerCoordinatesInCell(
        randomGenerator, count, mapPosition, engine::Vector3(0.0f, 0.0f, 0.0f), 0.0f, grid.AppearanceXRange,
        grid.AppearanceYRange, grid.NumOfHorizontalDivision, grid.NumOfVerticalDivision, unitScale * 0.5f,
        unitScale + grid.MinimumDistance, alivePositions);
}

engine::Task<void> EnemyAttackProcessSnowMtBossSummonBase::SpawnAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSummonBase> self,
    std::vector<int> questAreaUids, int sound, float timerAdjustFrame,
    engine::CancellationToken cancellation) {
    // A catch-up of 30 frames leaves 60 of the 90 to wait.
    co_await boss.DelayFrameByEnemyDeltaTime(SpawnDelayFrame, timerAdjustFrame, cancellation);
    // Played ahead of the host check, or the other devices would stay silent.
    self->PlayInGameEnemySound(sound);
    if (!boss.IsHostDevice() || !self->mapObject) co_return;
    // The shorter list decides: three uids with two positions spawn two enemies.
    const std::size_t count = std::min(questAreaUids.size(), self->spawnPositions.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Read from the member again after each yield, so spawnPositions must stay unchanged until
        // this loop ends.
        const engine::Vector3 at = self->spawnPositions[i] - engine::Vector3(0.0f, SpawnOffsetY, 0.0f);
        self->mapObject->AppearEnemyFromSpecifiedSpawnerByHost(questAreaUids[i], at);
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
}
