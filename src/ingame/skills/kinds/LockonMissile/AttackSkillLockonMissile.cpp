/*
 * Runs one volley of the lock-on missile, from the search for targets to the explosions. The
 * scope's Play starts two tasks: one watches whether the scope stands still, the other starts the
 * search, times it and then fires. They meet in isPossibleLockonProcess, lockedTargetList and
 * searchEnded, which are tested again after a wait because another task may have changed them
 * meanwhile. Markers, missiles and explosions are lent through the shared LockonMissileSupply,
 * which the missile's disappearance callback also holds, so an explosion can follow after the
 * scope has dropped its own reference. Setup must come before Play, and Reset clears what one use
 * left behind before the next.
 */
#include "ingame/skills/kinds/LockonMissile/AttackSkillLockonMissile.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

namespace {

using LockonObjects = IngameManagerDefs::LoadedObjects;
using LockonSound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using LockonColor = AttackSkillLockonMissileTargetScope::BulletColor;

// Indexed by the integer value of BulletColor, so the order here must follow that enum: None (0)
// picks the normal bullet, then Pink, LightBlue and Yellow.
constexpr std::array<LockonObjects, 4> kBulletAssetIdList = {
    LockonObjects::AttackSkillLockonMissileBullet, LockonObjects::AttackSkillEvolvedLockonMissileBulletPink,
    LockonObjects::AttackSkillEvolvedLockonMissileBulletLightBlue,
    LockonObjects::AttackSkillEvolvedLockonMissileBulletYellow};
// Shares its index with kBulletAssetIdList, so a missile and its explosion have the same colour
// only while both lists keep the same order.
constexpr std::array<LockonObjects, 4> kExplosionAttackAssetIdList = {
    LockonObjects::AttackSkillLockonMissileExplosion,
    LockonObjects::AttackSkillEvolvedLockonMissileExplosionPink,
    LockonObjects::AttackSkillEvolvedLockonMissileExplosionLightBlue,
    LockonObjects::AttackSkillEvolvedLockonMissileExplosionYellow};

void PlayLockonSound(const AttackSkillCommonBase& self, LockonSound kind) {
    if (InGamePlayerSoundAccessHelper* sound = self.SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(kind);
}

// The references are resolved one by one, and a particle system that no longer exists is skipped.
void SetLockonSimulationSpeed(const AttackSkillObject& self, float speed) {
    for (const auto& ref : self.alphaParticles)
        if (engine::ParticleSystem* particle = ref.Get()) particle->main.simulationSpeed = speed;
}

}  // namespace

// Clamps at exactly zero because IsLockedOn compares with 0.0f: a wait of 0.5 reduced by 1 becomes
// 0, not -0.5, which would never count as locked on.
void LockonMissileTargetInfo::UpdateTime(float deltaTime) {
    if (WaitTime == 0.0f) return;
    WaitTime = std::max(0.0f, WaitTime - deltaTime);
}

// --- The supply.

template <class T>
T* LockonMissileSupply::Lend(LockonObjects kind, engine::Vector3 position) {
    // While the battle is being cleared nothing is lent, so callers have to accept null here just
    // as when there is no manager.
    if (AttackSkillObject::IsBattleClearing()) return nullptr;
    IngameManagerBase* manager = IngameManagerBase::Instance();
    T* object = manager ? manager->LendOrInstantiate<T>(kind, position, engine::Quaternion::identity, nullptr)
                        : nullptr;
    // The host may be gone before its volley ends. The object is still lent then, only without
    // being counted.
    if (PlayerSkillProcesser* owner = host.Get(); object && owner) owner->CountLent(skillKind);
    return object;
}

AttackSkillLockonMissileTargetMarker* LockonMissileSupply::GenerateTargetMarker(
    std::shared_ptr<LockonMissileTargetInfo> lock, float lockOnEffectDuration, float playbackSpeed) {
    // Without level parameters there is no marker. The lock itself is unaffected, since the scope
    // records it separately.
    if (!targetMarkerLevelParams) return nullptr;
    auto* marker = Lend<AttackSkillLockonMissileTargetMarker>(
        isEvolved ? LockonObjects::AttackSkillEvolvedLockonMissileTargetMarker
                  : LockonObjects::AttackSkillLockonMissileTargetMarker,
        engine::Vector3::zero);
    if (marker)
        marker->Setup(playerId, targetMarkerLevelParams, std::move(lock), lockOnEffectDuration,
                      playbackSpeed);
    return marker;
}

// Lends a missile and hands it the supply as a shared pointer. The missile needs that ownership
// because its explosion is requested only when it disappears, possibly after the scope has let go
// of the supply.
AttackSkillLockonMissileBullet* LockonMissileSupply::GenerateLockonMissile(
    std::shared_ptr<LockonMissileSupply> self, LockonObjects bulletAssetId, engine::Vector3 startPosition,
    std::shared_ptr<LockonMissileTargetInfo> lock, LockonObjects explosionAttackAssetId, float angleOffset,
    float initialSpeed) {
    if (bulletAssetId == LockonObjects::None || explosionAttackAssetId == LockonObjects::None ||
        !lockonMissileLevelParams)
        return nullptr;
    auto* missile = Lend<AttackSkillLockonMissileBullet>(bulletAssetId, startPosition);
    if (missile)
        missile->Setup(playerId, lockonMissileLevelParams, std::move(self), std::move(lock),
                       explosionAttackAssetId, angleOffset, initialSpeed);
    return missile;
}

void LockonMissileSupply::GenerateExplosion(LockonObjects attackAssetId, engine::Vector3 centerPosition) {
    if (attackAssetId == LockonObjects::None || !explosionLevelParams) return;
    auto* explosion = Lend<AttackSkillCommonStational>(attackAssetId, centerPosition);
    if (!explosion) return;
    // The attack power is read when the explosion appears, not when the missile was fired. With
    // the host gone the explosion is still set up, with attack power 0 and a shield damage rate of
    // 1.
    const PlayerSkillProcesser* owner = host.Get();
    explosion->Setup(playerId, explosionLevelParams, owner ? owner->GetPlayerAttackPower() : 0.0f,
                     owner ? owner->GetPlayerShieldDamageRate() : 1.0f, 0.0f, false, false, false, true,
                     nullptr, nullptr, false);
    if (PlayerSkillProcesser* counting = host.Get())
        PlayerSkillProcesser::CountHitsOf(*counting, skillKind, *explosion);
    PlayLockonSound(*explosion, isEvolved ? LockonSound::SubSkill_EvolvedLockonMissile_Explosion
                                          : LockonSound::SubSkill_LockonMissile_Explosion);
}

// --- The scope.

engine::Vector3 AttackSkillLockonMissileTargetScope::PlayerPositionTrackable::GetAttackPosition(
    const ::Player& player) {
    return player.GetCenterPosition() + MathMisc::AngleToDirection(player.GetLastMoveAngle()) * offset;
}

// Prepares one use from param, which must not be null because its offset and scale are read
// directly. The start position is computed here from the owner but applied in Play.
void AttackSkillLockonMissileTargetScope::Setup(int playerId, const ::Skill::LevelParams* param,
                                                std::shared_ptr<LockonMissileSupply> volley) {
    AttackSkillCommonBase::Setup(playerId, param, 0.0f, 0.0f, 0.0f, false, true, false, false, nullptr,
                                 nullptr, false);
    supply = std::move(volley);
    // A completion source finishes only once, so a reused scope needs a new one before anybody
    // waits for its disappearance.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<AttackSkillLockonMissileTargetScope&>(self).waitForDisappearedTaskSource.TrySetResult();
    };
    auto trackable = std::make_shared<PlayerPositionTrackable>(param->ForwardPositionOffset());
    if (const ::Player* owner = Player()) initialPosition = trackable->GetAttackPosition(*owner);
    positionTrackable = std::move(trackable);
    // Full width of the search area: a ScaleRate of 2 with a LockonRangeRate of 1.5 gives 3.
    // Without a supply it is 0, and Play then starts no search.
    lockonRangeScale = param->ScaleRate() * (supply ? supply->extraParam.LockonRangeRate : 0.0f);
}

