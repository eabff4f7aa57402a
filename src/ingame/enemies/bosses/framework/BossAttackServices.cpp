#include "ingame/enemies/bosses/framework/BossAttackServices.h"

#include "audio/AudioManager.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

void PlayBossAttackSound(const EnemyAttackProcessSpineBossBase& process,
                         KorvoAudioDefinition::InGameEnemySoundDefs::Kind kind) {
    if (const ManagerHolder* holder = process.Managers())
        if (auto* audio = holder->AudioManager()) audio->PlayInGameEnemySound(kind);
}

void PlayBossAttackSound(const EnemyAttackProcessSpineBossBase& process,
                         KorvoAudioDefinition::InGameEnemySoundDefs::Kind rowKind, int fallback) {
    using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
    PlayBossAttackSound(process, rowKind != Sound::None ? rowKind : static_cast<Sound>(fallback));
}
