#pragma once
// The magnetic device's objects, lent by PlayerSkillProcessMagneticDevice.
// - AttackSkillMagneticDevice (AttackSkillMagneticDevice, AttackSkillEvolvedMagneticDevice): stands
//   where it was dropped and reports its coming into play; after its LifeTime, or at once when told
//   to count down, it shows its brink, explodes where it stands, removes the currents it is the
//   source of and reports its end. An evolved one sends a wave every wave CoolTime meanwhile, the
//   first after StartDelaySecond.
// - AttackSkillMagneticDeviceCurrent: stretched from its device towards another (x scale the
//   distance over CurrentVisualLength); its visual hides while the owner cannot attack.
// - AttackSkillMagneticDeviceBrink: the countdown, in whole seconds of action time, its alpha
//   particles speeding up towards 7.5 times.
// - AttackSkillEvolvedMagneticDeviceWave: a ring growing from 1 to ScaleRate over LifeTime steps.
// A device finishes its course with the supply it was set up with, its process gone or not.
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

#include "engine/object/ObjectRef.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

namespace engine {
class SpriteAnimator;
class Transform;
}  // namespace engine
class AttackSkillMagneticDevice;
class AttackSkillMagneticDeviceBrink;
class AttackSkillMagneticDeviceCurrent;
class PlayerSkillProcesser;

// What the devices of one process share and keep past it: the owner and its host (attack power,
// tallies), the sub-effects' parameters (held by the host), the brink's scale and the currents
// drawn, by their one-byte uid.
class MagneticDeviceSupply {
  public:
    static constexpr int UidCount = 256;

    int playerId = 0;
    SkillDefs::Kind skillKind = SkillDefs::Kind::None;
    bool isEvolved = false;
    engine::ObjectRef<PlayerSkillProcesser> host;
    const ::Skill::LevelParams* currentAttackParam = nullptr;
    const ::Skill::LevelParams* explosionAttackParam = nullptr;
    const ::Skill::LevelParams* magneticWaveAttackParam = nullptr;
    float brinkEffectScaleRate = 1.0f;
    std::array<engine::ObjectRef<AttackSkillMagneticDeviceCurrent>, UidCount> currents;

    float AttackPower() const;
    float ShieldDamageRate() const;
    // A brink at the position (null without the explosion's parameters or a pool).
    AttackSkillMagneticDeviceBrink* GenerateBrinkEffect(engine::Vector3 centerPosition,
                                                        float explosionStartDelaySecond);
    void GenerateExplosion(engine::Vector3 centerPosition, const AttackSkillObject& from);
    void GenerateMagneticWaveAttack(engine::Vector3 centerPosition, const AttackSkillObject& from);
    // The current of the uid disappears and leaves the registry; an unknown uid does nothing.
    void DisappearMagneticCurrent(int magneticCurrentUId);
    int CurrentCount() const;

    // Lent from the pools with the rotation, counted for the skill on the host.
    template <class T>
    T* Lend(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position, engine::Quaternion rotation);
    // Its enemy hits counted as those of `from` are.
    static void CountHitsAs(AttackSkillObject& object, const AttackSkillObject& from);
};

class AttackSkillMagneticDevice final : public AttackSkillCommonBase {
  public:
    using DeviceCallback = std::function<void(int)>;
    static constexpr const char* HashBootTrigger = "electro_boot";

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, std::shared_ptr<MagneticDeviceSupply> supply,
               int magneticDeviceId, float explosionStartDelaySecond, DeviceCallback onAppeardDevice,
               DeviceCallback onDisappeardDevice);
    void Reset() override;
    void Play() override;
    // Starts the countdown now; once only.
    void RequestStartExplosionCountDown();
    void Disappear() override;

    int MagneticDeviceUid() const { return magneticDeviceUId; }
    engine::Task<void> WaitForDisappearedTask() const { return waitForDisappearedTaskSource.GetTask(); }
    bool IsEvolvedDevice() const;
    // The emitter node's world position (the object's without one).
    engine::Vector3 GetCenterPosition() const;
    std::bitset<MagneticDeviceSupply::UidCount>& MagneticCurrentUIds() { return magneticCurrentUIds; }
    std::bitset<MagneticDeviceSupply::UidCount>& ConnectdDeviceUIds() { return connectdDeviceUIds; }
    bool IsCountingDown() const { return countdownRequested; }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<engine::Transform> emitterNodeTransform;

  private:
    engine::Task<void> LifTimeAsync(engine::CancellationToken life);
    engine::Task<void> StartExplosionAsync();
    engine::Task<void> EvolvedWaveAttackAsync(engine::CancellationToken life);

    std::shared_ptr<MagneticDeviceSupply> supply;
    int magneticDeviceUId = 0;
    float explosionStartDelaySecond = 0.0f;
    DeviceCallback onAppeardDevice;
    DeviceCallback onDisappeardDevice;
    engine::CompletionSource<> waitForDisappearedTaskSource;
    std::optional<engine::CancellationTokenSource> lifeTimeCancelBySkillLevelup;
    bool countdownRequested = false;
    std::bitset<MagneticDeviceSupply::UidCount> magneticCurrentUIds;
    std::bitset<MagneticDeviceSupply::UidCount> connectdDeviceUIds;
};

class AttackSkillMagneticDeviceCurrent final : public AttackSkillCommonBase {
  public:
    static constexpr float CurrentVisualLength = 5.0f;

    // The visual follows whether the host's owner can attack.
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, engine::ObjectRef<PlayerSkillProcesser> host,
               int magneticCurrentUid, float distanceToGoal);
    void Reset() override;
    void Play() override;

    int MgneticCurrentUid() const { return magneticCurrentUid; }
    engine::Task<void> WaitForDisappearedTask() const { return waitForDisappearedTaskSource.GetTask(); }

    // Template fields.
    engine::ObjectRef<engine::GameObject> currentEffectRoot;

  private:
    engine::Task<void> MonitorPossibleAttackAsync(engine::CancellationToken cancel);

    bool IsPossibleSkillAttack() const;

    engine::ObjectRef<PlayerSkillProcesser> host;
    int magneticCurrentUid = 0;
    float distanceToGoal = 0.0f;
    engine::CompletionSource<> waitForDisappearedTaskSource;
};

class AttackSkillMagneticDeviceBrink final : public AttackSkillCommonBase {
  public:
    static constexpr float MaxSimulationSpeed = 7.5f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float explosionStartDelaySecond,
               float brinkEffectSacleRate);
    void Reset() override;
    void Play() override;

    engine::Task<void> WaitForDisappearedTask() const { return waitForDisappearedTaskSource.GetTask(); }

    // Template fields.
    engine::ObjectRef<engine::ParticleSystem> explosionAlarmParticle;

  private:
    engine::Task<void> CountdownAsync(engine::CancellationToken cancel);

    engine::CompletionSource<> waitForDisappearedTaskSource;
    float explosionStartDelaySecond = 0.0f;
    float brinkEffectSacleRate = 1.0f;
};

class AttackSkillEvolvedMagneticDeviceWave final : public AttackSkillCommonBase {
  public:
    AttackSkillEvolvedMagneticDeviceWave() { canSelfDestroy = true; }

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    void Play() override;

    // Template fields.
    engine::ObjectRef<CommonAdditionalCollider> attackCollider;

  private:
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);
};
