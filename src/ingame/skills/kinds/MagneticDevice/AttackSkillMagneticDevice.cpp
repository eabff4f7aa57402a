/*
 * Takes a dropped device from its appearance through a countdown to its explosion, and drives the
 * current, brink and wave objects that go with it. When the device's life task ends, it starts the
 * explosion task, which lends a brink, waits for that to vanish, then sets off the blast and
 * removes the linked currents. Brinks, blasts and waves are lent through the shared supply, which
 * also keeps the registry of currents by uid. The objects are pooled: Setup has to come before
 * Play, which relies on the fields it fills, and Reset clears leftovers between loans.
 */
#include "ingame/skills/kinds/MagneticDevice/AttackSkillMagneticDevice.h"

#include <algorithm>

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/MagneticDevice/PlayerSkillProcessMagneticDevice.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

// Stays silent when the object has no sound helper, so callers need no check of their own.
void PlayOwnerSound(const AttackSkillCommonBase& self, Sound kind) {
    if (InGamePlayerSoundAccessHelper* sound = self.SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(kind);
}

}  // namespace

// --- The supply.

float MagneticDeviceSupply::AttackPower() const {
    // The power is read at the moment of the call, so a blast uses what the owner has when it goes
    // off, not when the device was dropped. With the host gone it is 0.
    const PlayerSkillProcesser* owner = host.Get();
    return owner ? owner->GetPlayerAttackPower() : 0.0f;
}

float MagneticDeviceSupply::ShieldDamageRate() const {
    const PlayerSkillProcesser* owner = host.Get();
    // The fallback is 1 and not 0 because this is a rate, and 1 leaves the multiplied value
    // unchanged.
    return owner ? owner->GetPlayerShieldDamageRate() : 1.0f;
}

template <class T>
T* MagneticDeviceSupply::Lend(Loaded kind, engine::Vector3 position, engine::Quaternion rotation) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    T* object = manager ? manager->LendOrInstantiate<T>(kind, position, rotation, nullptr) : nullptr;
    // Only a loan that succeeded is counted, and only while the host still exists; a null object
    // leaves the tally alone.
    if (PlayerSkillProcesser* owner = host.Get(); object && owner) owner->CountLent(skillKind);
    return object;
}

// The template's body is in this source file, so other files can link only to versions
// instantiated here. The remaining types are used below and need no such line.
template AttackSkillMagneticDeviceCurrent* MagneticDeviceSupply::Lend<AttackSkillMagneticDeviceCurrent>(
    Loaded, engine::Vector3, engine::Quaternion);

void MagneticDeviceSupply::CountHitsAs(AttackSkillObject& object, const AttackSkillObject& from) {
    object.hitTally = from.hitTally;
}

AttackSkillMagneticDeviceBrink* MagneticDeviceSupply::GenerateBrinkEffect(engine::Vector3 centerPosition,
                                                                          float explosionStartDelaySecond) {
    // The brink announces the explosion, so without explosion parameters there is nothing to
    // announce. The caller takes null as no countdown.
    if (!explosionAttackParam) return nullptr;
    auto* brink = Lend<AttackSkillMagneticDeviceBrink>(
        isEvolved ? Loaded::AttackSkillEvolvedMagneticDeviceBrink : Loaded::AttackSkillMagneticDeviceBrink,
        centerPosition, engine::Quaternion::identity);
    if (brink) brink->Setup(playerId, explosionAttackParam, explosionStartDelaySecond, brinkEffectScaleRate);
    return brink;
}

void MagneticDeviceSupply::GenerateExplosion(engine::Vector3 centerPosition, const AttackSkillObject& from) {
    if (!explosionAttackParam) return;
    auto* explosion =
        Lend<AttackSkillCommonStational>(isEvolved ? Loaded::AttackSkillEvolvedMagneticDeviceExplosion
                                                   : Loaded::AttackSkillMagneticDeviceExplosion,
                                         centerPosition, engine::Quaternion::identity);
    if (!explosion) return;
    explosion->Setup(playerId, explosionAttackParam, AttackPower(), ShieldDamageRate(), 0.0f, false, false,
                     false, true, nullptr, nullptr, false);
    CountHitsAs(*explosion, from);
}

