/*
 * Runs two looping tasks from Start, one dropping devices and the other joining them with
 * currents. They meet in the uid registry, which the first fills and the second reads, and in a
 * flag that says whether a newly arrived device may be linked at once. A device reports back
 * through callbacks given to it at Setup, so linking a newcomer and clearing its slot happen
 * outside both loops. The supply holds the sub-effect parameters and the live currents, and has to
 * exist before either task starts. Both tasks share one cancellation token.
 */
#include "ingame/skills/kinds/MagneticDevice/PlayerSkillProcessMagneticDevice.h"

#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

using MagneticLoaded = IngameManagerDefs::LoadedObjects;

namespace {

// Steps through 1 to 255 and skips 0 on the wrap: 254 gives 255, and 255 gives 1. A counter reset
// to 0 therefore yields 1 first, and slot 0 of the registries stays unused.
std::uint8_t NextUid(std::uint8_t last) {
    return last == 255 ? 1 : static_cast<std::uint8_t>(last + 1);
}

}  // namespace

// Describes to the process table which positions the skill reads. The positions come from the same
// enums that CreateSupply and the CreateExtraParam functions use, so a changed enum value moves
// both sides together.
SkillProcessTable::Entry PlayerSkillProcessMagneticDevice::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    using Sub = SkillProcessTable::SubEffectPosition;
    // One converter for the three scoped enums used below.
    const auto at = [](auto index) { return static_cast<int>(index); };
    const Sub current{at(SubEffectIndex::Current), "Current"};
    const Sub explosion{at(SubEffectIndex::Explosion), "Explosion"};
    // The start delay is nested under the wave because it is read from the wave's own versatile
    // values, not from the device's.
    const Sub wave{at(SubEffectIndex::MagneticWave),
                   "MagneticWave",
                   {{at(WaveAttackVersatileIndex::StartDelaySecond), "StartDelaySecond", Reader::Rate}}};
    // The normal form lists two sub-effects and the evolved form adds the wave, matching the
    // condition in CreateSupply.
    return {"PlayerSkillProcessMagneticDevice",
            {{SkillDefs::Kind::MagneticDevice, {current, explosion}},
             {SkillDefs::Kind::EvolvedMagneticDevice, {current, explosion, wave}}},
            &SkillProcessTable::New<PlayerSkillProcessMagneticDevice>,
            {{at(VersatileIndex::ExplosionStartDelaySecond), "ExplosionStartDelaySecond", Reader::Rate},
             {at(VersatileIndex::BrinkEffectScaleRate), "BrinkEffectScaleRate", Reader::Rate}}};
}

// Reads the device's own versatile values. Parameters without any leave both members at 0, so
// callers need no check of their own.
PlayerSkillProcessMagneticDevice::ExtraParam PlayerSkillProcessMagneticDevice::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    if (const auto* versatile = levelParams.VersatileParams()) {
        param.ExplosionStartDelaySecond =
            versatile->RateOrZero(static_cast<int>(VersatileIndex::ExplosionStartDelaySecond));
        param.BrinkEffectScaleRate =
            versatile->RateOrZero(static_cast<int>(VersatileIndex::BrinkEffectScaleRate));
    }
    return param;
}

// Expects the MagneticWave sub-effect's parameters. StartDelaySecond is position 0 there, and
// position 0 of the device's own values is ExplosionStartDelaySecond, so passing the device's
// parameters would quietly return the wrong delay.
PlayerSkillProcessMagneticDevice::WaveAttackExtraParam
PlayerSkillProcessMagneticDevice::CreateWaveAttackExtraParam(const Skill::LevelParams& levelParams) {
    WaveAttackExtraParam param;
    if (const auto* versatile = levelParams.VersatileParams())
        param.StartDelaySecond =
            versatile->RateOrZero(static_cast<int>(WaveAttackVersatileIndex::StartDelaySecond));
    return param;
}

