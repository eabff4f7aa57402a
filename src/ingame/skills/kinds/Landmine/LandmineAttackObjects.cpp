/*
 * Implements mines that explode when an enemy touches them, and the evolved assist's shell with
 * its pearl. Each object is a small state machine made of delayed tasks: canBodyHit says whether
 * it is armed, a hit clears it, and a task sets it again after the interval from the row. The
 * mine's damage area is a separate collider switched on briefly, while the shell asks its process
 * for a shockwave. The tasks run on tokens tied to the object's release, so that they do not
 * outlive it. The table lines at the end register the classes and set up single objects.
 */
#include "ingame/skills/kinds/Landmine/LandmineAttackObjects.h"

#include <limits>

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

namespace {

// 60 / perSecond frames (0: never).
float FramesPerHit(int hittableNumPerSec) {
    // Four hits a second give 15 frames. For 0 or less, infinity avoids the division and makes the
    // delay endless, so the object is not armed again.
    return hittableNumPerSec > 0 ? 60.0f / static_cast<float>(hittableNumPerSec)
                                 : std::numeric_limits<float>::infinity();
}

// A missing effect counts as 0 seconds, so the step that waits for it goes on without a wait of
// its own.
float StartLifetimeOf(const engine::ObjectRef<engine::ParticleSystem>& effect) {
    const engine::ParticleSystem* particle = effect.Get();
    return particle ? particle->main.startLifetime : 0.0f;
}

}  // namespace

// --- The mine.

void AttackSkillLandmine::Setup(int playerId, const ::Skill::LevelParams* levelParam, float attackPower,
                                float shieldDamageRate, OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, levelParam, false);
    SetOnTriggerSetting(false, false);
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, levelParam->SkillKind());
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, levelParam->SkillKind());
    aliveFrame = levelParam->LifeTime();
    param = levelParam;
    // A cancelled source stays cancelled, and both Release and the end of life cancel it; a mine
    // lent again needs a new one, or its first explosion would stop at once.
    hitCancelation = engine::CancellationTokenSource();
    onDisappeared = std::move(disappeared);
    // The area reports the colliders it touches to the mine, which handles the blast's hits apart
    // from touches on its own body. The reference keeps a late report from reaching a mine that
    // has gone.
    if (CommonAdditionalCollider* area = explosion.Get()) {
        engine::ObjectRef<AttackSkillLandmine> self(this);
        area->Setup(
            [self](engine::Collider2D& other) {
                if (AttackSkillLandmine* mine = self.Get()) mine->OnHitExposion(other);
            },
            nullptr, nullptr);
    }
    // Must come before AppearAsync, which switches the appearing effect on; hiding afterwards
    // would remove it again.
    HideAll();
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    AppearAsync(cancel).Forget();
    // The lifetime runs beside the appearance from the same moment, so the time spent appearing
    // counts towards it.
    WaitForLifeEndAsync(cancel).Forget();
}

// Returns the object to an unarmed state without a row. canBodyHit in particular must be false, or
// a mine lent again could explode before it has appeared.
void AttackSkillLandmine::Reset() {
    AttackSkillObject::Reset();
    aliveFrame = 60.0f;
    param = nullptr;
    canBodyHit = false;
    explosions = 0;
}

void AttackSkillLandmine::Release() {
    // Stops a running explosion before the base class takes the object back, so that its remaining
    // steps do not act on a released mine.
    hitCancelation.Cancel();
    AttackSkillObject::Release();
}

void AttackSkillLandmine::Play() {
    AttackSkillObject::Play();
    if (IsReleased()) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
    SetAlphaRederers();
    UpdateRenderersVisibility();
    if (CommonAdditionalCollider* area = explosion.Get()) {
        // A row without versatile values leaves the area at scale 1; otherwise the ExplosionRange
        // is used directly, so 2.5 gives 2.5 on all three axes.
        const float range = param && param->VersatileParams()
                                ? param->VersatileParams()->RateOrZero(static_cast<int>(
                                      PlayerSkillProcessLandmine::VersatileIndex::ExplosionRange))
                                : 1.0f;
        area->transform()->SetLocalScale(engine::Vector3(range, range, range));
    }
}

