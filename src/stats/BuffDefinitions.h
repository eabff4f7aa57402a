#pragma once
// The enumerations of the stat engine's buffs. The gain type, target and effect mode of a buff
// skill are the master data's (masterdata/definitions).
#include "masterdata/definitions/BuffSkillEffectMode.h"
#include "masterdata/definitions/BuffSkillGainType.h"
#include "masterdata/definitions/BuffSkillTarget.h"

// The source that produced a buff (BuffInfo::Kind).
enum class BuffKind : int {
    None = 0,
    CharacterLevelBuff = 1,
    CharacterEvolutionBuff = 2,
    CharacterNftRankBuff = 3,
    EquipmentRarityBuff = 4,
    TreasureBuff = 5,
    AllCharacterBuff = 6,
    AssistBuff = 7,
};

// When a buff skill is evaluated (its check_timing column). The stat engine reads Composing and
// InGameStarting; the battle triggers inGameBattle buffs.
enum class BuffSkillCheckTiming : int {
    None = 0,
    Composing = 1,
    InGameStarting = 2,
    inGameBattle = 3,
};

// The battle event of an inGameBattle buff skill (its battle_timing column).
enum class BuffSkillBattleTiming : int {
    None = 0,
    ZakoKillCount = 1,
    MiddleBossKillCount = 2,
    OnPickUpHealItem = 3,
    OnLevelUp = 4,
    KillEnemy = 5,
    OnBurstAttack = 6,
    OnPlayerRevive = 7,
    OnLevelUpEquipmentSkill = 8,
    OnPlayerDamage = 9,
    HpAboveSpecifiedPercent = 10,
    HpLessThanSpecifiedPercent = 11,
    OnPlayerRespawn = 12,
    OnAppearDeceleratedFloor = 13,
    OnWalkSpecifiedSecond = 14,
    OnHealHp = 15,
    KillEliteZakoOrHigher = 16,
    OnFootprints = 17,
    OnTapSkill = 18,
};

enum class BuffSkillSelectKind : int {
    None = 0,
    PersonalCharaBuff = 1,
    AllCharaBuff = 2,
};

// The stat being computed.
enum class CalcTarget : int {
    Hp = 0,
    AttackPower = 1,
};
