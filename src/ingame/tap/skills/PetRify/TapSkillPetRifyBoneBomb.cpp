/*
 * Turns the end of the bone's flight into an explosion and its sound. Burst passes the centre to
 * GenerateBoneExplosion, which looks up the explosion's row, lends the object and sets it up. The
 * sound is requested whether or not an explosion came out.
 */
#include "ingame/tap/skills/PetRify/TapSkillPetRifyBoneBomb.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyExplosion.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifyProcess.h"

void TapSkillPetRifyBoneBomb::Burst(engine::Vector3 centerPosition) {
    GenerateBoneExplosion(centerPosition);
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(
            KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_Petrify_Explosion);
}

void TapSkillPetRifyBoneBomb::GenerateBoneExplosion(engine::Vector3 centerPosition) {
    // A bone without level params gets a null row and leaves at the check below; this is why
    // levelParams can be dereferenced again for the dog costume further down.
    const Skill::LevelParams* row =
        levelParams ? PlayerSkillProcessBase::SubEffect(
                          *levelParams, static_cast<int>(TapSkillPetRifyProcess::SubEffectIndex::Explosion))
                    : nullptr;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!row || !manager) return;
    auto* explosion = manager->LendOrInstantiate<TapSkillPetRifyExplosion>(
        IngameManagerDefs::LoadedObjects::TapSkillPetRifyBoneExplosion, centerPosition,
        engine::Quaternion::identity, nullptr);
    if (!explosion) return;
    // An owner gone by now leaves no attack values to read: the explosion then only shows.
    const ::Player* owner = Player();
    // Attack values are read at the burst, so a change during the flight counts. An owner without
    // this component gives 0 for both, like a missing owner.
    const PlayerSkillProcesser* host =
        owner ? owner->gameObject()->GetComponent<PlayerSkillProcesser>() : nullptr;
    explosion->Setup(PlayerId, row, host ? host->GetPlayerAttackPower() : 0.0f,
                     host ? host->GetPlayerShieldDamageRate() : 0.0f, fixedDamageValue, startTimeStamp,
                     PlayerSkillProcessBase::SubEffect(
                         *levelParams, static_cast<int>(TapSkillPetRifyProcess::SubEffectIndex::DogCostume)));
}
