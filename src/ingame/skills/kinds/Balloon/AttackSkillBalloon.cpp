/*
 * Runs one balloon from its setup through its blast to its departure. Setup picks the pattern unit
 * and hooks its blast colliders; Play then starts the life timer, so Setup has to come first. A
 * body contact goes through OnTriggerEnter2D to HitAsync, which switches the blast on, and the
 * blast's own contacts return through OnHitExposion to deal the damage. The number of enemies in
 * explosionDamageQueue sets both the delay of the next damage and how long a normal balloon stays.
 * Cancellation tokens tie all these waits to the balloon, the player and, for delayed damage, the
 * enemy.
 */
#include "ingame/skills/kinds/Balloon/AttackSkillBalloon.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

// --- A pattern unit.

float AttackSkillBalloonPatternUnit::ExplosionDuration() const {
    // Only the first blast particle system is measured, though all of them are switched on
    // together; a longer one further down the list does not extend the wait in HitAsync.
    const engine::ParticleSystem* first =
        explosionPerticless.empty() ? nullptr : explosionPerticless[0].Get();
    return first ? first->main.startLifetime : 0.0f;
}

void AttackSkillBalloonPatternUnit::SetActiveParticle(bool active) {
    if (engine::ParticleSystem* look = particle.Get()) look->gameObject()->SetActive(active);
}

void AttackSkillBalloonPatternUnit::SetActiveBodies(bool active) {
    for (const auto& body : bodyColliders)
        if (engine::Collider2D* collider = body.Get()) collider->SetEnabled(active);
}

void AttackSkillBalloonPatternUnit::SetBodiesIsTrigger(bool isTrigger) {
    for (const auto& body : bodyColliders)
        if (engine::Collider2D* collider = body.Get()) collider->SetIsTrigger(isTrigger);
}

void AttackSkillBalloonPatternUnit::SetBodiesPhysicsMaterial(engine::PhysicsMaterial2D material) {
    for (const auto& body : bodyColliders)
        if (engine::Collider2D* collider = body.Get()) collider->SetSharedMaterial(material);
}

void AttackSkillBalloonPatternUnit::SetOnHitExplosion(CommonAdditionalCollider::HitCallback onHit) {
    for (const auto& explosion : explosions)
        if (CommonAdditionalCollider* area = explosion.Get()) area->Setup(onHit, nullptr, nullptr);
}

void AttackSkillBalloonPatternUnit::SetExplosionsScale(float scale) {
    for (const auto& explosion : explosions)
        if (CommonAdditionalCollider* area = explosion.Get())
            area->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void AttackSkillBalloonPatternUnit::SetActiveExplosions(bool active) {
    for (const auto& explosion : explosions)
        if (CommonAdditionalCollider* area = explosion.Get()) area->gameObject()->SetActive(active);
}

void AttackSkillBalloonPatternUnit::SetActiveExplosionPerticles(bool active) {
    for (const auto& look : explosionPerticless)
        if (engine::ParticleSystem* blast = look.Get()) blast->gameObject()->SetActive(active);
}

// --- The balloon.

void AttackSkillBalloon::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                               float shieldDamageRate, int pattern, OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(false, false);
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
    aliveFrame = param->LifeTime();
    onDisappeared = std::move(disappeared);
    // Set before HideAll, which works on the current pattern; with the old index it would clear
    // the unit of the previous lending. HideAll is needed because a blast leaves its colliders and
    // particles active.
    currentPattern = pattern;
    HideAll();
    SwitchPattern(pattern);
    if (AttackSkillBalloonPatternUnit* unit = Pattern()) {
        // The handler is handed to the blast colliders, so it looks the balloon up through a
        // reference at each contact rather than holding a raw pointer.
        engine::ObjectRef<AttackSkillBalloon> self(this);
        unit->SetOnHitExplosion([self](engine::Collider2D& other) {
            if (AttackSkillBalloon* balloon = self.Get()) balloon->OnHitExposion(other);
        });
    }
}