void AttackSkillLandmine::SetEffectActive(const engine::ObjectRef<engine::ParticleSystem>& effect,
                                          bool active) {
    if (engine::ParticleSystem* particle = effect.Get()) particle->gameObject()->SetActive(active);
}

void AttackSkillLandmine::SetSpriteActive(bool active) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->gameObject()->SetActive(active);
}

// Clears the picture left by an earlier use, the damage area included, so a new mine starts
// invisible and harmless until its tasks switch things on.
void AttackSkillLandmine::HideAll() {
    SetSpriteActive(false);
    SetEffectActive(hittingParticle, false);
    SetEffectActive(appearingParticle, false);
    SetEffectActive(disappearingParticle, false);
    if (CommonAdditionalCollider* area = explosion.Get()) area->gameObject()->SetActive(false);
}

// Reads the state from the area's active flag, which ExplosionAsync raises and lowers, so no
// second flag has to be kept in step.
bool AttackSkillLandmine::IsExploding() const {
    const CommonAdditionalCollider* area = explosion.Get();
    return area && area->gameObject()->activeSelf();
}

// A touch on the mine's body deals no damage here; it only sets off the explosion, whose own
// collider finds the enemies. The touch counts when the mine is armed and the enemy could be
// damaged by this attackUid.
void AttackSkillLandmine::OnTriggerCommon(engine::Collider2D& collider) {
    if (IsReleased() || IsPause() || !canBodyHit || !collider.gameObject()->CompareTag("Enemy")) return;
    const EnemyObject* enemy = collider.gameObject()->GetComponent<EnemyObject>();
    if (!enemy || !enemy->IsPossibleDamage(attackUid)) return;
    // Kept while the explosion runs (no other starts before it re-arms).
    hitLinkedCancelation = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {hitCancelation.Token(), CancelByReleaseSelfOrDestroyPlayerToken()});
    // A normal mine is used up by its first explosion, while an evolved one arms itself again. The
    // linked token stops the explosion on release as well as at the end of life.
    HitAsync(!IsEvolved(), hitLinkedCancelation.Token()).Forget();
}

// Arms the mine last, so an enemy standing on the spot cannot set it off while the appearing
// effect still plays.
engine::Task<void> AttackSkillLandmine::AppearAsync(engine::CancellationToken cancel) {
    SetEffectActive(appearingParticle, true);
    co_await DelaySecondByActionDeltaTime(StartLifetimeOf(appearingParticle), cancel);
    SetEffectActive(appearingParticle, false);
    SetSpriteActive(true);
    canBodyHit = true;
}

engine::Task<void> AttackSkillLandmine::HitAsync(bool willDisappear, engine::CancellationToken cancel) {
    SetSpriteActive(false);
    // The hitting effect may still be active from an evolved mine's previous explosion. Switching
    // it off first makes the activation below a real change from inactive to active.
    SetEffectActive(hittingParticle, false);
    SetEffectActive(appearingParticle, false);
    SetEffectActive(disappearingParticle, false);
    SetEffectActive(hittingParticle, true);
    // Cleared before the first wait, so a second enemy touching in the same step finds the mine
    // unarmed and starts no second explosion.
    canBodyHit = false;
    ++explosions;
    co_await ExplosionAsync(cancel);
    // The sound follows the blast's two fixed steps and is played only where the owner is the
    // current player, so other players' mines stay silent here.
    if (const ::Player* owner = Player(); owner && owner->IsCurrentPlayer())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayOneShotInGamePlayerSound(IsEvolved() ? Sound::SubSkill_EvolvedLandmine_ActivateLandmine
                                                            : Sound::SubSkill_Landmine_ActivateLandmine);
    if (willDisappear) {
        const engine::ParticleSystem* hitting = hittingParticle.Get();
        // Keeps the mine until the hitting effect has run its duration, since disappearing at once
        // would cut it off; without the effect there is no extra wait.
        co_await DelaySecondByActionDeltaTime(hitting ? hitting->main.duration : 0.0f, cancel);
        Disappear();
        co_return;
    }
    // Runs beside the wait below, so the sprite's return and the arming keep their own times. With
    // a high hit rate the mine can be armed before its sprite is back.
    ShowSpriteAsync(cancel).Forget();
    const int perSecond = param && param->VersatileParams()
                              ? param->VersatileParams()->IntOrZero(static_cast<int>(
                                    PlayerSkillProcessLandmine::VersatileIndex::HittableNumPerSec))
                              : 0;
    // A HittableNumPerSec of 2 arms the mine again 30 action frames after the blast has ended.
    // Without versatile values the rate is 0, and the mine stays unarmed until its life ends.
    co_await DelayFrameByActionDeltaTime(FramesPerHit(perSecond), cancel);
    canBodyHit = true;
}

