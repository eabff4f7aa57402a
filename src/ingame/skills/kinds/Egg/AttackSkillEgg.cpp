/*
 * Rolls an egg along its throw and, when it is evolved, lets a dragon hatch from it over and over
 * to breathe at the owner's target. Setup stores the parameters and builds the velocity keeper;
 * Play then starts the life-time wait and the dragon's loop, both on one cancellation token. The
 * loop stops the egg, aims it, lets AttackSkillEggDragon show its three stages and sets the egg
 * rolling again. The dragon only handles particles and timing: the breath that hits is a separate
 * object, lent through a callback when the breathing stage begins.
 */
#include "ingame/skills/kinds/Egg/AttackSkillEgg.h"

#include "audio/AudioManager.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Egg/PlayerSkillProcessEgg.h"

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

// --- The dragon.

void AttackSkillEggDragon::Setup() {
    // The order has to match the values of PerticleIndex, which SwitchParticle and IsShown use as
    // the index. Until this has run the array is empty and nothing can be shown.
    particles = {beginParticle, bleathingParticle, endParticle};
    SetActiveAll(false);
}

void AttackSkillEggDragon::SwitchParticle(PerticleIndex index) {
    SetActiveAll(false);
    if (engine::ParticleSystem* particle = particles[static_cast<std::size_t>(index)].Get())
        particle->gameObject()->SetActive(true);
}

void AttackSkillEggDragon::SetActiveAll(bool active) {
    for (const auto& ref : particles)
        if (engine::ParticleSystem* particle = ref.Get()) particle->gameObject()->SetActive(active);
}

void AttackSkillEggDragon::FlipAll(bool flip) {
    for (const auto& ref : particles)
        if (engine::ParticleSystem* particle = ref.Get()) {
            engine::Transform* shown = particle->transform();
            engine::Vector3 size = shown->localScale();
            // Goes by the absolute size, so repeated calls do not toggle: an x of -2 stays -2 when
            // flipped again and becomes 2 when not flipped.
            size.x = flip ? -std::abs(size.x) : std::abs(size.x);
            shown->SetLocalScale(size);
        }
}

bool AttackSkillEggDragon::IsShown(PerticleIndex index) const {
    const engine::ParticleSystem* particle = particles[static_cast<std::size_t>(index)].Get();
    return particle && particle->gameObject()->activeSelf();
}

// A missing system counts as 0 seconds, which shortens its stage to the shortest hold.
float AttackSkillEggDragon::StartLifetimeOf(const engine::ObjectRef<engine::ParticleSystem>& particle) {
    const engine::ParticleSystem* system = particle.Get();
    return system ? system->main.startLifetime : 0.0f;
}

engine::Task<void> AttackSkillEggDragon::HoldAsync(float sec, const std::function<bool()>& isPaused,
                                                   engine::CancellationToken cancel) {
    // Time goes on counting during a pause; the pause only keeps the hold from ending. A 1 second
    // hold paused from 0.8 to 1.4 seconds ends at the first step after the pause, not 0.2 seconds
    // later. The test comes after the step, so even 0 seconds takes one fixed step. isPaused is
    // called untested and must be set.
    float elapsed = 0.0f;
    do {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        elapsed += engine::Time::fixedDeltaTime();
    } while (elapsed < sec || isPaused());
}

engine::Task<void> AttackSkillEggDragon::BleathAsync(
    bool flip, float bleathingSec, std::function<void()> onHatched, std::function<void()> onBeinBleath,
    std::function<void()> onEndBleath, std::function<bool()> isPaused, engine::CancellationToken cancel) {
    if (onHatched) onHatched();
    FlipAll(flip);
    SetActiveAll(true);
    SwitchParticle(PerticleIndex::beginParticle);
    co_await HoldAsync(StartLifetimeOf(beginParticle), isPaused, cancel);
    SwitchParticle(PerticleIndex::bleathingParticle);
    // Called right after the particles change, so the hitting breath starts together with the
    // visible one.
    if (onBeinBleath) onBeinBleath();
    co_await HoldAsync(bleathingSec, isPaused, cancel);
    SwitchParticle(PerticleIndex::endParticle);
    if (onEndBleath) onEndBleath();
    // The end particle is still shown when this returns; the caller switches it off.
    co_await HoldAsync(StartLifetimeOf(endParticle), isPaused, cancel);
}

// --- The egg.

