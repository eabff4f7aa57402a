// MapObject: what its dying enemies' drops ask of it.
#include "engine/math/Random.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/QuestAreaTables.h"

// Without a MapManager the limit is 0.
int MapObject::MaxExpPiecesOnMap() const {
    const MapManager* manager = MapManager::Instance();
    return manager ? manager->MaxInGameMapExpObjects() : 0;
}

// The area resource is tested first, so AreaRow() is not asked without one. Both the time limit
// and the regulation must exist for the current wave.
bool MapObject::IsExpRegulatedWave() const {
    return questAreaMapInfo.questAreaResource && IsExistTimeLimit(currentWave) &&
           AreaRow().IsExistExpReguration(currentWave);
}

// Compares everything the team has or could still collect: exp held, exp lying on the map and
// stockExp. With 300 held, 50 dropped and a stock of 20, the row is asked about 370. Without a
// clear processer or an area resource nothing counts as over.
bool MapObject::IsOverReguratedExp(int stockExp) const {
    const GateOpenConditionProcesser* processer = waveClearProcesser.Get();
    const PlayerManager* players = PlayerManager::Instance();
    const DropItemObjecctManager* drops = DropItemObjecctManager::Instance();
    if (!processer || !questAreaMapInfo.questAreaResource) return false;
    // A missing manager adds 0 to the sum instead of ending the check.
    const int currentExp =
        (players ? players->GetTeamExp() : 0) + (drops ? drops->GetDropedTotalExp() : 0) + stockExp;
    return KorvoMasterData::MasterQuestAreaResource::IsOverReguratedExp(
        AreaRow(), currentWave, currentExp, static_cast<float>(GetElapsedSecond(currentWave)),
        processer->GetInitialTimeLimitSecond(currentWave));
}

// Falls back to Blue without an area resource. The row supplies the weights and the callback draws
// an index from them; a draw without a result becomes index 0.
EnemyManagerDefs::ExpPieceKind MapObject::LotoExpPieceByAutoSetting() const {
    if (!questAreaMapInfo.questAreaResource) return EnemyManagerDefs::ExpPieceKind::Blue;
    return AreaRow().LotoExpPieceByAutoSetting(currentWave, [](const std::vector<float>& weights) {
        return IngameUtility::LotteryByWeights(weights).value_or(0);
    });
}

// Without an analyzer the position comes back unchanged, so a drop is still placed.
engine::Vector3 MapObject::AdjustDropPosition(engine::Vector3 pos) const {
    const MapAnalyzer* analyzer = GetMapAnalyzer();
    if (!analyzer) return pos;
    return WalkableMapCorrection::AdjustPositionToValidLocation(*analyzer, pos, 1.0f,
                                                                MapAnalyzer::WallKind::ThickWallAndDitch, true);
}
