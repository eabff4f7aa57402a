#include "ingame/hud/menu/InGameSoundSettingController.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

constexpr float kRatePerStep = 0.01f;
const engine::Color kMutedFrameColor(0.5f, 0.5f, 0.5f, 1.0f);

void Show(engine::Image* image, bool shown) {
    if (image && image->gameObject()->activeSelf() != shown) image->gameObject()->SetActive(shown);
}

}  // namespace

void InGameSoundSettingController::Setup(SoundType setSoundType) {
    soundType = setSoundType;
    const float rate = CurrentRate();
    currentSliderValue = rate * kMaxVolume;
    isMute = rate <= 0.0f;
    if (engine::Slider* bar = slider.Get()) bar->SetRange(0.0f, kMaxVolume);
    Mute(isMute);
    EnableStepButtons();
    if (engine::Slider* bar = slider.Get())
        bar->onValueChanged.Add([this](float volume) { SetVolume(volume); });
    if (KorvoButton* button = muteButton.Get()) button->CustomOnClickCallBack = [this] { ToggleMute(); };
    if (KorvoButton* button = minusButton.Get())
        button->CustomOnClickCallBack = [this] { ChangeVolume(false); };
    if (KorvoButton* button = plusButton.Get())
        button->CustomOnClickCallBack = [this] { ChangeVolume(true); };
}

void InGameSoundSettingController::Mute(bool mute) {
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
    if (engine::Image* frame = muteFrameImage.Get())
        frame->SetColor(mute ? kMutedFrameColor : engine::Color::white);
    Show(onImage.Get(), !mute);
    Show(offImage.Get(), mute);
    if (engine::Text* label = volumeText.Get()) label->SetText(GetVolumeText(SliderValue()));
}

void InGameSoundSettingController::ToggleMute() {
    isMute = !isMute;
    Mute(isMute);
    EnableStepButtons();
}

void InGameSoundSettingController::EnableStepButtons() {
    for (KorvoButton* button : {minusButton.Get(), plusButton.Get()})
        if (button) button->SetButtonEnable(!isMute);
}

void InGameSoundSettingController::ChangeVolume(bool isPlus) {
    if (engine::Slider* bar = slider.Get()) bar->SetValue(bar->value() + (isPlus ? 1.0f : -1.0f));
}

void InGameSoundSettingController::SetVolume(float volume) {
    if (engine::Text* label = volumeText.Get()) label->SetText(GetVolumeText(volume));
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio) return;
    const float rate = volume * kRatePerStep;
    switch (soundType) {
        case SoundType::Voice:
            audio->SetVoiceVolumeRate(rate);
            break;
        case SoundType::Se:
            audio->SetSoundVolumeRate(rate);
            break;
        case SoundType::Bgm:
            audio->SetBgmVolumeRate(rate);
            audio->SetJingleVolumeRate(rate);
            break;
    }
}

float InGameSoundSettingController::SliderValue() const {
    const engine::Slider* bar = slider.Get();
    return bar ? bar->value() : 0.0f;
}

float InGameSoundSettingController::GetVolume() const {
    return SliderValue() / kMaxVolume;
}

std::string InGameSoundSettingController::GetVolumeText(float volume) {
    return std::to_string(static_cast<int>(std::floor(volume)));
}

float InGameSoundSettingController::CurrentRate() const {
    const auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio) return 0.0f;
    switch (soundType) {
        case SoundType::Bgm:
            return audio->currentBgmVolumeRate();
        case SoundType::Se:
            return audio->currentInGameCommonSoundVolumeRate();
        case SoundType::Voice:
            return audio->currentCharaVoiceVolumeRate();
    }
    return 0.0f;
}
