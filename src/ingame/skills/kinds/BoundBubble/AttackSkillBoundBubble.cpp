/*
 * Moves a bouncing bubble, reacts to its contacts and turns an evolved one into a bomb when its
 * time is up. Setup must come first, as it builds the velocity keeper that Play starts and
 * FixedUpdate maintains. Play fixes the reference scale that the squash later returns to and
 * starts the life timer. Contacts go through the common hit rule, which may release the bubble, so
 * the code checks for that before it touches the object again. The bomb is a separate lent object
 * that takes over the bubble's power values and hit tally.
 */
#include "ingame/skills/kinds/BoundBubble/AttackSkillBoundBubble.h"

#include "audio/AudioManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/BoundBubble/PlayerSkillProcessBoundBubble.h"

// --- The bubble.

void AttackSkillBoundBubble::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                   float shieldDamageRate, float angle, bool destroyByWall,
                                   OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(destroyByWall, false);
    damageHitAngle = angle;
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
    onDisappeared = std::move(disappeared);
    // Dropped before the body is looked up, so an object without a body ends up with no keeper at
    // all; Play and FixedUpdate both test for that.
    velocityKeeper.reset();
    if (engine::Rigidbody2D* body = rig.Get()) {
        body->SetSharedMaterial(engine::PhysicsMaterial2D{0.0f, bounciness});
        // Freed onto the walkable tiles of the current map when pressed to a stop.
        const MapManager* maps = MapManager::Instance();
        const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
        const MapAnalyzer* walkable = map ? map->GetMapAnalyzer() : nullptr;
        // The third argument is true only when manager, current map and analyzer were all found.
        // The keeper holds on to this body, which is why it is built anew at each set-up and
        // cleared in Reset.
        velocityKeeper.emplace(*body, scale, walkable != nullptr, std::function<void()>(), walkable);
    }
}

// Clears what Setup and Play stored, so the next use of the object does not start from the
// previous bubble's scale or keeper.
void AttackSkillBoundBubble::Reset() {
    AttackSkillObject::Reset();
    bkXscale = 0.0f;
    velocityKeeper.reset();
    originalScale = engine::Vector3::zero;
}

void AttackSkillBoundBubble::Play() {
    AttackSkillObject::Play();
    // The base Play may already have released the object; going on would scale it and start a
    // timer for a bubble that has left.
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle));
    // Read after the scaling above, so it is the full width in play: a template width of 1 with
    // scale 2 gives 2.
    bkXscale = transform()->localScale().x;
    UpdateRenderersVisibility();
    // The timer runs detached, and its token ends it early when the bubble is released or the
    // player destroyed, in which case no bomb is made.
    DisappearByFrameTime(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    if (velocityKeeper) velocityKeeper->ApplyVelocity(damageHitAngle, levelParams->SpeedRate());
    PlayFormSound(SoundKind::SubSkill_EvolvedBoundBubble_Shoot,
                  SoundKind::SubSkill_AssistEvolvedBoundBubble_ShootBullet,
                  SoundKind::SubSkill_BoundBubble_Shoot);
    originalScale = transform()->localScale();
}

void AttackSkillBoundBubble::FixedUpdate() {
    if (IsReleased() || !velocityKeeper) return;
    if (const engine::Rigidbody2D* body = rig.Get()) {
        const engine::Vector2 velocity = body->velocity();
        // Below this speed the direction is meaningless, so the bubble keeps its last rotation
        // until it moves again.
        if (velocity.magnitude() >= 0.00001f)
            transform()->SetRotation(engine::Quaternion::FromToRotation(
                engine::Vector3(1.0f, 0.0f, 0.0f),
                engine::Vector3(velocity.x, velocity.y, 0.0f).normalized()));
    }
    // Runs even when the body is nearly at rest, with the action delta time as its step.
    velocityKeeper->KeepVelocity(GetActionDT());
}

