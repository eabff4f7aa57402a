#pragma once
// How the effect value of a buff skill counts: a rate in 1/10000 or a fixed amount.

enum class BuffSkillGainType : int {
    None = 0,
    Percent = 1,
    ActualValue = 2,
};

// The format of the one of a buff skill's three values that carries its effect, chosen by the
// effect mode's effect_param_index: value_format2 for 2, value_format3 for 3, value_format1 for any
// other index. The values are taken as they stand, without validation.
constexpr BuffSkillGainType GainTypeOfParamIndex(int effectParamIndex, int valueFormat1, int valueFormat2,
                                                 int valueFormat3) {
    switch (effectParamIndex) {
        case 2:
            return static_cast<BuffSkillGainType>(valueFormat2);
        case 3:
            return static_cast<BuffSkillGainType>(valueFormat3);
        default:
            return static_cast<BuffSkillGainType>(valueFormat1);
    }
}
