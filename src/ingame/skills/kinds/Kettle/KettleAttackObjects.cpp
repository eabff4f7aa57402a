/*
 * Builds the table lines that tell the framework how to register the kettle family's components
 * and how to set up a single lent object by itself. A line carries the class name, its base chain,
 * the kinds it serves, a registration function that binds template fields to members, and a set-up
 * function. The set-up functions for shots, ponds and beams first pick the sub-effect matching the
 * row's form, and leave the object alone when the row lacks it. The fixed angles and distances
 * here stand in for what the owning process would otherwise supply.
 */
#include "ingame/skills/kinds/Kettle/KettleAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Kettle/AttackSkillGreenOnionBullet.h"
#include "ingame/skills/kinds/Kettle/AttackSkillKettle.h"
#include "ingame/skills/kinds/Kettle/AttackSkillKettleShots.h"
#include "ingame/skills/kinds/Kettle/AttackSkillPotShrimpBullet.h"
#include "ingame/skills/kinds/Kettle/PlayerSkillProcessKettle.h"

namespace {

using Kind = AttackObjectTable::Kind;
using SkillKind = SkillDefs::Kind;
using Normal = PlayerSkillProcessKettle::SubEffectIndex;
using Evolved = PlayerSkillProcessKettle::EvolvedSubEffectIndex;

// The sub-effect of the row's form that sets the object up.
const Skill::LevelParams* PatternOf(const Skill::LevelParams& params, Normal normal, Evolved evolved) {
    // The two forms number their sub-effects differently, so the index has to follow the form of
    // the row: RapidFire is 0 in a normal row but 2 in an evolved one, and Injection is 3 against
    // 4. A null result means the row has no such sub-effect, which the callers test before using
    // it.
    return PlayerSkillProcessBase::SubEffect(
        params, params.IsNormalEvolved() ? static_cast<int>(evolved) : static_cast<int>(normal));
}

// AttackSkillKettleCommonBullet and up.
const std::vector<std::string_view>& KettleBases() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The order runs from the nearest base up to the root.
    static const std::vector<std::string_view> chain = {
        "AttackSkillKettleCommonBullet", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"};
    return chain;
}

// Field bindings shared by the kettle classes. T is the concrete class, so the member pointers are
// taken through it and the returned builder can still be extended with fields of that class. The
// quoted names are the keys the templates use, so renaming a member must not change its string.
template <class T>
auto KettleFields() {
    return AttackSkillCommonBaseFields<T>()
        .Field("rigidbody2d", &T::rigidbody2d)
        .Field("offsetTransform", &T::offsetTransform);
}

// Adds the animator and the collider that the pond and the beam both have, on top of the common
// kettle fields.
template <class T>
auto FadingFields() {
    return KettleFields<T>().Field("animator", &T::animator).Field("attackCollider", &T::attackCollider);
}

}  // namespace

