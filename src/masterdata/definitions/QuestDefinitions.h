#pragma once
// Enumerations of quests, numbered as the back end numbers them.

// The kind of a quest (master_quests.quest_type).
enum class StageType : int {
    Normal = 1,
    Daily = 2,
    Event = 3,
    Challenge = 4,
    Tutorial = 5,
    DamageRanking = 6,
};

// Who may play a quest (master_quests.join_type).
enum class JoinType : int {
    Both = 1,  // solo and co-op
    Solo = 2,
    Multi = 3,  // co-op only; the main character's battle power alone counts
};
