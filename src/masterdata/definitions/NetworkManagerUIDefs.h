#pragma once
// The test modes of the debug start screen, carried in the in-game debug setting.

namespace NetworkManagerUIDefs {

enum class DebugDropDown : int {
    None = 0,
    TestSkillPoint1 = 1,
    TestEvove = 2,
    TestEvoveAndCoin10000 = 3,
    TestEvoveAndBonusSkillPoint10 = 4,
    TestEvoveAndBonusSkillPoint100 = 5,
    SpeedTapSkill = 6,
    NumDropDown = 7,
};

}  // namespace NetworkManagerUIDefs
