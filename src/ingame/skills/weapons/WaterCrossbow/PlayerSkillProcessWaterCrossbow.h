#pragma once
// The water crossbow (WaterCrossbow 76, EvolvedWaterCrossbow 77). A cycle waits until an attack is
// possible, reads the parameters and fires SkillNum shots RepeatTime apart at the nearest target
// (a cycle whose target is gone drops its other shots); CoolTime ends it. The normal kind fires a
// formation of one to three fish (FishSetCount; above 3 a single fish, 0 none), the evolved kind a
// sunfish; after NunOfTimeBeforeSharkAppear sunfish a cycle ends with a shark at the nearest enemy
// (the count restarts from 0, with or without one). A shark's first hit calls back for a biting
// shark at its spot; one biting shark of a process plays its bite sound at a time. The legend-rare
// buff, tested at each use, takes the red rows and objects. An evolved process started with the
// gods-rare buff summons the whale, which goes when the process is destroyed.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class EquipmentSkillEvolvedWaterCrossbowWhale;
class EquipmentSkillEvolvedWaterCrossbowWhalesBlow;
namespace engine {
class Transform;
}

class PlayerSkillProcessWaterCrossbow final : public PlayerSkillProcessBase {
  public:
    struct ExtraParam {
        int shotPattern = 0;
        int FishSetCount = 0;
        float ShotSpawnerWideDistance = 0.0f;
        int NunOfTimeBeforeSharkAppear = 0;
        float FirstSharkBiteDamgeRate = 0.0f;
        int BiteAttackSetTotalCount = 0;
        int BiteAttackDuration = 0;
        int BiteAttackHitInterval = 0;
        int FirstBiteHitRepeatSec = 0;
        float AttackColliderRadiusRatio = 0.0f;
    };
    struct WhaleExtraParam {
        float VerticalOffset = 0.0f;
        float BlowHeight = 0.0f;
    };
    // Positions in the level rows' versatile parameters (the shots' in the main row, the bite's
    // in the biting-shark rows).
    enum class VersatileIndex : int {
        FishSetCount = 0,
        ShotSpawnerWideDistance = 1,
        NunOfTimeBeforeSharkAppear = 2,
        FirstSharkBiteDamgeRate = 3,
        BiteAttackSetTotalCount = 4,
        BiteAttackDuration = 5,
        BiteAttackHitInterval = 6,
        FirstBiteHitRepeatSec = 7,
        AttackColliderRadiusRatio = 8,
    };
    enum class WhaleVersatileIndex : int { VerticalOffset = 0, BlowHeight = 1 };
    // Positions in the evolved row's sub-effects.
    enum class SubEffectIndex : int {
        Shark = 0,
        RedShark = 1,
        BiteShark = 2,
        RedBiteShark = 3,
        Whale = 4,
        WhalesBlow = 5,
    };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static WhaleExtraParam CreateWhaleExtraParam(const Skill::LevelParams& levelParams);
    // Frames of a duration in seconds x 10000.
    static float SecondsToFrames(int tenThousandthSeconds);
    // The offsets from the owner's centre, before the turn to the shot's angle, of a formation's
    // fish in firing order (none outside patterns 1 to 3); returns how many were written.
    static int FishOffsets(int shotPattern, float forwardOffset, float wideDistance, float scaleRate,
                           engine::Vector3 (&offsets)[3]);

    bool IsEffectiveRarityBuff_LegendRare() const;
    bool IsEffectiveRarityBuff_GodsRare() const;
    int SunFishShotCount() const { return sunFishShotCount; }
    EquipmentSkillEvolvedWaterCrossbowWhale* GeneratedWhale() const;

    // The shark's first-hit handler: a biting shark at the spot.
    void OnHitSharkBullet(engine::Vector3 hitPosition, float hitAngle, bool requireReverseTexture);
    void OnPlayContinuousBiteSe() { isPlayContinuousBiteSe = true; }
    bool GetIsPlayContinuousBiteSe() const { return isPlayContinuousBiteSe; }
    void OnStopContinuousBiteSe() { isPlayContinuousBiteSe = false; }
    EquipmentSkillEvolvedWaterCrossbowWhalesBlow* GenerateWhalesBlow(
        const Skill::LevelParams& whalesBlowLevelParams, engine::Transform* emitterTransform,
        float blowHeight);
    EquipmentSkillEvolvedWaterCrossbowWhalesBlow* GenerateWhalesBlowTop(
        const Skill::LevelParams& whalesBlowLevelParams, engine::Transform* emitterTransform,
        float blowHeight);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> GenerateShotLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateWhaleAsync(engine::CancellationToken cancel);
    void ShotFishFormation(const Skill::LevelParams& params, const ExtraParam& extra, engine::Vector3 center,
                           float angle, bool flip);
    void ShotSunFishOrShark(engine::Vector3 center, float angle, bool flip, bool shark);
    void GenerateSharkBiteAttack(engine::Vector3 hitPosition, float hitAngle, bool flip);
    EquipmentSkillEvolvedWaterCrossbowWhalesBlow* LendWhalesBlow(IngameManagerDefs::LoadedObjects kind,
                                                                 const Skill::LevelParams& params,
                                                                 engine::Transform* emitterTransform,
                                                                 float blowHeight);

    int sunFishShotCount = 0;
    bool isPlayContinuousBiteSe = false;
    engine::ObjectRef<EquipmentSkillEvolvedWaterCrossbowWhale> generatedWhale;
};