// Gathers what a device and its currents need beyond their own Setup arguments. The host may be
// null, as it is when a device is set up without a process.
std::shared_ptr<MagneticDeviceSupply> PlayerSkillProcessMagneticDevice::CreateSupply(
    int owner, const Skill::LevelParams& params, PlayerSkillProcesser* host) {
    auto supply = std::make_shared<MagneticDeviceSupply>();
    supply->playerId = owner;
    supply->host = engine::ObjectRef<PlayerSkillProcesser>(host);
    supply->skillKind = params.SkillKind();
    supply->isEvolved = params.IsNormalEvolved();
    supply->currentAttackParam = SubEffect(params, static_cast<int>(SubEffectIndex::Current));
    supply->explosionAttackParam = SubEffect(params, static_cast<int>(SubEffectIndex::Explosion));
    // For the normal form the wave parameters are left as the supply was constructed.
    if (params.IsNormalEvolved())
        supply->magneticWaveAttackParam = SubEffect(params, static_cast<int>(SubEffectIndex::MagneticWave));
    supply->brinkEffectScaleRate = CreateExtraParam(params).BrinkEffectScaleRate;
    return supply;
}

// Builds the supply once from the parameters present now; if levelParams is replaced later, new
// devices are set up with the new ones but the supply keeps the sub-effects read here.
void PlayerSkillProcessMagneticDevice::Start() {
    PlayerSkillProcessBase::Start();
    latestMagneticDeviceUId = 0;
    latestMagneticCurrentUId = 0;
    // Room for a full set of uids up front. The scratch list can never outgrow it, since it takes
    // at most one device per uid.
    activeDeviceUIdList.reserve(MagneticDeviceSupply::UidCount);
    ascending_.reserve(MagneticDeviceSupply::UidCount);
    // Without parameters an empty supply still stands in, because the current task dereferences it
    // unconditionally. This must come before the tasks are started.
    supply = levelParams ? CreateSupply(playerId, *levelParams, SkillProcesser())
                         : std::make_shared<MagneticDeviceSupply>();
    const engine::CancellationToken cancel = CancelByDestroySelfOrPlayer();
    MagneticCurrentAttackAsync(cancel).Forget();
    StartGenerateMagneticDeviceAsync(cancel).Forget();
}

// Works through the active uids while the registry can still resolve them, then hands over to the
// base. Uids whose device is already gone are passed over.
void PlayerSkillProcessMagneticDevice::OnDestroy() {
    for (int uid : activeDeviceUIdList)
        if (AttackSkillMagneticDevice* device = RegisteredDevice(uid))
            device->RequestStartExplosionCountDown();
    activeDeviceUIdList.clear();
    PlayerSkillProcessBase::OnDestroy();
}

// Without a processer the answer is no, which keeps the current task waiting instead of linking.
bool PlayerSkillProcessMagneticDevice::IsPossibleSkillAttack() const {
    const PlayerSkillProcesser* host = SkillProcesser();
    return host && host->IsPossibleSkillAttack();
}

// The one gate to the registry. A reference may still resolve to a device that has been released,
// so that is tested too and treated as no device. Uid 0 passes the range check but finds an empty
// slot, as nothing is stored there.
AttackSkillMagneticDevice* PlayerSkillProcessMagneticDevice::RegisteredDevice(int uid) const {
    if (uid < 0 || uid >= MagneticDeviceSupply::UidCount) return nullptr;
    AttackSkillMagneticDevice* device = magneticDeviceByDeviceUId[static_cast<std::size_t>(uid)].Get();
    return device && !device->IsReleased() ? device : nullptr;
}

// Counts by scanning the slots, so released devices drop out without any counter to keep in step.
int PlayerSkillProcessMagneticDevice::RegisteredDeviceCount() const {
    int count = 0;
    for (int uid = 1; uid < MagneticDeviceSupply::UidCount; ++uid)
        if (RegisteredDevice(uid)) ++count;
    return count;
}

