/*
 * Builds the table entries through which each firework object can be registered as a component and
 * set up directly from a skill's row, without the link that normally lends it. Link holds what the
 * entries share, while each lambda picks its object's sub-effect from the row and calls that
 * class's own Setup. A set-up receives the row of the whole skill, so every object but the two set
 * fireworks first has to look up its part. If that part is absent, the object is left without a
 * Setup call.
 */
#include "ingame/skills/kinds/Firework/FireworkAttackObjects.h"

#include <algorithm>

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Firework/AttackSkillFirework.h"
#include "ingame/skills/kinds/Firework/PlayerSkillProcessFirework.h"

namespace {

using Kind = AttackObjectTable::Kind;
using SkillKind = SkillDefs::Kind;
using Sub = PlayerSkillProcessFirework::SubEffectIndex;
using Params = Skill::LevelParams;

// Takes the skill's row rather than a list, and may give null, which each caller tests before
// using it.
const Params* SubOf(const Params& params, Sub index) {
    return PlayerSkillProcessBase::SubEffect(params, static_cast<int>(index));
}

// A class name as a template argument.
template <std::size_t N>
struct ClassName {
    // Not explicit, so that a string literal can stand directly in a template argument list. N
    // counts the closing zero, which is copied too: "Bomb" gives N = 5.
    constexpr ClassName(const char (&name)[N]) { std::copy_n(name, N, value); }
    // Has to stay public: a class type can be a template parameter only if its members are public
    // and themselves allowed there.
    char value[N];
};

// A link's line: its class registered with the fields of its base, its kind, and its set-up from
// the row.
template <class T, ClassName Name>
AttackObjectTable::Entry Link(std::vector<std::string_view> bases, Kind kind, SkillKind skillKind,
                              AttackObjectTable::SetupFromRow setup,
                              std::vector<AttackObjectTable::SubEffectPosition> subEffects) {
    // The name lives in the template parameter, which has static storage, so the entry may refer
    // to it for the whole run. The lambda below reads it without a capture for the same reason.
    return {Name.value,
            std::move(bases),
            {{kind, skillKind}},
            [](engine::ComponentRegistry& registry) {
                // Chosen at compile time from T, so the rockets get the common base's fields and
                // the others the plain object's. The bases argument is passed separately and has
                // to agree: CommonBase for a class derived from AttackSkillCommonBase, Object
                // otherwise.
                if constexpr (std::is_base_of_v<AttackSkillCommonBase, T>)
                    registry.Register<T>(Name.value, AttackSkillCommonBaseFields<T>());
                else
                    registry.Register<T>(Name.value, AttackSkillObjectFields<T>());
            },
            std::move(setup),
            {},
            std::move(subEffects)};
}

}  // namespace

