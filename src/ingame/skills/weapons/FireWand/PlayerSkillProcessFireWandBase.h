#pragma once
// The design the fire wand and the pineapple wand share. Partial: the versatile parameters of the
// main rows, the choice of the explosion's sub-effect and the set-up of an explosion; the loops
// come with the skill processes.
#include "ingame/player/skills/Skill.h"
#include "masterdata/MasterDataParamReaders.h"

class AttackSkillCommonStational;

class PlayerSkillProcessFireWandBase {
  public:
    // Positions in the main row's versatile parameters.
    enum class VersatileIndex : int {
        ShotSpawnerFrontDistance = 0,
        RotationDegreePerFrame = 1,
    };

    struct ExtraParam {
        // Distance in front of the owner's centre where a projectile starts (times ScaleRate).
        float ShotSpawnerFrontDistance = 0.0f;
        // Spin of the projectile (read by the pineapple bullet).
        float RotationDegreePerFrame = 0.0f;
    };

    // The record of the parameters (rates / 10000); a position missing reads 0.
    static ExtraParam CreateExtraParam(const MasterDataParamReaders::ColonParamsParser* versatile);

    // The sub-effect at the index of the main parameters, or null when the row has none there.
    static const Skill::LevelParams* SubEffect(const Skill::LevelParams& params, int index);

    // An explosion stays where it was lent at angle 0, hits on while enemies stay inside, and
    // ends after its parameters' life time; walls do not end it.
    static void SetupExplosion(AttackSkillCommonStational& explosion, int playerId,
                               const Skill::LevelParams& explosionParams, float playerAttackPower,
                               float playerShieldDamageRate);
};
