#pragma once
// Effects played when an enemy dies. "Ennemy" is the system's spelling of the owner, kept on purpose.

namespace EnnemyDisappearEffectDefs {

enum class EffectType : int {
    None = 0,
    Robo = 1,
    GeneralPurpose = 2,
};

}  // namespace EnnemyDisappearEffectDefs
