/*
 * Ends the bomb's flight by placing a heal field at the burst point and playing the explosion
 * sound.
 */
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombBullet.h"

#include "engine/math/Quaternion.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBomb.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombProcess.h"

void TapSkillHealingBombBullet::Burst(engine::Vector3 centerPosition) {
    GenerateExplosion(centerPosition);
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(
            KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_HealingBomb_Explosion);
}

void TapSkillHealingBombBullet::GenerateExplosion(engine::Vector3 centerPosition) {
    const Skill::LevelParams* row =
        levelParams ? TapSkillHealingBombProcess::ExplosionParams(*levelParams) : nullptr;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // Without a heal field row or a manager no field appears, but Burst still plays the sound.
    if (!row || !manager) return;
    // The field gets the bullet's own time stamp, not a new one taken at the burst, and measures
    // its lateness from that.
    if (auto* field = manager->LendOrInstantiate<TapSkillHealingBomb>(
            IngameManagerDefs::LoadedObjects::TapSkillHealingBomb, centerPosition,
            engine::Quaternion::identity, nullptr))
        field->Setup(PlayerId, row, centerPosition, static_cast<float>(fixedDamageValue), startTimeStamp);
}
