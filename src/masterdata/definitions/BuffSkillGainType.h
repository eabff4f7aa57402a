#pragma once
// How the effect value of a buff skill counts: a rate in 1/10000 or a fixed amount.

enum class BuffSkillGainType : int {
    None = 0,
    Percent = 1,
    ActualValue = 2,
};
