#pragma once
// The pineapple wand (PineappleWand 152, EvolvedPineappleWand 153) on the wands' design: spinning
// pineapple bullets that explode (common stationary objects) where they end. The explosion's
// sub-effect: the plain one (0), for the evolved kind the poison one (1) with
// PoisonExplosionForEvolvedPineappleWand; the evolved kind's ring (2) runs with
// GodsRareForEvolvedPineappleWand.
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWandBase.h"

class Player;

class PlayerSkillProcessPineappleWand final : public PlayerSkillProcessFireWandBase {
  public:
    // Positions in the main row's sub-effects.
    enum class SubEffectIndex : int {
        Explosion = 0,
        PoisonExplosion = 1,  // the evolved kind's
        RadialShockwave = 2,  // the evolved kind's
    };

    // The class's line of the skill-process table.
    static SkillProcessTable::Entry TableEntry();

    static LoadedObjects BulletAssetId(bool evolved);
    static LoadedObjects ExplosionAssetId(bool evolved);
    // The explosion the owner's buffs choose now.
    static SubEffectIndex ExplosionIndex(bool evolved, const Player& owner);

  protected:
    const Skill::LevelParams* GetExplosionAttackParam() const override;
    LoadedObjects GetBulletAssetId() const override { return BulletAssetId(IsNormalEvolved()); }
    void GenerateBullet(LoadedObjects loaded, engine::Vector3 startPosition, float shotAngle,
                        float rotationDegreePerFrame) override;
    LoadedObjects GetExplosionAttackAssetId() const override { return ExplosionAssetId(IsNormalEvolved()); }
    SoundKind GetShootBulletSoundKind() const override;
    SoundKind GetExplosionSoundKind() const override;
    LoadedObjects GetRadialShockwaveAssetId() const override {
        return LoadedObjects::ESEPineappleRadialShockwave;
    }
    const Skill::LevelParams* GetRadialShockwaveAttackParam() const override;
    bool IsEffectiveRarityBuff_GodsRare() const override;
};
