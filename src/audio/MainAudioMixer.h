#pragma once
// The game's mixer: the master group (fader "Master Volume") over the seven playback groups, each
// with its exposed fader. BGM carries the pitch shifter "BGM Pitch" and a duck driven by voices
// and jingles ("BGM DuckVolume Threshold"); in-game player sounds duck under voices and common
// sounds, in-game enemy sounds under player sounds and voices.
#include <memory>
#include <string_view>

#include "engine/audio/AudioMixer.h"

namespace KorvoAudioDefinition {

class MainAudioMixer {
  public:
    static constexpr std::string_view Name = "MainAudioMixer";
    static constexpr std::string_view Master = "Master";
    static constexpr std::string_view OutGameSE = "OutGameSE";
    static constexpr std::string_view CharacterVoice = "CharacterVoice";
    static constexpr std::string_view BGM = "BGM";
    static constexpr std::string_view Jingle = "Jingle";
    static constexpr std::string_view InGameCommonSE = "InGameCommonSE";
    static constexpr std::string_view InGamePlayerSE = "InGamePlayerSE";
    static constexpr std::string_view InGameEnemySE = "InGameEnemySE";

    static std::shared_ptr<engine::AudioMixer> Create();
};

}  // namespace KorvoAudioDefinition
