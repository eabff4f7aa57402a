/*
 * Spins as an attack object that also changes its owner while it plays. Setup hooks one hit sound
 * to enemies and breakable objects alike, Play hands the owner the buff and takes a hold on its
 * contact damage, and Release returns that hold. The flag holdsContactDamage_ ties the last two
 * together, so a slash that never got through Play returns nothing.
 */
#include "ingame/tap/skills/RevolvingSlash/TapSkillRevolvingSlash.h"

#include "audio/AudioManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/Player.h"

void TapSkillRevolvingSlash::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                   float shieldDamageRate, int fixedDamage, float angle, int timeStamp,
                                   OnDisappeared disappeared) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, fixedDamage, angle, false,
                                true, true, timeStamp, nullptr, std::move(disappeared), true);
    onDamage = [this](AttackSkillObject&, EnemyObject&) { PlayRevolvingSlashHitSound(); };
    onHitBreakableObject = [this](AttackSkillObject&, IBreakableObject&) { PlayRevolvingSlashHitSound(); };
}

void TapSkillRevolvingSlash::Play() {
    TapSkillAttackObject::Play();
    ::Player* owner = Player();
    // The base play may already have released the slash; a hold taken after that would have no
    // Release left to return it.
    if (IsReleased() || !owner || !levelParams) return;
    EnemyManager* enemies = EnemyManager::Instance();
    // A zero-damage hit by the owner on itself, used to carry the row's player buff.
    owner->Damage(owner, 0, 0.0f, 0.0f, DamageDefs::Player::Direct, ElementDefs::Type::None,
                  enemies ? enemies->GetNewEnemyAttackId() : 0, levelParams->PlayerInGameBuffId(),
                  static_cast<float>(levelParams->RepeatHitFrame()), std::nullopt, false);
    owner->RequestEnableContactDamage(false);
    holdsContactDamage_ = true;
}

void TapSkillRevolvingSlash::Release() {
    if (holdsContactDamage_)
        if (::Player* owner = Player()) owner->RequestEnableContactDamage(true);
    // Cleared even when the owner is gone, so a second Release cannot give the hold back twice.
    holdsContactDamage_ = false;
    TapSkillAttackObject::Release();
}

void TapSkillRevolvingSlash::PlayRevolvingSlashHitSound() {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(
            KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_RevolvingSlash_Hit, 0.0f, nullptr,
            nullptr);
}

void TapSkillRevolvingSlash::Reset() {
    TapSkillAttackObject::Reset();
    holdsContactDamage_ = false;
}
