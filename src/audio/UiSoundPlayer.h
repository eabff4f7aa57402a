#pragma once
// The UI's sound player: built-in sounds through BuildInAudioManager. Out-game sound effects
// play nothing until the sound banks are loaded by kind.
#include "core/sound/UiSound.h"

class UiSoundPlayer final : public UiSound::IPlayer {
  public:
    void Play(UiSound::BuiltInSound sound) override;
    void PlayOneShotOutGameSound(int kind) override;
};
