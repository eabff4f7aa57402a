#pragma once
// Row classes of the tables of event shops.
#include "masterdata/columns/MasterEventShopColumns.h"
#include "masterdata/columns/MasterEventShopScheduleColumns.h"

namespace KorvoMasterData {

class MasterEventShop : public MasterEventShopColumns {};
class MasterEventShopSchedule : public MasterEventShopScheduleColumns {};

}  // namespace KorvoMasterData
