/*
 * Moves a projectile in a straight line until something ends its run, then leaves an explosion
 * where it stopped. Damage, wall contact and the end of the lifetime all lead to SetBomb, which
 * lends the explosion, gives it the sub-effect's parameters and the same hit tally, and then lets
 * the projectile go. Setup has to come before Play, because the steps that follow read the angle,
 * speed and mirror flag it stores. The explosion starts its own removal timer in Play.
 */
#include "ingame/skills/kinds/Salamander/AttackSkillSalamander.h"

#include "audio/AudioManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Salamander/PlayerSkillProcessSalamander.h"

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

// --- The lizard.

void AttackSkillSalamander::Setup(bool inverted, int playerId, const ::Skill::LevelParams* param,
                                  float attackPower, float shieldDamageRate, float angle, bool destroyByWall,
                                  OnDisappeared onDestroy) {
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, angle, destroyByWall, false, false, true,
        [](AttackSkillObject& self, EnemyObject&) { static_cast<AttackSkillSalamander&>(self).SetBomb(); },
        std::move(onDestroy), false);
    isImageInverted = inverted;
    movePerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(param->SpeedRate());
    // A reused object must be able to burst again, so the flag that blocks a second burst is
    // cleared for each lending.
    isGeneratedBomb = false;
}

void AttackSkillSalamander::Reset() {
    AttackSkillCommonBase::Reset();
    movePerFrame = 0.0f;
    isGeneratedBomb = false;
    isImageInverted = false;
}

void AttackSkillSalamander::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // For a run to the right (angle 0) the turn is -180, which points the art right but upside
    // down; the negated y scale below puts it upright. For a run to the left (angle 180) the turn
    // is 0 and no mirroring is needed.
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 180.0f));
    if (isImageInverted) {
        engine::Vector3 size = transform()->localScale();
        size.y = -size.y;
        transform()->SetLocalScale(size);
    }
}

// Position changes only here, so a pause or a release stops the run at once.
void AttackSkillSalamander::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    transform()->SetPosition(transform()->position() +
                             MathMisc::AngleToDirection(damageHitAngle) * (GetActionDT() * movePerFrame));
}

engine::Task<void> AttackSkillSalamander::DisappearByFrameTime(float lifeFrame,
                                                               engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    SetBomb();
}

// The base goes first and may already burst the lizard through the damage callback given in Setup,
// hence the release check before the wall test.
void AttackSkillSalamander::OnTriggerEnter2D(engine::Collider2D& other) {
    AttackSkillCommonBase::OnTriggerEnter2D(other);
    if (!IsReleased() && other.gameObject()->CompareTag("Wall")) SetBomb();
}

// Several triggers can arrive for one lending, even in the same step. The flag is raised before
// anything else happens, so a later call returns at once. The sound comes before the quest-state
// check and therefore plays even when no bomb follows.
void AttackSkillSalamander::SetBomb() {
    using Loaded = IngameManagerDefs::LoadedObjects;
    if (isGeneratedBomb || IsReleased()) return;
    isGeneratedBomb = true;
    if (const ::Player* owner = Player(); owner && owner->IsCurrentPlayer())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayOneShotInGamePlayerSound(
                IsNormalEvolved()   ? Sound::SubSkill_EvolvedSalamander_Explosion
                : IsAssistEvolved() ? Sound::SubSkill_AssistEvolvedSalamander_Explosion
                                    : Sound::SubSkill_Salamander_Explosion);
    const GameManager* game = GameManager::Instance();
    IngameManagerBase* manager = IngameManagerBase::Instance();
    const Skill::LevelParams* bombParams = PlayerSkillProcessBase::SubEffect(
        *levelParams, static_cast<int>(PlayerSkillProcessSalamander::SubEffectIndex::Bomb));
    // No bomb once the quest has left Gaming.
    if (bombParams && manager && game &&
        game->battleContext.currentStateEventId.Value() == QuestStateEventId::Gaming) {
        engine::GameObject* lent =
            manager->LendOrInstantiate(IsAssistEvolved() ? Loaded::AttackAssistSkillEvolvedSalamanderBomb
                                                         : Loaded::AttackSkillEvolvedSalamanderBomb,
                                       transform()->position(), engine::Quaternion::identity, nullptr);
        if (auto* bomb = lent ? lent->GetComponentInChildren<AttackSkillSalamanderBomb>(true) : nullptr) {
            bomb->Setup(PlayerId, bombParams, playerAttackPower, playerShieldDamageRate, false, nullptr);
            // Its hits count for the lizard's skill.
            bomb->hitTally = hitTally;
        }
    }
    // This stays last: the position, the parameters and the tally are all read from the lizard
    // above. It also runs when no bomb could be lent, so the lizard leaves in either case.
    Disappear();
}

// --- The bomb.

void AttackSkillSalamanderBomb::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                      float shieldDamageRate, bool destroyByWall, OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(destroyByWall, false);
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
    onDisappeared = std::move(disappeared);
}

// The timer runs on a token that ends with the release or the player's destruction, so it cannot
// remove the object in a later lending.
void AttackSkillSalamanderBomb::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
    UpdateRenderersVisibility();
    DisappearByFrameTime(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}
