#pragma once
// Who a buff skill applies to.

enum class BuffSkillTarget : int {
    None = 0,
    EquipmnetCharacter = 1,
    AllCharacter = 2,
    AICharacter = 3,
    ClassType = 4,
    SpecifiedCharacterId = 5,
};