engine::Task<void> AttackSkillLandmine::ShowSpriteAsync(engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(ShowSpriteDelaySecond, cancel);
    SetSpriteActive(true);
}

// Two fixed steps whatever the pause.
engine::Task<void> AttackSkillLandmine::ExplosionAsync(engine::CancellationToken cancel) {
    CommonAdditionalCollider* area = explosion.Get();
    if (area) area->gameObject()->SetActive(true);
    // The area has to stay active across physics steps for its overlaps to be reported; switching
    // it off within the same step would lose them.
    co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    // Looked up again after the waits, because the area may have been destroyed while the task was
    // suspended.
    if ((area = explosion.Get())) area->gameObject()->SetActive(false);
}

// Sends the mine away without an explosion, unlike the end of its lifetime, which goes through
// HitAsync.
void AttackSkillLandmine::DestroyByMaximumNum() {
    DisappearAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> AttackSkillLandmine::DisappearAsync(engine::CancellationToken cancel) {
    // Disarmed first, so a touch during the disappearing effect no longer sets the mine off.
    canBodyHit = false;
    SetSpriteActive(false);
    if (disappearingParticle.Get()) {
        SetEffectActive(disappearingParticle, true);
        co_await DelaySecondByActionDeltaTime(StartLifetimeOf(disappearingParticle), cancel);
    }
    Disappear();
}

engine::Task<void> AttackSkillLandmine::WaitForLifeEndAsync(engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(aliveFrame, cancel);
    // Ends an explosion or a pending arming that is still running, so it cannot arm the mine again
    // or hide the area during the final blast.
    hitCancelation.Cancel();
    // Takes the release token and not the one linked to hitCancelation, which has just been
    // cancelled and would stop this blast too. True makes even an evolved mine disappear
    // afterwards.
    co_await HitAsync(true, cancel);
}

// --- The pearl.

void AttackAssistSkillEvolvedLandminePearl::Setup(int owner, const ::Skill::LevelParams* params,
                                                  engine::Vector3 position,
                                                  std::function<void()> onDisappearedPearl) {
    AttackSkillFriendlyFireBulletBase::Setup(owner, 0.0f, 0.0f, position, 0.0f, params, false, true, false,
                                             false);
    canSelfDestroy = false;
    // Adapts the base's callback, which receives the object, to one without arguments. An empty
    // function is allowed and is tested before the call.
    onDisappeared = [onDisappearedPearl = std::move(onDisappearedPearl)](AttackSkillObject&) {
        if (onDisappearedPearl) onDisappearedPearl();
    };
    // Reverses the usual target: the pearl reacts to players and passes enemies by.
    canHitPlayer = true;
    canHitEnemy = false;
    SetPlayerPenetrationCount(1);
}

// Adds the owner test in front of the base's own conditions, so other players walk through the
// pearl without picking it up.
bool AttackAssistSkillEvolvedLandminePearl::IsPossibleHitPlayer(const ::Player& hitPlayer) const {
    return hitPlayer.PlayerId == ownerPlayerId &&
           AttackSkillFriendlyFireBulletBase::IsPossibleHitPlayer(hitPlayer);
}

// --- The shell.

void AttackAssistSkillEvolvedLandmine::Setup(int playerId, const ::Skill::LevelParams* param,
                                             float attackPower, float shieldDamageRate,
                                             PlayerSkillProcessLandmine* process, std::uint8_t uid,
                                             int perSecond, bool pearl,
                                             std::function<void(std::uint8_t)> onDisappearedShell) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 true, nullptr, nullptr, false);
    // The process may be null, as it is when the table sets the shell up; the shell then works
    // without pearl or shockwave.
    skillProcesser = process;
    hittableNumPerSec = perSecond;
    requireGeneratePearl = pearl;
    shellUid = uid;
    // Reports the uid and not the pointer, so the receiver can identify the shell without holding
    // on to it. The uid is read when the callback runs, so it must still be set at that time.
    onDisappeared = [onDisappearedShell = std::move(onDisappearedShell)](AttackSkillObject& self) {
        if (onDisappearedShell)
            onDisappearedShell(static_cast<AttackAssistSkillEvolvedLandmine&>(self).shellUid);
    };
    // A damaged enemy triggers the shell's reaction only while it is armed. HitEnemyAsync clears
    // the flag before its first wait, so several enemies hit together cause one shockwave.
    onDamage = [](AttackSkillObject& self, EnemyObject&) {
        auto& shell = static_cast<AttackAssistSkillEvolvedLandmine&>(self);
        if (shell.canBodyHit) shell.HitEnemyAsync(shell.CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    };
}