// Refills the scratch list with plain pointers. They are good only for the synchronous work right
// after the call; don't hold them across a co_await. The ascending order decides which device of a
// pair becomes the source.
void PlayerSkillProcessMagneticDevice::CopyRegisteredDevices() {
    ascending_.clear();
    for (int uid = 1; uid < MagneticDeviceSupply::UidCount; ++uid)
        if (AttackSkillMagneticDevice* device = RegisteredDevice(uid)) ascending_.push_back(device);
}

// Holds back only the device task; the current task needs no such wait, as it can't link before
// two devices are registered.
engine::Task<void> PlayerSkillProcessMagneticDevice::StartGenerateMagneticDeviceAsync(
    engine::CancellationToken cancel) {
    while (!IsGaming())
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    co_await GenerateMagneticDeviceAsync(cancel);
}

// Parameters are fetched anew for each cycle, then kept for its count and waits. RepeatTime also
// follows the last device: with SkillNum 3, RepeatTime 10 and CoolTime 100, devices drop at 0, 10
// and 20 and the next cycle can begin at 130.
engine::Task<void> PlayerSkillProcessMagneticDevice::GenerateMagneticDeviceAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        const Skill::LevelParams* params = levelParams;
        // Ends the task for good, since only Start launches it.
        if (!params) co_return;
        const ExtraParam extra = CreateExtraParam(*params);
        for (int i = 0; i < params->SkillNum(); ++i) {
            GenerateMagneticDevice(extra.ExplosionStartDelaySecond);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

// Makes room, takes the next uid, then lends and registers the device. With SkillNum 3 and uids 1,
// 2, 3 active, placing uid 4 tells 1 to count down and leaves 2, 3, 4.
void PlayerSkillProcessMagneticDevice::GenerateMagneticDevice(float explosionStartDelaySecond) {
    if (!levelParams) return;
    // A device that has gone by itself keeps its place in this list until it reaches the front, so
    // size counts placements, not living devices. The empty test protects front() should SkillNum
    // be 0.
    if (static_cast<int>(activeDeviceUIdList.size()) >= levelParams->SkillNum() &&
        !activeDeviceUIdList.empty()) {
        if (AttackSkillMagneticDevice* oldest = RegisteredDevice(activeDeviceUIdList.front()))
            oldest->RequestStartExplosionCountDown();
        activeDeviceUIdList.erase(activeDeviceUIdList.begin());
    }
    latestMagneticDeviceUId = NextUid(latestMagneticDeviceUId);
    const int uid = latestMagneticDeviceUId;
    PlaySound(IsNormalEvolved() ? SoundKind::SubSkill_EvolvedMagneticDevice_SetDevice
                                : SoundKind::SubSkill_MagneticDevice_SetDevice);
    AttackSkillMagneticDevice* device = GenerateMagneticDeviceCore(uid, explosionStartDelaySecond);
    // The uid is listed even if no device could be lent; its slot is then empty and later lookups
    // give null.
    activeDeviceUIdList.push_back(uid);
    // A device left under a reused uid leaves the registry; it still runs its course.
    magneticDeviceByDeviceUId[static_cast<std::size_t>(uid)] =
        engine::ObjectRef<AttackSkillMagneticDevice>(device);
}

// Lends a device at the owner's centre and sets it up with callbacks into this process. Returns
// null without an owner or when nothing could be lent.
AttackSkillMagneticDevice* PlayerSkillProcessMagneticDevice::GenerateMagneticDeviceCore(
    int uid, float explosionStartDelaySecond) {
    const Player* owner = MyPlayer();
    if (!owner) return nullptr;
    auto* device = LendAttackObject<AttackSkillMagneticDevice>(
        IsNormalEvolved() ? MagneticLoaded::AttackSkillEvolvedMagneticDevice
                          : MagneticLoaded::AttackSkillMagneticDevice,
        owner->GetCenterPosition());
    if (!device) return nullptr;
    // The callbacks may run after this process has ended, so they hold a reference that is
    // resolved on each call rather than a bare this.
    engine::ObjectRef<PlayerSkillProcessMagneticDevice> self(this);
    device->Setup(
        playerId, levelParams, AttackPower(), ShieldDamageRate(), supply, uid, explosionStartDelaySecond,
        [self](int added) {
            if (PlayerSkillProcessMagneticDevice* process = self.Get())
                process->OnAddedNewMagneticDevice(added);
        },
        // Only while the uid is still this device's.
        [self, device](int gone) {
            // The captured device pointer is only compared, never dereferenced. If uid 5 has since
            // been given to a newer device, the older one's farewell must not empty the newer
            // one's slot.
            if (PlayerSkillProcessMagneticDevice* process = self.Get();
                process && process->RegisteredDevice(gone) == device)
                process->OnDisappeardMagneticDevice(gone);
        });
    CountHits(*device);
    return device;
}

// While the currents are cooling down the newcomer is left alone; GenerateMagneticCurrentMulti
// picks it up in the next cycle.
void PlayerSkillProcessMagneticDevice::OnAddedNewMagneticDevice(int uid) {
    if (isPossibleGenerateMagneticCurrent) AddMagneticCurrent(uid);
}

// Clears just the slot. The uid stays in activeDeviceUIdList until GenerateMagneticDevice or
// OnDestroy removes it.
void PlayerSkillProcessMagneticDevice::OnDisappeardMagneticDevice(int uid) {
    if (uid <= 0 || uid >= MagneticDeviceSupply::UidCount) return;
    magneticDeviceByDeviceUId[static_cast<std::size_t>(uid)] = {};
}

void PlayerSkillProcessMagneticDevice::PlayCurrentSound() {
    PlaySound(IsNormalEvolved() ? SoundKind::SubSkill_EvolvedMagneticDevice_Current
                                : SoundKind::SubSkill_MagneticDevice_Current);
}

// One cycle opens linking, waits for a pair, links all pairs, lets the currents live, removes them
// and cools down. Linking stays open through the wait and the life time, so late devices join the
// running currents and vanish with them.
engine::Task<void> PlayerSkillProcessMagneticDevice::MagneticCurrentAttackAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        isPossibleGenerateMagneticCurrent = true;
        bool possible = false;
        bool paired = false;
        bool stepped = false;
        for (;;) {
            // Each condition is remembered once seen, so they need not hold in the same pass. The
            // stepped flag forces at least one Update pass per cycle, even when both hold at once,
            // so zero waits can't turn the loop into a spin.
            possible = possible || IsPossibleSkillAttack();
            paired = paired || RegisteredDeviceCount() > 1;
            if (possible && paired && stepped) break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
            stepped = true;
        }
        GenerateMagneticCurrentMulti();
        // Read once so that life time and cool time come from the same parameters; without them
        // both waits are 0.
        const Skill::LevelParams* current = supply->currentAttackParam;
        co_await DelayFrameByActionDeltaTime(current ? current->LifeTime() : 0.0f, cancel);
        for (int uid = 1; uid < MagneticDeviceSupply::UidCount; ++uid)
            supply->DisappearMagneticCurrent(uid);
        // The link marks must go along with the currents. A mark left behind would make Link
        // refuse that pair in the next cycle.
        for (int uid = 1; uid < MagneticDeviceSupply::UidCount; ++uid)
            if (AttackSkillMagneticDevice* device = RegisteredDevice(uid)) {
                device->ConnectdDeviceUIds().reset();
                device->MagneticCurrentUIds().reset();
            }
        isPossibleGenerateMagneticCurrent = false;
        co_await DelayFrameByActionDeltaTime(current ? current->CoolTime() : 0.0f, cancel);
    }
}

