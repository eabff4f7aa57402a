/*
 * Fills the six audio lists of a MasterDataLists, one database query per table; a query that
 * throws leaves the caller with no lists at all.
 */
#include "audio/AudioMasterLists.h"

#include "masterdata/LocalDatabaseManager.h"

namespace KorvoAudioDefinition {

KorvoMasterData::MasterDataLists ReadAudioMasterLists(Orvex::LocalDatabaseManager& database) {
    using namespace KorvoMasterData;
    // Lists other than the six below stay as constructed. An AudioMasterBank keeps row addresses,
    // so the returned lists must outlive banks built from them.
    MasterDataLists lists;
    lists.masterOutGameBgmList = database.GetListWithoutDisabled<MasterOutGameBGM>("master_out_game_bgms");
    lists.masterOutGameSoundList =
        database.GetListWithoutDisabled<MasterOutGameSound>("master_out_game_sounds");
    lists.masterOutGameVoiceList =
        database.GetListWithoutDisabled<MasterOutGameVoice>("master_out_game_voices");
    lists.masterInGameBgmList = database.GetListWithoutDisabled<MasterInGameBGM>("master_in_game_bgms");
    lists.masterInGameSoundList = database.GetListWithoutDisabled<MasterInGameSound>("master_in_game_sounds");
    lists.masterInGameVoiceList = database.GetListWithoutDisabled<MasterInGameVoice>("master_in_game_voices");
    return lists;
}

}  // namespace KorvoAudioDefinition
