#pragma once
// One channel row of the home's sound settings; the sound-effect row reads the out-game sound rate,
// and the mute button shows its enabled colour only while the channel is heard.
#include "outgame/ui/widgets/SoundChannelSetting.h"

enum class SoundType { Bgm = 0, Se = 1, Voice = 2 };

class SoundSettingController : public SoundChannelSetting {
  public:
    SoundType soundType = SoundType::Bgm;

    // Reads the channel's current rate; a rate of 0 starts muted.
    void Setup(SoundType type);
};