void AttackSkillBoundBubble::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.collider) return;
    // This call can make the bubble disappear, hence the check that follows: a squash begun
    // afterwards would rescale an object already handed back.
    OnTriggerCommon(*collision.collider, *this);
    if (IsReleased()) return;
    HitEffect(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> AttackSkillBoundBubble::HitEffect(engine::CancellationToken cancel) {
    if (!levelParams->IsAssistEvolved()) {
        // Works from the stored width and not the current one, so contacts in quick succession do
        // not add up: a width of 2 becomes 1, and a second contact sets 1 again, not 0.5. The
        // first contact's wait may then end the squash of the second early.
        transform()->SetLocalScale(engine::Vector3(bkXscale * 0.5f, originalScale.y, originalScale.z));
        co_await DelayFrameByActionDeltaTime(CollapseFrames, cancel);
    }
    // Height and depth come from originalScale, which Play fills; before Play it is zero and this
    // would flatten the bubble.
    transform()->SetLocalScale(engine::Vector3(bkXscale, originalScale.y, originalScale.z));
    PlayFormSound(SoundKind::SubSkill_EvolvedBoundBubble_Bound,
                  SoundKind::SubSkill_AssistEvolvedBoundBubble_BoundBullet,
                  SoundKind::SubSkill_BoundBubble_Bound);
}

void AttackSkillBoundBubble::PlayFormSound(SoundKind normalEvolved, SoundKind assistEvolved,
                                           SoundKind other) const {
    const ::Player* owner = Player();
    // Bubbles of other players stay silent here, as does one whose owner is no longer there.
    if (!owner || !owner->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotInGamePlayerSound(levelParams->IsNormalEvolved()   ? normalEvolved
                                            : levelParams->IsAssistEvolved() ? assistEvolved
                                                                             : other);
}

engine::Task<void> AttackSkillBoundBubble::DisappearByFrameTime(float lifeFrame,
                                                                engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    // The bomb comes before Disappear because it reads this bubble's position, row, power values
    // and tally, which are not to be relied on once the object is given back.
    if (levelParams->IsEvolvedAny()) GenerateBomb();
    Disappear();
}

void AttackSkillBoundBubble::GenerateBomb() {
    using Loaded = IngameManagerDefs::LoadedObjects;
    const Skill::LevelParams* bombParams = PlayerSkillProcessBase::SubEffect(
        *levelParams, static_cast<int>(PlayerSkillProcessBoundBubble::SubEffectIndex::Bomb));
    IngameManagerBase* manager = IngameManagerBase::Instance();
    // Without a bomb row or a manager the bubble leaves with neither bomb nor explosion sound.
    if (!bombParams || !manager) return;
    engine::GameObject* lent = manager->LendOrInstantiate(
        levelParams->IsAssistEvolved() ? Loaded::AttackAssistSkillEvolvedBoundBubbleBomb
                                       : Loaded::AttackSkillEvolvedBoundBubbleBomb,
        transform()->position(), engine::Quaternion::identity, nullptr);
    auto* bomb = lent ? lent->GetComponentInChildren<AttackSkillBoundBubbleBomb>(true) : nullptr;
    if (!bomb) return;
    // The bomb gets the power stored on the bubble, not the player's power at the moment of the
    // burst.
    bomb->Setup(PlayerId, bombParams, playerAttackPower, playerShieldDamageRate, false, nullptr);
    // Its hits count for the bubble's skill.
    bomb->hitTally = hitTally;
    PlayFormSound(SoundKind::SubSkill_EvolvedBoundBubble_Explosion,
                  SoundKind::SubSkill_AssistEvolvedBoundBubble_Explosion,
                  SoundKind::SubSkill_EvolvedBoundBubble_Explosion);
}

// --- The bomb.

void AttackSkillBoundBubbleBomb::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                       float shieldDamageRate, bool destroyByWall, OnDisappeared onDestroy) {
    // The 0.0f takes the place of a hit angle, which the bomb does not need because of the angle
    // type set below.
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, destroyByWall, false,
                                 false, true, nullptr, std::move(onDestroy), false);
    damageAngleType = DamageAngleType::CalcFromPosition;
}
