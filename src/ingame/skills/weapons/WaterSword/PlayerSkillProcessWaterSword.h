#pragma once
// The water sword (WaterSword 72, EvolvedWaterSword 73). A cycle waits until an attack is
// possible, reads the parameters and swings SkillNum slashes on the owner RepeatTime apart, each
// SlashEffectStartDelay frames after its swing; after a slash of the evolved kind, or of a main row
// with a shockwave sub-effect, a burst of that row's SkillNum shockwaves ShotStartDelayFrame frames
// later, RepeatTime apart, from ShotSpawnerFrontDistance x ScaleRate ahead; CoolTime ends it. An
// evolved process whose big-slash row (the buffed one under a rarity buff) exists at its start also
// runs the big-slash loop; with the gods-rare buff a vanished big slash leaves a stationary one.
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillObject;

class PlayerSkillProcessWaterSword final : public PlayerSkillProcessBase {
  public:
    struct ExtraParam {
        float SlashEffectStartDelay = 0.0f;
        float SlashEffectSpeedRatio = 0.0f;
        float ShotSpawnerFrontDistance = 0.0f;
        float ShotStartDelayFrame = 0.0f;
    };
    // Positions in the level rows' versatile parameters.
    enum class VersatileIndex : int {
        SlashEffectStartDelay = 0,
        SlashEffectSpeedRatio = 1,
        ShotSpawnerFrontDistance = 2,
        ShotStartDelayFrame = 3,
    };
    // Positions in the main row's sub-effects.
    enum class SubEffectIndex : int {
        Shockwave = 0,
        BigSlash = 1,
        BuffedBigSlash = 2,
        StationalBigSlash = 3
    };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);

    bool CanUseBigSlash() const;
    bool IsEffectiveRarityBuff_LegendRare() const;
    bool IsEffectiveRarityBuff_GodsRare() const;
    void OnDisappearedBigSlashAttack(AttackSkillObject& slash);

  protected:
    void Start() override;

  private:
    bool IsEffectiveRarityBuff() const {
        return IsEffectiveRarityBuff_LegendRare() || IsEffectiveRarityBuff_GodsRare();
    }
    engine::Task<void> GeneraterSlashLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GeneraterShockwaveAsync(const Skill::LevelParams& mainParams,
                                               engine::CancellationToken cancel);
    engine::Task<void> GeneraterBigSlashLoopAsync(engine::CancellationToken cancel);
    void ShotShockwave(const Skill::LevelParams& row, const ExtraParam& extra, float scaleRate);
    void GenerateSlash(const Skill::LevelParams& params, const ExtraParam& extra);
    void GenerateBigSlash(const Skill::LevelParams& row);
    void GenerateStationalBigSlash(engine::Vector3 position);
    void PlayBigSlashSound();
    engine::Task<void> PlayBigSlashSoundAsync(bool rarityBuff, engine::CancellationToken cancel);
};
