/*
 * Gates the player sounds of one skill behind a verdict that is taken once. Both play requests ask
 * for that verdict first and reach for the audio manager only after it allows them. The verdict
 * weighs the tap flag, then the kind of skill, and asks about the owner last.
 */
#include "ingame/core/InGamePlayerSoundAccessHelper.h"

#include "audio/AudioManager.h"
#include "ingame/core/IInGamePlayer.h"
#include "ingame/core/ISkillLevelParams.h"
#include "masterdata/tables/SkillTables.h"

using KorvoAudioDefinition::InGamePlayerSound;

// ownerIsObject_ remembers whether the cast found an engine object, which tells an owner destroyed
// later from one that never was an object. It is initialized from ownerObject_, so ownerObject_
// must stay declared before it in the class.
InGamePlayerSoundAccessHelper::InGamePlayerSoundAccessHelper(const IInGamePlayer* ownerPlayer,
                                                             ManagerHolder managerHolder,
                                                             const ISkillLevelParams& levelParams,
                                                             bool isTapSkill)
    : ownerPlayer_(ownerPlayer),
      ownerObject_(dynamic_cast<engine::Object*>(const_cast<IInGamePlayer*>(ownerPlayer))),
      ownerIsObject_(ownerObject_.Get() != nullptr),
      managerHolder_(managerHolder),
      levelParams_(&levelParams),
      isTapSkill_(isTapSkill) {}

bool InGamePlayerSoundAccessHelper::IsEquipmnetSkill() const {
    const KorvoMasterData::MasterSkill* master = levelParams_->SkillMaster();
    return master != nullptr && master->IsEquipment();
}

bool InGamePlayerSoundAccessHelper::IsSubSkill() const {
    const KorvoMasterData::MasterSkill* master = levelParams_->SkillMaster();
    return master != nullptr && master->IsSub();
}

bool InGamePlayerSoundAccessHelper::OwnerIsCurrentPlayer() const {
    if (ownerPlayer_ == nullptr) return false;
    // Must come before the call below: the raw pointer stays non-null after the owner is
    // destroyed, and only the weak reference shows it.
    if (ownerIsObject_ && ownerObject_.Get() == nullptr) return false;
    return ownerPlayer_->IsCurrentPlayer();
}

bool InGamePlayerSoundAccessHelper::IsPossiblePlayInGamePlayerSound() {
    if (isPossiblePlaySound_) return *isPossiblePlaySound_;
    // The refusal is stored first, so a skill that matches no branch below is settled too and not
    // examined again.
    isPossiblePlaySound_ = false;
    if (isTapSkill_)
        isPossiblePlaySound_ = true;
    else if (IsEquipmnetSkill() || levelParams_->IsResonance() || IsSubSkill())
        isPossiblePlaySound_ = OwnerIsCurrentPlayer();
    return *isPossiblePlaySound_;
}

void InGamePlayerSoundAccessHelper::RequestPlayInGamePlayerSound(InGamePlayerSound::Kind targetKind) {
    if (!IsPossiblePlayInGamePlayerSound()) return;
    if (auto* audio = managerHolder_.AudioManager()) audio->PlayInGamePlayerSound(targetKind, 0.0f, {}, {});
}

engine::Task<int> InGamePlayerSoundAccessHelper::RequestPlayInGamePlayerSoundAsync(
    InGamePlayerSound::Kind targetKind, float fadeInSecond) {
    auto* audio = IsPossiblePlayInGamePlayerSound() ? managerHolder_.AudioManager() : nullptr;
    if (audio == nullptr) return engine::FromResult(-1);
    return audio->PlayInGamePlayerSoundAsync(targetKind, fadeInSecond);
}
