#pragma once
// The in-game sound settings: the saved volumes applied to the audio manager, then one controller
// per channel. Decide saves the three volumes and mute flags as local preferences; cancel (its
// button, the background or the back key) closes without saving, the last heard volumes staying
// until the saved ones are applied again. SoundSettingResult stays None until one of them; the
// menu polls it once per frame and destroys the popup. Main thread.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/hud/menu/InGameSoundSettingController.h"

class KorvoButton;

class InGameSoundSettingPopup : public engine::Behaviour {
  public:
    enum class Result : std::int32_t { None = 0, Decision = 1, Cansel = 2 };
    using SoundType = InGameSoundSettingController::SoundType;

    // Template fields.
    engine::ObjectRef<InGameSoundSettingController> bgmSoundSettingController;
    engine::ObjectRef<InGameSoundSettingController> seSoundSettingController;
    engine::ObjectRef<InGameSoundSettingController> voiceSoundSettingController;
    engine::ObjectRef<KorvoButton> decisionButton;
    engine::ObjectRef<KorvoButton> canselButton;
    engine::ObjectRef<KorvoButton> backgroundButton;

    void Setup();
    // The saved master, BGM, jingle, sound and voice rates (0 when absent) to the audio manager.
    static void LoadVolume();
    void Decide();
    void OnClickCancelButton() { soundSettingResult_ = Result::Cansel; }
    Result SoundSettingResult() const { return soundSettingResult_; }

  protected:
    void Update() override;

  private:
    Result soundSettingResult_ = Result::None;
};
