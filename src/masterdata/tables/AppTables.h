#pragma once
// Row classes of the tables of application settings, features, profile, audio and UI.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/columns/MasterAppCommonColumns.gen.h"
#include "masterdata/columns/MasterAppSettingColumns.gen.h"
#include "masterdata/columns/MasterDebugUserColumns.gen.h"
#include "masterdata/columns/MasterFeatureOpenConditionColumns.gen.h"
#include "masterdata/columns/MasterFeatureTypeColumns.gen.h"
#include "masterdata/columns/MasterHomeBannerColumns.gen.h"
#include "masterdata/columns/MasterInGameBGMColumns.gen.h"
#include "masterdata/columns/MasterInGameSoundColumns.gen.h"
#include "masterdata/columns/MasterInGameVoiceColumns.gen.h"
#include "masterdata/columns/MasterMyRoomFurnitureColumns.gen.h"
#include "masterdata/columns/MasterOutGameBGMColumns.gen.h"
#include "masterdata/columns/MasterOutGameSoundColumns.gen.h"
#include "masterdata/columns/MasterOutGameVoiceColumns.gen.h"
#include "masterdata/columns/MasterPlayerRankColumns.gen.h"
#include "masterdata/columns/MasterProfileIconColumns.gen.h"
#include "masterdata/columns/MasterProfileIconFrameColumns.gen.h"
#include "masterdata/columns/MasterStaminaRecoverColumns.gen.h"
#include "masterdata/columns/MasterVersionsColumns.gen.h"
#include "masterdata/columns/MasterWebViewURLColumns.gen.h"
#include "masterdata/definitions/AudioManagerDefs.h"
#include "masterdata/definitions/InGameCharacterVoiceDefs.h"
#include "masterdata/definitions/InGameStampDefs.h"

namespace KorvoMasterData {

class MasterAppSetting : public MasterAppSettingColumns {};
class MasterAppCommon : public MasterAppCommonColumns {};
class MasterVersions : public MasterVersionsColumns {};
class MasterFeatureType : public MasterFeatureTypeColumns {};
class MasterFeatureOpenCondition : public MasterFeatureOpenConditionColumns {};
class MasterPlayerRank : public MasterPlayerRankColumns {};
class MasterStaminaRecover : public MasterStaminaRecoverColumns {};
class MasterProfileIcon : public MasterProfileIconColumns {};

class MasterProfileIconFrame : public MasterProfileIconFrameColumns {
  public:
    // The frame is listed even when the player does not own it.
    bool IsShowNotOwnd() const { return is_show_not_owned > 0; }
};

class MasterHomeBanner : public MasterHomeBannerColumns {};
class MasterWebViewURL : public MasterWebViewURLColumns {};

class MasterMyRoomFurniture : public MasterMyRoomFurnitureColumns {
  public:
    // The cells the furniture blocks, relative to its own cell (column, row): the ":"-separated
    // items of `blocks` that are exactly two decimal digits. None when is_passable is not 0.
    std::vector<engine::Vector2Int> BlockedCellOffsets() const;
};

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

class MasterDebugUser : public MasterDebugUserColumns {};

}  // namespace KorvoMasterData
