#pragma once
// The asset loader of audio clips: a clip file of the catalogue (WAV) becomes an engine::AudioClip
// named after its address's last segment. The asset system forgets loaders when it is reset, so
// the application installs it at start-up and tests after each reset.

namespace KorvoAudioDefinition {

void InstallAudioClipLoader();

}  // namespace KorvoAudioDefinition
