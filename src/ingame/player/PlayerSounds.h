#pragma once
// The player's one-shot sounds and voices through the audio manager; nothing without one (and no
// voice of kind None).
#include "audio/AudioManager.h"

inline void PlayPlayerCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameCommonSound(kind);
}

inline void PlayPlayerVoice(KorvoAudioDefinition::InGameCharacterVoice::Kind kind) {
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    if (!audio || kind == KorvoAudioDefinition::InGameCharacterVoice::Kind{}) return;
    audio->PlayInGameVoiceAsync(kind, 0.0f, {}).Forget();
}