void AttackSkillBalloon::Reset() {
    AttackSkillObject::Reset();
    aliveFrame = 60.0f;
    canBodyHit = true;
    fading = false;
    // Release and the life end cancel this source, and a cancelled source stays cancelled; without
    // a new one, the next lending's contact explosions would be cancelled from the start.
    hitCancelation = engine::CancellationTokenSource();
    delayDamageCancellations.clear();
    explosionDamageQueue.clear();
}

// Stops both the contact explosions and the damage still waiting its turn, so that neither resumes
// on a balloon that has been given back.
void AttackSkillBalloon::Release() {
    hitCancelation.Cancel();
    AttackSkillObject::Release();
    for (engine::CancellationTokenSource& source : delayDamageCancellations)
        source.Cancel();
    delayDamageCancellations.clear();
}

void AttackSkillBalloon::Play() {
    AttackSkillObject::Play();
    // If the balloon is already released after the base call, nothing below may run, least of all
    // the life timer.
    if (IsReleased()) return;
    canBodyHit = true;
    // Multiplies the scale the object has now, so it has to arrive at its template scale: a second
    // pass at scale 2 would give 4.
    transform()->SetLocalScale(transform()->localScale() * scale);
    SetAlphaRederers();
    UpdateRenderersVisibility();
    const bool evolved = IsEvolved();
    if (AttackSkillBalloonPatternUnit* unit = Pattern()) {
        unit->SetExplosionsScale(levelParams->RangeRate());
        // This picks the hit path: trigger bodies report to OnTriggerEnter2D, while contacts
        // between solid bodies arrive at OnCollisionEnter2D.
        unit->SetBodiesIsTrigger(!evolved);
        if (evolved) {
            const auto* versatile = levelParams->VersatileParams();
            const float bounciness =
                versatile ? versatile->RateOrZero(static_cast<int>(VersatileIndex::Bounciness)) : 0.0f;
            unit->SetBodiesPhysicsMaterial(engine::PhysicsMaterial2D{0.0f, bounciness});
        }
    }
    PlayOwnSound(evolved ? Sound::SubSkill_EvolvedBalloon_AppearBalloon
                         : Sound::SubSkill_Balloon_AppearBalloon);
    WaitForLifeEndAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void AttackSkillBalloon::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    engine::Rigidbody2D* body = rig.Get();
    if (!body || !levelParams) return;
    const float speed = levelParams->SpeedRate();
    // SpeedRate is a threshold for pushing and not a cap: at SpeedRate 2 a climb of 2.0 is still
    // pushed and one of 2.1 is not, so the balloon can end up slightly faster.
    if (body->velocity().y <= speed) body->AddRelativeForce(engine::Vector2(0.0f, speed));
}

void AttackSkillBalloon::PauseIn() {
    AttackSkillObject::PauseIn();
    if (engine::Rigidbody2D* body = rig.Get()) body->SetVelocity(engine::Vector2(0.0f, 0.0f));
}

void AttackSkillBalloon::PauseOut() {
    AttackSkillObject::PauseOut();
    // The velocity from before the pause is not kept: the balloon restarts straight up at
    // SpeedRate, and any sideways motion from a bounce is lost.
    if (engine::Rigidbody2D* body = rig.Get(); body && levelParams)
        body->SetVelocity(engine::Vector2(0.0f, levelParams->SpeedRate()));
}

