/*
 * Turns volume, mute, ducking and pitch settings into parameters of the audio mixer. A rule table
 * ties a channel to its rate field, parameter and mixer group; the named setters go through
 * SetChannelVolumeRate and SetChannelMute, which look up the rule and end in WriteMixerParameter.
 * Rates are kept as given while the mixer receives limited decibel levels, so a muted channel can
 * return to its rate. SetMainAudioMixer has to come first, since without a mixer values are stored
 * but not sent. InitialzieAudio applies the saved settings, InitializeVolumeParameter the rates
 * already held.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "audio/MainAudioMixer.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"

namespace KorvoAudioDefinition {
namespace {

// `rate` limited to VOLUME_MIN ... 1; a rate that is not a number counts as the minimum.
float LimitedRate(float rate) {
    if (rate > 1.0f) return 1.0f;
    // Not a number fails both comparisons and so ends at the minimum; std::clamp would have let it
    // through to the logarithm.
    return rate > AudioManager::VOLUME_MIN ? rate : AudioManager::VOLUME_MIN;
}

// The fader level of a volume rate: -80 ... 0 dB.
float VolumeLevel(float volumeRate) {
    // A rate at the minimum comes back from ToDecibel as DECIBEL_MUTE, and the clamp brings it
    // into the fader's range. A rate of 0.5 gives about -6 dB.
    return std::clamp(AudioManager::ToDecibel(LimitedRate(volumeRate)), AudioManager::DECIBEL_MIN, 0.0f);
}

// The threshold of a ducking rate: DECIBEL_MUTE at the minimum, else up to 0 dB.
float DuckingLevel(float duckingRate) {
    const float rate = LimitedRate(duckingRate);
    return rate <= AudioManager::VOLUME_MIN ? AudioManager::DECIBEL_MUTE
                                            : std::min(20.0f * std::log10(rate), 0.0f);
}

}  // namespace

// Member pointers let one table serve every channel: a rule names the field, and the caller
// applies it to its own manager.
struct AudioManager::ChannelRule {
    AudioMixerChannel channel;
    std::string_view volumeParameter;
    float AudioManager::*rate;
    // None for Master.
    std::shared_ptr<engine::AudioMixerGroup> AudioManager::*group;
    // Used only when `group` is set.
    std::string_view groupName;
};

struct AudioManager::DuckRule {
    float AudioManager::*rate;
    std::string_view thresholdParameter;
};

// Returns null for a value that has no rule; callers use that both to ignore unknown channels and
// to end a walk over the table.
const AudioManager::ChannelRule* AudioManager::RuleOf(AudioMixerChannel channel) {
    static const ChannelRule rules[] = {
        {AudioMixerChannel::Master, Master_Volume, &AudioManager::currentMasterVolumeRate_, nullptr, {}},
        {AudioMixerChannel::OutGameSound, OutGameSE_Volume, &AudioManager::currentOutGameSoundVolumeRate_,
         &AudioManager::audioMixerGroupOutGameSE_, MainAudioMixer::OutGameSE},
        {AudioMixerChannel::CharacterVoice, CharacterVoice_Volume,
         &AudioManager::currentCharaVoiceVolumeRate_, &AudioManager::audioMixerGroupCharacterVoice_,
         MainAudioMixer::CharacterVoice},
        {AudioMixerChannel::Jingle, Jingle_Volume, &AudioManager::currentJingleVolumeRate_,
         &AudioManager::audioMixerGroupJingle_, MainAudioMixer::Jingle},
        {AudioMixerChannel::BGM, BGM_Volume, &AudioManager::currentBgmVolumeRate_,
         &AudioManager::audioMixerGroupBGM_, MainAudioMixer::BGM},
        {AudioMixerChannel::InGameCommonSE, InGameCommonSE_Volume,
         &AudioManager::currentInGameCommonSoundVolumeRate_, &AudioManager::audioMixerGroupInGameCommonSE_,
         MainAudioMixer::InGameCommonSE},
        {AudioMixerChannel::InGamePlayerSE, InGamePlayerSE_Volume,
         &AudioManager::currentInGamePlayerSoundVolumeRate_, &AudioManager::audioMixerGroupInGamePlayerSE_,
         MainAudioMixer::InGamePlayerSE},
        {AudioMixerChannel::InGameEnemySE, InGameEnemySE_Volume,
         &AudioManager::currentInGameEnemySoundVolumeRate_, &AudioManager::audioMixerGroupInGameEnemySE_,
         MainAudioMixer::InGameEnemySE},
    };
    for (const ChannelRule& rule : rules)
        if (rule.channel == channel) return &rule;
    return nullptr;
}

void AudioManager::SetMainAudioMixer(std::shared_ptr<engine::AudioMixer> mixer) {
    mainAudioMixer_ = std::move(mixer);
    reportedNoMixer_ = false;
    // Counts up from 1 until a value has no rule, so the channels must be numbered without gaps;
    // after a gap the remaining groups would not be assigned.
    for (int value = 1; const ChannelRule* rule = RuleOf(static_cast<AudioMixerChannel>(value)); ++value) {
        if (!rule->group) continue;
        // A null mixer clears the groups, so none of the previous mixer stays in use.
        this->*rule->group = mainAudioMixer_ ? mainAudioMixer_->FindGroup(rule->groupName) : nullptr;
        if (mainAudioMixer_ && !(this->*rule->group))
            engine::Debug::LogError("[Audio] The mixer \"" + mainAudioMixer_->name() + "\" has no group \"" +
                                    std::string(rule->groupName) + "\"; its channel plays nowhere.");
    }
}

// The one place where parameters reach the mixer. Without a mixer the value is dropped and the
// error is logged once, until SetMainAudioMixer re-arms the report; an unknown parameter is logged
// each time.
void AudioManager::WriteMixerParameter(std::string_view parameter, float value) {
    if (!mainAudioMixer_) {
        if (!reportedNoMixer_)
            engine::Debug::LogError(
                "[Audio] AudioManager has no mixer; set it before the volumes are applied.");
        reportedNoMixer_ = true;
        return;
    }
    if (!mainAudioMixer_->SetFloat(parameter, value))
        engine::Debug::LogError("[Audio] The mixer \"" + mainAudioMixer_->name() +
                                "\" exposes no parameter \"" + std::string(parameter) + "\".");
}

void AudioManager::SetChannelVolumeRate(AudioMixerChannel channel, float volumeRate) {
    const ChannelRule* rule = RuleOf(channel);
    if (!rule) return;
    // A muted channel only remembers the new rate. Setting BGM to 0.5 while it is muted leaves the
    // fader down, and unmuting then writes about -6 dB.
    if (!muteStateChannels_.contains(channel))
        WriteMixerParameter(rule->volumeParameter, VolumeLevel(volumeRate));
    // Stored without limiting: after a rate of 1.5 the getter returns 1.5 although the mixer was
    // given 0 dB.
    this->*rule->rate = volumeRate;
}

void AudioManager::SetChannelMute(AudioMixerChannel channel, bool isMute) {
    const ChannelRule* rule = RuleOf(channel);
    if (!rule) return;
    if (isMute) {
        // Written directly, because going through the volume setter would overwrite the rate
        // needed for unmuting.
        WriteMixerParameter(rule->volumeParameter, DECIBEL_MIN);
        muteStateChannels_.insert(channel);
    } else {
        // Out of the mute set first, so that the volume setter writes the level.
        muteStateChannels_.erase(channel);
        SetChannelVolumeRate(channel, this->*rule->rate);
    }
}

void AudioManager::SetMasterVolumeRate(float volumeRate) {
    SetChannelVolumeRate(AudioMixerChannel::Master, volumeRate);
}
void AudioManager::SetOutGameSoundVolumeRate(float volumeRate) {
    SetChannelVolumeRate(AudioMixerChannel::OutGameSound, volumeRate);
}
void AudioManager::SetVoiceVolumeRate(float volumeRate) {
    SetChannelVolumeRate(AudioMixerChannel::CharacterVoice, volumeRate);
}
void AudioManager::SetJingleVolumeRate(float volumeRate) {
    SetChannelVolumeRate(AudioMixerChannel::Jingle, volumeRate);
}
void AudioManager::SetBgmVolumeRate(float volumeRate) {
    SetChannelVolumeRate(AudioMixerChannel::BGM, volumeRate);
}
void AudioManager::SetInGameCommonSoundVolumeRate(float volumeRate) {
    SetChannelVolumeRate(AudioMixerChannel::InGameCommonSE, volumeRate);
}
void AudioManager::SetInGamePlayerSoundVolumeRate(float volumeRate) {
    SetChannelVolumeRate(AudioMixerChannel::InGamePlayerSE, volumeRate);
}
void AudioManager::SetInGameEnemySoundVolumeRate(float volumeRate) {
    SetChannelVolumeRate(AudioMixerChannel::InGameEnemySE, volumeRate);
}

// One rate for the four sound effect channels. The combined value is not stored, so it has to be
// read back from one of the channels.
void AudioManager::SetSoundVolumeRate(float volumeRate) {
    SetOutGameSoundVolumeRate(volumeRate);
    SetInGameCommonSoundVolumeRate(volumeRate);
    SetInGamePlayerSoundVolumeRate(volumeRate);
    SetInGameEnemySoundVolumeRate(volumeRate);
}

void AudioManager::SetVolumeRateAudioMixerChannel(AudioMixerChannel targetChannel, float volumeRate) {
    SetChannelVolumeRate(targetChannel, volumeRate);
}

// Gives the stored rate even while the channel is muted, and 0 for a channel without a rule.
float AudioManager::GetVolumeRateAudioMixerChannel(AudioMixerChannel targetChannel) const {
    const ChannelRule* rule = RuleOf(targetChannel);
    return rule ? this->*rule->rate : 0.0f;
}

void AudioManager::SetMuteMixerGroupMaster(bool isMute) {
    SetChannelMute(AudioMixerChannel::Master, isMute);
}
void AudioManager::SetMuteMixerGroupOutGameSound(bool isMute) {
    SetChannelMute(AudioMixerChannel::OutGameSound, isMute);
}
void AudioManager::SetMuteMixerGroupVoice(bool isMute) {
    SetChannelMute(AudioMixerChannel::CharacterVoice, isMute);
}
void AudioManager::SetMuteMixerGroupJingle(bool isMute) {
    SetChannelMute(AudioMixerChannel::Jingle, isMute);
}
void AudioManager::SetMuteMixerGroupBgm(bool isMute) {
    SetChannelMute(AudioMixerChannel::BGM, isMute);
}
void AudioManager::SetMuteMixerGroupInGameCommonSound(bool isMute) {
    SetChannelMute(AudioMixerChannel::InGameCommonSE, isMute);
}
void AudioManager::SetMuteMixerGroupInGamePlayerSound(bool isMute) {
    SetChannelMute(AudioMixerChannel::InGamePlayerSE, isMute);
}
void AudioManager::SetMuteMixerGroupInGameEnemySound(bool isMute) {
    SetChannelMute(AudioMixerChannel::InGameEnemySE, isMute);
}

void AudioManager::SetMuteAudioMixerChannel(AudioMixerChannel targetChannel, bool isMute) {
    SetChannelMute(targetChannel, isMute);
}

bool AudioManager::GetMuteStateAudioMixerChannel(AudioMixerChannel targetChannel) const {
    return muteStateChannels_.contains(targetChannel);
}

// Null for Master, for an unknown channel, and for a group that the current mixer does not have.
std::shared_ptr<engine::AudioMixerGroup> AudioManager::GetAudioMixerGroup(
    AudioMixerChannel audioMixerChannel) const {
    const ChannelRule* rule = RuleOf(audioMixerChannel);
    return rule && rule->group ? this->*rule->group : nullptr;
}

// Goes from the kind to its loaded descriptor and from there to the player group in the container.
// The result is null for None, for a kind that is not loaded, and when the container no longer
// exists.
template <class Kind>
AudioPlayerGroup* AudioManager::FindBgmGroup(
    const std::unordered_map<Kind, std::shared_ptr<AudioClipInfo>>& loaded,
    const engine::ObjectRef<AudioPlayerListContainer>& container, Kind kind) const {
    if (kind == Kind::None) return nullptr;
    const auto found = loaded.find(kind);
    if (found == loaded.end()) return nullptr;
    AudioPlayerListContainer* bgmContainer = container.Get();
    return bgmContainer ? bgmContainer->GetAudioPlayerList(found->second) : nullptr;
}

void AudioManager::SetBgmPlayPitch(AudioPlayerGroup* group, float playPitchRate) {
    // Without a group the mixer's pitch is left alone too, so a kind that is not loaded cannot
    // disturb the music now playing.
    if (!group) return;
    // Limits the source pitch to 0.5 ... 2, with not a number ending at 0.5. The lower bound also
    // keeps the division below away from zero.
    const float sourcePitch = playPitchRate > 2.0f ? 2.0f : (playPitchRate > 0.5f ? playPitchRate : 0.5f);
    // The group receives both the requested rate and the limited one. A request of 1.25 gives a
    // source pitch of 1.25 and a mixer pitch of 0.8; a request of 3 gives 2 and 0.5.
    group->SetPlayPitch(playPitchRate, sourcePitch);
    // The sources change speed and pitch together; the mixer takes the pitch back.
    WriteMixerParameter(BGM_Pitch, 1.0f / sourcePitch);
}

// Out-game and in-game BGM share the BGM_Pitch parameter, so the latest call that finds a group
// decides the correction for both.
void AudioManager::SetOutGameBgmPlayPitch(OutGameBGMDefs::Kind targetKind, float playPitchRate) {
    SetBgmPlayPitch(FindBgmGroup(outGameBgmKindToAudioClipInfo_, outGameBgmPlayerListContainer_, targetKind),
                    playPitchRate);
}

void AudioManager::SetInGameBgmPlayPitch(InGameBGMDefs::Kind targetKind, float playPitchRate) {
    SetBgmPlayPitch(FindBgmGroup(inGameBgmKindToAudioClipInfo_, inGameBgmPlayerListContainer_, targetKind),
                    playPitchRate);
}

// Returns -1 when the kind has no player group, a value outside the range of source pitches.
float AudioManager::GetOutGameBgmPlayPitch(OutGameBGMDefs::Kind targetKind) const {
    const AudioPlayerGroup* group =
        FindBgmGroup(outGameBgmKindToAudioClipInfo_, outGameBgmPlayerListContainer_, targetKind);
    return group ? group->GetPlayPitch() : -1.0f;
}

float AudioManager::GetInGameBgmPlayPitch(InGameBGMDefs::Kind targetKind) const {
    const AudioPlayerGroup* group =
        FindBgmGroup(inGameBgmKindToAudioClipInfo_, inGameBgmPlayerListContainer_, targetKind);
    return group ? group->GetPlayPitch() : -1.0f;
}

// Keeps the rate as given and sends the limited threshold. The rule is passed by the caller, as
// two rates may share one parameter.
void AudioManager::SetDuckingRate(const DuckRule& rule, float duckingRate) {
    this->*rule.rate = duckingRate;
    WriteMixerParameter(rule.thresholdParameter, DuckingLevel(duckingRate));
}

// Writes the same threshold as the jingle setter below. Both rates are remembered separately, but
// the mixer follows whichever was set last.
void AudioManager::SetDuckBgmVolumeWhenVoicePlayed(float duckingRate) {
    SetDuckingRate({&AudioManager::bgmDuckingRateWhenVoicePlayed_, BGM_DuckVolume_Threshold}, duckingRate);
}
void AudioManager::SetDuckBgmVolumeWhenJinglePlayed(float duckingRate) {
    SetDuckingRate({&AudioManager::bgmDuckingRateWhenJinglePlayed_, BGM_DuckVolume_Threshold}, duckingRate);
}
void AudioManager::SetDuckInGamePlayerSoundVolume(float duckingRate) {
    SetDuckingRate({&AudioManager::inGamePlayerSoundDuckingRate_, InGame_PlayerSE_DuckVolume_Threshold},
                   duckingRate);
}
void AudioManager::SetDuckInGameEnemySoundVolume(float duckingRate) {
    SetDuckingRate({&AudioManager::inGameEnemySoundDuckingRate_, InGame_EnemySE_DuckVolume_Threshold},
                   duckingRate);
}

// Sends each held rate through its own setter, which leaves the fields unchanged and brings a
// mixer up to date. Unlike InitialzieAudio it reads no save data and also writes the ducking
// thresholds.
void AudioManager::InitializeVolumeParameter() {
    SetMasterVolumeRate(currentMasterVolumeRate_);
    SetBgmVolumeRate(currentBgmVolumeRate_);
    SetJingleVolumeRate(currentJingleVolumeRate_);
    SetVoiceVolumeRate(currentCharaVoiceVolumeRate_);
    SetOutGameSoundVolumeRate(currentOutGameSoundVolumeRate_);
    SetInGameCommonSoundVolumeRate(currentInGameCommonSoundVolumeRate_);
    SetInGamePlayerSoundVolumeRate(currentInGamePlayerSoundVolumeRate_);
    SetInGameEnemySoundVolumeRate(currentInGameEnemySoundVolumeRate_);
    // The BGM threshold is left at the jingle rate.
    SetDuckBgmVolumeWhenVoicePlayed(bgmDuckingRateWhenVoicePlayed_);
    SetDuckBgmVolumeWhenJinglePlayed(bgmDuckingRateWhenJinglePlayed_);
    SetDuckInGamePlayerSoundVolume(inGamePlayerSoundDuckingRate_);
    SetDuckInGameEnemySoundVolume(inGameEnemySoundDuckingRate_);
}

void AudioManager::InitialzieAudio() {
    using Key = KorvoLocalSaveKey;
    LocalSaveManager* save = LocalSaveManager::Instance();
    if (!save) {
        engine::Debug::LogError(
            "[Audio] InitialzieAudio needs the LocalSaveManager in a loaded scene; the saved "
            "volumes are not applied.");
        return;
    }
    // The master rate stands for the whole group: -1 is no valid rate and so marks a missing
    // entry, whereupon all volumes and mute switches are written. The exact comparison works
    // because the default is handed back unchanged.
    if (save->GetFloat(Key::MasterVolumeRate, -1.0f) == -1.0f) {
        save->SetFloat(Key::MasterVolumeRate, DefaultMasterVolumeRate, true);
        for (Key key :
             {Key::BgmVolumeRate, Key::JingleVolumeRate, Key::SoundVolumeRate, Key::VoiceVolumeRate})
            save->SetFloat(key, 1.0f, true);
        // A fresh install starts with every channel audible.
        for (Key key : {Key::IsMuteBgmChannel, Key::IsMuteSoundChannel, Key::IsMuteVoiceChannel})
            save->SetInt(key, 0, true);
    }
    // The 0 defaults matter only for a key missing beside an existing master rate; such a channel
    // starts at the lowest level.
    SetMasterVolumeRate(save->GetFloat(Key::MasterVolumeRate, 0.0f));
    SetBgmVolumeRate(save->GetFloat(Key::BgmVolumeRate, 0.0f));
    SetJingleVolumeRate(save->GetFloat(Key::JingleVolumeRate, 0.0f));
    SetSoundVolumeRate(save->GetFloat(Key::SoundVolumeRate, 0.0f));
    SetVoiceVolumeRate(save->GetFloat(Key::VoiceVolumeRate, 0.0f));
    // The three switches of the sound settings: BGM (with jingles), sound effects, voices.
    const auto applyMute = [&](Key key, std::initializer_list<AudioMixerChannel> channels) {
        // Any value other than 0 mutes. For 0 the channel leaves the mute set and its rate, loaded
        // just above, is written again; jingles have a volume of their own but no switch.
        const bool isMute = save->GetInt(key, 0) != 0;
        for (AudioMixerChannel channel : channels)
            SetChannelMute(channel, isMute);
    };
    applyMute(Key::IsMuteBgmChannel, {AudioMixerChannel::BGM, AudioMixerChannel::Jingle});
    applyMute(Key::IsMuteSoundChannel, {AudioMixerChannel::OutGameSound, AudioMixerChannel::InGameCommonSE,
                                        AudioMixerChannel::InGamePlayerSE, AudioMixerChannel::InGameEnemySE});
    applyMute(Key::IsMuteVoiceChannel, {AudioMixerChannel::CharacterVoice});
}

// Amplitude rate to decibels: 1 gives 0 dB, 0.1 gives -20 dB, and rates above 1 stay at 0 dB.
float AudioManager::ToDecibel(float volumeRate) {
    // The negated comparison also catches not a number, and zero or negative rates never reach the
    // logarithm.
    if (!(volumeRate > VOLUME_MIN)) return DECIBEL_MUTE;
    return std::clamp(20.0f * std::log10(volumeRate), DECIBEL_MUTE, 0.0f);
}

// Reverses ToDecibel inside the fader's range, so -20 dB gives 0.1. At DECIBEL_MIN and below the
// result is exactly 0 rather than a tiny rate, and there is no upper limit: +6 dB gives about 2.
float AudioManager::FromDecibel(float decibel) {
    if (!(decibel > DECIBEL_MIN)) return 0.0f;
    return std::pow(10.0f, decibel / 20.0f);
}

// Ties the sound banks to the life of this component.
void AudioManager::OnDestroy() {
    DisposeSoundBanks();
}

}  // namespace KorvoAudioDefinition
