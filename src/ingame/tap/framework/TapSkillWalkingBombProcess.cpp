/*
 * Builds the table line shared by the walking-bomb kinds and starts the bomb of one cast.
 * StartWalkingBomb settles the start and goal, then leaves the lending to the kind's GenerateBomb.
 * From there the process only waits: the bomb's disappearance callback ends it, and a missing row
 * or bomb ends it at once.
 */
#include "ingame/tap/framework/TapSkillWalkingBombProcess.h"

#include <algorithm>
#include <utility>

#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/framework/TapSkillWalkingBomb.h"

namespace {

// The engine's vector equality.
bool IsZero(engine::Vector3 position) {
    return position.sqrMagnitude() < 9.9999994e-11f;
}

}  // namespace

// Takes the entry by value so that its versatile list and set-up function can be moved into the
// line. The bomb's object and the explosion are both listed under the kind's own value.
TapSkillTable::Entry TapSkillWalkingBombProcess::TableEntry(KindEntry kindEntry) {
    const int explosion = static_cast<int>(SubEffectIndex::Explosion);
    return {
        kindEntry.processClass,
        kindEntry.kind,
        kindEntry.factory,
        kindEntry.sign,
        TapSkillTable::SetupForm::Base,
        TapSkillTable::RecordForm::CentreAngleAndSignPosition,
        std::move(kindEntry.versatile),
        {{kindEntry.bombClass,
          {"TapSkillWalkingBomb", "TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject",
           "ActionObject"},
          {{kindEntry.bomb, kindEntry.kind}},
          kindEntry.registerBomb,
          std::move(kindEntry.setupBomb),
          {},
          {}},
         // A row without its explosion gives a bomb that bursts harmlessly.
         CommonStationalEntry({{kindEntry.explosion, kindEntry.kind}}, explosion, "Explosion", false, true)}};
}

const Skill::LevelParams* TapSkillWalkingBombProcess::ExplosionParams(const Skill::LevelParams& levelParams) {
    return SubEffect(levelParams, static_cast<int>(SubEffectIndex::Explosion));
}

void TapSkillWalkingBombProcess::StartWalkingBomb(float startOffset, float noSignDistance) {
    if (!levelParams) {
        Disappear();
        return;
    }
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 direction = MathMisc::AngleToDirection(angle);
    engine::Vector3 goal = signPosition;
    // A zero signPosition stands for a cast without a sign, and the goal is then worked out from
    // the aim.
    if (IsZero(goal)) {
        const float wall = TapSkillSignObject::CalcDistanceToWall(origin, angle);
        // Half of ScaleRate is kept free in front of the wall. With the wall 5 away, a ScaleRate
        // of 2 and a noSignDistance of 8, the goal lies min(5 - 1, 8) = 4 from the origin.
        goal = origin + direction * std::min(wall - levelParams->ScaleRate() * 0.5f, noSignDistance);
    }
    // The process may be gone first (an area clear): the bomb then ends nothing.
    const engine::ObjectRef<TapSkillWalkingBombProcess> self(this);
    TapSkillWalkingBomb* bomb =
        GenerateBomb(origin + direction * startOffset, goal, [self](AttackSkillObject&) {
            if (TapSkillWalkingBombProcess* process = self.Get()) process->Disappear();
        });
    // No bomb means no callback will come, so the process has to end itself here.
    if (!bomb) {
        Disappear();
        return;
    }
    CountHits(*bomb);
}