void AttackSkillBalloon::Disappear() {
    // At a clear every object goes back at once.
    if (!IsEvolved() || IsReleased() || IsBattleClearing()) {
        AttackSkillObject::Disappear();
        return;
    }
    // The flag keeps repeated calls during the fade from starting a second one.
    if (!fading) DisappearAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

bool AttackSkillBalloon::IsEvolved() const {
    return levelParams && levelParams->SkillKind() == SkillDefs::Kind::EvolvedBalloon;
}

// With RepeatHitFrame 6 and 3 enemies queued this is 6 / 60 x 3 = 0.3 s. It serves as the delay of
// the next enemy's damage and as the least time a normal balloon stays after its blast.
float AttackSkillBalloon::ChainExplosionIntervalSec() const {
    const int repeat = levelParams ? levelParams->RepeatHitFrame() : 0;
    return static_cast<float>(repeat) / 60.0f * static_cast<float>(explosionDamageQueue.size());
}

// An index outside patternUnits, or an empty reference, gives null; the callers test for it and
// skip their work on the unit.
AttackSkillBalloonPatternUnit* AttackSkillBalloon::Pattern() const {
    if (currentPattern < 0 || currentPattern >= static_cast<int>(patternUnits.size())) return nullptr;
    return patternUnits[static_cast<std::size_t>(currentPattern)].Get();
}

void AttackSkillBalloon::HideAll() {
    if (AttackSkillBalloonPatternUnit* unit = Pattern()) {
        unit->SetActiveExplosions(false);
        unit->SetActiveExplosionPerticles(false);
    }
}

void AttackSkillBalloon::SwitchPattern(int pattern) {
    for (const auto& ref : patternUnits)
        if (AttackSkillBalloonPatternUnit* unit = ref.Get()) unit->gameObject()->SetActive(false);
    currentPattern = pattern;
    if (AttackSkillBalloonPatternUnit* unit = Pattern()) {
        unit->gameObject()->SetActive(true);
        // An explosion switches the particle and the bodies off, so a reused unit needs them back
        // on besides its own object.
        unit->SetActiveParticle(true);
        unit->SetActiveBodies(true);
    }
}

void AttackSkillBalloon::PlayOwnSound(Sound kind) const {
    const ::Player* owner = Player();
    if (!owner || !owner->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotInGamePlayerSound(kind);
}

void AttackSkillBalloon::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsReleased() || IsPause() || !canBodyHit) return;
    // Comes before the tag test, so contacts with things other than enemies sound too, as long as
    // canBodyHit is set.
    if (IsEvolved()) PlayOwnSound(Sound::SubSkill_EvolvedBalloon_RelectionBalloon);
    if (!other.gameObject()->CompareTag("Enemy")) return;
    const EnemyObject* enemy = other.gameObject()->GetComponent<EnemyObject>();
    if (!enemy || !enemy->IsPossibleDamage(attackUid)) return;
    // Two things can stop this explosion: the life end through hitCancelation, and the release or
    // the player's destruction through the other token. The linked source is a member so that it
    // outlives this call while HitAsync waits.
    hitLinkedCancelation = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {hitCancelation.Token(), CancelByReleaseSelfOrDestroyPlayerToken()});
    HitAsync(!IsEvolved(), hitLinkedCancelation.Token()).Forget();
}

void AttackSkillBalloon::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Solid contacts do not come in as trigger events, so they are passed by hand to the shared
    // hit rule of the base class.
    if (collision.collider && !IsReleased()) AttackSkillObject::OnTriggerCommon(*collision.collider, *this);
}

engine::Task<void> AttackSkillBalloon::HitAsync(bool willDestory, engine::CancellationToken cancel) {
    if (AttackSkillBalloonPatternUnit* unit = Pattern()) unit->SetActiveExplosionPerticles(true);
    // Lowered before the first wait, so body contacts during the blast are turned away in
    // OnTriggerEnter2D. For a normal balloon it stays down until the next lending.
    canBodyHit = false;
    co_await ExplosionAsync(cancel);
    if (willDestory) {
        const AttackSkillBalloonPatternUnit* unit = Pattern();
        // Leaves time for the last delayed damage: with a 0.5 s blast, RepeatHitFrame 6 and 8
        // queued enemies the wait is max(0.5, 0.8) = 0.8 s, and the eighth enemy is due 0.7 s
        // after its contact.
        co_await DelaySecondByActionDeltaTime(
            std::max(unit ? unit->ExplosionDuration() : 0.0f, ChainExplosionIntervalSec()), cancel);
        AttackSkillObject::Disappear();
        co_return;
    }
    co_await DelayFrameByActionDeltaTime(static_cast<float>(levelParams->RepeatHitFrame()), cancel);
    canBodyHit = true;
}

