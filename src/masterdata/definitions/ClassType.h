#pragma once
// The class of a character, of the equipment it can hold and of a bot: the value of the
// class_type columns, numbered as the back end numbers them.
enum class ClassType : int {
    Tank = 1,
    Support = 2,
    Attacker = 3,
    Common = 99,  // any class
};