// Needs the device to be in the registry already; until GenerateMagneticDevice has stored it, the
// lookup fails and nothing is linked.
void PlayerSkillProcessMagneticDevice::AddMagneticCurrent(int addedUid) {
    if (!isPossibleGenerateMagneticCurrent) return;
    AttackSkillMagneticDevice* added = RegisteredDevice(addedUid);
    if (!added) return;
    CopyRegisteredDevices();
    PlayCurrentSound();
    for (AttackSkillMagneticDevice* device : ascending_) {
        // Stopping here leaves only lower uids as sources, the same direction
        // GenerateMagneticCurrentMulti uses.
        if (device == added) break;
        Link(*device, *added);
    }
}

// Visits each pair once, lower uid first: devices 1, 2 and 3 give 1-2, 1-3 and 2-3. Pairs already
// joined by AddMagneticCurrent are refused by Link, so the sound plays once for the new ones and
// not at all if there are none.
void PlayerSkillProcessMagneticDevice::GenerateMagneticCurrentMulti() {
    CopyRegisteredDevices();
    int made = 0;
    for (std::size_t a = 0; a < ascending_.size(); ++a)
        for (std::size_t b = a + 1; b < ascending_.size(); ++b)
            if (Link(*ascending_[a], *ascending_[b])) ++made;
    if (made > 0) PlayCurrentSound();
}