void AttackSkillEgg::Setup(int playerId, PlayerSkillProcesser* host, const ::Skill::LevelParams* levelParam,
                           float attackPower, float shieldDamageRate, float angle, bool destroyByWall,
                           OnDisappeared disappeared) {
    SetupSkill(playerId, attackPower, shieldDamageRate, levelParam, true);
    SetOnTriggerSetting(destroyByWall, false);
    damageHitAngle = angle;
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, levelParam->SkillKind());
    // Only the pointer is kept, so the parameters must stay alive until Reset.
    param = levelParam;
    skillProcesser = engine::ObjectRef<PlayerSkillProcesser>(host);
    onDisappeared = std::move(disappeared);
    // Dropped first, so an egg without a rigid body does not keep the keeper of an earlier
    // lending.
    velocityKeeper.reset();
    if (engine::Rigidbody2D* body = rig.Get()) {
        const MapManager* maps = MapManager::Instance();
        const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
        const MapAnalyzer* walkable = map ? map->GetMapAnalyzer() : nullptr;
        // The map's analyzer may be missing; the flag before the empty callback tells the keeper
        // whether there is one.
        velocityKeeper.emplace(*body, scale, walkable != nullptr, std::function<void()>(), walkable);
    }
    if (CommonAdditionalCollider* collider = damageCollider.Get())
        SetupAsDamageHit(*this, *collider, nullptr);
    // Play starts the dragon's loop under the same condition, so the loop finds the particle array
    // filled.
    if (levelParam->IsEvolvedAny())
        if (AttackSkillEggDragon* hatchling = dragon.Get()) hatchling->Setup();
}

void AttackSkillEgg::Reset() {
    AttackSkillObject::Reset();
    param = nullptr;
    bleath = {};
    bleathInstanceUid = 0;
    velocityKeeper.reset();
    skillProcesser = {};
    hatchings = 0;
}

void AttackSkillEgg::Play() {
    AttackSkillObject::Play();
    // Nothing below may start on an object that the base's Play has already released.
    if (IsReleased()) return;
    // Multiplies the size the object has now: 1.5 at scale 2 becomes 3. A second run in the same
    // lending would enlarge it again.
    transform()->SetLocalScale(transform()->localScale() * scale);
    UpdateRenderersVisibility();
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    DisappearByFrameTime(lifeTime, cancel).Forget();
    if (param->IsEvolvedAny()) DragonLifeAsync(cancel).Forget();
    ApplyVelocity();
}

void AttackSkillEgg::FixedUpdate() {
    if (!IsReleased() && velocityKeeper) velocityKeeper->KeepVelocity(GetActionDT());
}

void AttackSkillEgg::ApplyVelocity() {
    // The throw angle stays in damageHitAngle and the dragon's turning does not touch it, so the
    // egg can go back to its old course after each breath.
    if (velocityKeeper && param) velocityKeeper->ApplyVelocity(damageHitAngle, param->SpeedRate());
}

void AttackSkillEgg::StopVelocity() {
    if (velocityKeeper) velocityKeeper->ApplyVelocity(damageHitAngle, 0.0f);
}

// The uid tells a breath's lendings apart: if the egg noted 12 and the pooled object now carries
// 15, it belongs to someone else and null is returned.
AttackSkillCommonStational* AttackSkillEgg::OwnBleath() const {
    AttackSkillCommonStational* breath = bleath.Get();
    return breath && !breath->IsReleased() && breath->attackInstanceUid == bleathInstanceUid ? breath
                                                                                             : nullptr;
}

engine::Task<void> AttackSkillEgg::DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    // The breath is ended before the egg, since Reset clears the reference and the uid that
    // OwnBleath needs.
    if (AttackSkillCommonStational* breath = OwnBleath()) breath->Disappear();
    Disappear();
}

void AttackSkillEgg::SetEggParticleActive(bool active) {
    if (engine::ParticleSystem* particle = eggParticle.Get()) particle->gameObject()->SetActive(active);
}