void MagneticDeviceSupply::GenerateMagneticWaveAttack(engine::Vector3 centerPosition,
                                                      const AttackSkillObject& from) {
    // Only an evolved wave object exists, so the presence of these parameters decides here and
    // isEvolved is not consulted.
    if (!magneticWaveAttackParam) return;
    auto* wave = Lend<AttackSkillEvolvedMagneticDeviceWave>(Loaded::AttackSkillEvolvedMagneticDeviceWave,
                                                            centerPosition, engine::Quaternion::identity);
    if (!wave) return;
    wave->Setup(playerId, magneticWaveAttackParam, AttackPower(), ShieldDamageRate());
    CountHitsAs(*wave, from);
}

void MagneticDeviceSupply::DisappearMagneticCurrent(int uid) {
    // Valid uids run from 1 to 255. 0 is the value a current has after Reset, and 256 would index
    // past the last slot.
    if (uid <= 0 || uid >= UidCount) return;
    engine::ObjectRef<AttackSkillMagneticDeviceCurrent>& slot = currents[static_cast<std::size_t>(uid)];
    AttackSkillMagneticDeviceCurrent* current = slot.Get();
    // The slot is emptied before Disappear runs, so code reached from there finds the uid free and
    // a second call for it does nothing.
    slot = {};
    if (current && !current->IsReleased()) current->Disappear();
}

int MagneticDeviceSupply::CurrentCount() const {
    // A slot can still refer to a current that has already been released, so filled slots alone
    // would give too high a count.
    return static_cast<int>(std::count_if(currents.begin(), currents.end(), [](const auto& ref) {
        const AttackSkillMagneticDeviceCurrent* current = ref.Get();
        return current && !current->IsReleased();
    }));
}

// --- The device.

void AttackSkillMagneticDevice::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                      float shieldDamageRate,
                                      std::shared_ptr<MagneticDeviceSupply> deviceSupply,
                                      int magneticDeviceId, float delaySecond, DeviceCallback appeared,
                                      DeviceCallback disappeared) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 false, nullptr, nullptr, false);
    supply = std::move(deviceSupply);
    magneticDeviceUId = magneticDeviceId;
    explosionStartDelaySecond = delaySecond;
    onAppeardDevice = std::move(appeared);
    onDisappeardDevice = std::move(disappeared);
    magneticCurrentUIds.reset();
    connectdDeviceUIds.reset();
    // A completion source finishes once. Without a new one for this loan, a waiter could get the
    // result of the previous one and return immediately.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    // The lambda captures nothing and gets the object passed in. The cast holds because this
    // callback is installed on devices only.
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<AttackSkillMagneticDevice&>(self).waitForDisappearedTaskSource.TrySetResult();
    };
}

void AttackSkillMagneticDevice::Reset() {
    supply.reset();
    magneticDeviceUId = 0;
    // Dropping the callbacks also frees whatever they captured, so an idle pooled device keeps
    // nothing of its last process alive.
    onAppeardDevice = nullptr;
    onDisappeardDevice = nullptr;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    lifeTimeCancelBySkillLevelup.reset();
    // Setup does not clear this flag. If it stayed set, RequestStartExplosionCountDown would
    // return early for the whole next loan.
    countdownRequested = false;
    magneticCurrentUIds.reset();
    connectdDeviceUIds.reset();
    AttackSkillCommonBase::Reset();
}

bool AttackSkillMagneticDevice::IsEvolvedDevice() const {
    // The kind in the level parameters decides, not the supply's isEvolved, so a device without
    // parameters counts as a normal one.
    return levelParams && levelParams->SkillKind() == SkillDefs::Kind::EvolvedMagneticDevice;
}

// The blast and the waves do not use this point; they start from the object's own position.
engine::Vector3 AttackSkillMagneticDevice::GetCenterPosition() const {
    const engine::Transform* node = emitterNodeTransform.Get();
    return node ? node->position() : transform()->position();
}

