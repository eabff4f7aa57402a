#pragma once
// The volume views of the sound test: a volume slider with a mute toggle per mixer channel, a
// slider per ducking rate, and test tone players that start and stop the scene's mono or stereo
// test tone and route it to a chosen mixer channel. Every change acts on the running audio
// manager only; nothing is saved.
#include <memory>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace engine {
class AudioSource;
}

namespace KorvoAudioDefinition::SoundTest {

class SoundTestVolumeSliderView : public engine::Behaviour {
  public:
    AudioManager::AudioMixerChannel targetMixerChannel = AudioManager::AudioMixerChannel::None;
    engine::ObjectRef<engine::Slider> volumeSlider;
    engine::ObjectRef<engine::Toggle> muteToggle;
    engine::ObjectRef<engine::Text> currentVolumeText;

    float currentVolumeRate() const;
    void SetCurrentVolumeRate(float value);
    bool IsMute() const;
    void SetIsMute(bool value);

    void Initialize();
    void AddEventHandlers();
    void OnVolumeChanged(float value);
    void OnMuteStateChanged(bool state);

  protected:
    void Start() override {
        Initialize();
        AddEventHandlers();
    }
};

class SoundTestDuckVolumeSliderView : public engine::Behaviour {
  public:
    enum class Caterogy {
        None = 0,
        VoicePlayDuckingBgm = 1,
        JinglePlayDuckingBgm = 2,
        VoicePlayDuckingPlayerSE = 3,
        VoicePlayDuckingEnemySE = 4
    };

    Caterogy targetCategory = Caterogy::None;
    engine::ObjectRef<engine::Slider> volumeSlider;
    engine::ObjectRef<engine::Text> currentVolumeText;

    float currentVolumeRate() const;
    void SetCurrentVolumeRate(float value);

    void Initialize();
    void AddEventHandlers();
    void OnDuckingVolumeChanged(float value);

  protected:
    void Start() override {
        Initialize();
        AddEventHandlers();
    }
};

// The scene's two test tones, each on its own source, with a flag and a stop event per tone.
class SoundTestAudioClipManager : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::AudioSource> monoralBeepPlayer;
    engine::ObjectRef<engine::AudioSource> stereoBeepPlayer;
    engine::CallbackList<> onStopMonoralBeep;
    engine::CallbackList<> onStopStereoBeep;

    bool IsPlayingMonoralBeep() const { return isPlayingMonoralBeep_; }
    bool IsPlayingStereoBeep() const { return isPlayingStereoBeep_; }

    void PlayMonoralBeep();
    void StopMonoralBeep();
    void SetMonoralBeepOutputChannel(AudioManager::AudioMixerChannel outputMixerChannel);
    void PlayStereoBeep();
    void StopStereoBeep();
    void SetStereoBeepOutputChannel(AudioManager::AudioMixerChannel outputMixerChannel);
    // Checks once per frame, at the update point, whether the source still plays; calls
    // onStopped once it does not. A cancelled wait ends without the call.
    engine::Task<> WaitUntialStopAsync(engine::ObjectRef<engine::AudioSource> targetSource,
                                       std::function<void()> onStopped,
                                       engine::CancellationToken cancellation);

  private:
    static void Route(engine::AudioSource* source, AudioManager::AudioMixerChannel channel);

    bool isPlayingMonoralBeep_ = false;
    bool isPlayingStereoBeep_ = false;
};

class SoundTestTestSoundPlayerView : public engine::Behaviour {
  public:
    enum class PlayTarget { Monoral = 0, Stereo = 1 };

    PlayTarget playTarget = PlayTarget::Monoral;
    engine::ObjectRef<KorvoButton> playStopBeepButton;
    engine::ObjectRef<engine::GameObject> playSoundLabelText;
    engine::ObjectRef<engine::GameObject> stopSoundLabelText;
    engine::ObjectRef<engine::Dropdown> outputChannelDropDown;
    static const std::vector<AudioManager::AudioMixerChannel> OutputChannnelList;
    engine::ObjectRef<SoundTestAudioClipManager> audioClipManager;

    void SetupOutputChannelDropDown();
    void OnClickedPlayStopButton();

  protected:
    void Start() override;

  private:
    void ShowPlayLabel(bool playing);
};

}  // namespace KorvoAudioDefinition::SoundTest
