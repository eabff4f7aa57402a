/*
 * Delivers a buff to the caster by way of a zero-damage hit. Play starts BuffAsync, which waits,
 * checks that the object and its caster are still there, and then sends the hit, the sound and the
 * buff effect in that order.
 */
#include "ingame/tap/skills/BuffForIvret/TapSkillBuffForIvret.h"

#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;

}  // namespace

void TapSkillBuffForIvret::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased()) return;
    BuffAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> TapSkillBuffForIvret::BuffAsync(engine::CancellationToken cancel) {
    co_await engine::DelayFrame(BuffDelaySteps, engine::PlayerLoopTiming::FixedUpdate, cancel);
    ::Player* caster = Player();
    // Any of these can change during the wait, so they are tested after it.
    if (cancel.IsCancellationRequested() || IsReleased() || !caster || !levelParams) co_return;
    EnemyManager* enemies = EnemyManager::Instance();
    // The caster is both the target and the first argument; the damage is 0, and the row's buff id
    // travels with the hit.
    caster->Damage(caster, 0, 0.0f, 0.0f, DamageDefs::Player::Direct, ElementDefs::Type::None,
                   enemies ? enemies->GetNewEnemyAttackId() : 0, levelParams->InGameBuffId(),
                   static_cast<float>(levelParams->RepeatHitFrame()), std::nullopt, false);
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_ActivateIvretBuff);
    if (InGameBuffProcesser* buffs = caster->GetInGameBuffProcesser())
        buffs->DisplayIvretBuffContinuationEffect(*caster);
}
