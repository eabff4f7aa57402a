#pragma once
// Row classes of the tables of maps and map placements. Positions and lengths are stored x 10000
// in map units, relative to the map's own position.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterCoinItemPlacementColumns.gen.h"
#include "masterdata/columns/MasterHealItemPlacementColumns.gen.h"
#include "masterdata/columns/MasterMapLightColumns.gen.h"
#include "masterdata/columns/MasterMapStartPositionColumns.gen.h"
#include "masterdata/columns/MasterMapWarpZoneColumns.gen.h"
#include "masterdata/columns/MasterSupportSkillItemLotteryColumns.gen.h"
#include "masterdata/columns/MasterSupportSkillItemPlacementColumns.gen.h"

namespace KorvoMasterData {

// The lighting of an area: every value / 10000.
class MasterMapLight : public MasterMapLightColumns {
  public:
    engine::Color GlobalLightColor() const;
    // The spot light is on unless enable_spot_light is 0; its values apply only then.
    bool EnableSpotLight() const { return enable_spot_light != 0; }
    engine::Color SpotLightColor() const;
};

class MasterMapStartPosition : public MasterMapStartPositionColumns {
  public:
    // The centre of the cell: (x / 10000 + 0.5, y / 10000 + 0.5).
    engine::Vector2 StartPoint() const;
    // Where the areas of a map start: the first row of the map in table order, else (0.5, 0.5).
    static engine::Vector2 FindAreaStartPoint(const MasterList<MasterMapStartPosition>& positions,
                                              int mapResourceId);
};

class MasterMapWarpZone : public MasterMapWarpZoneColumns {};
class MasterCoinItemPlacement : public MasterCoinItemPlacementColumns {};
class MasterHealItemPlacement : public MasterHealItemPlacementColumns {};
class MasterSupportSkillItemPlacement : public MasterSupportSkillItemPlacementColumns {};
class MasterSupportSkillItemLottery : public MasterSupportSkillItemLotteryColumns {};

}  // namespace KorvoMasterData
