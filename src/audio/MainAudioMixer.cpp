/*
 * Describes the mixer in code and hands the description to engine::AudioMixer::Create. Group and
 * Duck fill the parameter records, and Create adds pitch and ducking where a group needs them.
 * Groups refer to their parent and sidechains by name, so a renamed group must change everywhere
 * through the constants of MainAudioMixer; parameter names come from AudioManager.
 */
#include "audio/MainAudioMixer.h"

#include <string>
#include <vector>

#include "audio/AudioManager.h"

namespace KorvoAudioDefinition {
namespace {

using Manager = AudioManager;

// Parents the group to Master, which is why Create fills the master record by hand instead of
// calling this.
engine::AudioMixerGroupParams Group(std::string_view name, std::string_view volumeParameter) {
    engine::AudioMixerGroupParams group;
    group.name = name;
    group.parent = MainAudioMixer::Master;
    group.volumeParameter = volumeParameter;
    return group;
}

// Attack and release are the same for each duck; callers choose only the threshold parameter, the
// driving groups and the ratio.
engine::DuckVolumeParams Duck(std::string_view threshold, std::vector<std::string> sidechains, float ratio) {
    engine::DuckVolumeParams duck;
    duck.thresholdParameter = threshold;
    duck.sidechains = std::move(sidechains);
    duck.ratio = ratio;
    duck.attackSeconds = 0.05f;
    duck.releaseSeconds = 0.4f;
    return duck;
}

}  // namespace

std::shared_ptr<engine::AudioMixer> MainAudioMixer::Create() {
    engine::AudioMixerGroupParams master;
    master.name = Master;
    master.volumeParameter = Manager::Master_Volume;

    engine::AudioMixerGroupParams bgm = Group(BGM, Manager::BGM_Volume);
    bgm.pitchParameter = Manager::BGM_Pitch;
    // Ratio 4 here against 2 for the two in-game groups below.
    bgm.duck =
        Duck(Manager::BGM_DuckVolume_Threshold, {std::string(CharacterVoice), std::string(Jingle)}, 4.0f);

    engine::AudioMixerGroupParams player = Group(InGamePlayerSE, Manager::InGamePlayerSE_Volume);
    player.duck = Duck(Manager::InGame_PlayerSE_DuckVolume_Threshold,
                       {std::string(CharacterVoice), std::string(InGameCommonSE)}, 2.0f);

    // Driven by the player group, which has a duck of its own, so the two form a chain.
    engine::AudioMixerGroupParams enemy = Group(InGameEnemySE, Manager::InGameEnemySE_Volume);
    enemy.duck = Duck(Manager::InGame_EnemySE_DuckVolume_Threshold,
                      {std::string(InGamePlayerSE), std::string(CharacterVoice)}, 2.0f);

    return engine::AudioMixer::Create(std::string(Name),
                                      {
                                          master,
                                          Group(OutGameSE, Manager::OutGameSE_Volume),
                                          Group(CharacterVoice, Manager::CharacterVoice_Volume),
                                          bgm,
                                          Group(Jingle, Manager::Jingle_Volume),
                                          Group(InGameCommonSE, Manager::InGameCommonSE_Volume),
                                          player,
                                          enemy,
                                      });
}

}  // namespace KorvoAudioDefinition
