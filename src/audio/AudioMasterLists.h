#pragma once
// The six audio tables of an open master database (out-game and in-game music, sounds and voices),
// read as the master-data load reads them, for the sound banks built outside that load.
#include "masterdata/MasterDataLists.gen.h"

namespace Orvex {
class LocalDatabaseManager;
}

namespace KorvoAudioDefinition {

// Throws what the database throws on a missing table or a query that fails.
KorvoMasterData::MasterDataLists ReadAudioMasterLists(Orvex::LocalDatabaseManager& database);

}  // namespace KorvoAudioDefinition
