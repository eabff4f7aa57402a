#pragma once
// The one sound system of the game. This part sets the mixer: per-channel volume rates and the
// decibel rule that turns them into mixer levels, mutes, the BGM playback pitch, the ducking
// thresholds that lower BGM under voices and jingles, the first-run volumes kept in the local
// preferences and the re-application of all levels; and, when the application quits, the
// disposal of the player containers.
//
// A channel that is muted keeps its level at DECIBEL_MIN: a volume set meanwhile is stored and
// written only when the channel is unmuted. Main thread.
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>

#include "audio/AudioClipInfo.h"
#include "audio/AudioPlayerGroup.h"
#include "audio/AudioPlayerListContainer.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/InGameBGMDefs.h"
#include "masterdata/definitions/OutGameBGMDefs.h"

namespace KorvoAudioDefinition {

class AudioManager : public SingletonScenode<AudioManager> {
  public:
    enum class AudioMixerChannel : int {
        None = 0,
        Master = 1,
        OutGameSound = 2,
        CharacterVoice = 3,
        Jingle = 4,
        BGM = 5,
        InGameCommonSE = 6,
        InGamePlayerSE = 7,
        InGameEnemySE = 8,
    };

    static constexpr float DefaultMasterVolumeRate = 0.9f;
    static constexpr float DECIBEL_MIN = -80.0f;
    static constexpr float DECIBEL_MUTE = -800.0f;
    static constexpr float VOLUME_MIN = 0.0001f;

    // The parameters the mixer exposes.
    static constexpr std::string_view Master_Volume = "Master Volume";
    static constexpr std::string_view OutGameSE_Volume = "OutGameSE Volume";
    static constexpr std::string_view CharacterVoice_Volume = "CharacterVoice Volume";
    static constexpr std::string_view Jingle_Volume = "Jingle Volume";
    static constexpr std::string_view BGM_Volume = "BGM Volume";
    static constexpr std::string_view InGameCommonSE_Volume = "InGameCommonSE Volume";
    static constexpr std::string_view InGamePlayerSE_Volume = "InGamePlayerSE Volume";
    static constexpr std::string_view InGameEnemySE_Volume = "InGameEnemySE Volume";
    static constexpr std::string_view BGM_DuckVolume_Threshold = "BGM DuckVolume Threshold";
    static constexpr std::string_view InGame_PlayerSE_DuckVolume_Threshold =
        "InGame PlayerSE DuckVolume Threshold";
    static constexpr std::string_view InGame_EnemySE_DuckVolume_Threshold =
        "InGame EnemySE DuckVolume Threshold";
    static constexpr std::string_view BGM_Pitch = "BGM Pitch";

    AudioManager() = default;

    // The scene references: the mixer, and its seven playback groups found by their names.
    void SetMainAudioMixer(std::shared_ptr<engine::AudioMixer> mixer);
    const std::shared_ptr<engine::AudioMixer>& mainAudioMixer() const { return mainAudioMixer_; }

    // Volume setters: write the channel's level (unless it is muted) and store the rate unclamped.
    void SetMasterVolumeRate(float volumeRate);
    void SetOutGameSoundVolumeRate(float volumeRate);
    void SetVoiceVolumeRate(float volumeRate);
    void SetJingleVolumeRate(float volumeRate);
    void SetBgmVolumeRate(float volumeRate);
    void SetInGameCommonSoundVolumeRate(float volumeRate);
    void SetInGamePlayerSoundVolumeRate(float volumeRate);
    void SetInGameEnemySoundVolumeRate(float volumeRate);
    // The four effect channels: out-game sound, in-game common, player and enemy sound.
    void SetSoundVolumeRate(float volumeRate);
    // Nothing for None or a value outside the enumeration.
    void SetVolumeRateAudioMixerChannel(AudioMixerChannel targetChannel, float volumeRate);
    // The stored rate; 0 for None.
    float GetVolumeRateAudioMixerChannel(AudioMixerChannel targetChannel) const;

    // Mute setters: muting writes DECIBEL_MIN; unmuting writes the level of the stored rate.
    void SetMuteMixerGroupMaster(bool isMute);
    void SetMuteMixerGroupOutGameSound(bool isMute);
    void SetMuteMixerGroupVoice(bool isMute);
    void SetMuteMixerGroupJingle(bool isMute);
    void SetMuteMixerGroupBgm(bool isMute);
    void SetMuteMixerGroupInGameCommonSound(bool isMute);
    void SetMuteMixerGroupInGamePlayerSound(bool isMute);
    void SetMuteMixerGroupInGameEnemySound(bool isMute);
    void SetMuteAudioMixerChannel(AudioMixerChannel targetChannel, bool isMute);
    bool GetMuteStateAudioMixerChannel(AudioMixerChannel targetChannel) const;

    // The channel's group; none for Master and None.
    std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroup(AudioMixerChannel audioMixerChannel) const;

    // Pitch of a loaded BGM: its sources take the rate limited to 0.5 ... 2, "BGM Pitch" the
    // reciprocal, so that only the tempo changes. Nothing for None or a kind not loaded.
    void SetOutGameBgmPlayPitch(OutGameBGMDefs::Kind targetKind, float playPitchRate);
    void SetInGameBgmPlayPitch(InGameBGMDefs::Kind targetKind, float playPitchRate);
    // The last rate set (1 before), or -1 for None or a kind not loaded.
    float GetOutGameBgmPlayPitch(OutGameBGMDefs::Kind targetKind) const;
    float GetInGameBgmPlayPitch(InGameBGMDefs::Kind targetKind) const;

