/*
 * Runs a damage circle that grows, closes and reopens around its owner. Setup binds the owner and
 * reads the level parameters, Play starts the growth, and FixedUpdate then watches the owner and
 * advances the size. FixedUpdate only computes currentScale: it reaches the transform in
 * SetPosture, which the subclasses call in their own update. A read of the parameters can release
 * the field, so code that goes on afterwards must test IsReleased.
 */
#include "ingame/skills/kinds/ForceField/AttackSkillForceFieldBase.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

::Player* AttackSkillForceFieldBase::OwnerPlayer() const {
    return ownerPlayer.Get();
}

void AttackSkillForceFieldBase::Setup(int playerId, float initialAttackPower) {
    PlayerId = playerId;
    ownerPlayer = engine::ObjectRef<::Player>(Player());
    SetCurrentLevelParams();
    attackPowerByProcesser = initialAttackPower;
}

void AttackSkillForceFieldBase::SetCurrentLevelParams() {
    ::Player* owner = ownerPlayer.Get();
    int level = owner ? owner->GetSkillLevel(FieldSkillKind()) : 0;
    // A field that stays without its skill keeps its last parameters.
    if (level == 0 && !LeavesWithoutSkill()) level = currentLevel;
    PlayerSkillProcesser* host = owner ? owner->gameObject()->GetComponent<PlayerSkillProcesser>() : nullptr;
    const Skill::LevelParams* params =
        host && level > 0 ? host->GetLevelParams(FieldSkillKind(), level) : nullptr;
    // A missing owner, a missing host, level 0 and a level without parameters all end here, before
    // any current value is changed.
    if (!params) {
        Disappear();
        return;
    }
    // The level, attack power and map kept here are what FixedUpdate compares against; one left
    // stale would trigger a new read at the next step.
    currentLevel = level;
    currentAttackPower = attackPowerByProcesser;
    currentShieldDamageRate = owner->CalculatedShieldDamageRateForAttackSkill;
    currentMapId = owner->CurrentMapId;
    SetupSkill(PlayerId, currentAttackPower, currentShieldDamageRate, params, false);
    SetOnTriggerSetting(false, true);
    currentRangeRate = params->RangeRate();
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(PlayerId, params->SkillKind());
}

void AttackSkillForceFieldBase::SetPosture() {
    const ::Player* owner = ownerPlayer.Get();
    if (!owner) return;
    transform()->SetLocalScale(engine::Vector3(currentScale, currentScale, currentScale));
    transform()->SetPosition(owner->GetCenterPosition());
}

void AttackSkillForceFieldBase::Reset() {
    AttackSkillObject::Reset();
    ownerPlayer = {};
    myCollider = {};
    attackPowerByProcesser = currentAttackPower = currentShieldDamageRate = currentRangeRate = 0.0f;
    // Level 0 matters for a field that stays without its skill: SetCurrentLevelParams falls back
    // on this value and must not find a previous owner's level.
    currentLevel = currentMapId = 0;
    currentScale = startScale = targetScale = scaleTimer = 0.0f;
    mode = Mode::Open;
    colliderEnabled = false;
}

void AttackSkillForceFieldBase::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    startScale = currentScale = scaleTimer = 0.0f;
    targetScale = FullScale();
    SetPosture();
    myCollider = engine::ObjectRef<engine::Collider2D>(gameObject()->GetComponent<engine::Collider2D>());
    // The record and the collider agree: a read while the field was closed opens it again.
    EnableCollider(true);
    UpdateRenderersVisibility();
    mode = Mode::Open;
}

// The flag is kept even without a collider, and FixedUpdate uses it to act once per change of the
// owner's HP state.
void AttackSkillForceFieldBase::EnableCollider(bool enabled) {
    colliderEnabled = enabled;
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(enabled);
}

void AttackSkillForceFieldBase::FixedUpdate() {
    const ::Player* owner = ownerPlayer.Get();
    if (!owner || IsReleased()) return;
    const float dt = GetActionDT();
    if (owner->IsZeroHp() && colliderEnabled) {
        EnableCollider(false);
        startScale = currentScale;
        targetScale = 0.0f;
        mode = Mode::Close;
    } else if (!owner->IsZeroHp() && !colliderEnabled) {
        EnableCollider(true);
        mode = Mode::Open;
        startScale = currentScale;
        targetScale = FullScale();
    }
    if (mode == Mode::Close) {
        // The timer carries on from the growth instead of restarting. Stopped at 0.4 with dt 1 it
        // goes to 0.45 and leaves 0.55 of startScale; after a finished growth it is at 1 and the
        // field closes in one step.
        scaleTimer = std::min(1.0f, scaleTimer + dt * ScaleSpeed);
        currentScale = startScale + (targetScale - startScale) * std::max(scaleTimer, 0.0f);
        return;
    }
    const int level = owner->GetSkillLevel(FieldSkillKind());
    if (level == 0 && LeavesWithoutSkill()) {
        Disappear();
        return;
    }
    // Decided before the read, which overwrites currentLevel. Level 0 is no change, so a staying
    // field keeps its level.
    const bool levelChanged = level != 0 && level != currentLevel;
    if (levelChanged || currentAttackPower != attackPowerByProcesser || owner->CurrentMapId != currentMapId) {
        SetCurrentLevelParams();
        if (IsReleased()) return;
    }
    if (levelChanged) {
        startScale = currentScale;
        scaleTimer = 0.0f;
        targetScale = FullScale();
    }
    // Eased from startScale to targetScale by the square of the timer: going from 0 to 2, a timer
    // of 0.5 gives 2 - 2 * 0.75 = 0.5.
    scaleTimer = std::min(1.0f, scaleTimer + dt * ScaleSpeed);
    currentScale =
        targetScale + (startScale - targetScale) * std::clamp(1.0f - scaleTimer * scaleTimer, 0.0f, 1.0f);
}

void AttackSkillForceFieldBase::OnTriggerStay2D(engine::Collider2D& other) {
    OnTriggerCommon(other, *this);
}
