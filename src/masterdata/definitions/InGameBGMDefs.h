#pragma once
// In-game music kinds; a kind's value is the id of its row in master_in_game_bgms. Each map has a
// base theme (ending in 0) and an arranged theme (base + 1).

namespace KorvoAudioDefinition::InGameBGMDefs {

enum class Kind : int {
    None = 0,
    BossBattle1 = 400,
    BossBattle2 = 401,
    DamageRanking1 = 402,
    DamageRanking2 = 403,
    HighDifficultyLevelQuest = 404,
    ForestMap = 1000,
    ForestMapArrangement = 1001,
    VolcanoMap = 1010,
    VolcanoMapArrangement = 1011,
    DesertMap = 1020,
    ArrangedbyDesertMap = 1021,
    CityMap = 1030,
    ArrangedCityMap = 1031,
    DungeonMap = 1040,
    ArrangedDungeonMap = 1041,
    SnowyMountainsMap = 1050,
    SnowyMountainsMapArrange = 1051,
    CoastMap = 1060,
    CoastMapArrangement = 1061,
};

}  // namespace KorvoAudioDefinition::InGameBGMDefs
