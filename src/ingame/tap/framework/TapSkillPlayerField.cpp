/*
 * Runs a field that touches players instead of enemies and limits how often each one is touched.
 * SetupField prepares the hit flags and one history per player slot, OnUpdate advances those
 * histories, and OnHitPlayer consults them before it calls Touch. DisappearByFrameTime ends the
 * field in two stages, and Reset undoes its state for the next use.
 */
#include "ingame/tap/framework/TapSkillPlayerField.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"

TapSkillPlayerField::TapSkillPlayerField() : endHash(engine::SpriteAnimator::StringToHash("end")) {}

void TapSkillPlayerField::SetupField(int owner, float attackPower, engine::Vector3 position,
                                     const ::Skill::LevelParams* params, float fixedHeal, bool stayingHit) {
    AttackSkillFriendlyFireBulletBase::Setup(owner, attackPower, 0.0f, position, 0.0f, params, false,
                                             stayingHit, false, true);
    canHitPlayer = true;
    canHitEnemy = false;
    SetPlayerPenetrationCount(0);
    SetPenetrationCount(0);
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.Initialize();
    fixedHealValue = fixedHeal;
}

// Without an owner the heal is computed here: 1000 max HP at rate 0.2 plus a fixed 50 gives 250.
// With one, the fixed part is cut to a whole number first.
void TapSkillPlayerField::HealFromMaxHp(::Player& targetPlayer) {
    const ::Player* owner = OwnerPlayer();
    const int maxHp = targetPlayer.statuses.MaxHp;
    const float rate = levelParams ? levelParams->EffectiveRate() : 0.0f;
    const int heal = owner
                         ? owner->CalcHealHpFromMaxHp(::Player::HealType::TapSkill, maxHp, rate,
                                                      static_cast<int>(fixedHealValue), true)
                         : ::Player::ConvHealHpFloatToInt(static_cast<float>(maxHp) * rate + fixedHealValue);
    targetPlayer.HealHp(heal, ownerPlayerId);
}

float TapSkillPlayerField::LatenessFrame(int startTimeStamp) {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsNetworkPlay() ? TapSkillAttackObject::LatenessFrames(startTimeStamp) : 0.0f;
}

void TapSkillPlayerField::OnUpdate(float dt) {
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.HistoryProgress(dt);
}

void TapSkillPlayerField::OnHitPlayer(::Player& hitPlayer) {
    // The range check protects the array index below, where player 1 uses slot 0.
    if (hitPlayer.PlayerId < 1 || hitPlayer.PlayerId > PlayerSlots || !levelParams ||
        !AcceptsPlayer(hitPlayer))
        return;
    PlayerDamageHistory& history = playerHealHistoryList[static_cast<std::size_t>(hitPlayer.PlayerId - 1)];
    if (!history.IsPossibleDamage(attackUid)) return;
    Touch(hitPlayer);
    // The history takes a byte, so the interval is clamped: 300 frames become 255 instead of
    // wrapping to 44.
    history.AddHistory(attackUid,
                       static_cast<std::uint8_t>(std::clamp(levelParams->RepeatHitFrame(), 0, 255)));
}

engine::Task<void> TapSkillPlayerField::DisappearByFrameTime(float lifeFrame,
                                                             engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame - LifeAdjustFrame(), cancel);
    // Cancellation is checked after each delay, so a cancelled run no longer touches the field.
    if (cancel.IsCancellationRequested()) co_return;
    // The collider goes off before the end animation, so the fading field hits nobody.
    SetFieldColliderEnabled(false);
    if (engine::SpriteAnimator* animator = fieldAnimator.Get()) animator->SetTrigger(endHash);
    co_await DelayFrameByActionDeltaTime(EndFrame(), cancel);
    if (!cancel.IsCancellationRequested()) Disappear();
}

void TapSkillPlayerField::SetFieldColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = fieldCollider.Get()) collider->SetEnabled(enabled);
}

void TapSkillPlayerField::Reset() {
    AttackSkillFriendlyFireBulletBase::Reset();
    fixedHealValue = 0.0f;
    for (PlayerDamageHistory& history : playerHealHistoryList)
        history.Reset();
    // DisappearByFrameTime left the collider off; without this a reused field would touch no one.
    SetFieldColliderEnabled(true);
}
