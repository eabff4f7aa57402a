#pragma once
// Row classes of the tables of partner AI scripts and automatic stamps.
#include "masterdata/columns/MasterActorAIScriptColumns.h"
#include "masterdata/columns/MasterNpcAutoStampColumns.h"

namespace KorvoMasterData {

class MasterActorAIScript : public MasterActorAIScriptColumns {};
class MasterNpcAutoStamp : public MasterNpcAutoStampColumns {};

}  // namespace KorvoMasterData
