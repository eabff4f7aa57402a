#pragma once
// Effects played when an enemy dies.

namespace EnnemyDisappearEffectDefs {

enum class EffectType : int {
    None = 0,
    Robo = 1,
    GeneralPurpose = 2,
};

}  // namespace EnnemyDisappearEffectDefs
