/*
 * Links the sliders, toggles and tone buttons of the sound test to the audio manager. The slider
 * views first copy the stored rates into their controls with Initialize, and the handlers from
 * AddEventHandlers then send each change back. The tone player view finds the shared
 * SoundTestAudioClipManager, asks it to play, stop or reroute a tone, and learns of the end
 * through its stop events. Those events come from a coroutine that checks the source on each
 * Update, so the label changes back when a tone ends by itself as well as when it is stopped.
 */
#include "devtools/soundtest/SoundTestVolumeViews.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "devtools/soundtest/SoundTestLabels.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/task/Waits.h"

namespace KorvoAudioDefinition::SoundTest {

namespace {

using Channel = AudioManager::AudioMixerChannel;

// "SE" for the sound effect groups, else the group's name; none without a group.
std::string OutputName(const engine::AudioSource& source) {
    const std::shared_ptr<engine::AudioMixerGroup> group = source.outputAudioMixerGroup();
    if (!group) return "no group";
    const std::string& name = group->name();
    // The size test comes first because size() - 2 would wrap for a shorter name and compare would
    // throw. "InGamePlayerSE" has 14 characters, so the two from position 12 match and the result
    // is "SE (InGamePlayerSE)"; "BGM" ends in "GM" and is returned unchanged.
    const bool soundEffects = name.size() >= 2 && name.compare(name.size() - 2, 2, "SE") == 0;
    return (soundEffects ? "SE (" + name + ")" : name);
}

void LogTone(const char* tone, const engine::AudioSource& source) {
    engine::Debug::Log(std::string("[SoundTest] ") + tone + " tone on " + OutputName(source));
}

}  // namespace

// --- volume slider ---

float SoundTestVolumeSliderView::currentVolumeRate() const {
    const engine::Slider* slider = volumeSlider.Get();
    // A missing slider reads as 0, which a caller cannot tell from a slider that stands at 0.
    return slider ? slider->value() : 0.0f;
}

void SoundTestVolumeSliderView::SetCurrentVolumeRate(float value) {
    // Values outside 0 to 1 are pulled to the nearer end: 1.4 becomes 1 and -0.2 becomes 0.
    if (engine::Slider* slider = volumeSlider.Get()) slider->SetValue(std::clamp(value, 0.0f, 1.0f));
}

bool SoundTestVolumeSliderView::IsMute() const {
    const engine::Toggle* toggle = muteToggle.Get();
    return toggle && toggle->isOn();
}

void SoundTestVolumeSliderView::SetIsMute(bool value) {
    if (engine::Toggle* toggle = muteToggle.Get()) toggle->SetIsOn(value);
}

void SoundTestVolumeSliderView::Initialize() {
    AudioManager* audio = AudioManager::Instance();
    // Without a channel or an audio manager the controls keep the state they were built with.
    if (targetMixerChannel == Channel::None || !audio) return;
    const float rate = audio->GetVolumeRateAudioMixerChannel(targetMixerChannel);
    // The WithoutNotify setters show the stored state without reporting it as a user change, which
    // would write the same value back to the audio manager.
    if (engine::Slider* slider = volumeSlider.Get()) slider->SetValueWithoutNotify(rate);
    ShowText(currentVolumeText, FixedText(rate, 2));
    const bool muted = audio->GetMuteStateAudioMixerChannel(targetMixerChannel);
    if (engine::Toggle* toggle = muteToggle.Get()) toggle->SetIsOnWithoutNotify(muted);
    // Same rule as in OnMuteStateChanged, repeated here because the toggle was set without
    // notifying its handler.
    if (engine::Slider* slider = volumeSlider.Get()) slider->SetInteractable(!muted);
}

// Meant to be called once per view, since each call adds further handlers. They capture this, so
// the view has to live as long as the controls can raise events.
void SoundTestVolumeSliderView::AddEventHandlers() {
    if (engine::Slider* slider = volumeSlider.Get())
        slider->onValueChanged.Add([this](float value) { OnVolumeChanged(value); });
    if (engine::Toggle* toggle = muteToggle.Get())
        toggle->onValueChanged.Add([this](bool state) { OnMuteStateChanged(state); });
}

void SoundTestVolumeSliderView::OnVolumeChanged(float value) {
    // The text follows the slider even when there is no channel or audio manager to receive the
    // rate.
    ShowText(currentVolumeText, FixedText(value, 2));
    if (AudioManager* audio = AudioManager::Instance(); audio && targetMixerChannel != Channel::None)
        audio->SetVolumeRateAudioMixerChannel(targetMixerChannel, value);
}

void SoundTestVolumeSliderView::OnMuteStateChanged(bool state) {
    // A muted channel locks its slider, so the rate cannot be changed by hand until the mute is
    // lifted.
    if (engine::Slider* slider = volumeSlider.Get()) slider->SetInteractable(!state);
    if (AudioManager* audio = AudioManager::Instance(); audio && targetMixerChannel != Channel::None)
        audio->SetMuteAudioMixerChannel(targetMixerChannel, IsMute());
}

// --- ducking slider ---

namespace {

using Caterogy = SoundTestDuckVolumeSliderView::Caterogy;

// Reads the rate that SetDuckingRate writes for the same category. The two switches must stay
// paired: a new category needs a case in both, or its slider would start from one setting and
// change another, or none.
std::optional<float> StoredDuckingRate(const AudioManager& audio, Caterogy category) {
    switch (category) {
        case Caterogy::VoicePlayDuckingBgm:
            return audio.bgmDuckingRateWhenVoicePlayed();
        case Caterogy::JinglePlayDuckingBgm:
            return audio.bgmDuckingRateWhenJinglePlayed();
        case Caterogy::VoicePlayDuckingPlayerSE:
            return audio.inGamePlayerSoundDuckingRate();
        case Caterogy::VoicePlayDuckingEnemySE:
            return audio.inGameEnemySoundDuckingRate();
        case Caterogy::None:
            break;
    }
    // Reached for None and for a value outside the enumeration; Initialize then leaves the slider
    // alone.
    return std::nullopt;
}

void SetDuckingRate(AudioManager& audio, Caterogy category, float rate) {
    switch (category) {
        case Caterogy::VoicePlayDuckingBgm:
            audio.SetDuckBgmVolumeWhenVoicePlayed(rate);
            break;
        case Caterogy::JinglePlayDuckingBgm:
            audio.SetDuckBgmVolumeWhenJinglePlayed(rate);
            break;
        case Caterogy::VoicePlayDuckingPlayerSE:
            audio.SetDuckInGamePlayerSoundVolume(rate);
            break;
        case Caterogy::VoicePlayDuckingEnemySE:
            audio.SetDuckInGameEnemySoundVolume(rate);
            break;
        // A slider without a category still updates its text but changes no rate.
        case Caterogy::None:
            break;
    }
}

}  // namespace

float SoundTestDuckVolumeSliderView::currentVolumeRate() const {
    const engine::Slider* slider = volumeSlider.Get();
    return slider ? slider->value() : 0.0f;
}

void SoundTestDuckVolumeSliderView::SetCurrentVolumeRate(float value) {
    if (engine::Slider* slider = volumeSlider.Get()) slider->SetValue(std::clamp(value, 0.0f, 1.0f));
}

void SoundTestDuckVolumeSliderView::Initialize() {
    const AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const std::optional<float> rate = StoredDuckingRate(*audio, targetCategory);
    // A negative rate is treated like a missing one: slider and text stay as they are. A rate of 0
    // is valid and is shown.
    if (!rate || *rate < 0.0f) return;
    if (engine::Slider* slider = volumeSlider.Get()) slider->SetValueWithoutNotify(*rate);
    ShowText(currentVolumeText, FixedText(*rate, 6));
}

void SoundTestDuckVolumeSliderView::AddEventHandlers() {
    if (engine::Slider* slider = volumeSlider.Get())
        slider->onValueChanged.Add([this](float value) { OnDuckingVolumeChanged(value); });
}

void SoundTestDuckVolumeSliderView::OnDuckingVolumeChanged(float value) {
    ShowText(currentVolumeText, FixedText(value, 6));
    if (AudioManager* audio = AudioManager::Instance()) SetDuckingRate(*audio, targetCategory, value);
}

// --- test tones ---

void SoundTestAudioClipManager::PlayMonoralBeep() {
    engine::AudioSource* source = monoralBeepPlayer.Get();
    // The flag, not the source, decides whether a tone counts as playing, so a second call before
    // the waiting coroutine has finished neither restarts the tone nor starts another wait.
    if (isPlayingMonoralBeep_ || !source) return;
    isPlayingMonoralBeep_ = true;
    source->Play();
    LogTone("Mono", *source);
    // Runs on after this method returns. When the source has stopped, the callback clears the flag
    // first and then raises the event, so a listener that asks IsPlayingMonoralBeep already gets
    // false.
    WaitUntialStopAsync(
        monoralBeepPlayer,
        [this] {
            isPlayingMonoralBeep_ = false;
            onStopMonoralBeep.Invoke();
        },
        GetCancellationTokenOnDestroy())
        .Forget();
}

void SoundTestAudioClipManager::StopMonoralBeep() {
    // Only stops the source. The flag and the stop event follow from the waiting coroutine on a
    // later Update, the same path as for a tone that ends by itself.
    if (engine::AudioSource* source = monoralBeepPlayer.Get()) source->Stop();
}

void SoundTestAudioClipManager::PlayStereoBeep() {
    engine::AudioSource* source = stereoBeepPlayer.Get();
    if (isPlayingStereoBeep_ || !source) return;
    isPlayingStereoBeep_ = true;
    source->Play();
    LogTone("Stereo", *source);
    WaitUntialStopAsync(
        stereoBeepPlayer,
        [this] {
            isPlayingStereoBeep_ = false;
            onStopStereoBeep.Invoke();
        },
        GetCancellationTokenOnDestroy())
        .Forget();
}

void SoundTestAudioClipManager::StopStereoBeep() {
    isPlayingStereoBeep_ = false;
    if (engine::AudioSource* source = stereoBeepPlayer.Get()) source->Stop();
}

void SoundTestAudioClipManager::Route(engine::AudioSource* source, Channel channel) {
    const AudioManager* audio = AudioManager::Instance();
    if (!source || !audio) return;
    // If the channel has no group, the source keeps its current output instead of losing it.
    if (std::shared_ptr<engine::AudioMixerGroup> group = audio->GetAudioMixerGroup(channel))
        source->SetOutputAudioMixerGroup(std::move(group));
}

void SoundTestAudioClipManager::SetMonoralBeepOutputChannel(Channel outputMixerChannel) {
    Route(monoralBeepPlayer.Get(), outputMixerChannel);
}

void SoundTestAudioClipManager::SetStereoBeepOutputChannel(Channel outputMixerChannel) {
    Route(stereoBeepPlayer.Get(), outputMixerChannel);
}

// The parameters are taken by value because the coroutine is still using them after the caller has
// returned; references could dangle across the co_await.
engine::Task<> SoundTestAudioClipManager::WaitUntialStopAsync(
    engine::ObjectRef<engine::AudioSource> targetSource, std::function<void()> onStopped,
    engine::CancellationToken cancellation) {
    while (true) {
        // Yields before the first check, so the source is first examined on an Update after Play
        // rather than in the same call.
        co_await engine::Yield(engine::PlayerLoopTiming::Update);
        // Tested right after resuming and before the callback can run: the callbacks capture the
        // manager, which may be gone once its token is cancelled. In that case no stop event is
        // raised.
        if (cancellation.IsCancellationRequested()) co_return;
        const engine::AudioSource* source = targetSource.Get();
        // A source that no longer exists counts as stopped, so the playing flag is still cleared.
        if (!source || !source->isPlaying()) break;
    }
    if (onStopped) onStopped();
}

// --- test tone player ---

namespace {

// The option text of an output channel: its enumerator's name.
std::string ChannelName(Channel channel) {
    switch (channel) {
        case Channel::OutGameSound:
            return "OutGameSound";
        case Channel::CharacterVoice:
            return "CharacterVoice";
        case Channel::Jingle:
            return "Jingle";
        case Channel::BGM:
            return "BGM";
        case Channel::InGameCommonSE:
            return "InGameCommonSE";
        case Channel::InGamePlayerSE:
            return "InGamePlayerSE";
        case Channel::InGameEnemySE:
            return "InGameEnemySE";
        case Channel::Master:
            return "Master";
        case Channel::None:
            break;
    }
    // Covers None as well as a value that matches no enumerator.
    return "None";
}

}  // namespace

// The order is the order of the dropdown options, and an option's number is used directly as the
// index here: option 0 is OutGameSound and option 3 is BGM. Master and None are not offered.
const std::vector<Channel> SoundTestTestSoundPlayerView::OutputChannnelList{
    Channel::OutGameSound,   Channel::CharacterVoice, Channel::Jingle,        Channel::BGM,
    Channel::InGameCommonSE, Channel::InGamePlayerSE, Channel::InGameEnemySE,
};

void SoundTestTestSoundPlayerView::Start() {
    // Looked up in the scene, so the manager has to exist before this Start runs. Without it the
    // method returns early and the button and dropdown stay unconnected.
    audioClipManager = engine::FindFirstObjectByType<SoundTestAudioClipManager>();
    SoundTestAudioClipManager* manager = audioClipManager.Get();
    if (!manager) return;
    ShowPlayLabel(false);
    SetupOutputChannelDropDown();
    if (KorvoButton* button = playStopBeepButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickedPlayStopButton(); };
    // The event is chosen once, here, while the click and dropdown handlers read playTarget each
    // time they run. playTarget therefore has to be set before Start and left unchanged
    // afterwards.
    auto& stopped = playTarget == PlayTarget::Stereo ? manager->onStopStereoBeep : manager->onStopMonoralBeep;
    stopped.Add([this] { ShowPlayLabel(false); });
}

void SoundTestTestSoundPlayerView::SetupOutputChannelDropDown() {
    engine::Dropdown* dropdown = outputChannelDropDown.Get();
    if (!dropdown) return;
    // Options left from the layout would shift the numbering, so the list starts empty and option
    // numbers match the positions in OutputChannnelList.
    dropdown->ClearOptions();
    std::vector<std::string> names;
    for (Channel channel : OutputChannnelList)
        names.push_back(ChannelName(channel));
    dropdown->AddOptions(names);
    dropdown->onValueChanged.Add([this](int option) {
        SoundTestAudioClipManager* manager = audioClipManager.Get();
        // The range check guards the lookup below; with seven channels the valid options are 0 to
        // 6.
        if (!manager || option < 0 || option >= static_cast<int>(OutputChannnelList.size())) return;
        const Channel channel = OutputChannnelList[static_cast<std::size_t>(option)];
        if (playTarget == PlayTarget::Stereo)
            manager->SetStereoBeepOutputChannel(channel);
        else
            manager->SetMonoralBeepOutputChannel(channel);
    });
}

void SoundTestTestSoundPlayerView::OnClickedPlayStopButton() {
    SoundTestAudioClipManager* manager = audioClipManager.Get();
    if (!manager) return;
    const bool stereo = playTarget == PlayTarget::Stereo;
    if (stereo ? manager->IsPlayingStereoBeep() : manager->IsPlayingMonoralBeep()) {
        if (stereo)
            manager->StopStereoBeep();
        else
            manager->StopMonoralBeep();
        // The label is not switched here; the handler added in Start does that when the stop event
        // arrives.
        return;
    }
    if (stereo)
        manager->PlayStereoBeep();
    else
        manager->PlayMonoralBeep();
    ShowPlayLabel(true);
}

// The two labels are always set to opposite states: the play label shows while the tone is idle,
// the stop label while it is playing.
void SoundTestTestSoundPlayerView::ShowPlayLabel(bool playing) {
    if (engine::GameObject* label = playSoundLabelText.Get()) label->SetActive(!playing);
    if (engine::GameObject* label = stopSoundLabelText.Get()) label->SetActive(playing);
}

}  // namespace KorvoAudioDefinition::SoundTest
