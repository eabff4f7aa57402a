#pragma once
// Row classes of the tables of in-game constants, party levels, tap skills and burst attacks.
#include <optional>
#include <span>
#include <vector>

#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterBurstAttackColumns.gen.h"
#include "masterdata/columns/MasterInGameCommonColumns.gen.h"
#include "masterdata/columns/MasterInGamePlayerLevelColumns.gen.h"
#include "masterdata/columns/MasterTapSkillColumns.gen.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {

// One tunable constant of a battle: the first value of `parameter` (":"-separated integers),
// read as a rate (value / 10000), a whole number or a rate in seconds turned into frames.
class MasterInGameCommon : public MasterInGameCommonColumns {
  public:
    enum class CommonParameter : int {
        None = 0,
        SkillSelectInitialAndMaxSecond = 1,
        SkillSelectRepeatExtraSecond = 2,
        BossSpecialAttackHpRate = 3,
        BossHardModeHpRate = 4,
        ExpObjectDisappearSecond = 5,
        MaxInGameMapEnemies = 6,
        MaxinGameMapExpObjects = 7,
        ExpPieceBlueScale = 8,
        ExpPieceBigBlueScale = 9,
        ExpPiecePurpleScale = 10,
        ExpPieceBigPurpleScale = 11,
        ExpPieceRedScale = 12,
        ExpPieceBigRedScale = 13,
        PlayerScale = 14,
        ReviveInvincibleSec = 15,
        NPCReviveInvincibleSec = 16,
        MaxMarkOfThunderForEnemies = 17,
        SubSkill_FocusHeal_FixedHealValue = 18,
        NpcPlayerRescuesRemainingHpRate = 19,
        NpcMainSkillAttackRangeForTankClass = 20,
        NpcMainSkillAttackRangeForAttackerClass = 21,
        NpcMainSkillAttackRangeForSupportClass = 22,
        LowImageQualityThresholdFps = 23,
        LowImageQualityLowFpsTotalTimeLimit = 24,
        NpcExpMagnetItemCollectThresholdDistance = 25,
        SkillSelectTimerSecForVariableNpc = 26,
        TemporatyUserControlSec = 27,
        SkillRouletteAttackSkillChance = 28,
    };
    using Dictionary = MasterDictionary<CommonParameter, MasterInGameCommon>;

    void Initialize();

    CommonParameter Kind() const { return static_cast<CommonParameter>(id); }
    // The parser stored by Initialize; without values when `parameter` is empty.
    const MasterDataParamReaders::ColonParamsParser& Parser() const { return parser_; }
    // A new parser over `parameter` on every call.
    MasterDataParamReaders::ColonParamsParser GetParser() const;

    // The first value as a rate, as a whole number, and as a rate x 60 (seconds to frames); 0 when
    // it is not a number. Throw std::out_of_range when `parameter` has no value.
    float ReadRate() const { return parser_.GetFloatRate(0); }
    int ReadWhole() const { return parser_.GetInt(0); }
    float ReadFrames() const { return parser_.GetFloatRate(0) * 60.0f; }

    // The constants that battles read without testing for their row: every one except
    // BossSpecialAttackHpRate and the two image-quality constants.
    static std::span<const CommonParameter> RequiredParameters();
    // The required constants the table lacks, in ascending order: those without a row and those
    // whose `parameter` holds no value. The load fails when any is missing.
    static std::vector<CommonParameter> FindMissingRequiredParameters(
        const MasterList<MasterInGameCommon>& rows);

    // The HP at which a middle boss of `maxHp` enters its hard mode: BossHardModeHpRate times
    // maxHp, truncated.
    static long long BossHardModeHp(const Dictionary& commons, long long maxHp);
    // The main-skill attack range the partner AI assumes for a class: constant class + 19 for
    // Tank, Support and Attacker; 0 for any other class.
    static float NpcMainSkillAttackRange(const Dictionary& commons, ClassType classType);
    // 1 / LowImageQualityThresholdFps seconds; none without that row (or for a value that is not
    // above 0).
    static std::optional<float> LowImageQualityThresholdFrameTime(const Dictionary& commons);

  private:
    MasterDataParamReaders::ColonParamsParser parser_{""};
};

// One party level of a battle; total_exp is the experience needed to reach it.
class MasterInGamePlayerLevel : public MasterInGamePlayerLevelColumns {
  public:
    // The highest id whose total_exp is at most `exp`; 1 when there is none.
    static int GetLevel(const MasterList<MasterInGamePlayerLevel>& levels, int exp);
    // The highest id (the level cap); 0 for an empty table.
    static int GetMaxLevel(const MasterList<MasterInGamePlayerLevel>& levels);
};

// Charge and slow motion of a tap skill. charge_second is in whole seconds, deliberately not in
// 1/10000 like slow_time.
class MasterTapSkill : public MasterTapSkillColumns {
  public:
    SkillDefs::Kind Id() const { return static_cast<SkillDefs::Kind>(id); }
    float ChargeFrame() const { return static_cast<float>(charge_second) * 60.0f; }
    float SlowFrame() const { return MasterDataParamReaders::GetFloatByInt10000(slow_time) * 60.0f; }
    float SlowSpeedRate() const { return MasterDataParamReaders::GetFloatByInt10000(slow_speed); }
    int InitalFixedDamageValue() const { return initial_fixed_damage_value; }
    bool ProhibitDuplicateLaunch() const { return prohibit_duplicate_launch == 1; }
    bool NpcActivateImmediately() const { return npc_activate_immediately == 1; }
};

// The burst attack of a character class (id: the ClassType).
class MasterBurstAttack : public MasterBurstAttackColumns {};

}  // namespace KorvoMasterData
