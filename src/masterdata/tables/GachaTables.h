#pragma once
// Row classes of the tables of gacha.
#include "masterdata/columns/MasterAssistGachaEffectColumns.h"
#include "masterdata/columns/MasterGachaButtonColumns.h"
#include "masterdata/columns/MasterGachaColumns.h"
#include "masterdata/columns/MasterGachaRateColumns.h"
#include "masterdata/columns/MasterGachaResourceColumns.h"
#include "masterdata/columns/MasterGachaTypeColumns.h"
#include "masterdata/columns/MasterTreasureGachaColumns.h"

namespace KorvoMasterData {

class MasterGacha : public MasterGachaColumns {};
class MasterGachaButton : public MasterGachaButtonColumns {};
class MasterGachaResource : public MasterGachaResourceColumns {};
class MasterGachaRate : public MasterGachaRateColumns {};
class MasterGachaType : public MasterGachaTypeColumns {};
class MasterAssistGachaEffect : public MasterAssistGachaEffectColumns {};
class MasterTreasureGacha : public MasterTreasureGachaColumns {};

}  // namespace KorvoMasterData
