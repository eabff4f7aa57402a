/*
 * Fills in the fire wand's part of the shared wand process: which objects, sounds and sub-effect
 * rows to use, and how a fireball is made. The base class owns the loops and calls these overrides
 * as it needs them. GenerateBullet closes the circle by giving each fireball the base's callback,
 * so that its end leads back to the explosion chosen here.
 */
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWand.h"

#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

using Kind = IngameManagerDefs::LoadedObjects;
using Reader = SkillProcessTable::Reader;

SkillProcessTable::Entry PlayerSkillProcessFireWand::TableEntry() {
    // The lambda is generic because it converts values of two different enum classes, the
    // sub-effect and the versatile positions.
    const auto at = [](auto index) { return static_cast<int>(index); };
    const SkillProcessTable::SubEffectPosition explosion{at(SubEffectIndex::Explosion), "Explosion"};
    const SkillProcessTable::SubEffectPosition sizeUp{at(SubEffectIndex::SizeUpExplosion), "SizeUpExplosion"};
    return {"PlayerSkillProcessFireWand",
            {{SkillDefs::Kind::FireWand, {explosion, sizeUp}},
             {SkillDefs::Kind::EvolvedFireWand,
              {explosion,
               sizeUp,
               {at(SubEffectIndex::BurningExplosion), "BurningExplosion"},
               {at(SubEffectIndex::RadialShockwave), "RadialShockwave"}}}},
            [](engine::GameObject& object) -> PlayerSkillProcessBase* {
                return object.AddComponent<PlayerSkillProcessFireWand>();
            },
            {{at(VersatileIndex::ShotSpawnerFrontDistance), "ShotSpawnerFrontDistance", Reader::Rate},
             {at(VersatileIndex::RotationDegreePerFrame), "RotationDegreePerFrame", Reader::Rate}}};
}

Kind PlayerSkillProcessFireWand::BulletAssetId(bool evolved) {
    return evolved ? Kind::ESEFireWandFireball : Kind::ESFireWandFireball;
}

// The object depends on the form alone; the larger and the burning explosion differ from the plain
// one by the sub-effect row they are set up with.
Kind PlayerSkillProcessFireWand::ExplosionAssetId(bool evolved) {
    return evolved ? Kind::ESEFireWandBomb : Kind::ESFireWandBomb;
}

PlayerSkillProcessFireWand::SubEffectIndex PlayerSkillProcessFireWand::ExplosionIndex(bool evolved,
                                                                                      const Player& owner) {
    // The order of the checks sets the priority. With both buffs an evolved wand gets position 2
    // and a plain one position 1; with neither, both get 0.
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

// The base asks for this when a fireball has ended, so the buffs held at that time count, not
// those held when it was fired. On null the base logs an error and places no explosion.
const Skill::LevelParams* PlayerSkillProcessFireWand::GetExplosionAttackParam() const {
    const Player* owner = MyPlayer();
    if (!levelParams || !owner) return nullptr;
    return SubEffect(*levelParams, static_cast<int>(ExplosionIndex(IsNormalEvolved(), *owner)));
}

const Skill::LevelParams* PlayerSkillProcessFireWand::GetRadialShockwaveAttackParam() const {
    // On null the base's ring loop ends before its first ring.
    return levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffectIndex::RadialShockwave)) : nullptr;
}

bool PlayerSkillProcessFireWand::IsEffectiveRarityBuff_GodsRare() const {
    const Player* owner = MyPlayer();
    // A missing owner counts as not having the buff.
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedFireWand);
}

// The unnamed last argument is the rotation per frame, which the base passes to every wand; a
// fireball keeps its angle and has no use for it.
void PlayerSkillProcessFireWand::GenerateBullet(LoadedObjects loaded, engine::Vector3 startPosition,
                                                float shotAngle, float) {
    AttackSkillCommonBullet* fireball = LendAttackObject<AttackSkillCommonBullet>(loaded, startPosition);
    if (!fireball || !levelParams) return;
    // This callback is what makes the fireball explode: without it the fireball would end with
    // nothing following.
    SetupFireball(*fireball, playerId, *levelParams, AttackPower(), ShieldDamageRate(), shotAngle,
                  FireballDisappeared());
    CountHits(*fireball);
}

PlayerSkillProcessFireWand::SoundKind PlayerSkillProcessFireWand::GetShootBulletSoundKind() const {
    return IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedFireWand_ShootBullet
                             : SoundKind::EquipmentSkill_FireWand_ShootBullet;
}

// The base plays this sound for each explosion and also at the start of each ring.
PlayerSkillProcessFireWand::SoundKind PlayerSkillProcessFireWand::GetExplosionSoundKind() const {
    return IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedFireWand_BulletExplosion
                             : SoundKind::EquipmentSkill_FireWand_BulletExplosion;
}
