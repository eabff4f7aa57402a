#pragma once
// The fire wand (FireWand 74, EvolvedFireWand 75): fireballs at the nearest target, each exploding
// where it ends. Partial: its kinds, the choice of the explosion by the owner's buffs and the
// set-up of a fireball; the loops come with the skill processes.
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWandBase.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class AttackSkillCommonBullet;
class Player;

class PlayerSkillProcessFireWand : public PlayerSkillProcessFireWandBase {
  public:
    // Positions in the main row's sub-effects.
    enum class SubEffectIndex : int {
        Explosion = 0,
        SizeUpExplosion = 1,
        BurningExplosion = 2,  // the evolved kind's
        RadialShockwave = 3,   // the evolved kind's
    };

    static IngameManagerDefs::LoadedObjects BulletAssetId(bool evolved);
    static IngameManagerDefs::LoadedObjects ExplosionAssetId(bool evolved);

    // The explosion the owner's buffs choose now: the burning one for the evolved kind with
    // BurningExplosionForEvolvedFireRod, else the larger one with ExpandExplosionSizeForFireRod,
    // else the plain one.
    static SubEffectIndex ExplosionIndex(bool evolved, const Player& owner);

    // A fireball flies along the angle at the parameters' speed, ends at walls, at its last allowed
    // hit or after its life time, and is not ended by the owner's death; onDisappeared sees it end.
    static void SetupFireball(AttackSkillCommonBullet& fireball, int playerId,
                              const Skill::LevelParams& params, float playerAttackPower,
                              float playerShieldDamageRate, float angle,
                              AttackSkillObject::OnDisappeared onDisappeared);
};
