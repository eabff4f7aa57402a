#pragma once
// The fire wand (FireWand 74, EvolvedFireWand 75) on the wands' design: fireballs (common bullets)
// that end at walls, at their last allowed hit or after their life time, and explode (common
// stationary objects) where they end. The explosion's sub-effect: the plain one (0), the larger
// one (1) with ExpandExplosionSizeForFireRod, for the evolved kind the burning one (2) with
// BurningExplosionForEvolvedFireRod, which wins over 1. The evolved kind's ring (3) runs with
// GodsRareForEvolvedFireWand.
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWandBase.h"

class AttackSkillCommonBullet;
class Player;

class PlayerSkillProcessFireWand final : public PlayerSkillProcessFireWandBase {
  public:
    // Positions in the main row's sub-effects.
    enum class SubEffectIndex : int {
        Explosion = 0,
        SizeUpExplosion = 1,
        BurningExplosion = 2,  // the evolved kind's
        RadialShockwave = 3,   // the evolved kind's
    };

    // The class's line of the skill-process table.
    static SkillProcessTable::Entry TableEntry();

    static LoadedObjects BulletAssetId(bool evolved);
    static LoadedObjects ExplosionAssetId(bool evolved);
    // The explosion the owner's buffs choose now.
    static SubEffectIndex ExplosionIndex(bool evolved, const Player& owner);

    // A fireball flies along the angle at the parameters' speed, ends at walls, at its last allowed
    // hit or after its life time, and is not ended by the owner's death; onDisappeared sees it end.
    static void SetupFireball(AttackSkillCommonBullet& fireball, int playerId,
                              const Skill::LevelParams& params, float playerAttackPower,
                              float playerShieldDamageRate, float angle,
                              AttackSkillObject::OnDisappeared onDisappeared);

  protected:
    const Skill::LevelParams* GetExplosionAttackParam() const override;
    LoadedObjects GetBulletAssetId() const override { return BulletAssetId(IsNormalEvolved()); }
    void GenerateBullet(LoadedObjects loaded, engine::Vector3 startPosition, float shotAngle,
                        float rotationDegreePerFrame) override;
    LoadedObjects GetExplosionAttackAssetId() const override { return ExplosionAssetId(IsNormalEvolved()); }
    SoundKind GetShootBulletSoundKind() const override;
    SoundKind GetExplosionSoundKind() const override;
    LoadedObjects GetRadialShockwaveAssetId() const override {
        return LoadedObjects::ESEFireWandRadialShockwave;
    }
    const Skill::LevelParams* GetRadialShockwaveAttackParam() const override;
    bool IsEffectiveRarityBuff_GodsRare() const override;
};
