#pragma once
// Enumerations of missions, the mission pass and the rank-up pass, numbered as the back end
// numbers them.

enum class MissionType : int {
    Daily = 1,
    Weekly = 2,
    Achievement = 3,
    Event = 4,
};

enum class MissionGroupType : int {
    Normal = 1,
    Total = 2,
};

enum class MissionCheckType : int {
    Fixed = 1,
    Loop = 2,
};

enum class MissionChallenge : int {
    Home = 1,
    Quest = 2,
    Character = 3,
    Equipment = 4,
    Expedition = 5,
    Shop = 6,
    MultiQuest = 7,
    Treasure = 8,
    Adsense = 9,
};

// Reward tracks of the mission pass.
enum class MissionPassTier : int {
    Free = 1,
    Silver = 2,
    Gold = 3,
};

// Reward tracks of the rank-up pass.
enum class RankUpPassTier : int {
    Free = 1,
    Silver = 2,
    Gold = 3,
};