// Returns the lines by value, freshly built on each call. The lambdas capture nothing, so no line
// depends on state that could have gone by the time it is called.
std::vector<AttackObjectTable::Entry> KettleAttackObjectEntries() {
    return {
        // A kettle of the sweep stands idle until the sweep ends it.
        {"AttackSkillKettle",
         KettleBases(),
         {{Kind::AttackSkillKettle, SkillKind::Kettle},
          {Kind::AttackSkillEvolvedKettle, SkillKind::EvolvedKettle}},
         [](engine::ComponentRegistry& registry) {
             // The three pose lists are bound for the kettle alone; its shots have no such fields.
             registry.Register<AttackSkillKettle>(
                 "AttackSkillKettle", KettleFields<AttackSkillKettle>()
                                          .Field("poseObjects", &AttackSkillKettle::poseObjects)
                                          .Field("poseEmitters", &AttackSkillKettle::poseEmitters)
                                          .Field("poseAnimators", &AttackSkillKettle::poseAnimators));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The kettle takes the whole row, not a sub-effect, because its patterns are handed
             // over later with each attack. The final 1 is its order, the place the first kettle
             // of a row gets.
             static_cast<AttackSkillKettle&>(object).Setup(playerId, &params, attackPower, shieldDamageRate,
                                                           1);
         },
         {},
         {}},
        // A rapid-fire bullet of the sweep flies right for its LifeTime.
        {"AttackSkillKettleCommonBullet",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillKettleRapidFireBullet, SkillKind::Kettle},
          {Kind::AttackSkillEvolvedKettleRapidFireBullet, SkillKind::EvolvedKettle}},
         [](engine::ComponentRegistry& registry) {
             // The plain kettle bullet adds no field of its own, so the shared set is complete for
             // it.
             registry.Register<AttackSkillKettleCommonBullet>("AttackSkillKettleCommonBullet",
                                                              KettleFields<AttackSkillKettleCommonBullet>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The sub-effect's parameters, not the outer row's, drive the shot; the outer row is
             // still asked for its form, since one flag of Setup is true for the normal kettle and
             // false for the evolved one. The angle of 0 points to the right.
             if (const Skill::LevelParams* shot = PatternOf(params, Normal::RapidFire, Evolved::RapidFire))
                 static_cast<AttackSkillKettleCommonBullet&>(object).Setup(
                     playerId, shot, attackPower, shieldDamageRate, 0.0f, !params.IsNormalEvolved(), true,
                     true, false, 0.0f, nullptr, false);
         },
         {},
         {}},
        // An arcing shot of the sweep lands 3 units to the right.
        {"AttackSkillKettleParabolaBullet",
         KettleBases(),
         {{Kind::AttackSkillKettleParabolaBullet, SkillKind::Kettle},
          {Kind::AttackSkillEvolvedKettleParabolaBullet, SkillKind::EvolvedKettle}},
         [](engine::ComponentRegistry& registry) {
             using Bullet = AttackSkillKettleParabolaBullet;
             // imageObject is bound here in addition to the shared fields, as the arcing shot is
             // the one class of this table that has it.
             registry.Register<Bullet>("AttackSkillKettleParabolaBullet",
                                       KettleFields<Bullet>().Field("imageObject", &Bullet::imageObject));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The angle of 0 and the distance of 3 fix the landing point relative to where the
             // object was lent, so no target is needed.
             if (const Skill::LevelParams* shot = PatternOf(params, Normal::Parabora, Evolved::Parabora))
                 static_cast<AttackSkillKettleParabolaBullet&>(object).Setup(
                     playerId, shot, attackPower, shieldDamageRate, 0.0f, 3.0f, nullptr);
         },
         {},
         {}},
        {"AttackSkillKettlePond",
         KettleBases(),
         {{Kind::AttackSkillKettlePond, SkillKind::Kettle},
          {Kind::AttackSkillEvolvedKettlePond, SkillKind::EvolvedKettle}},
         [](engine::ComponentRegistry& registry) {
             // The pond's animator and collider come from FadingFields, so a template has to name
             // them exactly as they are spelled there.
             registry.Register<AttackSkillKettlePond>("AttackSkillKettlePond",
                                                      FadingFields<AttackSkillKettlePond>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Pond is sub-effect 2 in a normal row and 1 in an evolved one. It needs no angle or
             // distance, as it stays where it was lent.
             if (const Skill::LevelParams* pond = PatternOf(params, Normal::Pond, Evolved::Pond))
                 static_cast<AttackSkillKettlePond&>(object).Setup(playerId, pond, attackPower,
                                                                   shieldDamageRate);
         },
         {},
         {}},
        // A beam of the sweep stands where it was lent, 3 units long at most.
        {"AttackSkillKettleInjection",
         KettleBases(),
         {{Kind::AttackSkillKettleInjection, SkillKind::Kettle},
          {Kind::AttackSkillEvolvedKettleInjection, SkillKind::EvolvedKettle}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillKettleInjection>("AttackSkillKettleInjection",
                                                           FadingFields<AttackSkillKettleInjection>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The null stands where a kettle's own attack could pass an object; the 3 caps the
             // length in place of the row's MaxBeamLength, which is not read here.
             if (const Skill::LevelParams* beam = PatternOf(params, Normal::Injection, Evolved::Injection))
                 static_cast<AttackSkillKettleInjection&>(object).Setup(playerId, beam, attackPower,
                                                                        shieldDamageRate, nullptr, 3.0f);
         },
         {},
         {}},
        // A shrimp bullet of the sweep flies right.
        {"AttackSkillEvolvedKettleShrimpBullet",
         KettleBases(),
         {{Kind::AttackSkillEvolvedKettleOmnidirection, SkillKind::EvolvedKettle}},
         [](engine::ComponentRegistry& registry) {
             // This line lists the evolved kind alone, because the normal kettle has no
             // Omnidirection sub-effect.
             registry.Register<AttackSkillEvolvedKettleShrimpBullet>(
                 "AttackSkillEvolvedKettleShrimpBullet",
                 KettleFields<AttackSkillEvolvedKettleShrimpBullet>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Asks for the sub-effect directly instead of through PatternOf, which needs an index
             // for both forms. Omnidirection is 3 in the evolved numbering; in a normal row 3
             // would be Injection.
             if (const Skill::LevelParams* shot =
                     PlayerSkillProcessBase::SubEffect(params, static_cast<int>(Evolved::Omnidirection)))
                 static_cast<AttackSkillEvolvedKettleShrimpBullet&>(object).Setup(
                     playerId, shot, attackPower, shieldDamageRate, 0.0f, 0.0f);
         },
         {},
         {}},
        {"AttackSkillPotShrimpBullet",
         AttackObjectBases::Object(),
         {},
         [](engine::ComponentRegistry& registry) {
             // The empty kind list and the null set-up function mean that this line contributes a
             // registration and nothing to lend. The rig binding matters: without a body the
             // bullet's Setup builds no velocity keeper.
             registry.Register<AttackSkillPotShrimpBullet>(
                 "AttackSkillPotShrimpBullet", AttackSkillObjectFields<AttackSkillPotShrimpBullet>().Field(
                                                   "rig", &AttackSkillPotShrimpBullet::rig));
         },
         nullptr,
         {},
         {}},
        {"AttackSkillGreenOnionBullet",
         AttackObjectBases::CommonBullet(),
         {},
         [](engine::ComponentRegistry& registry) {
             // Starts from the common base's fields instead of KettleFields, so this class binds
             // its body as rig and has no rigidbody2d or offsetTransform key from here.
             registry.Register<AttackSkillGreenOnionBullet>(
                 "AttackSkillGreenOnionBullet",
                 AttackSkillCommonBaseFields<AttackSkillGreenOnionBullet>()
                     .Field("rig", &AttackSkillGreenOnionBullet::rig)
                     .Field("accelerateOnStart", &AttackSkillGreenOnionBullet::accelerateOnStart));
         },
         nullptr,
         {},
         {}},
    };
}
