/*
 * Sets up an arrow that flies in a small or a big form, chosen by one flag. The big form gets the
 * flight preparation, a forward shift of its start and an active vacuum child. Setup works out the
 * shift, and Play applies it once the base has started the flight.
 */
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrow.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrowVacuum.h"

EquipmentSkillPenetratingArrow::ExtraParam EquipmentSkillPenetratingArrow::CreateExtraParam(
    const ::Skill::LevelParams& levelParams) {
    ExtraParam extra;
    // A row without versatile parameters keeps the struct's defaults.
    const auto* versatile = levelParams.VersatileParams();
    if (!versatile) return extra;
    extra.BigArrowHittingSpeed =
        versatile->RateOrZero(static_cast<int>(VersatileIndex::BigArrowHittingSpeed));
    extra.VacuumForce = versatile->IntOrZero(static_cast<int>(VersatileIndex::VacuumForce));
    extra.VacuumRadius = versatile->RateOrZero(static_cast<int>(VersatileIndex::VacuumRadius));
    return extra;
}

void EquipmentSkillPenetratingArrow::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                           float shieldDamageRate, float angle, bool big) {
    if (big) PrepareFlight();
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, angle, true, true, false,
                                 true, nullptr, nullptr, false);
    extraParam = CreateExtraParam(*param);
    BeginFlight(param->SpeedRate(), extraParam.BigArrowHittingSpeed, big);
    isBig = big;
    // At angle 0 with an offset of 2, a big arrow is moved 2 units to the right.
    offsetPosition =
        big ? MathMisc::AngleToDirection(angle) * param->ForwardPositionOffset() : engine::Vector3::zero;
    if (EquipmentSkillPenetratingArrowVacuum* pull = vacuum.Get()) {
        pull->Setup(static_cast<float>(extraParam.VacuumForce), extraParam.VacuumRadius);
        // Set both ways, so an object reused as a small arrow loses the pull left on by a big one.
        pull->gameObject()->SetActive(big);
    }
}

void EquipmentSkillPenetratingArrow::Reset() {
    AttackSkillStraightFlier::Reset();
    extraParam = {};
    offsetPosition = engine::Vector3::zero;
    isBig = false;
}

void EquipmentSkillPenetratingArrow::Play() {
    AttackSkillStraightFlier::Play();
    // The base Play may already have released the arrow, which must then not be moved.
    if (IsReleased() || !isBig) return;
    transform()->SetPosition(transform()->position() + offsetPosition);
}