// The link is recorded on the source alone: joining 3 to 7 sets bit 7 on device 3 and nothing on
// 7. Callers must therefore keep passing the lower uid as source, or the same pair could be linked
// twice.
bool PlayerSkillProcessMagneticDevice::Link(AttackSkillMagneticDevice& source,
                                            AttackSkillMagneticDevice& end) {
    if (source.IsEvolvedDevice() != end.IsEvolvedDevice()) return false;
    const auto endUid = static_cast<std::size_t>(end.MagneticDeviceUid());
    if (source.ConnectdDeviceUIds().test(endUid)) return false;
    latestMagneticCurrentUId = NextUid(latestMagneticCurrentUId);
    const int currentUid = latestMagneticCurrentUId;
    // A current left under a reused uid goes first: the registry holds one a uid.
    supply->DisappearMagneticCurrent(currentUid);
    AttackSkillMagneticDeviceCurrent* current = GenerateMagneticCurrentSingle(source, end, currentUid);
    supply->currents[static_cast<std::size_t>(currentUid)] =
        engine::ObjectRef<AttackSkillMagneticDeviceCurrent>(current);
    // Marked even when no current could be lent, so the pair counts as linked until the cycle
    // clears the marks.
    source.MagneticCurrentUIds().set(static_cast<std::size_t>(currentUid));
    source.ConnectdDeviceUIds().set(endUid);
    return true;
}

// Places the current at the source, turned towards the end and as long as their distance: from (0,
// 0) to (3, 4) the length is 5. Position, angle and length are measured at this moment. Returns
// null without Current parameters or a lent object.
AttackSkillMagneticDeviceCurrent* PlayerSkillProcessMagneticDevice::GenerateMagneticCurrentSingle(
    AttackSkillMagneticDevice& source, AttackSkillMagneticDevice& end, int currentUid) {
    if (!supply->currentAttackParam) return nullptr;
    const engine::Vector3 from = source.GetCenterPosition();
    const engine::Vector3 d = end.GetCenterPosition() - from;
    const float angle = MathMisc::CalcAngle(d);
    auto* current = supply->Lend<AttackSkillMagneticDeviceCurrent>(
        IsNormalEvolved() ? MagneticLoaded::AttackSkillEvolvedMagneticDeviceCurrent
                          : MagneticLoaded::AttackSkillMagneticDeviceCurrent,
        from, engine::Quaternion::Euler(0.0f, 0.0f, angle));
    if (!current) return nullptr;
    current->Setup(playerId, supply->currentAttackParam, AttackPower(), ShieldDamageRate(), angle,
                   supply->host, currentUid, d.magnitude());
    CountHits(*current);
    return current;
}
