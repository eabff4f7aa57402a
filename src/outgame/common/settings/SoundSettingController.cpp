#include "outgame/common/settings/SoundSettingController.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

float ChannelRate(SoundType type) {
    const KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio) return 0.0f;
    switch (type) {
        case SoundType::Bgm:
            return audio->currentBgmVolumeRate();
        case SoundType::Se:
            return audio->currentOutGameSoundVolumeRate();
        case SoundType::Voice:
            return audio->currentCharaVoiceVolumeRate();
    }
    return 0.0f;
}

void SetChannelRate(SoundType type, float rate) {
    KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio) return;
    switch (type) {
        case SoundType::Bgm:
            audio->SetBgmVolumeRate(rate);
            audio->SetJingleVolumeRate(rate);
            return;
        case SoundType::Se:
            audio->SetSoundVolumeRate(rate);
            return;
        case SoundType::Voice:
            audio->SetVoiceVolumeRate(rate);
            return;
    }
}

constexpr engine::Color kMutedFrame(0.5f, 0.5f, 0.5f, 1.0f);
constexpr engine::Color kUnmutedFrame(1.0f, 1.0f, 1.0f, 1.0f);

}  // namespace

void SoundSettingController::Setup(SoundType type) {
    soundType = type;
    const float rate = ChannelRate(type);
    currentSliderValue = rate / VolumeCorrectionValue;
    if (engine::Slider* bar = slider.Get()) bar->SetValueWithoutNotify(rate);
    isMute = rate <= 0.0f;
    Mute(isMute);
    SetStepButtonsEnable(!isMute);
    if (engine::Slider* bar = slider.Get())
        bar->onValueChanged.Add([this](float volume) { SetVolume(volume); });
    if (KorvoButton* button = muteButton.Get())
        button->CustomOnClickCallBack = [this] {
            isMute = !isMute;
            Mute(isMute);
            SetStepButtonsEnable(!isMute);
            if (KorvoButton* mute = muteButton.Get()) mute->SetButtonEnableColor(!isMute);
        };
    if (KorvoButton* button = minusButton.Get())
        button->CustomOnClickCallBack = [this] { ChangeVolume(false); };
    if (KorvoButton* button = plusButton.Get())
        button->CustomOnClickCallBack = [this] { ChangeVolume(true); };
}

void SoundSettingController::Mute(bool mute) {
    engine::Slider* bar = slider.Get();
    if (bar) {
        if (mute) {
            currentSliderValue = bar->value();
            bar->SetValue(0.0f);
        } else {
            bar->SetValue(currentSliderValue);
        }
        bar->SetInteractable(!mute);
    }
    if (engine::Image* frame = muteFrameImage.Get()) frame->SetColor(mute ? kMutedFrame : kUnmutedFrame);
    if (engine::GameObject* on = onImage.Get()) on->SetActive(!mute);
    if (engine::GameObject* off = offImage.Get()) off->SetActive(mute);
    if (engine::Text* label = volumeText.Get()) label->SetText(GetVolumeText(SliderValue()));
}

float SoundSettingController::GetVolume() const {
    return SliderValue() * VolumeCorrectionValue;
}

void SoundSettingController::ChangeVolume(bool isPlus) {
    engine::Slider* bar = slider.Get();
    if (!bar) return;
    bar->SetValue(bar->value() + (isPlus ? SliderStepValue : -SliderStepValue));
}

void SoundSettingController::SetVolume(float volume) {
    if (engine::Text* label = volumeText.Get()) label->SetText(GetVolumeText(volume));
    SetChannelRate(soundType, volume * VolumeCorrectionValue);
}

std::string SoundSettingController::GetVolumeText(float volume) {
    return std::to_string(static_cast<long>(std::floor(volume)));
}

float SoundSettingController::SliderValue() const {
    const engine::Slider* bar = slider.Get();
    return bar ? bar->value() : 0.0f;
}

void SoundSettingController::SetStepButtonsEnable(bool enable) {
    for (KorvoButton* button : {minusButton.Get(), plusButton.Get()})
        if (button) button->SetButtonEnable(enable);
}
