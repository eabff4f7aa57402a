/*
 * Translates each UI sound value into the built-in manager's own enum and forwards it; a value
 * outside the three cases falls through the switch and plays nothing.
 */
#include "audio/UiSoundPlayer.h"

#include "audio/BuildInAudioManager.h"

void UiSoundPlayer::Play(UiSound::BuiltInSound sound) {
    switch (sound) {
        case UiSound::BuiltInSound::START:
            BuildInAudioManager::Play(BuildInAudioManager::SE::START);
            break;
        case UiSound::BuiltInSound::TAP:
            BuildInAudioManager::Play(BuildInAudioManager::SE::TAP);
            break;
        case UiSound::BuiltInSound::TAP_CANCEL:
            BuildInAudioManager::Play(BuildInAudioManager::SE::TAP_CANCEL);
            break;
    }
}

void UiSoundPlayer::PlayOneShotOutGameSound(int) {}
