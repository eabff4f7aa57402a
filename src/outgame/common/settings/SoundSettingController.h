#pragma once
// One channel row of the sound settings: a slider of 0 to 100 whose moves set the channel's volume
// on the mixer at once, plus and minus buttons of one step, and a mute button that drops the slider
// to 0 and brings it back to the value it had.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class KorvoButton;

enum class SoundType { Bgm = 0, Se = 1, Voice = 2 };

class SoundSettingController : public engine::Behaviour {
  public:
    static constexpr float SliderStepValue = 1.0f;
    static constexpr float VolumeCorrectionValue = 0.01f;

    engine::ObjectRef<KorvoButton> muteButton;
    engine::ObjectRef<engine::Image> muteFrameImage;
    engine::ObjectRef<engine::GameObject> onImage;
    engine::ObjectRef<engine::GameObject> offImage;
    engine::ObjectRef<engine::Slider> slider;
    engine::ObjectRef<engine::Text> volumeText;
    engine::ObjectRef<KorvoButton> minusButton;
    engine::ObjectRef<KorvoButton> plusButton;
    float currentSliderValue = 0.0f;
    bool isMute = false;
    SoundType soundType = SoundType::Bgm;

    // Reads the channel's current rate; a rate of 0 starts muted.
    void Setup(SoundType type);
    void Mute(bool mute);
    // The slider value as a rate.
    float GetVolume() const;
    bool GetMuteState() const { return isMute; }
    void ChangeVolume(bool isPlus);
    // The slider's change: the label and the channel's rate on the mixer.
    void SetVolume(float volume);
    // The volume rounded down, in plain decimal.
    static std::string GetVolumeText(float volume);

  private:
    float SliderValue() const;
    void SetStepButtonsEnable(bool enable);
};
