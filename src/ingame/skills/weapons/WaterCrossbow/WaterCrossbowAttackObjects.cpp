/*
 * Builds the table entries through which the water crossbow's objects are registered and set up
 * from a level row alone, with no skill process driving them. An entry ties a component name and
 * its base names to object kinds, then gives one function that registers the fields and one that
 * calls the object's own Setup. The setup functions of the evolved objects receive the evolved row
 * and look up the sub-effect row they need through the helpers below. Kinds that share a class
 * share an entry, so where their rows differ the setup asks the object for its kind.
 */
#include "ingame/skills/weapons/WaterCrossbow/WaterCrossbowAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowBiteShark.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowSharkBullet.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhale.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhalesBlow.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillWaterCrossbow.h"
#include "ingame/skills/weapons/WaterCrossbow/PlayerSkillProcessWaterCrossbow.h"

namespace {

using CrossbowKind = AttackObjectTable::Kind;
using CrossbowSkillKind = SkillDefs::Kind;
using CrossbowFish = EquipmentSkillWaterCrossbow;
using CrossbowShark = EquipmentSkillEvolvedWaterCrossbowSharkBullet;
using CrossbowBiteShark = EquipmentSkillEvolvedWaterCrossbowBiteShark;
using CrossbowWhale = EquipmentSkillEvolvedWaterCrossbowWhale;
using CrossbowBlow = EquipmentSkillEvolvedWaterCrossbowWhalesBlow;
using CrossbowBlowTop = EquipmentSkillEvolvedWaterCrossbowWhalesBlowTop;
using CrossbowSub = PlayerSkillProcessWaterCrossbow::SubEffectIndex;

// SubEffectIndex is a scoped enum and does not convert by itself, while the sub-effect lookup and
// the label lists take plain numbers. WhalesBlow, for example, becomes 5.
constexpr int CrossbowAt(CrossbowSub index) {
    return static_cast<int>(index);
}

// The sub-effect row of the evolved row, or the row itself where it has none.
const Skill::LevelParams* CrossbowRowOf(const Skill::LevelParams& params, int index) {
    // The result is never null, so callers may dereference it unchecked. In the fallback it is the
    // address of the caller's own params, so that row has to outlive the use of the pointer.
    const Skill::LevelParams* row = PlayerSkillProcessBase::SubEffect(params, index);
    return row ? row : &params;
}

// Only the red kind is matched by name; another kind passed here gets the plain row.
// ESEWaterCrossbowRedShark gives 1 and ESEWaterCrossbowShark gives 0.
int CrossbowSharkRow(CrossbowKind kind) {
    return CrossbowAt(kind == CrossbowKind::ESEWaterCrossbowRedShark ? CrossbowSub::RedShark
                                                                     : CrossbowSub::Shark);
}

// Works like CrossbowSharkRow for the bite: the red kind gives 3, another kind 2. The shark's and
// the bite's rows are separate sub-effects, so the two helpers cannot stand in for each other.
int CrossbowBiteRow(CrossbowKind kind) {
    return CrossbowAt(kind == CrossbowKind::ESEWaterCrossbowBiteRedShark ? CrossbowSub::RedBiteShark
                                                                         : CrossbowSub::BiteShark);
}

// Shared by the fish and the shark, so T must have both a rig and a flipParticleRenderer member.
// The quoted names are the keys the fields are registered under; renaming a member leaves its key
// as it was.
template <class T>
engine::ComponentFields<T> CrossbowBulletFields() {
    return AttackSkillCommonBaseFields<T>()
        .Field("rig", &T::rig)
        .Field("flipParticleRenderer", &T::flipParticleRenderer);
}

// Used for the blow and for its top. The key attackCollier is spelled like the member, and
// changing the string alone would register the field under another name.
template <class T>
engine::ComponentFields<T> CrossbowBlowFields() {
    return AttackSkillCommonBaseFields<T>()
        .Field("effectAnimator", &T::effectAnimator)
        .Field("attackCollier", &T::attackCollier)
        .Field("offsetTransform", &T::offsetTransform);
}

// The top has one more base than the blow, so the ready-made CommonBase list does not fit it. The
// list is built on the first call and then lives until the program ends, which is why a reference
// can be returned.
const std::vector<std::string_view>& CrossbowBlowTopBases() {
    static const std::vector<std::string_view> chain = [] {
        std::vector<std::string_view> bases = {"EquipmentSkillEvolvedWaterCrossbowWhalesBlow"};
        // The common bases are appended, so the top's direct base stays at the front of the list.
        bases.insert(bases.end(), AttackObjectBases::CommonBase().begin(),
                     AttackObjectBases::CommonBase().end());
        return bases;
    }();
    return chain;
}

// A blow of the sweep has no whale: it stands where it was lent.
void CrossbowSetupBlow(AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                       const Skill::LevelParams& params) {
    // Two rows are taken from the same evolved row: sub-effect 5 goes to the blow as its own
    // parameters, while BlowHeight is a whale parameter and has to be read from sub-effect 4.
    const Skill::LevelParams* blowRow = CrossbowRowOf(params, CrossbowAt(CrossbowSub::WhalesBlow));
    const Skill::LevelParams* whaleRow = CrossbowRowOf(params, CrossbowAt(CrossbowSub::Whale));
    // The cast to the blow's class also serves the top, because both entries use this function and
    // the top derives from the blow.
    static_cast<CrossbowBlow&>(object).Setup(
        playerId, blowRow, attackPower, shieldDamageRate, nullptr,
        PlayerSkillProcessWaterCrossbow::CreateWhaleExtraParam(*whaleRow).BlowHeight);
}

}  // namespace