    // Ducking setters: store the rate unclamped and write its threshold (no -80 floor).
    void SetDuckBgmVolumeWhenVoicePlayed(float duckingRate);
    void SetDuckBgmVolumeWhenJinglePlayed(float duckingRate);
    void SetDuckInGamePlayerSoundVolume(float duckingRate);
    void SetDuckInGameEnemySoundVolume(float duckingRate);

    // Writes every stored rate and ducking rate to the mixer again.
    void InitializeVolumeParameter();
    // First-run defaults into the local preferences, then the saved volumes and mutes applied.
    void InitialzieAudio();

    // Rate to decibels: DECIBEL_MUTE at or below VOLUME_MIN, else 20 log10(rate) within -800 ... 0.
    static float ToDecibel(float volumeRate);
    // Decibels to rate: 0 at or below DECIBEL_MIN, else 10^(dB/20).
    static float FromDecibel(float decibel);

    float currentMasterVolumeRate() const { return currentMasterVolumeRate_; }
    float currentBgmVolumeRate() const { return currentBgmVolumeRate_; }
    float currentJingleVolumeRate() const { return currentJingleVolumeRate_; }
    float currentOutGameSoundVolumeRate() const { return currentOutGameSoundVolumeRate_; }
    float currentInGameCommonSoundVolumeRate() const { return currentInGameCommonSoundVolumeRate_; }
    float currentInGamePlayerSoundVolumeRate() const { return currentInGamePlayerSoundVolumeRate_; }
    float currentInGameEnemySoundVolumeRate() const { return currentInGameEnemySoundVolumeRate_; }
    float currentCharaVoiceVolumeRate() const { return currentCharaVoiceVolumeRate_; }
    float bgmDuckingRateWhenVoicePlayed() const { return bgmDuckingRateWhenVoicePlayed_; }
    float bgmDuckingRateWhenJinglePlayed() const { return bgmDuckingRateWhenJinglePlayed_; }
    float inGamePlayerSoundDuckingRate() const { return inGamePlayerSoundDuckingRate_; }
    float inGameEnemySoundDuckingRate() const { return inGameEnemySoundDuckingRate_; }

  protected:
    // The application quits with its root scene: the player containers are disposed.
    void OnDestroy() override;

    // Filled by the set-up and loading of the sound banks.
    std::unordered_map<OutGameBGMDefs::Kind, std::shared_ptr<AudioClipInfo>> outGameBgmKindToAudioClipInfo_;
    std::unordered_map<InGameBGMDefs::Kind, std::shared_ptr<AudioClipInfo>> inGameBgmKindToAudioClipInfo_;
    engine::ObjectRef<AudioPlayerListContainer> outGameBgmPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> outGameJinglePlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> outGameSoundPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> outGameVoicePlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameBgmPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameJinglePlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameCommonSoundPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGamePlayerSoundPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameEnemySoundPlayerListContainer_;
    engine::ObjectRef<AudioPlayerListContainer> inGameVoicePlayerListContainer_;

  private:
    struct ChannelRule;
    struct DuckRule;
    static const ChannelRule* RuleOf(AudioMixerChannel channel);

    void SetChannelVolumeRate(AudioMixerChannel channel, float volumeRate);
    void SetChannelMute(AudioMixerChannel channel, bool isMute);
    void SetDuckingRate(const DuckRule& rule, float duckingRate);
    template <class Kind>
    AudioPlayerGroup* FindBgmGroup(const std::unordered_map<Kind, std::shared_ptr<AudioClipInfo>>& loaded,
                                   const engine::ObjectRef<AudioPlayerListContainer>& container,
                                   Kind kind) const;
    void SetBgmPlayPitch(AudioPlayerGroup* group, float playPitchRate);
    void WriteMixerParameter(std::string_view parameter, float value);

    std::shared_ptr<engine::AudioMixer> mainAudioMixer_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupOutGameSE_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupCharacterVoice_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupBGM_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupJingle_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupInGameCommonSE_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupInGamePlayerSE_;
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroupInGameEnemySE_;
    std::set<AudioMixerChannel> muteStateChannels_;
    float currentMasterVolumeRate_ = 1.0f;
    float currentBgmVolumeRate_ = 1.0f;
    float currentJingleVolumeRate_ = 1.0f;
    float currentOutGameSoundVolumeRate_ = 1.0f;
    float currentInGameCommonSoundVolumeRate_ = 1.0f;
    float currentInGamePlayerSoundVolumeRate_ = 1.0f;
    float currentInGameEnemySoundVolumeRate_ = 1.0f;
    float currentCharaVoiceVolumeRate_ = 1.0f;
    float bgmDuckingRateWhenVoicePlayed_ = 0.7f;
    float bgmDuckingRateWhenJinglePlayed_ = 0.5f;
    float inGamePlayerSoundDuckingRate_ = 0.5f;
    float inGameEnemySoundDuckingRate_ = 0.5f;
    bool reportedNoMixer_ = false;
};

}  // namespace KorvoAudioDefinition