// Returns the scope to its unused state. The flags and lists have to be cleared here because Play
// does not clear them: a leftover searchEnded would end the next search before it began.
void AttackSkillLockonMissileTargetScope::Reset() {
    supply.reset();
    initialPosition = engine::Vector3::zero;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    generatedTargetMarkerList.clear();
    currentBulletColor = BulletColor::None;
    overlapHitResults.clear();
    lockonRangeScale = 0.0f;
    isPossibleLockonProcess = false;
    searchEnded = false;
    lockedTargetList.clear();
    waitingForLockonTargets.clear();
    found_.clear();
    if (engine::GameObject* root = effectRootObject.Get()) root->SetActive(true);
    AttackSkillCommonBase::Reset();
}

void AttackSkillLockonMissileTargetScope::Play() {
    AttackSkillCommonBase::Play();
    // The base Play may already have released the scope, and the tasks below read the supply
    // without checking it, so neither case may go further.
    if (IsReleased() || !supply) return;
    const int maximum = std::max(0, supply->extraParam.MaximumLockCount);
    // The query writes into this buffer by index, so it is given its full size, while the two
    // lists below only reserve room. A negative maximum is treated as 0, which leaves the buffer
    // empty and makes QueryTargets find nothing.
    overlapHitResults.assign(static_cast<std::size_t>(maximum), nullptr);
    lockedTargetList.reserve(static_cast<std::size_t>(maximum));
    found_.reserve(static_cast<std::size_t>(maximum));
    transform()->SetPosition(initialPosition);
    // Both tasks share one token, so releasing the scope or losing the player stops them together.
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerOrDie();
    MonitorTargetScopePositionAsync(cancel).Forget();
    AttackAsync(cancel).Forget();
}

