#pragma once
// Row classes of the tables of items, random rewards and select boxes.
#include "masterdata/columns/MasterItemColumns.gen.h"
#include "masterdata/columns/MasterItemUseColumns.gen.h"
#include "masterdata/columns/MasterRandomItemColumns.gen.h"
#include "masterdata/columns/MasterRandomItemDetailColumns.gen.h"
#include "masterdata/columns/MasterSelectBoxDetailColumns.gen.h"

namespace KorvoMasterData {

class MasterItem : public MasterItemColumns {
  public:
    // The revival item offered by the continue after a failed quest.
    static constexpr int RevivalFeatherId = 161000;
};
class MasterItemUse : public MasterItemUseColumns {};
class MasterSelectBoxDetail : public MasterSelectBoxDetailColumns {};
class MasterRandomItem : public MasterRandomItemColumns {};
class MasterRandomItemDetail : public MasterRandomItemDetailColumns {};

}  // namespace KorvoMasterData
