/*
 * Fills in what the shared wand process leaves open: which bullet, explosion, sounds and
 * sub-effect rows to use. Nearly every choice hangs on IsNormalEvolved; the explosion row and the
 * ring also depend on the owner's buffs, asked at each call, so a buff gained during play counts
 * from the next lookup. GenerateBullet passes on FireballDisappeared, which leads from the end of
 * a bullet back to the base process.
 */
#include "ingame/skills/weapons/PineappleWand/PlayerSkillProcessPineappleWand.h"

#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/weapons/PineappleWand/EquipmentSkillPineappleWandBullet.h"

using Kind = IngameManagerDefs::LoadedObjects;
using Reader = SkillProcessTable::Reader;

// The enum values are the positions under which the rows are later looked up, so enum and table
// must change together. The plain kind lists position 0 alone; positions 1 and 2 exist for the
// evolved kind.
SkillProcessTable::Entry PlayerSkillProcessPineappleWand::TableEntry() {
    const auto at = [](auto index) { return static_cast<int>(index); };
    const SkillProcessTable::SubEffectPosition explosion{at(SubEffectIndex::Explosion), "Explosion"};
    return {"PlayerSkillProcessPineappleWand",
            {{SkillDefs::Kind::PineappleWand, {explosion}},
             {SkillDefs::Kind::EvolvedPineappleWand,
              {explosion,
               {at(SubEffectIndex::PoisonExplosion), "PoisonExplosion"},
               {at(SubEffectIndex::RadialShockwave), "RadialShockwave"}}}},
            [](engine::GameObject& object) -> PlayerSkillProcessBase* {
                return object.AddComponent<PlayerSkillProcessPineappleWand>();
            },
            {{at(VersatileIndex::ShotSpawnerFrontDistance), "ShotSpawnerFrontDistance", Reader::Rate},
             {at(VersatileIndex::RotationDegreePerFrame), "RotationDegreePerFrame", Reader::Rate}}};
}

Kind PlayerSkillProcessPineappleWand::BulletAssetId(bool evolved) {
    return evolved ? Kind::ESEPineappleWandBullet : Kind::ESPineappleWandBullet;
}

Kind PlayerSkillProcessPineappleWand::ExplosionAssetId(bool evolved) {
    return evolved ? Kind::ESEPineappleWandBomb : Kind::ESPineappleWandBomb;
}

// The buff alone is not enough: a plain wand whose owner has it still gets Explosion, the one
// sub-effect listed for its kind.
PlayerSkillProcessPineappleWand::SubEffectIndex PlayerSkillProcessPineappleWand::ExplosionIndex(
    bool evolved, const Player& owner) {
    if (evolved && owner.IsEffectiveBuffSkill(BuffSkillEffectMode::PoisonExplosionForEvolvedPineappleWand))
        return SubEffectIndex::PoisonExplosion;
    return SubEffectIndex::Explosion;
}

// Gives null while there is no level row or no owner, as the buff test needs a live Player.
const Skill::LevelParams* PlayerSkillProcessPineappleWand::GetExplosionAttackParam() const {
    const Player* owner = MyPlayer();
    if (!levelParams || !owner) return nullptr;
    return SubEffect(*levelParams, static_cast<int>(ExplosionIndex(IsNormalEvolved(), *owner)));
}

// Looks the row up without asking for the buff; that condition is answered separately by
// IsEffectiveRarityBuff_GodsRare.
const Skill::LevelParams* PlayerSkillProcessPineappleWand::GetRadialShockwaveAttackParam() const {
    return levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffectIndex::RadialShockwave)) : nullptr;
}

bool PlayerSkillProcessPineappleWand::IsEffectiveRarityBuff_GodsRare() const {
    const Player* owner = MyPlayer();
    return owner && owner->IsEffectiveBuffSkill(BuffSkillEffectMode::GodsRareForEvolvedPineappleWand);
}

// Lends the object at the start position first, then gives it this process's current level row and
// power, and registers it for hit counting last. Without an object or a row no bullet is set up.
void PlayerSkillProcessPineappleWand::GenerateBullet(LoadedObjects loaded, engine::Vector3 startPosition,
                                                     float shotAngle, float rotationDegreePerFrame) {
    auto* bullet = LendAttackObject<EquipmentSkillPineappleWandBullet>(loaded, startPosition);
    if (!bullet || !levelParams) return;
    bullet->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), shotAngle, rotationDegreePerFrame,
                  FireballDisappeared());
    CountHits(*bullet);
}

PlayerSkillProcessPineappleWand::SoundKind PlayerSkillProcessPineappleWand::GetShootBulletSoundKind() const {
    return IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedPineappleWand_ShootBullet
                             : SoundKind::EquipmentSkill_PineappleWand_ShootBullet;
}

PlayerSkillProcessPineappleWand::SoundKind PlayerSkillProcessPineappleWand::GetExplosionSoundKind() const {
    return IsNormalEvolved() ? SoundKind::EquipmentSkill_EvolvedPineappleWand_BulletExplosion
                             : SoundKind::EquipmentSkill_PineappleWand_BulletExplosion;
}
