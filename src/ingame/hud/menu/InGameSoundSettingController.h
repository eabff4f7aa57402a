#pragma once
// One channel of the in-game sound settings (BGM with the jingles, sound effects or voices): a
// slider from 0 to 100 with minus and plus buttons and a mute button. Every slider change is
// heard at once through the audio manager's rates; a muted channel shows 0, and unmuting restores
// the value it had when muted. Saving is the popup's. Main thread.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class KorvoButton;

class InGameSoundSettingController : public engine::Behaviour {
  public:
    enum class SoundType : std::int32_t { Bgm = 0, Se = 1, Voice = 2 };
    static constexpr float kMaxVolume = 100.0f;

    // Template fields.
    engine::ObjectRef<KorvoButton> muteButton;
    engine::ObjectRef<engine::Image> muteFrameImage;
    engine::ObjectRef<engine::Image> onImage;
    engine::ObjectRef<engine::Image> offImage;
    engine::ObjectRef<engine::Slider> slider;
    engine::ObjectRef<engine::Text> volumeText;
    engine::ObjectRef<KorvoButton> minusButton;
    engine::ObjectRef<KorvoButton> plusButton;

    // Shows the channel's current rate (muted at 0 or below), then binds the controls; setting up
    // changes no volume.
    void Setup(SoundType setSoundType);
    void Mute(bool mute);
    // The slider one step up or down, kept within 0..100.
    void ChangeVolume(bool isPlus);
    // The label and the channel's rate (volume x 0.01); BGM sets the jingle rate too.
    void SetVolume(float volume);
    // The slider value / 100.
    float GetVolume() const;
    bool GetMuteState() const { return isMute; }
    // The volume rounded down.
    static std::string GetVolumeText(float volume);

    float CurrentSliderValue() const { return currentSliderValue; }
    SoundType Type() const { return soundType; }

  private:
    void ToggleMute();
    void EnableStepButtons();
    float SliderValue() const;
    // The audio manager's rate of the channel; 0 without one.
    float CurrentRate() const;

    float currentSliderValue = 0.0f;
    bool isMute = false;
    SoundType soundType = SoundType::Bgm;
};
