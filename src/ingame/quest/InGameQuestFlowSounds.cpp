// The quest flow's music and voices: the area BGM, the wave start voice and the character voices
// of the phases.
#include <algorithm>

#include "audio/AudioManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/IngameManager.h"
#include "masterdata/tables/QuestAreaTables.h"

using KorvoAudioDefinition::AudioManager;

bool InGameQuestFlow::IsBossMap(const MapObject& map) {
    const KorvoMasterData::MasterQuestAreaResource* area = map.GetQuestAreaMapInfo().questAreaResource;
    return area && area->boss_map == 1;
}

void InGameQuestFlow::StartMapBGM(const MapObject& map) {
    AudioManager* audio = AudioManager::Instance();
    const IngameManager* ingame = IngameManager::Instance();
    // A damage-ranking quest's event battle plays its own music.
    if (!audio || (ingame && ingame->IsDamageRankingQuest())) return;
    InGameBGM::Kind kind = InGameBGM::Kind::None;
    if (IsBossMap(map)) {
        kind = bossMapBgm_;
    } else {
        // One entry per area, the first row's (as the table is built).
        const auto entry = std::find_if(normalMapBgm_.begin(), normalMapBgm_.end(),
                                        [this](const auto& pair) { return pair.first == currentAreaId_; });
        if (entry != normalMapBgm_.end()) kind = entry->second;
    }
    // Without one the BGM that plays goes on.
    if (kind == InGameBGM::Kind::None) return;
    audio->PlayInGameBgmAsync(kind, 0.0f, 0.0f).Forget();
}

bool InGameQuestFlow::IsStartFirstWaveBattle(const MapObject* currentMapObject) const {
    if (!currentMapObject || startAreaId_ != currentAreaId_) return false;
    return currentMapObject->IsFirstWave();
}

void InGameQuestFlow::PlayWaveStartVoice(const MapObject& map) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (IsStartFirstWaveBattle(&map)) {
        PlayCharacterVoice(audio->GetStartInGameVoiceKind(CurrentCharacterId()));
    } else if (IsBossMap(map)) {
        PlayCharacterVoice(audio->GetStartBossBattleVoiceKind(CurrentCharacterId()));
    }
}

void InGameQuestFlow::PlayCharacterVoice(InGameCharacterVoice::Kind kind) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && kind != InGameCharacterVoice::Kind::None)
        audio->PlayInGameVoiceAsync(kind, 0.0f, {}).Forget();
}

void InGameQuestFlow::PlayInGameJingle(KorvoAudioDefinition::InGameJingle::Kind kind) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInGameJingleAsync(kind).Forget();
}

void InGameQuestFlow::PlayOneShotCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind kind) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShotInGameCommonSound(kind);
}
