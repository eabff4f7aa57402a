#pragma once
// Enumerations of login bonuses, numbered as the back end numbers them.

enum class LoginBonusConditionType : int {
    Comback = 1,  // a comeback bonus
};
