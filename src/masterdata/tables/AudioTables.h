#pragma once
// Row classes of the audio tables: the out-game and in-game BGM, sounds and voices.
#include <cstdint>
#include <string>

#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/columns/MasterInGameBGMColumns.gen.h"
#include "masterdata/columns/MasterInGameSoundColumns.gen.h"
#include "masterdata/columns/MasterInGameVoiceColumns.gen.h"
#include "masterdata/columns/MasterOutGameBGMColumns.gen.h"
#include "masterdata/columns/MasterOutGameSoundColumns.gen.h"
#include "masterdata/columns/MasterOutGameVoiceColumns.gen.h"
#include "masterdata/definitions/AudioManagerDefs.h"
#include "masterdata/definitions/InGameCharacterVoiceDefs.h"
#include "masterdata/definitions/InGameStampDefs.h"

namespace KorvoMasterData {

// Audio rows: volume_rate is a rate x 10000 and cool_time seconds x 10000.

// The members every audio row derives the same way from its columns.
template <class RowColumns>
class AudioClipRow : public RowColumns {
  public:
    float VolumeRate() const { return MasterDataParamReaders::GetFloatByInt10000(this->volume_rate); }
    const std::string& FolderName() const { return this->folder_name; }
    const std::string& FileTitle() const { return this->file_title; }
};

// An audio row with a cool time between two plays.
template <class RowColumns>
class CooledAudioClipRow : public AudioClipRow<RowColumns> {
  public:
    float CoolTimeSec() const { return MasterDataParamReaders::GetFloatByInt10000(this->cool_time); }
    float CoolTimeFrame() const { return CoolTimeSec() * 60.0f; }
};

class MasterOutGameBGM : public AudioClipRow<MasterOutGameBGMColumns> {
  public:
    bool IsLoopPlay() const { return is_loop_play == 1; }
};

class MasterOutGameSound : public CooledAudioClipRow<MasterOutGameSoundColumns> {
  public:
    std::uint8_t MaxSimultaneous() const { return static_cast<std::uint8_t>(max_simultaneous); }
};

class MasterOutGameVoice : public CooledAudioClipRow<MasterOutGameVoiceColumns> {
  public:
    int CharacterID() const { return chara_id; }
    KorvoAudioDefinition::AudioManagerDefs::OutGameVoicePlayTiming PlayTiming() const {
        return static_cast<KorvoAudioDefinition::AudioManagerDefs::OutGameVoicePlayTiming>(play_timing);
    }
};

class MasterInGameBGM : public AudioClipRow<MasterInGameBGMColumns> {
  public:
    bool IsLoopPlay() const { return is_loop_play == 1; }
    const std::string& SubFolderName() const { return sub_folder_name; }
};

class MasterInGameSound : public CooledAudioClipRow<MasterInGameSoundColumns> {
  public:
    std::uint8_t MaxSimultaneous() const { return static_cast<std::uint8_t>(max_simultaneous); }
    const std::string& SubFolderName() const { return sub_folder_name; }
    int EnemyRaceID() const { return enemy_race_id; }
};

// An in-game character voice; the load indexes the rows by (CharacterID, PlayTiming, StampId).
class MasterInGameVoice : public CooledAudioClipRow<MasterInGameVoiceColumns> {
  public:
    KorvoAudioDefinition::InGameCharacterVoiceDefs::Kind Kind() const {
        return static_cast<KorvoAudioDefinition::InGameCharacterVoiceDefs::Kind>(id);
    }
    int CharacterID() const { return chara_id; }
    KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming PlayTiming() const {
        return static_cast<KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming>(play_timing);
    }
    // The low 8 bits of stamp_id.
    InGameStampDefs::Id StampId() const {
        return static_cast<InGameStampDefs::Id>(static_cast<std::uint8_t>(stamp_id));
    }
};

}  // namespace KorvoMasterData