void AttackAssistSkillEvolvedLandmine::Reset() {
    // Only forgets the pearl; sending it away is the task of Release.
    generatedPearl = nullptr;
    canBodyHit = false;
    requireGeneratePearl = false;
    hittableNumPerSec = 0;
    shellUid = 0;
    skillProcesser = nullptr;
    // The collider stays off until AttackMainAsync enables it, so a shell lent again cannot hit
    // while it is still appearing.
    EnableShellCollider(false);
    AttackSkillCommonBase::Reset();
}

void AttackAssistSkillEvolvedLandmine::Release() {
    // The pearl belongs to the shell and goes with it. This has to happen while the reference is
    // still held, before the base class takes the shell back.
    DisappearPearl();
    AttackSkillCommonBase::Release();
}

void AttackAssistSkillEvolvedLandmine::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // A pearl needs both the request and a live process, since the process does the lending. The
    // sound belongs to this branch, so a shell without a pearl appears without it.
    if (requireGeneratePearl)
        if (PlayerSkillProcessLandmine* process = skillProcesser.Get()) {
            engine::ObjectRef<AttackAssistSkillEvolvedLandmine> self(this);
            // The callback goes through an object reference because the pearl can disappear after
            // the shell has gone.
            generatedPearl = process->GeneratePearl(transform()->position(), [self] {
                if (AttackAssistSkillEvolvedLandmine* shell = self.Get()) shell->OnDisappearedPearl();
            });
            if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
                sound->RequestPlayInGamePlayerSound(Sound::SubSkill_AssistEvolvedLandmine_AppearPearl);
        }
    // Started last, so the shell's pearl is in place before the delay that arms it begins.
    AttackMainAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

engine::Vector3 AttackAssistSkillEvolvedLandmine::GetCurrentPosition() const {
    return transform()->position();
}

void AttackAssistSkillEvolvedLandmine::SetTrigger(const char* trigger) {
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(trigger);
}

void AttackAssistSkillEvolvedLandmine::EnableShellCollider(bool enabled) {
    if (engine::Collider2D* collider = shellCollider.Get()) collider->SetEnabled(enabled);
}

void AttackAssistSkillEvolvedLandmine::DisappearPearl() {
    // The reference is cleared before Disappear is called, so a callback arriving during that call
    // finds no pearl to send away twice. The release test covers a pearl that has ended by itself.
    AttackAssistSkillEvolvedLandminePearl* pearl = generatedPearl.Get();
    generatedPearl = nullptr;
    if (pearl && !pearl->IsReleased()) pearl->Disappear();
}

// Collider and flag go on together after the delay; the collider alone would deal damage without
// setting off a shockwave.
engine::Task<void> AttackAssistSkillEvolvedLandmine::AttackMainAsync(engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(AppearDelaySecond, cancel);
    EnableShellCollider(true);
    canBodyHit = true;
}

