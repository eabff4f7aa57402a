#pragma once
// Enumerations of the NPC partner AI; the partner AI's ActorAI brings them in with `using`.
namespace ActorAIDefs {

// The moments at which partners may send a stamp by themselves (master_npc_auto_stamps.id).
enum class AutoStampTiming : int {
    None = 0,
    QuestStart = 1,
    AreaClear = 2,
    DefeatedBoss = 3,
    HealByOtherPlayer = 4,
    RevivedByRescue = 5,
    Dead = 6,
};

}  // namespace ActorAIDefs
