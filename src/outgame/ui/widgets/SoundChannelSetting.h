#pragma once
// One channel row of a sound settings popup (BGM with the jingles, sound effects or voices): a slider
// from 0 to 100 whose every change is heard at once through the audio manager's rates, minus and plus
// buttons of one step, and a mute button that drops the slider to 0 and brings back the value it had.
// Saving is the popup's. The battle's and the home's rows differ only in where the sound-effect rate
// is read. Main thread.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/templates/ComponentFields.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class KorvoButton;
namespace KorvoAudioDefinition {
class AudioManager;
}

class SoundChannelSetting : public engine::Behaviour {
  public:
    enum class Channel : std::int32_t { Bgm = 0, Se = 1, Voice = 2 };
    static constexpr float SliderStepValue = 1.0f;
    static constexpr float VolumeCorrectionValue = 0.01f;

    // Template fields.
    engine::ObjectRef<KorvoButton> muteButton;
    engine::ObjectRef<engine::Image> muteFrameImage;
    engine::ObjectRef<engine::GameObject> onImage;
    engine::ObjectRef<engine::GameObject> offImage;
    engine::ObjectRef<engine::Slider> slider;
    engine::ObjectRef<engine::Text> volumeText;
    engine::ObjectRef<KorvoButton> minusButton;
    engine::ObjectRef<KorvoButton> plusButton;

    // Muting remembers the slider value and sets the slider to 0; unmuting brings the value back.
    void Mute(bool mute);
    // The slider value x 0.01.
    float GetVolume() const;
    bool GetMuteState() const { return isMute; }
    // The slider one step up or down, kept within 0..100.
    void ChangeVolume(bool isPlus);
    // The slider's change: the label and the channel's rate (BGM sets the jingle rate too).
    void SetVolume(float volume);
    // The volume rounded down, in plain decimal.
    static std::string GetVolumeText(float volume);

    float CurrentSliderValue() const { return currentSliderValue; }

  protected:
    using RateReader = float (KorvoAudioDefinition::AudioManager::*)() const;

    // Places the slider at the channel's current rate x 100 (the sound-effect rate read by
    // `soundEffectRate`), muted when that rate is 0 or below, then binds the controls, so setting up
    // changes no volume. With `tintMuteButton` the mute button shows its enabled colour only while the
    // channel is unmuted.
    void SetupChannel(Channel channel, RateReader soundEffectRate, bool tintMuteButton);

  private:
    void ToggleMute(bool tintMuteButton);
    void EnableStepButtons();
    float SliderValue() const;

    float currentSliderValue = 0.0f;
    bool isMute = false;
    Channel channel_ = Channel::Bgm;
};

// The eight template fields, for the rows' registrations.
engine::ComponentFields<SoundChannelSetting> SoundChannelSettingFields();