// Steps through the colours of an evolved volley. From None the calls give 1, 2, 3, and then 4
// reaches Max and wraps to Min, which is 1 again. A normal volley stays at None, index 0 of the
// asset lists.
AttackSkillLockonMissileTargetScope::BulletColor AttackSkillLockonMissileTargetScope::GetNextBulletColor() {
    if (!IsNormalEvolved()) return BulletColor::None;
    const int next = static_cast<int>(currentBulletColor) + 1;
    currentBulletColor =
        next >= static_cast<int>(BulletColor::Max) ? BulletColor::Min : static_cast<BulletColor>(next);
    return currentBulletColor;
}

engine::Task<void> AttackSkillLockonMissileTargetScope::MonitorTargetScopePositionAsync(
    engine::CancellationToken cancel) {
    engine::Vector3 last = transform()->position();
    float stillTime = 0.0f;
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        const engine::Vector3 now = transform()->position();
        // Compares squared lengths, so a distance below about 0.001 counts as standing still.
        // Since last changes only on a real move, slow drift adds up: with steps of 0.0004 the
        // third is 0.0012 from last and restarts the count.
        if ((now - last).sqrMagnitude() < 1.0000001e-6f) {
            stillTime += GetActionDT();
            isPossibleLockonProcess = stillTime >= supply->extraParam.LockonStartDelaySecond;
        } else {
            stillTime = 0.0f;
            last = now;
            isPossibleLockonProcess = false;
        }
    }
}

