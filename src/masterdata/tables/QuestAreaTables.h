#pragma once
// Row classes of the tables of quest areas.
#include "masterdata/columns/MasterQuestAreaResourceColumns.h"

namespace KorvoMasterData {

class MasterQuestAreaResource : public MasterQuestAreaResourceColumns {};

}  // namespace KorvoMasterData