void AttackSkillMagneticDevice::Play() {
    AttackSkillCommonBase::Play();
    // The base Play and the appearance callback below can both end the device, hence a check after
    // each. Going on would start tasks on a released object.
    if (IsReleased()) return;
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(HashBootTrigger);
    if (onAppeardDevice) onAppeardDevice(magneticDeviceUId);
    if (IsReleased()) return;
    // The linked source can be cancelled from two sides: by the release of the device or loss of
    // the player, and by RequestStartExplosionCountDown.
    lifeTimeCancelBySkillLevelup.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource(
        {CancelByReleaseSelfOrDestroyPlayerToken()}));
    const engine::CancellationToken life = lifeTimeCancelBySkillLevelup->Token();
    LifTimeAsync(life).Forget();
    // The waves run on the same life token, so cutting the life short stops them as well.
    if (IsEvolvedDevice() && supply && supply->magneticWaveAttackParam) EvolvedWaveAttackAsync(life).Forget();
}

void AttackSkillMagneticDevice::RequestStartExplosionCountDown() {
    if (countdownRequested) return;
    countdownRequested = true;
    // Nothing explodes here directly. The cancel wakes LifTimeAsync from its delay, and that task
    // moves on to the explosion.
    if (lifeTimeCancelBySkillLevelup) lifeTimeCancelBySkillLevelup->Cancel();
}

void AttackSkillMagneticDevice::Disappear() {
    // When StartExplosionAsync calls Disappear at its end, the flag is already set and this
    // request does nothing.
    RequestStartExplosionCountDown();
    magneticCurrentUIds.reset();
    connectdDeviceUIds.reset();
    AttackSkillCommonBase::Disappear();
}

engine::Task<void> AttackSkillMagneticDevice::LifTimeAsync(engine::CancellationToken life) {
    try {
        // Without level parameters the life is 0 and the countdown follows directly.
        co_await DelayFrameByActionDeltaTime(levelParams ? levelParams->LifeTime() : 0.0f, life);
    } catch (const engine::OperationCanceledException&) {
    }
    // A cancelled delay can mean an early countdown or a release. Only a device that is still in
    // play may go on to explode.
    if (IsReleased()) co_return;
    // Cut short or run out, the life ends the same way.
    countdownRequested = true;
    StartExplosionAsync().Forget();
}

engine::Task<void> AttackSkillMagneticDevice::StartExplosionAsync() {
    // The position is taken before the wait, so the brink and the blast share one spot.
    const engine::Vector3 center = transform()->position();
    if (AttackSkillMagneticDeviceBrink* brink =
            supply ? supply->GenerateBrinkEffect(center, explosionStartDelaySecond) : nullptr) {
        try {
            // The delay is kept entirely by the brink; this task just waits for it to vanish. A
            // brink that goes early brings the blast forward, and with no brink the blast comes at
            // once.
            co_await brink->WaitForDisappearedTask();
        } catch (const engine::OperationCanceledException&) {
        }
    }
    // The device may have been released during the wait, and Reset would then have dropped its
    // supply and callbacks.
    if (IsReleased()) co_return;
    PlayOwnerSound(*this, IsEvolvedDevice() ? Sound::SubSkill_EvolvedMagneticDevice_Explosion
                                            : Sound::SubSkill_MagneticDevice_Explosion);
    if (supply) {
        supply->GenerateExplosion(center, *this);
        // The loop starts at 1 because 0 is no valid uid. With bits 3 and 7 set, just those two
        // currents disappear and the rest of the registry stays as it is.
        for (int uid = 1; uid < MagneticDeviceSupply::UidCount; ++uid)
            if (magneticCurrentUIds.test(static_cast<std::size_t>(uid)))
                supply->DisappearMagneticCurrent(uid);
    }
    magneticCurrentUIds.reset();
    // The report comes before Disappear, while the uid and the callback still hold; Reset zeroes
    // one and drops the other.
    if (onDisappeardDevice) onDisappeardDevice(magneticDeviceUId);
    Disappear();
}