// The members of an entry are given by position, so the empty braces hold a place and must stay,
// or the label list after them would land in the wrong member. A new kind needs its pair in the
// kind list, and a kind with its own row also needs a label and a way for the setup to choose that
// row.
std::vector<AttackObjectTable::Entry> WaterCrossbowAttackObjectEntries() {
    return {
        // A fish of the sweep flies to the right.
        {"EquipmentSkillWaterCrossbow",
         AttackObjectBases::CommonBullet(),
         {{CrossbowKind::ESWaterCrossbow, CrossbowSkillKind::WaterCrossbow},
          {CrossbowKind::ESEWaterCrossbowSunFish, CrossbowSkillKind::EvolvedWaterCrossbow}},
         [](engine::ComponentRegistry& registry) {
             // The normal fish and the sunfish are one class, so this single registration covers
             // both kinds.
             registry.Register<CrossbowFish>("EquipmentSkillWaterCrossbow",
                                             CrossbowBulletFields<CrossbowFish>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The row is passed on as it is: neither the fish nor the sunfish has a sub-effect,
             // so their parameters are those of the main row.
             static_cast<CrossbowFish&>(object).Setup(playerId, &params, attackPower, shieldDamageRate, 0.0f,
                                                      false);
         },
         {},
         {}},
        // A shark of the sweep calls nobody back.
        {"EquipmentSkillEvolvedWaterCrossbowSharkBullet",
         AttackObjectBases::CommonBullet(),
         {{CrossbowKind::ESEWaterCrossbowShark, CrossbowSkillKind::EvolvedWaterCrossbow},
          {CrossbowKind::ESEWaterCrossbowRedShark, CrossbowSkillKind::EvolvedWaterCrossbow}},
         [](engine::ComponentRegistry& registry) {
             // Takes the same two extra fields as the fish, but bound to the shark's class.
             registry.Register<CrossbowShark>("EquipmentSkillEvolvedWaterCrossbowSharkBullet",
                                              CrossbowBulletFields<CrossbowShark>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // One setup serves both sharks, so the kind is read from the object itself: a red
             // shark takes sub-effect 1 and a plain one sub-effect 0, each falling back to the
             // evolved row.
             static_cast<CrossbowShark&>(object).Setup(
                 playerId, CrossbowRowOf(params, CrossbowSharkRow(object.LoadedObjects())), attackPower,
                 shieldDamageRate, 0.0f, false, nullptr);
         },
         {},
         {{CrossbowAt(CrossbowSub::Shark), "Shark"}, {CrossbowAt(CrossbowSub::RedShark), "RedShark"}}},
        // A biting shark of the sweep bites one set without a process.
        {"EquipmentSkillEvolvedWaterCrossbowBiteShark",
         AttackObjectBases::Object(),
         {{CrossbowKind::ESEWaterCrossbowBiteShark, CrossbowSkillKind::EvolvedWaterCrossbow},
          {CrossbowKind::ESEWaterCrossbowBiteRedShark, CrossbowSkillKind::EvolvedWaterCrossbow}},
         [](engine::ComponentRegistry& registry) {
             // These fields belong to the biting shark alone and are listed in place. They build
             // on AttackSkillObjectFields, not on the common-base fields the other entries use, in
             // step with the Object() base list above.
             registry.Register<CrossbowBiteShark>(
                 "EquipmentSkillEvolvedWaterCrossbowBiteShark",
                 AttackSkillObjectFields<CrossbowBiteShark>()
                     .Field("particles", &CrossbowBiteShark::particles)
                     .Field("effectRoot", &CrossbowBiteShark::effectRoot)
                     .Field("firstBiteAttackEffecct", &CrossbowBiteShark::firstBiteAttackEffecct)
                     .Field("repeatBiteAttackEffecct", &CrossbowBiteShark::repeatBiteAttackEffecct)
                     .Field("repeatBiteAttackParticle", &CrossbowBiteShark::repeatBiteAttackParticle)
                     .Field("moveEffect", &CrossbowBiteShark::moveEffect)
                     .Field("biteHitEffect", &CrossbowBiteShark::biteHitEffect)
                     .Field("firstBiteAttackParticleRenderer",
                            &CrossbowBiteShark::firstBiteAttackParticleRenderer)
                     .Field("repeatBiteAttackParticleRenderer",
                            &CrossbowBiteShark::repeatBiteAttackParticleRenderer)
                     .Field("moveParticleRenderer", &CrossbowBiteShark::moveParticleRenderer)
                     .Field("hitCollider", &CrossbowBiteShark::hitCollider)
                     .Field("inhaleCenterTransform", &CrossbowBiteShark::inhaleCenterTransform));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The row is chosen before the extra parameters are read, because the bite's values
             // stand in the biting-shark rows and not in the main one.
             const Skill::LevelParams* row = CrossbowRowOf(params, CrossbowBiteRow(object.LoadedObjects()));
             using Process = PlayerSkillProcessWaterCrossbow;
             const Process::ExtraParam extra = Process::CreateExtraParam(*row);
             // The three times are stored as seconds x 10000, so 15000 means 1.5 seconds, and must
             // be turned into frames here. The first-hit repeat is cut to a whole number: 7.9
             // frames become 7. BiteAttackSetTotalCount is not passed, as the literal 1 takes its
             // place.
             static_cast<CrossbowBiteShark&>(object).Setup(
                 playerId, row, attackPower, shieldDamageRate, 0.0f, false, 1,
                 Process::SecondsToFrames(extra.BiteAttackDuration),
                 Process::SecondsToFrames(extra.BiteAttackHitInterval),
                 static_cast<int>(Process::SecondsToFrames(extra.FirstBiteHitRepeatSec)),
                 extra.AttackColliderRadiusRatio, extra.FirstSharkBiteDamgeRate, false, nullptr, nullptr,
                 nullptr);
         },
         {},
         {{CrossbowAt(CrossbowSub::BiteShark), "BiteShark"},
          {CrossbowAt(CrossbowSub::RedBiteShark), "RedBiteShark"}}},
        // A whale of the sweep has no process: it follows its owner and spouts nothing.
        {"EquipmentSkillEvolvedWaterCrossbowWhale",
         AttackObjectBases::CommonBase(),
         {{CrossbowKind::ESEWaterCrossbowWhale, CrossbowSkillKind::EvolvedWaterCrossbow}},
         [](engine::ComponentRegistry& registry) {
             // The whale adds only two transforms to the common fields; the collider field belongs
             // to the blows.
             registry.Register<CrossbowWhale>(
                 "EquipmentSkillEvolvedWaterCrossbowWhale",
                 AttackSkillCommonBaseFields<CrossbowWhale>()
                     .Field("offsetTransform", &CrossbowWhale::offsetTransform)
                     .Field("emitterTransform", &CrossbowWhale::emitterTransform));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The whale's Setup takes the blow's row besides its own. Both lookups fall back to
             // the evolved row, so neither pointer is null.
             static_cast<CrossbowWhale&>(object).Setup(
                 playerId, CrossbowRowOf(params, CrossbowAt(CrossbowSub::Whale)), attackPower,
                 shieldDamageRate, nullptr, CrossbowRowOf(params, CrossbowAt(CrossbowSub::WhalesBlow)), 0.0f);
         },
         {},
         {{CrossbowAt(CrossbowSub::Whale), "Whale"}}},
        {"EquipmentSkillEvolvedWaterCrossbowWhalesBlow",
         AttackObjectBases::CommonBase(),
         {{CrossbowKind::ESEWaterCrossbowWhalesBlow, CrossbowSkillKind::EvolvedWaterCrossbow}},
         [](engine::ComponentRegistry& registry) {
             // The blow is registered under its own name, which is also the first name in the
             // top's base list; the two strings have to stay equal.
             registry.Register<CrossbowBlow>("EquipmentSkillEvolvedWaterCrossbowWhalesBlow",
                                             CrossbowBlowFields<CrossbowBlow>());
         },
         CrossbowSetupBlow,
         {},
         {{CrossbowAt(CrossbowSub::WhalesBlow), "WhalesBlow"}}},
        {"EquipmentSkillEvolvedWaterCrossbowWhalesBlowTop",
         CrossbowBlowTopBases(),
         {{CrossbowKind::ESEWaterCrossbowWhalesBlowTop, CrossbowSkillKind::EvolvedWaterCrossbow}},
         [](engine::ComponentRegistry& registry) {
             // The field helper is instantiated again for the top's own class. Setup and label are
             // the blow's, so both objects draw on sub-effect 5.
             registry.Register<CrossbowBlowTop>("EquipmentSkillEvolvedWaterCrossbowWhalesBlowTop",
                                                CrossbowBlowFields<CrossbowBlowTop>());
         },
         CrossbowSetupBlow,
         {},
         {{CrossbowAt(CrossbowSub::WhalesBlow), "WhalesBlow"}}},
    };
}