// Fills found_ with new target infos on each pass. They are never the same objects as those from
// an earlier pass, so the search has to compare them with IsEqualTarget and not by pointer.
bool AttackSkillLockonMissileTargetScope::QueryTargets() {
    found_.clear();
    if (overlapHitResults.empty()) return false;
    const engine::Vector3 at = transform()->position();
    const engine::Vector2 center(at.x, at.y);
    // The circle takes a radius and the box its full sides, hence the half: a range scale of 4
    // gives a circle of radius 2 or a box of 4 by 4, both equally wide.
    const int count = IsNormalEvolved() ? engine::Physics2D::OverlapCircle(center, lockonRangeScale * 0.5f,
                                                                           overlapHitResults, QueryLayerMask)
                                        : engine::Physics2D::OverlapBox(
                                              center, engine::Vector2(lockonRangeScale, lockonRangeScale),
                                              0.0f, overlapHitResults, QueryLayerMask);
    const int maximum = supply->extraParam.MaximumLockCount;
    const ManagerHolder& managers = *GetManagerHolder();
    for (int i = 0; i < count && static_cast<int>(found_.size()) < maximum; ++i) {
        engine::Collider2D* collider = overlapHitResults[static_cast<std::size_t>(i)];
        engine::GameObject* object = collider ? collider->gameObject() : nullptr;
        if (!object) continue;
        if (object->CompareTag("Enemy")) {
            // An enemy that is not a skill target at this moment is passed over, but a later pass
            // can still pick it up.
            if (EnemyObject* enemy = object->GetComponent<EnemyObject>(); enemy && enemy->IsSkillTarget())
                found_.push_back(std::make_shared<LockonMissileTargetInfo>(managers, *enemy, 0.0f));
        } else if (object->CompareTag("BreakableObject")) {
            if (const BreakableObject* breakable = object->GetComponent<BreakableObject>())
                found_.push_back(std::make_shared<LockonMissileTargetInfo>(managers, *breakable, 0.0f));
        }
    }
    return !found_.empty();
}

// Equality is enough because the search adds at most one lock between two checks, so the size
// cannot jump past the maximum.
bool AttackSkillLockonMissileTargetScope::IsSearchDone() const {
    return static_cast<int>(lockedTargetList.size()) == supply->extraParam.MaximumLockCount;
}

// Shows and sounds a lock. A missing marker is tolerated: the caller still adds the lock, so its
// missile is fired all the same.
void AttackSkillLockonMissileTargetScope::StartLockOnSequence(
    const std::shared_ptr<LockonMissileTargetInfo>& lock) {
    if (AttackSkillLockonMissileTargetMarker* marker =
            supply->GenerateTargetMarker(lock, LockOnEffectDuration, 1.0f)) {
        // The marker joins the scope's tally, as the missiles do later, so the parts of one volley
        // share it.
        marker->hitTally = hitTally;
        generatedTargetMarkerList.emplace_back(marker);
    }
    PlayLockonSound(*this, IsNormalEvolved() ? LockonSound::SubSkill_EvolvedLockonMissile_Lockon
                                             : LockonSound::SubSkill_LockonMissile_Lockon);
}

