#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWand.h"

#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

using Kind = IngameManagerDefs::LoadedObjects;

Kind PlayerSkillProcessFireWand::BulletAssetId(bool evolved) {
    return evolved ? Kind::ESEFireWandFireball : Kind::ESFireWandFireball;
}

Kind PlayerSkillProcessFireWand::ExplosionAssetId(bool evolved) {
    return evolved ? Kind::ESEFireWandBomb : Kind::ESFireWandBomb;
}

PlayerSkillProcessFireWand::SubEffectIndex PlayerSkillProcessFireWand::ExplosionIndex(bool evolved,
                                                                                      const Player& owner) {
    if (evolved && owner.IsEffectiveBuffSkill(BuffSkillEffectMode::BurningExplosionForEvolvedFireRod))
        return SubEffectIndex::BurningExplosion;
    if (owner.IsEffectiveBuffSkill(BuffSkillEffectMode::ExpandExplosionSizeForFireRod))
        return SubEffectIndex::SizeUpExplosion;
    return SubEffectIndex::Explosion;
}

void PlayerSkillProcessFireWand::SetupFireball(AttackSkillCommonBullet& fireball, int playerId,
                                               const Skill::LevelParams& params, float playerAttackPower,
                                               float playerShieldDamageRate, float angle,
                                               AttackSkillObject::OnDisappeared onDisappeared) {
    fireball.Setup(playerId, &params, playerAttackPower, playerShieldDamageRate, angle, true, false, false,
                   true, nullptr, std::move(onDisappeared), false);
}