std::vector<AttackObjectTable::Entry> FireworkAttackObjectEntries() {
    // A scoped enum does not convert to int by itself, and the table's positions are ints.
    const auto at = [](Sub index) { return static_cast<int>(index); };
    // Shared by three entries: both rockets and the evolved set firework.
    const AttackObjectTable::SubEffectPosition bullet = {at(Sub::Bullet), "Bullet"};
    return {
        Link<AttackSkillFirework, "AttackSkillFirework">(
            AttackObjectBases::Object(), Kind::AttackSkillFirework, SkillKind::Firework,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Params& params) {
                // The object keeps the address of params until its Reset, so the row has to live
                // that long. The cast relies on the table pairing this set-up with objects of this
                // entry's class. No callback is given for its disappearance.
                static_cast<AttackSkillFirework&>(object).Setup(playerId, &params, attackPower,
                                                                shieldDamageRate, nullptr);
            },
            {}),
        Link<AttackSkillFireworkBullet, "AttackSkillFireworkBullet">(
            AttackObjectBases::CommonBase(), Kind::AttackSkillFireworkBullet, SkillKind::Firework,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Params& params) {
                // The rocket's numbers come from the Bullet row, but the list comes from the
                // skill's row: the rocket later looks up Bomb there, and the Bullet row's own list
                // would be the wrong one.
                if (const Params* rocket = SubOf(params, Sub::Bullet))
                    static_cast<AttackSkillFireworkBullet&>(object).Setup(
                        playerId, rocket, params.SubEffectParams(), attackPower, shieldDamageRate, false);
            },
            {bullet}),
        Link<AttackSkillFireworkBulletHit, "AttackSkillFireworkBulletHit">(
            AttackObjectBases::Object(), Kind::AttackSkillFireworkBulletHit, SkillKind::Firework,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Params& params) {
                // The last link of the normal chain, so it needs its row and no list.
                if (const Params* bomb = SubOf(params, Sub::Bomb))
                    static_cast<AttackSkillFireworkBulletHit&>(object).Setup(
                        playerId, bomb, attackPower, shieldDamageRate, false, nullptr);
            },
            {{at(Sub::Bomb), "Bomb"}}),
        Link<AttackSkillEvolvedFirework, "AttackSkillEvolvedFirework">(
            AttackObjectBases::Object(), Kind::AttackSkillEvolvedFirework, SkillKind::EvolvedFirework,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Params& params) {
                // Gets the whole row like the normal one, but its Setup reads the Bullet's launch
                // time at once, and that position is listed for this entry.
                static_cast<AttackSkillEvolvedFirework&>(object).Setup(playerId, &params, attackPower,
                                                                       shieldDamageRate, nullptr);
            },
            {bullet}),
        Link<AttackSkillEvolvedFireworkBullet, "AttackSkillEvolvedFireworkBullet">(
            AttackObjectBases::CommonBase(), Kind::AttackSkillEvolvedFireworkBullet,
            SkillKind::EvolvedFirework,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Params& params) {
                // The Bullet row supplies both the rocket's speed and the wait before it bursts;
                // the skill's list lets it go on to FireLarge.
                if (const Params* rocket = SubOf(params, Sub::Bullet))
                    static_cast<AttackSkillEvolvedFireworkBullet&>(object).Setup(
                        playerId, rocket, params.SubEffectParams(), attackPower, shieldDamageRate, false);
            },
            {bullet}),
        Link<AttackSkillEvolvedFireworkHit1, "AttackSkillEvolvedFireworkHit1">(
            AttackObjectBases::Object(), Kind::AttackSkillEvolvedFireworkHit1, SkillKind::EvolvedFirework,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Params& params) {
                // Set up this way the burst still starts its wait and goes on to lend the
                // FireMiddle burst, so the list must be the skill's own.
                if (const Params* fire = SubOf(params, Sub::FireLarge))
                    static_cast<AttackSkillEvolvedFireworkHit1&>(object).Setup(
                        playerId, fire, params.SubEffectParams(), attackPower, shieldDamageRate, false);
            },
            {{at(Sub::FireLarge), "FireLarge"}}),
        Link<AttackSkillEvolvedFireworkHit2, "AttackSkillEvolvedFireworkHit2">(
            AttackObjectBases::Object(), Kind::AttackSkillEvolvedFireworkHit2, SkillKind::EvolvedFirework,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Params& params) {
                // Same pattern one step down: FireMiddle for its own numbers, the list for finding
                // FireSmall.
                if (const Params* fire = SubOf(params, Sub::FireMiddle))
                    static_cast<AttackSkillEvolvedFireworkHit2&>(object).Setup(
                        playerId, fire, params.SubEffectParams(), attackPower, shieldDamageRate, false);
            },
            {{at(Sub::FireMiddle), "FireMiddle"}}),
        Link<AttackSkillEvolvedFireworkHit3, "AttackSkillEvolvedFireworkHit3">(
            AttackObjectBases::Object(), Kind::AttackSkillEvolvedFireworkHit3, SkillKind::EvolvedFirework,
            [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Params& params) {
                // Ends the evolved chain, so no list is passed and no wait is started.
                if (const Params* fire = SubOf(params, Sub::FireSmall))
                    static_cast<AttackSkillEvolvedFireworkHit3&>(object).Setup(playerId, fire, attackPower,
                                                                               shieldDamageRate, false);
            },
            {{at(Sub::FireSmall), "FireSmall"}}),
    };
}
