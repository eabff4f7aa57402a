#pragma once
// Enumerations of items, numbered as the back end numbers them.

// The category of an item (master_items.item_category): its icon and its behaviour in the bag.
enum class ItemCategory : int {
    None = 0,
    IItem = 1,
    Piece = 2,  // pieces of a character
    Potential = 3,
    Jewel = 4,
    EquipmentMaterial = 5,
    Currency = 6,
    Point = 7,
    Event = 8,
    Icon = 9,  // a profile icon: shown without a count
    IconFrame = 10,
    SelectBox = 11,
};

// The background of an item's icon frame (item_frame_bg_set columns).
enum class ItemFrameBGSet : int {
    Blue = 0,
    LightBlue = 1,
    Orange = 2,
    Gray = 3,
    Green = 4,
    Piece = 5,
    box_n = 6,
    box_r = 7,
    box_sr = 8,
    exp_up = 9,
    ranking_frame = 10,
    profile_icon = 11,
    profile_icon_frame = 12,
};
