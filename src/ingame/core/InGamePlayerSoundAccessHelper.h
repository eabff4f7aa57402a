#pragma once
// Decides once, for one skill of one player, whether its player sounds play on this device (tap
// skills for every player; equipment, resonance and sub skills only for this device's player;
// others never), and plays them through the audio manager only then.
//
// The level parameters must outlive the helper. An owner that is an engine object is held
// weakly: gone before the decision, it reads as not this device's player.
#include <optional>

#include "audio/AudioKinds.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"

class IInGamePlayer;
class ISkillLevelParams;

class InGamePlayerSoundAccessHelper final {
  public:
    InGamePlayerSoundAccessHelper(const IInGamePlayer* ownerPlayer, ManagerHolder managerHolder,
                                  const ISkillLevelParams& levelParams, bool isTapSkill);

    bool IsEquipmnetSkill() const;
    bool IsSubSkill() const;
    // Taken at the first call and kept for the life of the helper.
    bool IsPossiblePlayInGamePlayerSound();
    // No fade-in, no callbacks; nothing when refused.
    void RequestPlayInGamePlayerSound(KorvoAudioDefinition::InGamePlayerSound::Kind targetKind);
    // -1 at once when refused (or without an audio manager), else the audio manager's play.
    engine::Task<int> RequestPlayInGamePlayerSoundAsync(
        KorvoAudioDefinition::InGamePlayerSound::Kind targetKind, float fadeInSecond);

  private:
    bool OwnerIsCurrentPlayer() const;

    const IInGamePlayer* ownerPlayer_;
    engine::ObjectRef<engine::Object> ownerObject_;
    bool ownerIsObject_;
    ManagerHolder managerHolder_;
    const ISkillLevelParams* levelParams_;
    std::optional<bool> isPossiblePlaySound_;
    bool isTapSkill_;
};
