/*
 * Builds the attack-object table's lines for the magnetic device in its normal and evolved forms.
 * A line ties pooled object kinds to skill kinds, and the lines written out here also register the
 * component's fields and set an object up on its own, with no running process behind it. Such a
 * setup receives the device's level parameters, so the current, brink and wave lines first step
 * down to their own sub-effect and leave the object untouched when it is absent. The positions
 * come from the enums of PlayerSkillProcessMagneticDevice, which keeps this table and the process
 * reading the same slots.
 */
#include "ingame/skills/kinds/MagneticDevice/MagneticDeviceAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/MagneticDevice/AttackSkillMagneticDevice.h"
#include "ingame/skills/kinds/MagneticDevice/PlayerSkillProcessMagneticDevice.h"

namespace {

using Kind = AttackObjectTable::Kind;
using SkillKind = SkillDefs::Kind;
using Process = PlayerSkillProcessMagneticDevice;
using Sub = Process::SubEffectIndex;

// Turns the scoped enum into the plain position SubEffect takes. The result can be null, so
// callers test it before any Setup.
const Skill::LevelParams* SubOf(const Skill::LevelParams& params, Sub index) {
    return PlayerSkillProcessBase::SubEffect(params, static_cast<int>(index));
}

}  // namespace

// Builds a new list on each call. The lambdas capture nothing, so the entries stay usable after
// the locals here are gone.
std::vector<AttackObjectTable::Entry> MagneticDeviceAttackObjectEntries() {
    // Scoped enums don't convert to int by themselves; the generic parameter lets one helper serve
    // both the sub-effect and the versatile enums.
    const auto at = [](auto index) { return static_cast<int>(index); };
    // Shared by the device, current and brink lines. The wave line names its own position, 2,
    // which only the evolved form has.
    const std::vector<AttackObjectTable::SubEffectPosition> subEffects = {{at(Sub::Current), "Current"},
                                                                          {at(Sub::Explosion), "Explosion"}};
    // An entry with two pairs serves both forms through one component type and one setup. The
    // explosion needs no lambdas here: CommonStationalEntry makes its whole line from the kinds
    // and the sub-effect position.
    return {
        // A device of the sweep runs its life, brink and explosion with a supply of its own.
        {"AttackSkillMagneticDevice",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillMagneticDevice, SkillKind::MagneticDevice},
          {Kind::AttackSkillEvolvedMagneticDevice, SkillKind::EvolvedMagneticDevice}},
         [](engine::ComponentRegistry& registry) {
             using Device = AttackSkillMagneticDevice;
             // Only the fields the device adds are named here; those shared by attack objects come
             // from AttackSkillCommonBaseFields.
             registry.Register<Device>("AttackSkillMagneticDevice",
                                       AttackSkillCommonBaseFields<Device>()
                                           .Field("effectAnimator", &Device::effectAnimator)
                                           .Field("emitterNodeTransform", &Device::emitterNodeTransform));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The cast is unchecked, so the object has to be of this line's component type. With
             // no process there is no host and there are no callbacks: nothing registers the
             // device or links it to others. Uid 1 is the first one a process would give out, 0
             // being kept out of use. The parameters themselves decide the form, as CreateSupply
             // fills in the wave only when they are evolved.
             static_cast<AttackSkillMagneticDevice&>(object).Setup(
                 playerId, &params, attackPower, shieldDamageRate,
                 Process::CreateSupply(playerId, params, nullptr), 1,
                 Process::CreateExtraParam(params).ExplosionStartDelaySecond, nullptr, nullptr);
         },
         {{at(Process::VersatileIndex::ExplosionStartDelaySecond), "ExplosionStartDelaySecond",
           AttackObjectTable::Reader::Rate},
          {at(Process::VersatileIndex::BrinkEffectScaleRate), "BrinkEffectScaleRate",
           AttackObjectTable::Reader::Rate}},
         subEffects},
        // A current of the sweep stands 5 units long at angle 0.
        {"AttackSkillMagneticDeviceCurrent",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillMagneticDeviceCurrent, SkillKind::MagneticDevice},
          {Kind::AttackSkillEvolvedMagneticDeviceCurrent, SkillKind::EvolvedMagneticDevice}},
         [](engine::ComponentRegistry& registry) {
             using Current = AttackSkillMagneticDeviceCurrent;
             // The current adds just its effect root to the common fields.
             registry.Register<Current>("AttackSkillMagneticDeviceCurrent",
                                        AttackSkillCommonBaseFields<Current>().Field(
                                            "currentEffectRoot", &Current::currentEffectRoot));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The parameters handed in are the device's, so the current's own ones are looked up
             // first. In play the angle and length come from the two linked devices; here there is
             // no pair to measure, hence the fixed values and the empty host.
             if (const Skill::LevelParams* current = SubOf(params, Sub::Current))
                 static_cast<AttackSkillMagneticDeviceCurrent&>(object).Setup(
                     playerId, current, attackPower, shieldDamageRate, 0.0f, {}, 1,
                     AttackSkillMagneticDeviceCurrent::CurrentVisualLength);
         },
         {},
         subEffects},
        {"AttackSkillMagneticDeviceBrink",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillMagneticDeviceBrink, SkillKind::MagneticDevice},
          {Kind::AttackSkillEvolvedMagneticDeviceBrink, SkillKind::EvolvedMagneticDevice}},
         [](engine::ComponentRegistry& registry) {
             using Brink = AttackSkillMagneticDeviceBrink;
             // The alarm particle is the only field the brink has beyond the common ones.
             registry.Register<Brink>("AttackSkillMagneticDeviceBrink",
                                      AttackSkillCommonBaseFields<Brink>().Field(
                                          "explosionAlarmParticle", &Brink::explosionAlarmParticle));
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // The brink draws on two levels of the data: delay and effect scale sit in the
             // device's own versatile values, while the parameters it is set up with are the
             // Explosion sub-effect's. Passing the sub-effect to CreateExtraParam would read other
             // slots. The two unnamed floats are attack power and shield rate, which this Setup
             // doesn't take.
             const Process::ExtraParam extra = Process::CreateExtraParam(params);
             if (const Skill::LevelParams* explosion = SubOf(params, Sub::Explosion))
                 static_cast<AttackSkillMagneticDeviceBrink&>(object).Setup(
                     playerId, explosion, extra.ExplosionStartDelaySecond, extra.BrinkEffectScaleRate);
         },
         {},
         subEffects},
        {"AttackSkillEvolvedMagneticDeviceWave",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillEvolvedMagneticDeviceWave, SkillKind::EvolvedMagneticDevice}},
         [](engine::ComponentRegistry& registry) {
             using Wave = AttackSkillEvolvedMagneticDeviceWave;
             // The wave registers its collider on top of the common fields.
             registry.Register<Wave>(
                 "AttackSkillEvolvedMagneticDeviceWave",
                 AttackSkillCommonBaseFields<Wave>().Field("attackCollider", &Wave::attackCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Looks up position 2, which the process table lists for the evolved skill alone;
             // without that sub-effect Setup is not called.
             if (const Skill::LevelParams* wave = SubOf(params, Sub::MagneticWave))
                 static_cast<AttackSkillEvolvedMagneticDeviceWave&>(object).Setup(playerId, wave, attackPower,
                                                                                  shieldDamageRate);
         },
         {},
         {{at(Sub::MagneticWave), "MagneticWave"}}},
        CommonStationalEntry(
            {{Kind::AttackSkillMagneticDeviceExplosion, SkillKind::MagneticDevice},
             {Kind::AttackSkillEvolvedMagneticDeviceExplosion, SkillKind::EvolvedMagneticDevice}},
            at(Sub::Explosion), "Explosion", true, false),
    };
}
