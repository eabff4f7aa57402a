/*
 * Casts the sound type straight to the base's Channel, so both enums must keep matching values.
 */
#include "ingame/hud/menu/InGameSoundSettingController.h"

#include "audio/AudioManager.h"

void InGameSoundSettingController::Setup(SoundType setSoundType) {
    soundType = setSoundType;
    SetupChannel(static_cast<Channel>(soundType),
                 &KorvoAudioDefinition::AudioManager::currentInGameCommonSoundVolumeRate, false);
}