void AttackSkillEgg::PlayOwnSound(Sound kind) const {
    const ::Player* owner = Player();
    // Other players' eggs stay silent here.
    if (!owner || !owner->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayOneShotInGamePlayerSound(kind);
}

// Repeats rolling, waiting, aiming and breathing without an end of its own; the token stops it
// when the egg is released or its player is destroyed.
engine::Task<void> AttackSkillEgg::DragonLifeAsync(engine::CancellationToken cancel) {
    const ::Skill::LevelParams* breathParams = PlayerSkillProcessBase::SubEffect(
        *param, static_cast<int>(PlayerSkillProcessEgg::SubEffectIndex::DragonBress));
    AttackSkillEggDragon* hatchling = dragon.Get();
    // Without a breath row or a dragon the evolved egg just rolls on for its life.
    if (!breathParams || !hatchling) co_return;
    // The life time is in frames at 60 a second: 90 frames give 1.5 seconds.
    const float bleathingSec = breathParams->LifeTime() / 60.0f;
    const bool assist = param->IsAssistEvolved();
    for (;;) {
        const auto* versatile = param->VersatileParams();
        co_await DelaySecondByActionDeltaTime(
            versatile ? versatile->RateOrZero(
                            static_cast<int>(PlayerSkillProcessEgg::EvolvedVersatileIndex::RollingSec))
                      : 0.0f,
            cancel);
        // The owner's target, tested once a frame until one exists.
        engine::Vector3 target;
        co_await engine::WaitUntil(
            [this, &target] {
                // With the processer gone no target is ever found, and the egg rolls on until the
                // token ends the wait.
                const PlayerSkillProcesser* host = skillProcesser.Get();
                if (!host) return false;
                const PlayerSkillProcesser::TargetPosition found = host->GetSkillTargetPosition(0.0f);
                target = found.position;
                return found.found;
            },
            engine::PlayerLoopTiming::Update, cancel);
        SetEggParticleActive(false);
        StopVelocity();
        const engine::Vector3 d = target - transform()->position();
        // For a target on the left the dragon is mirrored, so the egg is turned by the opposite
        // direction: a target straight to the left turns it as one straight to the right would,
        // and it does not stand on its head.
        const bool flip = d.x < 0.0f;
        transform()->SetLocalEulerAngles(
            engine::Vector3(0.0f, 0.0f, MathMisc::CalcAngle(flip ? d * -1.0f : d)));
        // Read after the first turn, because turning the egg moves a firing root attached to it.
        engine::Transform* root = (flip ? firingRootLeft : firingRootRight).Get();
        const engine::Vector3 from = root ? root->position() : transform()->position();
        const float eggAngle = MathMisc::CalcAngle(d);
        // Aims from the firing root instead of the egg's centre: with 30 degrees from the centre
        // and 40 from the root, the difference of 10 is added and gives 40. The limit of 180
        // leaves room for any difference.
        const float adjusted =
            eggAngle + MathMisc::ClampedDeltaAngle(eggAngle, MathMisc::CalcAngle(from, target), 180.0f);
        // The half turn makes up for the mirroring: a breath at 180 degrees turns the egg by 360,
        // which is upright.
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, adjusted + (flip ? 180.0f : 0.0f)));
        ++hatchings;
        co_await hatchling->BleathAsync(
            flip, bleathingSec,
            [this, assist] {
                if (assist) PlayOwnSound(Sound::SubSkill_AssistEvolved_AppearDinosour);
            },
            [this, root, adjusted, assist] {
                // The root is read again at this moment, after the final turn, and the breath gets
                // the true direction without the half turn.
                LendBleath(root ? root->position() : transform()->position(), adjusted);
                PlayOwnSound(assist ? Sound::SubSkill_AssistEvolved_AppearBreath
                                    : Sound::SubSkill_EvolvedEgg_AppearDinosour);
            },
            nullptr, [this] { return IsPause(); }, cancel);
        // Hides the end stage, which the breath left on, before the egg shows again and rolls on.
        hatchling->SetActiveAll(false);
        SetEggParticleActive(true);
        ApplyVelocity();
    }
}

void AttackSkillEgg::LendBleath(engine::Vector3 position, float angle) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    const ::Skill::LevelParams* breathParams = PlayerSkillProcessBase::SubEffect(
        *param, static_cast<int>(PlayerSkillProcessEgg::SubEffectIndex::DragonBress));
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!breathParams || !manager) return;
    engine::GameObject* lent =
        manager->LendOrInstantiate(param->IsAssistEvolved() ? Loaded::AttackAssistSkillEvolvedEggBleath
                                                            : Loaded::AttackSkillEvolvedEggBleath,
                                   position, engine::Quaternion::identity, nullptr);
    auto* breath = lent ? lent->GetComponent<AttackSkillCommonStational>() : nullptr;
    if (!breath) return;
    // The breath takes the egg's own attack values, so it hits with the strength the egg was set
    // up with.
    breath->Setup(PlayerId, breathParams, playerAttackPower, playerShieldDamageRate, angle, false, true,
                  false, true, nullptr, nullptr, false);
    // Its hits count for the egg's skill.
    breath->hitTally = hitTally;
    bleath = engine::ObjectRef<AttackSkillCommonStational>(breath);
    // Noted together with the reference, because OwnBleath needs both to recognise this lending.
    bleathInstanceUid = breath->attackInstanceUid;
}
