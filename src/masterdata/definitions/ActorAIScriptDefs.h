/*
 * Gives names to the integers a script line carries: what to do, what to test and how to compare.
 * The three enumerations are numbered independently, so a bare number means nothing without its
 * column: 4 is ApproachToTarget as an action, ActorDirection_FromTarget as a condition and
 * NotEqual as a sign. In each of them 0 is None. The numbers are the stored form, so changing one
 * changes the meaning of existing rows.
 */
#pragma once
// The codes of partner-AI script lines (master_actor_ai_scripts); the script runner's ActorAIScript
// brings them in with `using`.
namespace ActorAIScriptDefs {

// The action of a line (action_id).
enum class ActionID : int {
    None = 0,
    GoToNextAction = 1,
    Wait = 2,
    SetTargetEnemy = 3,
    ApproachToTarget = 4,
    Attack = 5,
    RunAwayTargetEnemy = 6,
    RandomMove = 7,
    ActivateTapSkill = 8,
    UseTapItem = 9,
    CollectTapItem = 10,
    CollectExpItem = 11,
    CollectHealItem = 12,
    ActivateBurst = 13,
    FollowPlayer = 14,
    AvoidFoward = 15,
    AvoidBack = 16,
    AvoidLeft = 17,
    AvoidRight = 18,
    AvoidAttackSign = 19,
    CollectSkillBox = 20,
    CollectTapItemBox = 21,
    UseSpecifyTapItem = 22,
    AvoidDamageCauser = 23,
    RescuePlayer = 24,
    EnterToHealField = 25,
    CollectExpMagnet = 26,
};

// A condition of a line (condition_id1..4).
enum class ConditionID : int {
    // Values run from 0 to 32 without gaps; a new condition takes the next free number, since
    // inserting one in the middle would shift the codes after it.
    None = 0,
    ThrowDice = 1,
    RemainRatio_CurrentHP = 2,
    RemainTime_Battle = 3,
    ActorDirection_FromTarget = 4,
    StockTapItemCount = 5,
    DropTapItemCount = 6,
    DropHealItemCount = 7,
    DropExpItemCount = 8,
    IsPossibleCollectTapItem = 9,
    IsPossibleCollectHealItem = 10,
    AliveEnemyCount = 11,
    CheckClassType = 12,
    DropSkillBoxCount = 13,
    DropTapItemBoxCount = 14,
    DistanceFromPlayer = 15,
    SurroundByFlowerEnemies = 16,
    TapItemTorchCount = 17,
    IsInScreen = 18,
    DropExpMagnetItemCount = 19,
    BurstStockCount = 20,
    TapSkillStockCount = 21,
    CharacterOverlap = 22,
    IsExistWaitingRescuePlayer = 23,
    IsExistHealField = 24,
    IsExistCategoryEnemy = 25,
    IsBossMapBattle = 26,
    IsExistKindEnemy = 27,
    IsExistAreaClearTarget = 28,
    IsExistLowHpAllPlayer = 29,
    IsExistLowHpOtherPlayer = 30,
    CharacterID = 31,
    IsActivateImmediatelyTapSkill = 32,
};

// The comparison of a condition (cond_inequality_sign1..4).
enum class InequalitySign : int {
    None = 0,
    OrMore = 1,
    OrLess = 2,
    Equal = 3,
    NotEqual = 4,
    // The strict comparisons follow the equality tests, so the codes are not in order of
    // strictness.
    LessThan = 5,
    GreaterThan = 6,
};

}  // namespace ActorAIScriptDefs
