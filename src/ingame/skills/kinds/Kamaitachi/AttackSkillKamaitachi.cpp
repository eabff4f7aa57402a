/*
 * Drives a whirlwind that slashes whatever enters it in timed series, and the finishing blow that
 * its evolved form leaves behind. Setup reads the row's figures, Play starts the timed tasks, and
 * each trigger entry starts a series of its own in OnTriggerAttackHitAsync. These tasks share one
 * cancellation condition, the object's release or its player's destruction, so none outlives the
 * use it belongs to. The series also share effectTimer, which FixedUpdate advances, and attackUid.
 */
#include "ingame/skills/kinds/Kamaitachi/AttackSkillKamaitachi.h"

#include "audio/AudioManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/player/Player.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/Kamaitachi/PlayerSkillProcessKamaitachi.h"

namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Versatile = PlayerSkillProcessKamaitachi::VersatileIndex;

void PlayForCurrentPlayer(const AttackSkillObject& object, Sound kind) {
    const ::Player* owner = object.Player();
    if (!owner || !owner->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotInGamePlayerSound(kind);
}

// A disabled collider or one on an inactive object counts as gone, although the pointer is still
// valid.
bool Exists(const engine::Collider2D* collider) {
    return collider && collider->enabled() && collider->gameObject()->activeInHierarchy();
}

}  // namespace

// --- The whirlwind.

void AttackSkillKamaitachi::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                  float shieldDamageRate, bool destroyByWall, OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(destroyByWall, false);
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
    onDisappeared = std::move(disappeared);
    const auto* versatile = param->VersatileParams();
    // Without versatile parameters the count is 0, and the whirlwind then stands and plays but
    // slashes nothing.
    attackNum = versatile ? versatile->IntOrZero(static_cast<int>(Versatile::AttackNum)) : 0;
    // The row gives seconds and the delays take frames: 0.25 becomes 15.
    intervalFrame = (versatile ? versatile->RateOrZero(static_cast<int>(Versatile::Interval)) : 0.0f) * 60.0f;
    const int shown = versatile ? versatile->IntOrZero(static_cast<int>(Versatile::ParticleIndex)) : 0;
    // Exactly the matching index is switched on and the others off, which also undoes the choice
    // of an earlier use. An index outside the list shows none.
    for (std::size_t i = 0; i < particleObjects.size(); ++i)
        if (engine::GameObject* particle = particleObjects[i].Get())
            particle->SetActive(static_cast<int>(i) == shown);
}

void AttackSkillKamaitachi::Reset() {
    AttackSkillObject::Reset();
    attackNum = 0;
    intervalFrame = 0.0f;
    // Setup does not touch the age, so it has to be cleared here; a reused whirlwind would
    // otherwise start past its hitting half.
    effectTimer = 0.0f;
}

bool AttackSkillKamaitachi::IsEvolved() const {
    return levelParams && levelParams->SkillKind() == SkillDefs::Kind::EvolvedKamaitachi;
}

void AttackSkillKamaitachi::Play() {
    AttackSkillObject::Play();
    // The base Play may already have released the object, in which case no task or sound may
    // start.
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
    UpdateRenderersVisibility();
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    if (IsEvolved()) SetEvolvedFinishAttackEffectAsync(cancel).Forget();
    PlayForCurrentPlayer(
        *this, IsEvolved() ? Sound::SubSkill_EvolvedKamaitachi_Slash : Sound::SubSkill_Kamaitachi_Slash);
    DisappearByFrameTime(lifeTime, cancel).Forget();
}

void AttackSkillKamaitachi::FixedUpdate() {
    if (!IsReleased()) effectTimer += GetActionDT();
}

void AttackSkillKamaitachi::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsReleased()) return;
    OnTriggerAttackHitAsync(engine::ObjectRef<engine::Collider2D>(&other),
                            CancelByReleaseSelfOrDestroyPlayerToken())
        .Forget();
}

engine::Task<void> AttackSkillKamaitachi::OnTriggerAttackHitAsync(
    engine::ObjectRef<engine::Collider2D> collider, engine::CancellationToken cancel) {
    for (int i = 0; i < attackNum; ++i) {
        engine::Collider2D* target = collider.Get();
        // Skipping does not wait, so once the age limit is passed or the collider is gone the
        // remaining rounds run out at once. With LifeTime 60, Interval 10 frames and entry at age
        // 5, slashes fall at about 5, 15 and 25; the one due at 35 is dropped.
        if (effectTimer >= lifeTime / 2.0f || !Exists(target)) continue;
        // Several series write this one field. Nothing is awaited between taking the uid and the
        // hit, so each slash goes out under its own.
        if (SkillManager* skills = SkillManager::Instance()) attackUid = skills->GetAttackUid();
        OnTriggerCommon(*target, *this);
        // The hit itself can release the whirlwind, and its series must stop there.
        if (IsReleased()) co_return;
        co_await DelayFrameByActionDeltaTime(intervalFrame, cancel);
    }
}

engine::Task<void> AttackSkillKamaitachi::SetEvolvedFinishAttackEffectAsync(
    engine::CancellationToken cancel) {
    // The row can be dereferenced because Play starts this task only after IsEvolved has found it
    // non-null.
    const Skill::LevelParams* finish = PlayerSkillProcessBase::SubEffect(
        *levelParams, static_cast<int>(PlayerSkillProcessKamaitachi::SubEffectIndex::Finish));
    if (!finish) co_return;
    const auto* versatile = finish->VersatileParams();
    const float timer = (versatile ? versatile->RateOrZero(static_cast<int>(
                                         PlayerSkillProcessKamaitachi::FinishAttackVersatile::Timer))
                                   : 0.0f) *
                        60.0f;
    // Timer is in seconds, so 0.5 waits 30 frames. Release during the wait cancels the task, and
    // no blow appears.
    co_await DelayFrameByActionDeltaTime(timer, cancel);
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) co_return;
    engine::GameObject* lent =
        manager->LendOrInstantiate(IngameManagerDefs::LoadedObjects::AttackSkillEvolvedKamaitachiFinish,
                                   transform()->position(), engine::Quaternion::identity, nullptr);
    auto* blow = lent ? lent->GetComponentInChildren<AttackSkillKamaitachiFinish>(true) : nullptr;
    if (!blow) co_return;
    // The blow takes its own row but the attack power and shield rate stored on the whirlwind, not
    // fresh ones from the owner.
    blow->Setup(PlayerId, finish, playerAttackPower, playerShieldDamageRate, false, nullptr);
    // Its hits count for the whirlwind's skill.
    blow->hitTally = hitTally;
    PlayForCurrentPlayer(*this, Sound::SubSkill_EvolvedKamaitachi_LastAttack);
}

// --- The finishing blow.

void AttackSkillKamaitachiFinish::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                        float shieldDamageRate, bool destroyByWall,
                                        OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(destroyByWall, false);
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
    onDisappeared = std::move(disappeared);
}

// Unlike the whirlwind, the blow has no age limit on its hits and plays no sound here; the
// whirlwind plays it when lending the blow.
void AttackSkillKamaitachiFinish::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
    UpdateRenderersVisibility();
    DisappearByFrameTime(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}
