#pragma once
// The sound settings: BGM, sound effects and voices, each a SoundSettingController row; however the
// popup closes, the three rates and mute flags are stored.
#include "outgame/common/settings/SoundSettingController.h"
#include "outgame/ui/popups/PopupControllerBase.h"

class SoundSettingPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<SoundSettingController> bgmSoundSettingController;
    engine::ObjectRef<SoundSettingController> seSoundSettingController;
    engine::ObjectRef<SoundSettingController> voiceSoundSettingController;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    // The close callback: stores the rates and the mute flags.
    void Decide();
};
