#pragma once
// The process design the fire wand and the pineapple wand share: each cycle fires SkillNum
// projectiles at the nearest target (no radius), from the owner's centre plus ShotSpawnerFrontDistance
// x ScaleRate toward it; a target gone between shots ends the cycle. RepeatTime and CoolTime each
// pass at least one fixed step, and every wait stands still in the action pause. Each projectile
// that ends (wall, last hit, life time) sets off a burst of explosions where it ended, with the
// parameters the owner's buffs choose at that moment; the projectile holds the process weakly, so
// one that ends after its process was replaced or removed sets off nothing. The shot and
// explosion sounds play for this device's player only.
//
// The normal evolution under its gods-rare buff (read once at the start) also runs the radial
// shockwave loop: a ring on the owner's centre with the explosion sound, the next one CoolTime
// frames after it has gone, with or without an enemy.
#include "audio/AudioKinds.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/player/skills/Skill.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class AttackSkillCommonStational;

class PlayerSkillProcessFireWandBase : public PlayerSkillProcessBase {
  public:
    using LoadedObjects = IngameManagerDefs::LoadedObjects;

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

    // An explosion stays where it was lent at angle 0, hits on while enemies stay inside, and
    // ends after its parameters' life time; walls do not end it.
    static void SetupExplosion(AttackSkillCommonStational& explosion, int playerId,
                               const Skill::LevelParams& explosionParams, float playerAttackPower,
                               float playerShieldDamageRate);

    // A projectile's disappeared callback: sets off its explosions at its position unless the
    // process has been destroyed or asked to end, or the area is cleared (the fireballs end then).
    void OnDestroyFireball(AttackSkillObject& fireball);

  protected:
    void Start() override;

    // The explosion's parameters chosen by the owner's buffs now; null when the row lacks them.
    virtual const Skill::LevelParams* GetExplosionAttackParam() const = 0;
    virtual LoadedObjects GetBulletAssetId() const = 0;
    // Lends and sets up one projectile (with FireballDisappeared as its disappeared callback).
    virtual void GenerateBullet(LoadedObjects loaded, engine::Vector3 startPosition, float shotAngle,
                                float rotationDegreePerFrame) = 0;
    virtual LoadedObjects GetExplosionAttackAssetId() const = 0;
    virtual SoundKind GetShootBulletSoundKind() const = 0;
    virtual SoundKind GetExplosionSoundKind() const = 0;
    virtual LoadedObjects GetRadialShockwaveAssetId() const = 0;
    // The shockwave ring's parameters (a sub-effect of the evolved row); null when the row lacks them.
    virtual const Skill::LevelParams* GetRadialShockwaveAttackParam() const = 0;
    virtual bool IsEffectiveRarityBuff_GodsRare() const = 0;

    // OnDestroyFireball on a weak handle of this process: nothing once it is gone.
    AttackSkillObject::OnDisappeared FireballDisappeared();

  private:
    engine::Task<void> GenerateFireballLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateExplosionAsync(engine::CancellationToken cancel, engine::Vector3 hitPosition);
    engine::Task<void> GenerateRadialShockwaveLoopAsync(engine::CancellationToken cancel);
};