// Collects locks until the maximum is reached or AttackAsync ends the search. A target found for
// the first time locks at once; one already locked gets a wait, and when that has run out it is
// locked again. The list can therefore hold a target several times, which sends several missiles
// at it.
engine::Task<void> AttackSkillLockonMissileTargetScope::GetLockonTargetListAsync(
    engine::CancellationToken cancel) {
    // The inner lambda refers to the target passed in, so it may be used only while that target
    // lives, as in the calls below.
    const auto sameTarget = [](const std::shared_ptr<LockonMissileTargetInfo>& a) {
        return [&a](const std::shared_ptr<LockonMissileTargetInfo>& b) { return a->IsEqualTarget(*b); };
    };
    while (!searchEnded) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        // AttackAsync can run out of time while this task is suspended. Without this second test
        // one more pass could add locks after the search was closed.
        if (searchEnded) co_return;
        if (!isPossibleLockonProcess) {
            // Moving discards the running waits but keeps the locks already made, so a locked
            // target has to start its wait again from the full delay.
            waitingForLockonTargets.clear();
            continue;
        }
        if (!QueryTargets()) continue;
        for (const std::shared_ptr<LockonMissileTargetInfo>& target : found_) {
            if (std::none_of(lockedTargetList.begin(), lockedTargetList.end(), sameTarget(target))) {
                target->WaitTime = 0.0f;
                StartLockOnSequence(target);
                lockedTargetList.push_back(target);
            } else if (const auto waiting = std::find_if(waitingForLockonTargets.begin(),
                                                         waitingForLockonTargets.end(), sameTarget(target));
                       waiting != waitingForLockonTargets.end()) {
                // Copied out of the list because the erase below destroys the entry and
                // invalidates the iterator. Once erased, the target starts a new wait the next
                // time it is found.
                const std::shared_ptr<LockonMissileTargetInfo> stored = *waiting;
                // Only targets found in this pass are counted down. One that leaves the area keeps
                // its remaining wait and continues from there if it returns before the scope
                // moves.
                stored->UpdateTime(GetActionDT());
                if (stored->IsLockedOn()) {
                    StartLockOnSequence(stored);
                    lockedTargetList.push_back(stored);
                    waitingForLockonTargets.erase(waiting);
                }
            } else {
                // Converts seconds to frames of 1/60 second: a delay of 0.5 becomes 30, used up
                // after 30 further passes when GetActionDT is 1.
                target->WaitTime = supply->extraParam.MultiLockonStartDelaySecond * 60.0f;
                waitingForLockonTargets.push_back(target);
            }
            if (IsSearchDone()) {
                searchEnded = true;
                co_return;
            }
        }
    }
}

// Leads the volley from search to launch. The search runs beside it as its own task, and whichever
// of the two finishes first sets searchEnded for both.
engine::Task<void> AttackSkillLockonMissileTargetScope::AttackAsync(engine::CancellationToken cancel) {
    GetLockonTargetListAsync(cancel).Forget();
    float elapsed = 0.0f;
    const float total = supply->extraParam.TotalLockOnTime * 60.0f;
    while (!searchEnded) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        // The time limit starts with the first lock. Until then the clock is held at 0, so a scope
        // that finds nothing goes on searching until it is cancelled.
        if (lockedTargetList.empty()) {
            elapsed = 0.0f;
            continue;
        }
        elapsed += GetActionDT();
        if (elapsed >= total) searchEnded = true;
    }
    // Markers are waited for in turn, so the whole wait lasts as long as the slowest effect. A
    // released marker is skipped, because its effect flag might never be set.
    for (const auto& ref : generatedTargetMarkerList)
        if (AttackSkillLockonMissileTargetMarker* marker = ref.Get())
            while (!marker->IsReleased() && !marker->IsLockedOnEffectDone())
                co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    for (const auto& ref : generatedTargetMarkerList)
        if (AttackSkillLockonMissileTargetMarker* marker = ref.Get(); marker && !marker->IsReleased())
            marker->Disappear();
    generatedTargetMarkerList.clear();
    if (engine::GameObject* root = effectRootObject.Get()) root->SetActive(true);
    PlayLockonSound(*this, IsNormalEvolved() ? LockonSound::SubSkill_EvolvedLockonMissile_ShootBullet
                                             : LockonSound::SubSkill_LockonMissile_ShootBullet);
    // Firing must be finished before Disappear, since releasing the scope cancels the token that
    // the remaining shots wait on.
    co_await GenerateLockonMissileAsync(cancel);
    Disappear();
}

// Spreads n launches evenly around the direction opposite to the move. For a move angle of 0, n =
// 3, a spread of 60 and an offset of 30, the angles are 150, 180 and 210 with turns of +30, +30
// and -30. With an odd n the middle one takes the positive turn; an even n splits in half.
std::vector<AttackSkillLockonMissileTargetScope::Launch> AttackSkillLockonMissileTargetScope::LaunchFan(
    float baseMoveAngle, int n, float spreadAngle, float angleOffset) {
    std::vector<Launch> fan;
    if (n <= 0) return fan;
    const float base = baseMoveAngle + 180.0f;
    const int centre = n / 2;
    for (int i = 0; i < n; ++i) {
        // A single missile goes straight back, which also avoids dividing by n - 1 = 0.
        const float angle = n == 1 ? base
                                   : base - spreadAngle / 2.0f +
                                         static_cast<float>(i) * spreadAngle / static_cast<float>(n - 1);
        const bool positive = n % 2 == 0 ? i < centre : i <= centre;
        fan.push_back({angle, positive ? angleOffset : -angleOffset});
    }
    return fan;
}

