#pragma once
// Row classes of the tables of application settings, features, profile and UI.
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "masterdata/columns/MasterAppCommonColumns.gen.h"
#include "masterdata/columns/MasterAppSettingColumns.gen.h"
#include "masterdata/columns/MasterDebugUserColumns.gen.h"
#include "masterdata/columns/MasterFeatureOpenConditionColumns.gen.h"
#include "masterdata/columns/MasterFeatureTypeColumns.gen.h"
#include "masterdata/columns/MasterHomeBannerColumns.gen.h"
#include "masterdata/columns/MasterMyRoomFurnitureColumns.gen.h"
#include "masterdata/columns/MasterPlayerRankColumns.gen.h"
#include "masterdata/columns/MasterProfileIconColumns.gen.h"
#include "masterdata/columns/MasterProfileIconFrameColumns.gen.h"
#include "masterdata/columns/MasterStaminaRecoverColumns.gen.h"
#include "masterdata/columns/MasterVersionsColumns.gen.h"
#include "masterdata/columns/MasterWebViewURLColumns.gen.h"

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
    // The frame is listed even when the player does not own it. ("Ownd": the system's spelling.)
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

class MasterDebugUser : public MasterDebugUserColumns {};

}  // namespace KorvoMasterData
