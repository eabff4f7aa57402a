/*
 * Builds the parts that many lines of the attack-object table have in common, so the skill kinds
 * need not repeat them. The chain functions supply an entry's classBases, and the two entry
 * functions wrap a list of forms with the setup call for a common bullet or a common stational.
 * AttackObjectTable later checks these entries and finds them by kind.
 */
#include "ingame/skills/framework/AttackObjectEntries.h"

#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"

// Each chain is built on its first call and lives until the program ends, so it can be used while
// other tables are being put together. Names run from the nearest base outwards, and an entry
// takes the chain that starts at its class's direct base.
const std::vector<std::string_view>& AttackObjectBases::Object() {
    static const std::vector<std::string_view> chain = {"AttackSkillObject", "ActionObject"};
    return chain;
}

const std::vector<std::string_view>& AttackObjectBases::CommonBase() {
    static const std::vector<std::string_view> chain = {"AttackSkillCommonBase", "AttackSkillObject",
                                                        "ActionObject"};
    return chain;
}

const std::vector<std::string_view>& AttackObjectBases::StraightFlier() {
    static const std::vector<std::string_view> chain = {"AttackSkillStraightFlier", "AttackSkillCommonBase",
                                                        "AttackSkillObject", "ActionObject"};
    return chain;
}

const std::vector<std::string_view>& AttackObjectBases::CommonBullet() {
    static const std::vector<std::string_view> chain = {"AttackSkillCommonBullet", "AttackSkillCommonBase",
                                                        "AttackSkillObject", "ActionObject"};
    return chain;
}

AttackObjectTable::Entry CommonShotEntry(std::vector<AttackObjectTable::Form> forms) {
    return {"AttackSkillCommonBullet",
            AttackObjectBases::CommonBase(),
            std::move(forms),
            nullptr,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Skill::LevelParams& params) {
                // The cast is unchecked: it relies on the object having been created from the
                // class name given in this entry.
                static_cast<AttackSkillCommonBullet&>(object).SetupAsShot(playerId, &params, attackPower,
                                                                          shieldDamageRate, 0.0f);
            },
            {},
            {}};
}

AttackObjectTable::Entry CommonStationalEntry(std::vector<AttackObjectTable::Form> forms, int subEffect,
                                              std::string_view subEffectName, bool required,
                                              bool useStayingHit) {
    std::vector<AttackObjectTable::SubEffectPosition> subEffects;
    // Listing the position makes CheckMasterRows refuse level rows without it: index 1 needs a row
    // with at least two sub-effects. An optional one is left out of the check and falls back
    // during setup.
    if (required) subEffects.push_back({subEffect, subEffectName});
    return {"AttackSkillCommonStational",
            AttackObjectBases::CommonBase(),
            std::move(forms),
            nullptr,
            [subEffect, useStayingHit](AttackSkillObject& object, int playerId, float attackPower,
                                       float shieldDamageRate, const Skill::LevelParams& params) {
                // A null result means the row has no such sub-effect, and the skill's own level
                // row is used instead.
                const Skill::LevelParams* row = PlayerSkillProcessBase::SubEffect(params, subEffect);
                static_cast<AttackSkillCommonStational&>(object).Setup(
                    playerId, row ? row : &params, attackPower, shieldDamageRate, 0.0f, false, useStayingHit,
                    false, true, nullptr, nullptr, false);
            },
            {},
            std::move(subEffects)};
}
