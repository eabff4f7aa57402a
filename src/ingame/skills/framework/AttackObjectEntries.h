#pragma once
// What the attack-object table's lines of the kinds share: the base chains of their classes and
// the lines of the kinds whose objects are the common bullet and the common stational themselves.
// The common bases register with the framework's components (no registration of their own).
#include <string_view>
#include <vector>

#include "ingame/skills/framework/AttackObjectTable.h"

struct AttackObjectBases {
    // AttackSkillObject, ActionObject.
    static const std::vector<std::string_view>& Object();
    // AttackSkillCommonBase and up.
    static const std::vector<std::string_view>& CommonBase();
    // AttackSkillStraightFlier and up.
    static const std::vector<std::string_view>& StraightFlier();
    // AttackSkillCommonBullet and up.
    static const std::vector<std::string_view>& CommonBullet();
};

// Kinds whose objects are common bullets lent as plain shots (AttackSkillCommonBullet::SetupAsShot)
// at their skill's level row.
AttackObjectTable::Entry CommonShotEntry(std::vector<AttackObjectTable::Form> forms);
// Kinds whose objects are common stationals set up from sub-effect `subEffect` of their skill's
// level row (the row itself where it has none): angle 0, not destroyed by walls, self-destroying,
// staying hits as given. A required sub-effect is one every level row must carry.
AttackObjectTable::Entry CommonStationalEntry(std::vector<AttackObjectTable::Form> forms, int subEffect,
                                              std::string_view subEffectName, bool required,
                                              bool useStayingHit);
