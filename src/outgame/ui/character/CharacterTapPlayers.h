#pragma once
// The components of a standing character figure that answer taps with a voice or an animation.
// CharacterTapAnimationPlayer plays the skeleton's reaction ("00_action1", else the first
// animation named "00_a…", else "00_…", else a random one) once and goes back to the idle loop
// ("01_normal_lp", else "00_n…", else "00_…", else a random one), taps being blocked for 2 s after
// each accepted one. CharacterTapVoicePlayer plays one of the figure's random voices when the
// player owns the character, one at a time: the next can start the voice's length plus 2 s (whole
// seconds) after the last began. The stand generators set both up when they show a figure;
// presentations that only show it (the clear panel) switch them off as components. The skeleton
// data keeps its animations by name, which is the order the fallbacks search.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioKinds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class SkeletonGraphic;
}

class CharacterTapAnimationPlayer : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    static constexpr float CoolTime = 2.0f;

    // Called after a tap that started a reaction.
    std::function<void()> onPointerClick;

    // Takes the skeleton graphic of this object.
    void Setup();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Starts a reaction; true when the tap was blocked (no skeleton, or within the block) and
    // nothing happened.
    bool OnClick();
    bool IsBlocked() const { return isBlock_; }

    // The first of `animations` named `exact`, else beginning with `prefix1`, else with
    // `prefix2`, else one picked at random; empty for an empty list.
    static std::string FindAnimationOrFallback(const std::vector<std::string>& animations,
                                               const std::string& exact, const std::string& prefix1,
                                               const std::string& prefix2);

  private:
    engine::Task<void> BlockAsync();
    engine::Task<void> PlayAnimation(engine::CancellationToken cancellationToken);

    engine::ObjectRef<engine::SkeletonGraphic> skeletonGraphic_;
    std::optional<engine::CancellationTokenSource> cancellationTokenSource_;
    bool isBlock_ = false;
};

class CharacterTapVoicePlayer : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    static constexpr float VoicePlayCoolDownSec = 2.0f;

    int characterId = 0;
    std::vector<KorvoAudioDefinition::OutGameCharacterVoice::Kind> randomVoiceKindList;

    void Setup(int id) { characterId = id; }
    void SetRandomVoiceKindList(std::vector<KorvoAudioDefinition::OutGameCharacterVoice::Kind> list) {
        randomVoiceKindList = std::move(list);
    }
    bool isEnablePlayVoice() const { return !randomVoiceKindList.empty(); }
    bool IsPlayingRandomVoice() const { return isPlayingRandomVoice_; }

    // A random voice when the player owns the figure's character and none plays or cools down.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The player owns the character (its record is open) or the unlocked assist of the id.
    bool IsUnlocked() const;
    // A random voice at once, without the ownership and cool-down checks.
    void PlayRandomVoice(int id);
    engine::Task<void> LoadAndPlayRandomVoice(int id);
    // Stops the figure's voices and ends the cool-down.
    void StopAllVoice();

  private:
    engine::Task<void> CoolDownAsync(float coolDownTimeSec, engine::CancellationToken cancellationToken);

    bool isPlayingRandomVoice_ = false;
    std::optional<engine::CancellationTokenSource> randomVoiceCts_;
};