engine::Task<void> AttackSkillLockonMissileTargetScope::GenerateLockonMissileAsync(
    engine::CancellationToken cancel) {
    const ::Player* owner = Player();
    if (!owner || lockedTargetList.empty()) co_return;
    const LockonMissileSupply::ExtraParam& extra = supply->extraParam;
    // One launch is made for each lock, so the index i below is valid in both lists. The move
    // angle is read once, and turning during the volley does not bend the fan.
    const std::vector<Launch> fan =
        LaunchFan(owner->GetLastMoveAngle(), static_cast<int>(lockedTargetList.size()), extra.SpreadAngle,
                  extra.AngleOffset);
    for (std::size_t i = 0; i < fan.size(); ++i) {
        const auto color = static_cast<std::size_t>(GetNextBulletColor());
        // The player is fetched again for each shot because time may pass between them: the shots
        // start around where the player is now, and stop if it is gone.
        const ::Player* now = Player();
        if (!now) co_return;
        const engine::Vector3 start =
            now->GetCenterPosition() + MathMisc::AngleToDirection(fan[i].angle) * extra.ShotOffset;
        if (AttackSkillLockonMissileBullet* missile = supply->GenerateLockonMissile(
                supply, kBulletAssetIdList[color], start, lockedTargetList[i],
                kExplosionAttackAssetIdList[color], fan[i].turn, extra.InitialSpeed))
            missile->hitTally = hitTally;
        // With an interval of 0 the loop does not wait, and the volley leaves in one go.
        if (extra.ShotIntervalSecond > 0.0f)
            co_await DelaySecondByActionDeltaTime(extra.ShotIntervalSecond, cancel);
    }
}

// --- The marker.

void AttackSkillLockonMissileTargetMarker::Setup(int playerId, const ::Skill::LevelParams* param,
                                                 std::shared_ptr<LockonMissileTargetInfo> lock,
                                                 float duration, float speed) {
    AttackSkillCommonBase::Setup(playerId, param, 0.0f, 0.0f, 0.0f, false, false, false, false, nullptr,
                                 nullptr, false);
    lockonTargetInfo = std::move(lock);
    lockOnEffectDuration = duration;
    playbackSpeed = speed;
    waitForLockedOnTaskSource = engine::CompletionSource<>();
}

// Sets the particle speed back to 1 as well, because Play changes it on the particle systems
// themselves and a reused marker would otherwise keep it.
void AttackSkillLockonMissileTargetMarker::Reset() {
    lockonTargetInfo.reset();
    lockOnEffectDuration = 0.0f;
    playbackSpeed = 1.0f;
    waitForLockedOnTaskSource = engine::CompletionSource<>();
    lockedOnEffectDone = false;
    SetLockonSimulationSpeed(*this, 1.0f);
    AttackSkillCommonBase::Reset();
}

void AttackSkillLockonMissileTargetMarker::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    SetLockonSimulationSpeed(*this, playbackSpeed);
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerOrDie();
    SyncTargetPositionAsync(cancel).Forget();
    MonitorLockonEffectComplete(cancel).Forget();
}