// Two fixed steps whatever the pause.
engine::Task<void> AttackSkillBalloon::ExplosionAsync(engine::CancellationToken cancel) {
    if (AttackSkillBalloonPatternUnit* unit = Pattern()) {
        unit->SetActiveExplosions(true);
        unit->SetActiveParticle(false);
        unit->SetActiveBodies(false);
    }
    // These steps let physics report contacts of the colliders just switched on, so that the queue
    // can fill before HitAsync works out its wait from it.
    co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
}

void AttackSkillBalloon::OnHitExposion(engine::Collider2D& other) {
    if (IsReleased() || IsPause() || !other.gameObject()->CompareTag("Enemy")) return;
    EnemyObject* enemy = other.gameObject()->GetComponent<EnemyObject>();
    // Enemies that cannot be damaged now are left out of the queue, so they do not push back the
    // damage of those after them.
    if (!enemy || enemy->IsDead() || !enemy->IsEnableDamage()) return;
    OnExloption(*enemy);
}

void AttackSkillBalloon::OnExloption(EnemyObject& enemy) {
    // The first enemy is damaged at once and alone plays the explosion sound; later ones wait
    // their turn.
    if (explosionDamageQueue.empty()) {
        PlayOwnSound(Sound::SubSkill_Balloon_ExplosionBalloon);
        ExplosionDamageCore(enemy);
    } else {
        // Linked to the enemy as well, so the wait ends if either side goes away. The reference is
        // used only for Token() below, since a later emplace_back may move the sources.
        engine::CancellationTokenSource& source =
            delayDamageCancellations.emplace_back(engine::CancellationTokenSource::CreateLinkedTokenSource(
                {CancelByReleaseSelfOrDestroyPlayerToken(), enemy.CancelByReleaseOrDestroy()}));
        DelayExplosionDamage(engine::ObjectRef<EnemyObject>(&enemy), ChainExplosionIntervalSec(),
                             source.Token())
            .Forget();
    }
    // Added after the delay is taken, so an enemy does not count itself: with RepeatHitFrame 6 the
    // third one sees 2 entries and waits 0.2 s. An enemy reported twice takes two places.
    explosionDamageQueue.emplace_back(&enemy);
}

engine::Task<void> AttackSkillBalloon::DelayExplosionDamage(engine::ObjectRef<EnemyObject> enemy,
                                                            float delaySec,
                                                            engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(delaySec, cancel);
    // The enemy may have died or become undamageable during the wait, so the checks made at
    // contact are repeated.
    EnemyObject* target = enemy.Get();
    if (target && !target->IsDead() && target->IsEnableDamage()) ExplosionDamageCore(*target);
}

void AttackSkillBalloon::ExplosionDamageCore(EnemyObject& enemy) {
    enemy.Damage(*levelParams, damage, shieldDamage, CalcDamageHitAngle(enemy), attackInstanceUid, attackUid,
                 true, std::nullopt, DamageDefs::Enemy::None);
    PlayerSkillProcesser::CountHitOf(*this);
}

engine::Task<void> AttackSkillBalloon::WaitForLifeEndAsync(engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(aliveFrame, cancel);
    // Ends a contact explosion still under way, which would otherwise also make the balloon leave.
    // The final HitAsync gets the outer token instead of the linked one, so this cancel does not
    // stop it.
    hitCancelation.Cancel();
    if (IsEvolved())
        Disappear();
    else
        co_await HitAsync(true, cancel);
}

engine::Task<void> AttackSkillBalloon::DisappearAsync(engine::CancellationToken cancel) {
    fading = true;
    // Both slopes are -1, which makes the curve a straight line from 1 to 0: at 0.25 it gives
    // 0.75.
    static const engine::AnimationCurve fade({{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}});
    co_await AnimeParticlesAlphaAsync(fade, FadeSecond, cancel);
    // Has to be the base version: this class's own Disappear would find fading set and return
    // without giving the balloon back.
    AttackSkillObject::Disappear();
}
