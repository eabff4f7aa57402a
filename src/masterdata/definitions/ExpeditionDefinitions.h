#pragma once
// Enumerations of expedition rewards, numbered as the back end numbers them.

// The reward type of an expedition reward row (expedition_item_type).
enum class RewardItemType : int {
    CharaStrengthening = 1,
    CharaEvolution = 2,
    CharaPiece = 3,
    EquipmentStrengthening = 4,
    EquipmentEvolution = 5,
    Equipment = 6,
    TreasureStrengthening1 = 7,
    TreasureStrengthening2 = 8,
    Item = 9,
    Coin = 10,
    Ap = 11,
    PlayerExp = 12,
    TreasureKey = 13,
};