// Follows the target on each unpaused physics pass. When the target is lost the lock is dropped
// and the marker stays at its last position until the scope removes it.
engine::Task<void> AttackSkillLockonMissileTargetMarker::SyncTargetPositionAsync(
    engine::CancellationToken cancel) {
    while (lockonTargetInfo) {
        lockonTargetInfo->UpdateTargetPosition();
        if (lockonTargetInfo->IsLost()) {
            lockonTargetInfo.reset();
            co_return;
        }
        transform()->SetPosition(lockonTargetInfo->GetTargetPosition());
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> AttackSkillLockonMissileTargetMarker::MonitorLockonEffectComplete(
    engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(lockOnEffectDuration, cancel);
    // Set before the task source is completed, so code resumed by that task already sees the
    // effect as done. The scope polls this flag instead.
    lockedOnEffectDone = true;
    waitForLockedOnTaskSource.TrySetResult();
}

// --- The missile.

void AttackSkillLockonMissileBullet::Setup(int playerId, const ::Skill::LevelParams* param,
                                           std::shared_ptr<LockonMissileSupply> supply,
                                           std::shared_ptr<LockonMissileTargetInfo> lock,
                                           LockonObjects explosionAttackAssetId, float turn, float speed) {
    AttackSkillCommonBase::Setup(playerId, param, 0.0f, 0.0f, 0.0f, false, false, false, true, nullptr,
                                 nullptr, false);
    // Copied, not moved, because the same lock is moved into the callback below.
    lockonTargetInfo = lock;
    angleOffset = turn;
    initialSpeed = speed;
    // The callback owns its supply and lock, so it does not depend on lockonTargetInfo, which
    // Reset clears. The explosion is placed at the target's position, not the missile's, and is
    // left out when either pointer is null.
    onDisappeared = [supply = std::move(supply), lock = std::move(lock),
                     explosionAttackAssetId](AttackSkillObject&) {
        if (supply && lock) supply->GenerateExplosion(explosionAttackAssetId, lock->GetTargetPosition());
    };
}

void AttackSkillLockonMissileBullet::Reset() {
    lockonTargetInfo.reset();
    angleOffset = 0.0f;
    initialSpeed = 0.0f;
    velocityVector = engine::Vector3::zero;
    AttackSkillCommonBase::Reset();
}

void AttackSkillLockonMissileBullet::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

// Steers by solving again, on each pass, for the acceleration that would bring the missile to the
// target in the time left. A moving target is followed this way, and the pull grows as the time
// runs short.
engine::Task<void> AttackSkillLockonMissileBullet::AttackAsync(engine::CancellationToken cancel) {
    if (!lockonTargetInfo) co_return;
    engine::Vector3 p = transform()->position();
    float remainingTime = levelParams ? levelParams->LifeTime() : 0.0f;
    lockonTargetInfo->UpdateTargetPosition();
    const engine::Vector3 d = lockonTargetInfo->GetTargetPosition() - p;
    const float length = d.magnitude();
    // A missile that starts on its target has no direction to normalise, so it begins with zero
    // velocity instead of dividing by almost 0.
    const engine::Vector3 heading = length > 0.00001f ? d / length : engine::Vector3::zero;
    // The turn bends the first heading away from the target, so the missiles swing out to their
    // sides before the steering pulls them in.
    velocityVector = engine::Quaternion::Euler(0.0f, 0.0f, angleOffset) * heading * initialSpeed;
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (!lockonTargetInfo) co_return;
        const float dt = GetActionDT();
        lockonTargetInfo->UpdateTargetPosition();
        const float before = remainingTime;
        remainingTime = before - dt;
        // Returning here also keeps a positive step with no time left away from the division by
        // before squared. The task only stops moving the missile and does not remove it.
        if (remainingTime < 0.0f) co_return;
        // Solves distance = v * t + a * t * t / 2 for a. With the target 10 away, no velocity and
        // 10 left, a is 10 * 2 / 100 = 0.2; a step of 1 then gives a velocity of 0.2 and moves the
        // missile by 0.2.
        const engine::Vector3 a = (lockonTargetInfo->GetTargetPosition() - p - velocityVector * before) *
                                  (2.0f / (before * before));
        velocityVector = velocityVector + a * dt;
        p = p + velocityVector * dt;
        transform()->SetPosition(p);
    }
}
