/*
 * Reads battle constants that are stored one per row, and finds party levels from experience. A
 * constant's text is parsed once by Initialize, and the typed readers then take its first value
 * from that stored parser. The static helpers look a constant up by kind and turn it into a game
 * value. Kinds in the required list are read without a test for their row, so the table has to
 * pass FindMissingRequiredParameters before a battle uses it.
 */
#include "masterdata/tables/InGameConstantTables.h"

#include <algorithm>

namespace KorvoMasterData {

namespace {

using CommonParameter = MasterInGameCommon::CommonParameter;

// Kept in ascending enum order, because FindMissingRequiredParameters reports in the order of this
// array. A constant read through Get must be listed here.
constexpr CommonParameter kRequired[] = {
    CommonParameter::SkillSelectInitialAndMaxSecond,
    CommonParameter::SkillSelectRepeatExtraSecond,
    CommonParameter::BossHardModeHpRate,
    CommonParameter::ExpObjectDisappearSecond,
    CommonParameter::MaxInGameMapEnemies,
    CommonParameter::MaxinGameMapExpObjects,
    CommonParameter::ExpPieceBlueScale,
    CommonParameter::ExpPieceBigBlueScale,
    CommonParameter::ExpPiecePurpleScale,
    CommonParameter::ExpPieceBigPurpleScale,
    CommonParameter::ExpPieceRedScale,
    CommonParameter::ExpPieceBigRedScale,
    CommonParameter::PlayerScale,
    CommonParameter::ReviveInvincibleSec,
    CommonParameter::NPCReviveInvincibleSec,
    CommonParameter::MaxMarkOfThunderForEnemies,
    CommonParameter::SubSkill_FocusHeal_FixedHealValue,
    CommonParameter::NpcPlayerRescuesRemainingHpRate,
    CommonParameter::NpcMainSkillAttackRangeForTankClass,
    CommonParameter::NpcMainSkillAttackRangeForAttackerClass,
    CommonParameter::NpcMainSkillAttackRangeForSupportClass,
    CommonParameter::NpcExpMagnetItemCollectThresholdDistance,
    CommonParameter::SkillSelectTimerSecForVariableNpc,
    CommonParameter::TemporatyUserControlSec,
    CommonParameter::SkillRouletteAttackSkillChance,
};

// Does not test for the row, so it suits only the kinds in kRequired. An optional constant goes
// through find, as in LowImageQualityThresholdFrameTime.
const MasterInGameCommon& Get(const MasterInGameCommon::Dictionary& commons, CommonParameter kind) {
    return *commons.at(kind);
}

}  // namespace

// Must run once parameter is filled and before ReadRate, ReadWhole or ReadFrames, since those read
// parser_ and not the column.
void MasterInGameCommon::Initialize() {
    parser_ = MasterDataParamReaders::ColonParamsParser(parameter);
}

MasterDataParamReaders::ColonParamsParser MasterInGameCommon::GetParser() const {
    return MasterDataParamReaders::ColonParamsParser(parameter);
}

std::span<const MasterInGameCommon::CommonParameter> MasterInGameCommon::RequiredParameters() {
    return kRequired;
}

std::vector<MasterInGameCommon::CommonParameter> MasterInGameCommon::FindMissingRequiredParameters(
    const MasterList<MasterInGameCommon>& rows) {
    std::vector<CommonParameter> missing;
    for (CommonParameter kind : kRequired) {
        // GetParser parses the column afresh, so this check also works on rows that have not been
        // through Initialize. If a kind has several rows, one with a value is enough.
        const bool present = std::any_of(rows.begin(), rows.end(), [kind](const MasterInGameCommon& row) {
            return row.Kind() == kind && row.GetParser().Count > 0;
        });
        if (!present) missing.push_back(kind);
    }
    return missing;
}

long long MasterInGameCommon::BossHardModeHp(const Dictionary& commons, long long maxHp) {
    // A stored 5000 reads as 0.5, so a maxHp of 1001 gives 500.5 and the cast cuts it to 500.
    const float rate = Get(commons, CommonParameter::BossHardModeHpRate).ReadRate();
    return static_cast<long long>(rate * static_cast<float>(maxHp));
}

float MasterInGameCommon::NpcMainSkillAttackRange(const Dictionary& commons, ClassType classType) {
    const int number = static_cast<int>(classType);
    // Classes 1 to 3 map to constants 20 to 22. Without this test, 0 would read constant 19 and 4
    // would read constant 23, which are not ranges.
    if (number < 1 || number > 3) return 0.0f;
    return Get(commons, static_cast<CommonParameter>(number + 19)).ReadRate();
}

std::optional<float> MasterInGameCommon::LowImageQualityThresholdFrameTime(const Dictionary& commons) {
    const auto found = commons.find(CommonParameter::LowImageQualityThresholdFps);
    if (found == commons.end()) return std::nullopt;
    const int fps = found->second->ReadWhole();
    // Keeps zero out of the division below; a threshold of 20 gives 0.05 seconds.
    if (fps <= 0) return std::nullopt;
    return 1.0f / static_cast<float>(fps);
}

// Looks at every row, so the table needs no particular order. With totals 0, 100 and 250 for
// levels 1 to 3, 120 experience gives level 2.
int MasterInGamePlayerLevel::GetLevel(const MasterList<MasterInGamePlayerLevel>& levels, int exp) {
    std::optional<int> level;
    for (const MasterInGamePlayerLevel& row : levels)
        if (row.total_exp <= exp && (!level || row.id > *level)) level = row.id;
    return level.value_or(1);
}

int MasterInGamePlayerLevel::GetMaxLevel(const MasterList<MasterInGamePlayerLevel>& levels) {
    int level = 0;
    for (const MasterInGamePlayerLevel& row : levels)
        level = std::max(level, row.id);
    return level;
}

}  // namespace KorvoMasterData
