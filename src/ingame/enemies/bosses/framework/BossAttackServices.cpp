/*
 * Plays boss attack sounds through the audio manager, and does nothing when there is no manager
 * instance.
 */
#include "ingame/enemies/bosses/framework/BossAttackServices.h"

#include "audio/AudioManager.h"

void PlayBossAttackSound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameEnemySound(kind);
}

void PlayBossAttackSound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind rowKind, int fallback) {
    using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
    // A row without a sound of its own (None) plays the caller's fallback id instead.
    PlayBossAttackSound(rowKind != Sound::None ? rowKind : static_cast<Sound>(fallback));
}
