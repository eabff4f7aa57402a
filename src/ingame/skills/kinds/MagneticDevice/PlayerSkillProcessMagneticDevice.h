#pragma once
// The magnetic device's process (MagneticDevice, EvolvedMagneticDevice). Once the quest is in
// Gaming, each cycle waits until an attack is possible and drops SkillNum devices at the owner's
// centre, RepeatTime apart, then waits CoolTime; a device placed while SkillNum are active tells
// the oldest to count down. Devices and currents are registered by one-byte uids (1 to 255, then
// 1 again). The current cycle links every pair of devices of one form (the lower uid the source)
// once two are in play, and devices coming into play meanwhile at once; after the Current
// sub-effect's LifeTime all currents go and its CoolTime passes before the next linking. The
// process's end tells every active device to count down; they explode on their own.
#include <memory>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/MagneticDevice/AttackSkillMagneticDevice.h"

class PlayerSkillProcessMagneticDevice final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { ExplosionStartDelaySecond = 0, BrinkEffectScaleRate = 1 };
    struct ExtraParam {
        float ExplosionStartDelaySecond = 0.0f;
        float BrinkEffectScaleRate = 0.0f;
    };
    enum class WaveAttackVersatileIndex : int { StartDelaySecond = 0 };
    struct WaveAttackExtraParam {
        float StartDelaySecond = 0.0f;
    };
    enum class SubEffectIndex : int { Current = 0, Explosion = 1, MagneticWave = 2 };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static WaveAttackExtraParam CreateWaveAttackExtraParam(const Skill::LevelParams& levelParams);
    // The devices' supply of a process of the owner with the parameters (its sub-effects read once).
    static std::shared_ptr<MagneticDeviceSupply> CreateSupply(int playerId,
                                                              const Skill::LevelParams& levelParams,
                                                              PlayerSkillProcesser* host);

    // The devices' callbacks: a device in play is linked while linking is open; a device gone
    // leaves the registry.
    void OnAddedNewMagneticDevice(int addedMagneticDeviceUId);
    void OnDisappeardMagneticDevice(int magneticDeviceUid);

    // The registered device of the uid, or null.
    AttackSkillMagneticDevice* RegisteredDevice(int magneticDeviceUId) const;
    int RegisteredDeviceCount() const;
    const std::vector<int>& ActiveDeviceUIds() const { return activeDeviceUIdList; }
    int CurrentCount() const { return supply ? supply->CurrentCount() : 0; }
    bool IsPossibleGenerateMagneticCurrent() const { return isPossibleGenerateMagneticCurrent; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> StartGenerateMagneticDeviceAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateMagneticDeviceAsync(engine::CancellationToken cancel);
    engine::Task<void> MagneticCurrentAttackAsync(engine::CancellationToken cancel);
    bool IsPossibleSkillAttack() const;
    void GenerateMagneticDevice(float explosionStartDelaySecond);
    AttackSkillMagneticDevice* GenerateMagneticDeviceCore(int magneticDeviceUId,
                                                          float explosionStartDelaySecond);
    void AddMagneticCurrent(int addedMagneticDeviceUId);
    void GenerateMagneticCurrentMulti();
    // Links source to end when both are of one form and not linked yet; whether it did.
    bool Link(AttackSkillMagneticDevice& source, AttackSkillMagneticDevice& end);
    AttackSkillMagneticDeviceCurrent* GenerateMagneticCurrentSingle(AttackSkillMagneticDevice& source,
                                                                    AttackSkillMagneticDevice& end,
                                                                    int magneticCurrentUid);
    // The registered devices, ascending by uid, into `ascending_`.
    void CopyRegisteredDevices();
    void PlayCurrentSound();

    std::array<engine::ObjectRef<AttackSkillMagneticDevice>, MagneticDeviceSupply::UidCount>
        magneticDeviceByDeviceUId;
    std::vector<int> activeDeviceUIdList;
    std::vector<AttackSkillMagneticDevice*> ascending_;
    std::uint8_t latestMagneticDeviceUId = 0;
    std::uint8_t latestMagneticCurrentUId = 0;
    std::shared_ptr<MagneticDeviceSupply> supply;
    bool isPossibleGenerateMagneticCurrent = false;
};
