/*
 * Works out how many crystals of each colour may still appear, draws colours and positions for
 * them, and spawns them while the boss plays its motion. BodyAsync leads: it counts the living
 * crystals, has LotteryCrystalKind pick the colours, sorts these into quest area uids and passes
 * them to the base class for the positions and the delayed spawn. Colours and positions come from
 * the same generator, so the order of the two draws affects the result. Each check that fails ends
 * the attack before its motion starts.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossSummonCrystal.h"

#include <array>

#include "ingame/core/IngameUtility.h"
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
// Max is no colour but the count, 3, which sizes the arrays indexed by CrystalKind.
constexpr int kCrystalColours = static_cast<int>(EnemyAttackProcessSnowMtBossSummonCrystal::CrystalKind::Max);
// The colours tried, in order, when the drawn one has none left.
constexpr std::array<std::array<int, 2>, kCrystalColours> kCrystalFallBacks = {{{1, 2}, {0, 2}, {0, 1}}};
}  // namespace

void EnemyAttackProcessSnowMtBossSummonCrystal::OnInitializeParameter() {
    ReadMap();
    genericParam = {};
    if (!masterEnemyAttack) return;
    const MasterDataParamReaders::ColonParamsParser parser(masterEnemyAttack->versatile_string_value);
    const auto at = [&parser](VersatileIndex index) { return parser.IntOrZero(static_cast<int>(index)); };
    genericParam.MaxRedCrystalCount = masterEnemyAttack->Versatile1();
    genericParam.MaxGreenCrystalCount = masterEnemyAttack->Versatile2();
    // Red and green take their maxima from number fields of the row, yellow from the colon list. A
    // maximum below 1 keeps its colour out, as BodyAsync skips it.
    genericParam.MaxYellowCrystalCount = at(VersatileIndex::MaxYellowCrystalCount);
    genericParam.CrystalScale = masterEnemyAttack->VersatileRate3();
    genericParam.Grid = ReadGrid(parser);
    genericParam.RedCrystalAppearWeigth = at(VersatileIndex::RedCrystalAppearWeigth);
    genericParam.GreenCrystalAppearWeigth = at(VersatileIndex::GreenCrystalAppearWeigth);
    genericParam.YellowCrystalAppearWeigth = at(VersatileIndex::YellowCrystalAppearWeigth);
}

// Draws one colour per round and takes it off its remainder. With num 4 and 1 red, 0 green and 2
// yellow left, a first draw of red gives red; a second red finds none, skips green and gives
// yellow; the third round can only give the last yellow, and the fourth stops with three kinds.
std::vector<EnemyAttackProcessSnowMtBossSummonCrystal::CrystalKind>
EnemyAttackProcessSnowMtBossSummonCrystal::LotteryCrystalKind(int remainRedCrystalCount,
                                                              int remainGreenCrystalCount,
                                                              int remainYellowCrystalCount) {
    std::vector<CrystalKind> kinds;
    std::array<int, kCrystalColours> remain = {remainRedCrystalCount, remainGreenCrystalCount,
                                               remainYellowCrystalCount};
    const std::array<int, kCrystalColours> weights = {genericParam.RedCrystalAppearWeigth,
                                                      genericParam.GreenCrystalAppearWeigth,
                                                      genericParam.YellowCrystalAppearWeigth};
    const int num = masterEnemyAttack ? masterEnemyAttack->Num() : 0;
    for (int i = 0; i < num; ++i) {
        // Ensures that some colour is left, so the fall-back below always finds one and no
        // remainder is taken below zero.
        if (remain[0] < 1 && remain[1] < 1 && remain[2] < 1) break;
        // The weights ignore the remainders, so a used-up colour can still be drawn; its share
        // then goes to the first fall-back that has any left. A lottery without a result counts as
        // red.
        int colour = IngameUtility::LotteryByWeightsForMultiplay(randomGenerator, weights).value_or(0);
        if (remain[static_cast<std::size_t>(colour)] < 1)
            for (int other : kCrystalFallBacks[static_cast<std::size_t>(colour)])
                if (remain[static_cast<std::size_t>(other)] >= 1) {
                    colour = other;
                    break;
                }
        --remain[static_cast<std::size_t>(colour)];
        kinds.push_back(static_cast<CrystalKind>(colour));
    }
    return kinds;
}

engine::Task<void> EnemyAttackProcessSnowMtBossSummonCrystal::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return BodyAsync(boss, SharedThis<EnemyAttackProcessSnowMtBossSummonCrystal>(), cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossSummonCrystal::BodyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossSummonCrystal> self,
    engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    // Seeded before both lotteries, which draw from it one after the other.
    self->randomGenerator = CreateAttackRandom(boss);
    const EnemySpineBigBossSnowMountainBoss* snow = self->entityBoss;
    if (!snow || !self->masterEnemyAttack) co_return;
    const GenericParam& param = self->genericParam;
    const std::array<int, kCrystalColours> uids = {
        snow->RedCrystalQuestAreaUID(), snow->GreenCrystalQuestAreaUID(), snow->YellowCrystalQuestAreaUID()};
    const std::array<int, kCrystalColours> maxima = {param.MaxRedCrystalCount, param.MaxGreenCrystalCount,
                                                     param.MaxYellowCrystalCount};
    // A skipped colour keeps 0 here, so it is never drawn and its living crystals are not added to
    // the positions to avoid.
    std::array<int, kCrystalColours> remain = {};
    std::vector<engine::Vector3> alive;
    for (std::size_t c = 0; c < uids.size(); ++c) {
        if (maxima[c] < 1 || uids[c] < 1) continue;
        const std::vector<engine::Vector3> positions = self->AlivePositions(uids[c]);
        alive.insert(alive.end(), positions.begin(), positions.end());
        // Can go negative: a maximum of 3 with 5 living gives -2, which the checks here and in the
        // lottery treat as none left.
        remain[c] = maxima[c] - static_cast<int>(positions.size());
    }
    if (remain[0] <= 0 && remain[1] <= 0 && remain[2] <= 0) co_return;
    const std::vector<CrystalKind> kinds = self->LotteryCrystalKind(remain[0], remain[1], remain[2]);
    if (kinds.empty()) co_return;
    std::vector<int> spawnUids;
    // Groups the draw by colour, so yellow, red, green, red becomes the uids of red, red, green,
    // yellow. SpawnAsync pairs each uid with the position of the same index.
    for (CrystalKind colour : {CrystalKind::Red, CrystalKind::Green, CrystalKind::Yellow})
        for (CrystalKind drawn : kinds)
            if (drawn == colour) spawnUids.push_back(uids[static_cast<std::size_t>(colour)]);
    self->LotterySpawnPositions(param.Grid, static_cast<int>(spawnUids.size()), param.CrystalScale, alive);
    // All or nothing: if the grid yields fewer positions than crystals, none is summoned and the
    // motion is left out.
    if (self->spawnPositions.size() != spawnUids.size()) co_return;
    // Forgotten so that the spawn delay runs beside the motion and not before it. It takes the
    // attack's own token, so unlike the snowfall it is not kept apart from the attack's
    // cancellation.
    SpawnAsync(boss, self, std::move(spawnUids),
               static_cast<int>(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::SnowMtBossSummonCrystal),
               timerAdjustFrame, cancellation)
        .Forget();
    co_await boss.PlayOneShotMotionToIdleAsync(self->masterEnemyAttack->motion_name, cancellation);
}
