/*
 * Picks a row's channel by casting its sound type, so SoundType and Channel must number the
 * channels alike.
 */
#include "outgame/common/settings/SoundSettingController.h"

#include "audio/AudioManager.h"

void SoundSettingController::Setup(SoundType type) {
    soundType = type;
    SetupChannel(static_cast<Channel>(type),
                 &KorvoAudioDefinition::AudioManager::currentOutGameSoundVolumeRate, true);
}
