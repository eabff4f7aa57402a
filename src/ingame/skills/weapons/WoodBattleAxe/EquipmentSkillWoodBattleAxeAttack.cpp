/*
 * Runs one axe swing from set-up to release. Setup copies the attack figures and keeps the
 * sub-effect row, Play scales and turns the object and then starts the tasks that end its life,
 * move it with the owner and, for the normal axe, shoot shockwaves. The angle stays as set, so the
 * swing follows the owner's position but not a later turn.
 */
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeAttack.h"

#include "audio/AudioManager.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

void EquipmentSkillWoodBattleAxeAttack::Setup(int playerId, PlayerSkillProcesser* processer,
                                              const ::Skill::LevelParams* param, float angle,
                                              HorizontalDirection dir, const ::Skill::LevelParams* subEffect,
                                              bool evolved) {
    // Without a processer the swing has no attack power and a neutral shield rate of 1.
    SetupSkill(playerId, processer ? processer->GetPlayerAttackPower() : 0.0f,
               processer ? processer->GetPlayerShieldDamageRate() : 1.0f, param, false);
    SetOnTriggerSetting(false, true);
    damageHitAngle = angle;
    playerHorizontalDir = dir;
    skillProcesser = engine::ObjectRef<PlayerSkillProcesser>(processer);
    isEvolved = evolved;
    // Kept as a pointer and read again after waits, so the row must stay alive until the last
    // shockwave.
    subEffectParam = subEffect;
    // param is dereferenced here without a test and must not be null.
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
}

void EquipmentSkillWoodBattleAxeAttack::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    // Multiplies the present scale and so keeps the template's proportions. Playing twice from the
    // same state would compound: a rate of 1.5 would end at 2.25.
    transform()->SetLocalScale(transform()->localScale() * levelParams->ScaleRate());
    SetAlphaRederers();
    ApplyAngle();
    ExecuteAttack();
}

void EquipmentSkillWoodBattleAxeAttack::Reset() {
    AttackSkillObject::Reset();
    playerHorizontalDir = HorizontalDirection::Left;
    skillProcesser = {};
    isEvolved = false;
    subEffectParam = nullptr;
}

void EquipmentSkillWoodBattleAxeAttack::ApplyAngle() {
    // A damage angle of 45 leaves the object unturned, and 90 turns it by 45.
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 45.0f));
    if (engine::Transform* offset = offsetTransform.Get())
        offset->SetLocalEulerAngles(playerHorizontalDir == HorizontalDirection::Left
                                        ? engine::Vector3(0.0f, 180.0f, 90.0f)
                                        : engine::Vector3::zero);
}

void EquipmentSkillWoodBattleAxeAttack::ExecuteAttack() {
    // The tasks share one token, so releasing the swing or destroying the player stops them
    // together.
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    DisappearByFrameTime(levelParams->LifeTime(), cancel).Forget();
    // An evolved swing shoots nothing from here, even when it was given a row.
    if (!isEvolved && subEffectParam) GeneraterShockwaveAsync(cancel).Forget();
    FollowPlayerLoopAsync(cancel).Forget();
}

void EquipmentSkillWoodBattleAxeAttack::PlaceAhead() {
    if (const ::Player* owner = Player())
        transform()->SetPosition(owner->GetCenterPosition() + MathMisc::AngleToDirection(damageHitAngle) *
                                                                  levelParams->ForwardPositionOffset());
}

engine::Task<void> EquipmentSkillWoodBattleAxeAttack::FollowPlayerLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        // Placed before the wait, so the first placement does not depend on a fixed step passing.
        PlaceAhead();
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> EquipmentSkillWoodBattleAxeAttack::GeneraterShockwaveAsync(
    engine::CancellationToken cancel) {
    // The follow loop is started after this task, so the wait gives it time to move the swing
    // ahead of the owner, the position from which ShootShockwave measures.
    co_await engine::NextFrame(cancel);
    const ::Skill::LevelParams& row = *subEffectParam;
    for (int i = 0; i < row.SkillNum(); ++i) {
        const ::Player* owner = Player();
        if (!owner) co_return;
        if (owner->IsCurrentPlayer())
            if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                audio->PlayInGamePlayerSound(
                    KorvoAudioDefinition::InGamePlayerSound::Kind::EquipmentSkill_BattleAxe_ShootShockwave,
                    0.0f, nullptr, nullptr);
        // The target is looked up for each shot, so the shockwaves of one burst can fly in
        // different directions. The swing's own angle remains when the processer is gone or finds
        // no target.
        float angle = damageHitAngle;
        if (const PlayerSkillProcesser* host = skillProcesser.Get())
            if (const PlayerSkillProcesser::TargetPosition target = host->GetSkillTargetPosition(0.0f);
                target.found)
                angle = MathMisc::CalcAngle(owner->GetCenterPosition(), target.position);
        ShootShockwave(angle);
        co_await DelayFrameByActionDeltaTime(row.RepeatTime(), cancel);
    }
}

void EquipmentSkillWoodBattleAxeAttack::ShootShockwave(float angle) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return;
    // Measured from the swing, not from the owner: with a swing 1 unit ahead and a row offset of 2
    // along the same angle, the shockwave starts 3 units from the owner's centre.
    const engine::Vector3 position =
        transform()->position() + MathMisc::AngleToDirection(angle) * subEffectParam->ForwardPositionOffset();
    auto* shockwave = manager->LendOrInstantiate<AttackSkillCommonBullet>(
        IngameManagerDefs::LoadedObjects::ESWoodBattleAxeShockwave, position,
        engine::Quaternion::Euler(0.0f, 0.0f, angle), nullptr);
    if (!shockwave) return;
    // The processer may have gone since Setup; the figures stored in the swing then take its
    // place.
    const PlayerSkillProcesser* host = skillProcesser.Get();
    shockwave->SetupAsShot(PlayerId, subEffectParam, host ? host->GetPlayerAttackPower() : playerAttackPower,
                           host ? host->GetPlayerShieldDamageRate() : playerShieldDamageRate, angle);
    // The shockwave is lent straight from the manager, so the swing hands on its own tally for the
    // hits to be counted with.
    shockwave->hitTally = hitTally;
}