engine::Task<void> AttackSkillMagneticDevice::EvolvedWaveAttackAsync(engine::CancellationToken life) {
    // Play starts this task only after checking the supply and these parameters, so both are used
    // here without a test.
    const ::Skill::LevelParams* wave = supply->magneticWaveAttackParam;
    const float delay = PlayerSkillProcessMagneticDevice::CreateWaveAttackExtraParam(*wave).StartDelaySecond;
    // A StartDelaySecond of 0 sends the first wave at once; the second follows one CoolTime later.
    if (delay > 0.0f) co_await DelaySecondByActionDeltaTime(delay, life);
    const engine::Vector3 center = transform()->position();
    // The loop has no exit of its own. It ends when the wait at its foot is cancelled and throws
    // out of the coroutine.
    for (;;) {
        supply->GenerateMagneticWaveAttack(center, *this);
        PlayOwnerSound(*this, Sound::SubSkill_EvolvedMagneticDevice_ShotWave);
        co_await DelayFrameByActionDeltaTime(wave->CoolTime(), life);
    }
}

// --- The current.

void AttackSkillMagneticDeviceCurrent::Setup(int playerId, const ::Skill::LevelParams* param,
                                             float attackPower, float shieldDamageRate, float angle,
                                             engine::ObjectRef<PlayerSkillProcesser> owner, int currentUid,
                                             float distance) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, angle, false, true, false,
                                 false, nullptr, nullptr, false);
    host = owner;
    magneticCurrentUid = currentUid;
    distanceToGoal = distance;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<AttackSkillMagneticDeviceCurrent&>(self).waitForDisappearedTaskSource.TrySetResult();
    };
}

void AttackSkillMagneticDeviceCurrent::Reset() {
    host = {};
    magneticCurrentUid = 0;
    distanceToGoal = 0.0f;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    AttackSkillCommonBase::Reset();
}

bool AttackSkillMagneticDeviceCurrent::IsPossibleSkillAttack() const {
    const PlayerSkillProcesser* owner = host.Get();
    // A current whose host is gone counts as unable to attack, so its visual is hidden too.
    return owner && owner->IsPossibleSkillAttack();
}

void AttackSkillMagneticDeviceCurrent::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    engine::Vector3 local = transform()->localScale();
    // The visual is 5 units long at scale 1, so a distance of 7.5 gives an x scale of 1.5. The y
    // and z scales keep their values.
    local.x = distanceToGoal / CurrentVisualLength;
    transform()->SetLocalScale(local);
    MonitorPossibleAttackAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

engine::Task<void> AttackSkillMagneticDeviceCurrent::MonitorPossibleAttackAsync(
    engine::CancellationToken cancel) {
    bool last = IsPossibleSkillAttack();
    for (;;) {
        // The wait ends only when the answer differs from the last one, so flipping the flag below
        // gives the new state without asking again.
        co_await engine::WaitUntil([this, last] { return IsPossibleSkillAttack() != last; },
                                   engine::PlayerLoopTiming::Update, cancel);
        last = !last;
        if (engine::GameObject* root = currentEffectRoot.Get(); root && root->activeSelf() != last)
            root->SetActive(last);
        // Waiting for an unpaused fixed pass after each change limits the visual to one switch per
        // such pass, however fast the state flickers.
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

// --- The brink.

void AttackSkillMagneticDeviceBrink::Setup(int playerId, const ::Skill::LevelParams* param, float delaySecond,
                                           float scaleRate) {
    // The brink borrows the explosion's parameters but gets zero attack power and shield damage
    // rate, since the damage belongs to the blast that follows.
    AttackSkillCommonBase::Setup(playerId, param, 0.0f, 0.0f, 0.0f, false, false, false, false, nullptr,
                                 nullptr, false);
    explosionStartDelaySecond = delaySecond;
    brinkEffectSacleRate = scaleRate;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<AttackSkillMagneticDeviceBrink&>(self).waitForDisappearedTaskSource.TrySetResult();
    };
}

void AttackSkillMagneticDeviceBrink::Reset() {
    explosionStartDelaySecond = 0.0f;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    // The countdown leaves these particles sped up, to as much as 7.5, and a reused brink would
    // otherwise begin at that pace.
    for (const auto& ref : alphaParticles)
        if (engine::ParticleSystem* particle = ref.Get()) particle->main.simulationSpeed = 1.0f;
    AttackSkillCommonBase::Reset();
}

void AttackSkillMagneticDeviceBrink::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // The scale is set outright, not multiplied onto the present one, so repeated loans do not add
    // up.
    transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f) * brinkEffectSacleRate);
    CountdownAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