engine::Task<void> AttackAssistSkillEvolvedLandmine::HitEnemyAsync(engine::CancellationToken cancel) {
    canBodyHit = false;
    SetTrigger(HashCloseTrigger);
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(Sound::SubSkill_AssistEvolvedLandmine_ActivateLandmine);
    // The pearl is hidden while the shell is closed, not released, so the same one can be shown
    // again on opening.
    if (AttackAssistSkillEvolvedLandminePearl* pearl = generatedPearl.Get())
        pearl->gameObject()->SetActive(false);
    if (PlayerSkillProcessLandmine* process = skillProcesser.Get()) {
        // The shockwave starts at the emitter if the template names one, otherwise at the shell's
        // own position.
        const engine::Transform* emitter = emitterTransform.Get();
        process->GenerateShellShockwave(emitter ? emitter->position() : transform()->position());
    }
    // Opening and arming run side by side on separate times. At 3 hits a second the shell is armed
    // after 20 frames, whether or not it has opened by then.
    DelayOpenShellAsync(cancel).Forget();
    co_await DelayFrameByActionDeltaTime(FramesPerHit(hittableNumPerSec), cancel);
    canBodyHit = true;
}

engine::Task<void> AttackAssistSkillEvolvedLandmine::DelayOpenShellAsync(engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(ShellOpenDelaySecond, cancel);
    SetTrigger(HashOpenTrigger);
    // Asked for again after the delay, since the pearl may have gone in the meantime; then there
    // is nothing to show.
    if (AttackAssistSkillEvolvedLandminePearl* pearl = generatedPearl.Get())
        pearl->gameObject()->SetActive(true);
}

// Replaces the immediate end with a closing phase. The lifetime is counted in action frames; then
// the collider goes off first, so the shell does no damage during its end animation, and the
// object disappears once that animation has had its delay.
engine::Task<void> AttackAssistSkillEvolvedLandmine::DisappearByFrameTime(float lifeFrame,
                                                                          engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    EnableShellCollider(false);
    DisappearPearl();
    SetTrigger(HashEndTrigger);
    co_await DelaySecondByActionDeltaTime(DisaappearDelaySecond, cancel);
    Disappear();
}

// --- The table's lines.

