/*
 * Heals the local players inside a circle at fixed intervals. Setup copies the row's numbers, Play
 * starts the timer and registers the field with the tracker, and FixedUpdate spends the timer on
 * heals until their count is reached. The same timer then measures the wait before the object
 * disappears, and Release takes the field off the tracker.
 */
#include "ingame/tap/skills/HealCircle/TapSkillHealField.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

// Null without a player manager or its tracker, so callers test the result.
PlayerHealFieldObjectTracker* Tracker() {
    const PlayerManager* players = PlayerManager::Instance();
    return players ? players->PlayerHealFieldObjectTracker.get() : nullptr;
}

}  // namespace

void TapSkillHealField::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                              float shieldDamageRate, float fixedHeal, float angle, int timeStamp) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, 0, angle, false, true, false,
                                timeStamp, nullptr, onDisappeared, false);
    radius = param->ScaleRate();
    repeatTime = param->RepeatTime();
    // The division is cut to a whole number: LifeTime 100 with RepeatTime 30 gives 3 heals. A
    // RepeatTime of 0 gives a count of 0, yet one heal still happens, since FixedUpdate heals
    // before it compares the count.
    maxHealCount = repeatTime > 0.0f ? static_cast<int>(param->LifeTime() / repeatTime) : 0;
    fixedHealValue = fixedHeal;
}

void TapSkillHealField::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased()) return;
    healCount = 0;
    isActiveHeal = true;
    // A late copy starts with its lateness on the timer. With RepeatTime 30, a lateness of 70 and
    // steps of 1 frame, the first two steps both heal (71, then 42) and leave 12.
    timer = DelayedFrameByTimeStamp();
    if (engine::SpriteAnimator* animation = animator.Get()) animation->SetTrigger("boot");
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_SetHealField);
    if (PlayerHealFieldObjectTracker* tracker = Tracker()) {
        tracker->Register(this);
        registered_ = true;
    }
}

void TapSkillHealField::FixedUpdate() {
    if (IsReleased() || !levelParams) return;
    timer += GetActionDT();
    if (isActiveHeal && timer >= repeatTime) {
        // Subtracting keeps the remainder, so the heals hold their rhythm when a step overshoots
        // the interval.
        timer -= repeatTime;
        HealPlayers();
        if (++healCount >= maxHealCount) {
            if (engine::SpriteAnimator* animation = animator.Get()) animation->SetTrigger("end");
            isActiveHeal = false;
            // From here the timer counts the wait after the last heal, so anything left over from
            // catching up must not shorten it.
            timer = 0.0f;
        }
    }
    if (!isActiveHeal && timer >= endEffectDuration) Disappear();
}

void TapSkillHealField::HealPlayers() {
    const PlayerManager* players = PlayerManager::Instance();
    const ::Player* caster = Player();
    if (!players || !caster) return;
    const engine::Vector3 centre = transform()->position();
    for (const auto& [id, ref] : players->Players()) {
        ::Player* target = ref.Get();
        if (!target || !target->IsLocalPlayer()) continue;
        // A centre exactly at the radius is outside.
        if ((target->GetCenterPosition() - centre).magnitude() >= radius) continue;
        const int amount =
            caster->CalcHealHpFromMaxHp(::Player::HealType::TapSkill, target->statuses.MaxHp,
                                        levelParams->EffectiveRate(), static_cast<int>(fixedHealValue), true);
        target->HealHp(amount, caster->PlayerId);
        if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
            sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_HealEffect);
    }
}

void TapSkillHealField::Release() {
    // The flag limits this to a field that did register, and clearing it keeps a second Release
    // from unregistering again.
    if (registered_)
        if (PlayerHealFieldObjectTracker* tracker = Tracker()) tracker->UnRegister(this);
    registered_ = false;
    TapSkillAttackObject::Release();
}

void TapSkillHealField::Reset() {
    TapSkillAttackObject::Reset();
    fixedHealValue = radius = repeatTime = timer = 0.0f;
    maxHealCount = healCount = 0;
    isActiveHeal = false;
}

engine::Vector3 TapSkillHealField::GetCurrentPosition() const {
    return transform()->position();
}

float TapSkillHealField::GetFieldScale() const {
    return levelParams ? levelParams->ScaleRate() : 0.0f;
}

bool TapSkillHealField::IsActive() const {
    return !IsReleased() && gameObject()->activeInHierarchy();
}