engine::Task<void> AttackSkillMagneticDeviceBrink::CountdownAsync(engine::CancellationToken cancel) {
    engine::ParticleSystem* alarm = explosionAlarmParticle.Get();
    if (alarm) alarm->Play();
    // The starting speed comes from the alarm particle but is applied to the alpha particles;
    // without an alarm it is 1.
    const float initial = alarm ? alarm->main.simulationSpeed : 1.0f;
    float elapsed = 0.0f;
    const float duration = explosionStartDelaySecond;
    // A duration of 0 or less skips the loop, which also keeps the division below from ever seeing
    // 0.
    while (elapsed < duration) {
        co_await DelaySecondByActionDeltaTime(1.0f, cancel);
        elapsed += GetActionDT();
        // The clamp stops an overshoot from passing the top speed. From a starting speed of 1, an
        // elapsed 2 of 4 gives a ratio of 0.5 and a speed of 1 + 6.5 * 0.5 = 4.25.
        const float ratio = std::clamp(elapsed / duration, 0.0f, 1.0f);
        for (const auto& ref : alphaParticles)
            if (engine::ParticleSystem* particle = ref.Get())
                particle->main.simulationSpeed = initial + (MaxSimulationSpeed - initial) * ratio;
    }
    // The particle is looked up again because it may have been destroyed during the waits, which
    // would leave the earlier pointer dangling.
    if (engine::ParticleSystem* stopped = explosionAlarmParticle.Get()) stopped->Stop();
    // Disappearing is the signal the device waits for in StartExplosionAsync, passed on through
    // onDisappeared.
    Disappear();
}

// --- The wave.

void AttackSkillEvolvedMagneticDeviceWave::Setup(int playerId, const ::Skill::LevelParams* param,
                                                 float attackPower, float shieldDamageRate) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false,
                                 false, nullptr, nullptr, false);
    // The ring is a collider of its own, hooked up as a damage hit on every loan; a wave without
    // one skips this step.
    if (CommonAdditionalCollider* ring = attackCollider.Get()) SetupAsDamageHit(*this, *ring, nullptr);
}

void AttackSkillEvolvedMagneticDeviceWave::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // A reused wave still has its final size. AttackMainAsync takes its starting scale from the
    // transform, so this has to come first.
    transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    AttackMainAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

engine::Task<void> AttackSkillEvolvedMagneticDeviceWave::AttackMainAsync(engine::CancellationToken cancel) {
    const engine::Vector3 start = transform()->localScale();
    // Without level parameters the target is 1, and the wave keeps its size for its whole life.
    const engine::Vector3 finish =
        engine::Vector3(1.0f, 1.0f, 1.0f) * (levelParams ? levelParams->ScaleRate() : 1.0f);
    const float duration = lifeTime;
    // Each step is one unpaused fixed pass. With a ScaleRate of 3 and a duration of 4 the scales
    // are 1, 1.5, 2 and 2.5.
    for (float step = 0.0f; duration > step; step += 1.0f) {
        transform()->SetLocalScale(start + (finish - start) * std::clamp(step / duration, 0.0f, 1.0f));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    // The loop stops one step short of the full size, so it is set here, 3 in that example. A
    // duration of 0 comes straight to this line.
    transform()->SetLocalScale(finish);
    Disappear();
}
