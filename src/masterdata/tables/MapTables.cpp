/*
 * Turns the stored x 10000 integers of map rows into light colours and start points in engine
 * types.
 */
#include "masterdata/tables/MapTables.h"

#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

namespace {

float Rate(int v) {
    return MasterDataParamReaders::GetFloatByInt10000(v);
}

}  // namespace

engine::Color MasterMapLight::GlobalLightColor() const {
    // The row supplies only red, green and blue; alpha is fixed at 1.
    return engine::Color(Rate(global_light_r), Rate(global_light_g), Rate(global_light_b), 1.0f);
}

engine::Color MasterMapLight::SpotLightColor() const {
    return engine::Color(Rate(spot_light_r), Rate(spot_light_g), Rate(spot_light_b), 1.0f);
}

engine::Vector2 MasterMapStartPosition::StartPoint() const {
    // The half moves the point from the cell's corner to its centre: a stored x of 30000 becomes
    // 3.5.
    return engine::Vector2(Rate(x) + 0.5f, Rate(y) + 0.5f);
}

engine::Vector2 MasterMapStartPosition::FindAreaStartPoint(
    const MasterList<MasterMapStartPosition>& positions, int mapResourceId) {
    for (const MasterMapStartPosition& row : positions)
        if (row.map_resource_id == mapResourceId) return row.StartPoint();
    // The same point that a row with x and y of 0 would give.
    return engine::Vector2(0.5f, 0.5f);
}

}  // namespace KorvoMasterData