std::vector<AttackObjectTable::Entry> LandmineAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using Reader = AttackObjectTable::Reader;
    using SkillKind = SkillDefs::Kind;
    using Mine = PlayerSkillProcessLandmine::VersatileIndex;
    using Shell = PlayerSkillProcessLandmine::AssistLandmineVersatileIndex;
    using ShellSub = PlayerSkillProcessLandmine::AssistLandmineSubEffectIndex;
    const auto at = [](auto index) { return static_cast<int>(index); };
    // Looks a sub-effect up by the shell's own enum. The lambdas below that need it capture it by
    // copy, as it is gone once this function returns.
    const auto sub = [](const Skill::LevelParams& params, ShellSub index) {
        return PlayerSkillProcessBase::SubEffect(params, static_cast<int>(index));
    };
    // The same two positions describe the shell's kind in all three lines that use it, so they are
    // kept in one list.
    const std::vector<AttackObjectTable::SubEffectPosition> shellSubEffects = {
        {at(ShellSub::Shockwave), "Shockwave"}, {at(ShellSub::Pearl), "Pearl"}};
    return {
        {"AttackSkillLandmine",
         {"AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillLandmine, SkillKind::Landmine},
          {Kind::AttackSkillEvolvedLandmine, SkillKind::EvolvedLandmine}},
         [](engine::ComponentRegistry& registry) {
             // explosion is the field that gives the mine its damage area; a template without it
             // yields a mine that plays its effects and hits nothing with the blast.
             registry.Register<AttackSkillLandmine>(
                 "AttackSkillLandmine",
                 AttackSkillObjectFields<AttackSkillLandmine>()
                     .Field("particles", &AttackSkillLandmine::particles)
                     .Field("spriteRenderer", &AttackSkillLandmine::spriteRenderer)
                     .Field("hittingParticle", &AttackSkillLandmine::hittingParticle)
                     .Field("appearingParticle", &AttackSkillLandmine::appearingParticle)
                     .Field("disappearingParticle", &AttackSkillLandmine::disappearingParticle)
                     .Field("explosion", &AttackSkillLandmine::explosion));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Normal and evolved mines share the class and this set-up; the kind in the row makes
             // the difference. No callback is passed, as nobody counts a mine set up here.
             static_cast<AttackSkillLandmine&>(object).Setup(playerId, &params, attackPower, shieldDamageRate,
                                                             nullptr);
         },
         {{at(Mine::MaxSkillNum), "MaxSkillNum", Reader::Int},
          {at(Mine::ExplosionRange), "ExplosionRange", Reader::Rate},
          {at(Mine::HittableNumPerSec), "HittableNumPerSec", Reader::Int}},
         {}},
        {"AttackAssistSkillEvolvedLandmine",
         {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackAssistSkillEvolvedLandmine, SkillKind::AssistEvolvedLandmine}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackAssistSkillEvolvedLandmine>(
                 "AttackAssistSkillEvolvedLandmine",
                 AttackSkillCommonBaseFields<AttackAssistSkillEvolvedLandmine>()
                     .Field("effectAnimator", &AttackAssistSkillEvolvedLandmine::effectAnimator)
                     .Field("emitterTransform", &AttackAssistSkillEvolvedLandmine::emitterTransform)
                     .Field("shellCollider", &AttackAssistSkillEvolvedLandmine::shellCollider));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Reads the hit rate with the process's own helper, so both interpret the row alike.
             // The null process, the uid of 1 and the false for the pearl make a shell that stands
             // alone: it closes and opens, but sends out no shockwave.
             const auto extra = PlayerSkillProcessLandmine::CreateAssistLandmineExtraParam(params);
             static_cast<AttackAssistSkillEvolvedLandmine&>(object).Setup(
                 playerId, &params, attackPower, shieldDamageRate, nullptr, 1, extra.HittableNumPerSec, false,
                 nullptr);
         },
         {{at(Shell::AppearCount), "AppearCount", Reader::Int},
          {at(Shell::AppearRadius), "AppearRadius", Reader::Rate},
          {at(Shell::PearlAppearRate), "PearlAppearRate", Reader::Rate},
          {at(Shell::HittableNumPerSec), "HittableNumPerSec", Reader::Int}},
         shellSubEffects},
        {"AttackAssistSkillEvolvedLandminePearl",
         {"AttackSkillFriendlyFireBulletBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackAssistSkillEvolvedLandminePearl, SkillKind::AssistEvolvedLandmine}},
         [](engine::ComponentRegistry& registry) {
             // The pearl binds no fields beyond those of the attack object base.
             registry.Register<AttackAssistSkillEvolvedLandminePearl>(
                 "AttackAssistSkillEvolvedLandminePearl",
                 AttackSkillObjectFields<AttackAssistSkillEvolvedLandminePearl>());
         },
         // At its owner's centre, where the owner picks it up.
         [sub](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             const ::Player* owner = AttackSkillObject::PlayerOf(playerId);
             // Without the Pearl sub-effect or a living owner there is neither data nor a
             // position, so the object is left as it was lent.
             if (const Skill::LevelParams* pearl = sub(params, ShellSub::Pearl); pearl && owner)
                 static_cast<AttackAssistSkillEvolvedLandminePearl&>(object).Setup(
                     playerId, pearl, owner->GetCenterPosition(), nullptr);
         },
         {},
         shellSubEffects},
        {"AttackSkillCommonStational",
         {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackAssistSkillEvolvedLandmineShockwave, SkillKind::AssistEvolvedLandmine}},
         nullptr,
         [sub](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Skill::LevelParams& params) {
             // The line has no registration function and only adds the shockwave's kind to a
             // general class. The set-up is left to the process's static helper, which receives
             // the Shockwave sub-effect and not the outer row.
             if (const Skill::LevelParams* shockwave = sub(params, ShellSub::Shockwave))
                 PlayerSkillProcessLandmine::SetupShellShockwave(
                     static_cast<AttackSkillCommonStational&>(object), playerId, *shockwave, attackPower,
                     shieldDamageRate);
         },
         {},
         shellSubEffects},
    };
}
