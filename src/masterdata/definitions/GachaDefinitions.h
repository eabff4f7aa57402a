#pragma once
// Enumerations of gacha boxes, numbered as the back end numbers them.

enum class GachaType : int {
    Permanent = 1,
    Limited = 2,
};

// Chooses the panel, the pools shown and the draw presentation of a box.
enum class GachaBoxType : int {
    Normal = 1,
    Luxury = 2,
    Ex = 3,
    Pickup = 4,
    Beginner = 5,
    Other = 99,
};
