#pragma once
// Kinds of rewards, contents and payments: the value of every unit_type column of the shop,
// gacha, mission, pass, login-bonus, expedition, lottery and staking tables.
enum class UnitType : int {
    VirtualCurrency = 1,  // gems
    Item = 2,
    Equipment = 3,
    Character = 4,
    Stamina = 5,
    AdCm = 6,  // a rewarded advert
    PlayerExp = 7,
    DrawItem = 101,
    Expedition = 102,
    EventPoint = 200,
    None = 9999,
};
