/*
 * Couples a slider, a mute button and two step buttons to one audio channel. SetupChannel reads
 * the current rate and prepares the controls before it binds them; from then on steps and mute
 * toggles only move the slider, and its change event leads to SetVolume, which updates the label
 * and the audio manager. The slider works in units of 0 to 100, the audio manager in rates of 0 to
 * 1, and VolumeCorrectionValue converts between them.
 */
#include "outgame/ui/widgets/SoundChannelSetting.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

const engine::Color kMutedFrameColor(0.5f, 0.5f, 0.5f, 1.0f);

// Accepts null and skips the call when the object already has the wanted state.
void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// The member pointer soundEffectRate is called for Channel::Se only and must not be null there.
// Without an audio manager the rate stays 0, so the row starts muted.
void SoundChannelSetting::SetupChannel(Channel channel, RateReader soundEffectRate, bool tintMuteButton) {
    channel_ = channel;
    float rate = 0.0f;
    if (const auto* audio = KorvoAudioDefinition::AudioManager::Instance()) {
        switch (channel) {
            case Channel::Bgm:
                rate = audio->currentBgmVolumeRate();
                break;
            case Channel::Se:
                rate = (audio->*soundEffectRate)();
                break;
            case Channel::Voice:
                rate = audio->currentCharaVoiceVolumeRate();
                break;
        }
    }
    // A rate of 0.5 divided by 0.01 places the slider at 50; a rate of 1 gives 100, the upper end
    // of the range.
    currentSliderValue = rate / VolumeCorrectionValue;
    isMute = rate <= 0.0f;
    if (engine::Slider* bar = slider.Get()) {
        bar->SetRange(0.0f, 1.0f / VolumeCorrectionValue);
        bar->SetValueWithoutNotify(isMute ? 0.0f : currentSliderValue);
    }
    // Runs before the change listener is added below, because Mute moves the slider with SetValue,
    // and a bound listener would send that value back to the audio manager.
    Mute(isMute);
    EnableStepButtons();
    if (engine::Slider* bar = slider.Get())
        bar->onValueChanged.Add([this](float volume) { SetVolume(volume); });
    if (KorvoButton* button = muteButton.Get())
        button->CustomOnClickCallBack = [this, tintMuteButton] { ToggleMute(tintMuteButton); };
    if (KorvoButton* button = minusButton.Get())
        button->CustomOnClickCallBack = [this] { ChangeVolume(false); };
    if (KorvoButton* button = plusButton.Get())
        button->CustomOnClickCallBack = [this] { ChangeVolume(true); };
}

// Applies the muted or unmuted state to the controls but leaves the isMute flag to SetupChannel
// and ToggleMute.
void SoundChannelSetting::Mute(bool mute) {
    if (engine::Slider* bar = slider.Get()) {
        if (mute) {
            // The value must be saved before the slider drops. Muting at 40 stores 40 and sends
            // rate 0 through the listener; unmuting sets 40 again and sends 0.4.
            currentSliderValue = bar->value();
            bar->SetValue(0.0f);
        } else {
            bar->SetValue(currentSliderValue);
        }
        bar->SetInteractable(!mute);
    }
    if (engine::Image* frame = muteFrameImage.Get())
        frame->SetColor(mute ? kMutedFrameColor : engine::Color::white);
    Show(onImage.Get(), !mute);
    Show(offImage.Get(), mute);
    if (engine::Text* label = volumeText.Get()) label->SetText(GetVolumeText(SliderValue()));
}

void SoundChannelSetting::ToggleMute(bool tintMuteButton) {
    isMute = !isMute;
    Mute(isMute);
    EnableStepButtons();
    if (KorvoButton* button = muteButton.Get(); button && tintMuteButton)
        button->SetButtonEnableColor(!isMute);
}

// Steps are blocked during mute, since a step would lift the slider off 0 and make the channel
// audible.
void SoundChannelSetting::EnableStepButtons() {
    for (KorvoButton* button : {minusButton.Get(), plusButton.Get()})
        if (button) button->SetButtonEnable(!isMute);
}

float SoundChannelSetting::GetVolume() const {
    return SliderValue() * VolumeCorrectionValue;
}

void SoundChannelSetting::ChangeVolume(bool isPlus) {
    // The new value is not written to the audio manager here; the slider's change event does that.
    // From 50, plus gives 51, which SetVolume turns into a rate of 0.51.
    if (engine::Slider* bar = slider.Get())
        bar->SetValue(bar->value() + (isPlus ? SliderStepValue : -SliderStepValue));
}

void SoundChannelSetting::SetVolume(float volume) {
    // The label comes before the audio manager check, so it follows the slider even when there is
    // no manager.
    if (engine::Text* label = volumeText.Get()) label->SetText(GetVolumeText(volume));
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio) return;
    const float rate = volume * VolumeCorrectionValue;
    switch (channel_) {
        case Channel::Bgm:
            audio->SetBgmVolumeRate(rate);
            audio->SetJingleVolumeRate(rate);
            return;
        case Channel::Se:
            audio->SetSoundVolumeRate(rate);
            return;
        case Channel::Voice:
            audio->SetVoiceVolumeRate(rate);
            return;
    }
}

std::string SoundChannelSetting::GetVolumeText(float volume) {
    return std::to_string(static_cast<long>(std::floor(volume)));
}

// A missing slider reads as 0, which makes GetVolume return 0 and the label show "0".
float SoundChannelSetting::SliderValue() const {
    const engine::Slider* bar = slider.Get();
    return bar ? bar->value() : 0.0f;
}

engine::ComponentFields<SoundChannelSetting> SoundChannelSettingFields() {
    using Row = SoundChannelSetting;
    return engine::ComponentFields<Row>()
        .Field("muteButton", &Row::muteButton)
        .Field("muteFrameImage", &Row::muteFrameImage)
        .Field("onImage", &Row::onImage)
        .Field("offImage", &Row::offImage)
        .Field("slider", &Row::slider)
        .Field("volumeText", &Row::volumeText)
        .Field("minusButton", &Row::minusButton)
        .Field("plusButton", &Row::plusButton);
}
