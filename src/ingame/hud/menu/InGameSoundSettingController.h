#pragma once
// One channel of the battle's sound settings; the sound-effect row reads the in-game sound rate.
#include <cstdint>

#include "outgame/ui/widgets/SoundChannelSetting.h"

class InGameSoundSettingController : public SoundChannelSetting {
  public:
    enum class SoundType : std::int32_t { Bgm = 0, Se = 1, Voice = 2 };

    // Shows the channel's current rate (muted at 0 or below), then binds the controls; setting up
    // changes no volume.
    void Setup(SoundType setSoundType);

    SoundType Type() const { return soundType; }

  private:
    SoundType soundType = SoundType::Bgm;
};
