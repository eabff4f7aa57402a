#include "ingame/skills/kinds/FocusLaser/AttackSkillFocusLaser.h"

#include <algorithm>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/FocusLaser/PlayerSkillProcessFocusLaser.h"

using FocusLaserTargetInfo = AttackSkillFocusLaser::TargetInfo;

FocusLaserTargetInfo::TargetInfo(int playerId, EnemyObject& enemy)
    : targetEnemy(&enemy),
      targetKind(TargetKind::Enemy),
      currentPlayerId(playerId),
      targetPosition(enemy.GetCenterPosition()) {}

FocusLaserTargetInfo::TargetInfo(int playerId, const IBreakableObject& breakableObject)
    : breakableObjectUUID(breakableObject.GetObjectUUID()),
      targetKind(TargetKind::BreakableObject),
      currentPlayerId(playerId),
      targetPosition(breakableObject.GetWorldPosition()) {}

float FocusLaserTargetInfo::GetSqrtDistanceToPlayer() const {
    const ::Player* player = AttackSkillObject::PlayerOf(currentPlayerId);
    return player ? (player->GetCenterPosition() - targetPosition).sqrMagnitude() : 0.0f;
}

namespace {

const IBreakableObject* FocusLaserBreakable(std::uint16_t uuid) {
    if (uuid == 0) return nullptr;
    const ManagerHolder managers;
    const BreakableObjectManager* breakables = managers.Get<BreakableObjectManager>();
    return breakables ? breakables->GetBreakableObject(uuid) : nullptr;
}

}  // namespace

bool FocusLaserTargetInfo::IsLost() const {
    switch (targetKind) {
        case TargetKind::BreakableObject:
            return FocusLaserBreakable(breakableObjectUUID) == nullptr;
        case TargetKind::Enemy: {
            const EnemyObject* enemy = targetEnemy.Get();
            return !enemy || enemy->isDead || !enemy->IsSkillTarget();
        }
        case TargetKind::None:
            break;
    }
    return true;
}

void FocusLaserTargetInfo::UpdateTargetPosition() {
    if (IsLost()) return;
    if (targetKind == TargetKind::BreakableObject) {
        if (const IBreakableObject* object = FocusLaserBreakable(breakableObjectUUID)) {
            targetPosition = object->GetWorldPosition();
        } else {
            breakableObjectUUID = 0;
            targetKind = TargetKind::None;
        }
        return;
    }
    EnemyObject* enemy = targetEnemy.Get();
    if (enemy && enemy->IsSkillTarget()) {
        targetPosition = enemy->GetCenterPosition();
    } else {
        targetEnemy = nullptr;
        targetKind = TargetKind::None;
    }
}

int FocusLaserTargetInfo::DescendingSortByDistance(const TargetInfo& a, const TargetInfo& b) {
    const float da = a.GetSqrtDistanceToPlayer();
    const float db = b.GetSqrtDistanceToPlayer();
    return da > db ? 1 : (da < db ? -1 : 0);
}

void AttackSkillFocusLaser::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                  float shieldDamageRate, float, PlayerSkillProcessFocusLaser* process,
                                  std::shared_ptr<TargetInfo> targetInfo,
                                  engine::CancellationToken cancellation) {
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false, true, nullptr,
        [](AttackSkillObject& self) {
            static_cast<AttackSkillFocusLaser&>(self).waitForDisappearedTaskSource.TrySetResult();
        },
        false);
    skillProcesser = engine::ObjectRef<PlayerSkillProcessFocusLaser>(process);
    currentTargetInfo = std::move(targetInfo);
    laserSyncCancellation = std::move(cancellation);
    const PlayerSkillProcessFocusLaser::ExtraParam extra =
        param ? PlayerSkillProcessFocusLaser::CreateExtraParam(*param)
              : PlayerSkillProcessFocusLaser::ExtraParam{};
    laserMaxRange = extra.LaserMaxRange;
    lightBallScaleRate = extra.LightBallScaleRate;
    minimumShotFrame = extra.MinimumShotFrame;
    isValidTarget = true;
    laserScaleRate = param && lightBallScaleRate > 0.0f ? param->ScaleRate() / lightBallScaleRate : 0.0f;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
}

void AttackSkillFocusLaser::Reset() {
    AttackSkillCommonBase::Reset();
    waitForDisappearedTaskSource.TrySetResult();
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    skillProcesser = nullptr;
    currentTargetInfo.reset();
    LaserLauncherObjectList.clear();
    laserMaxRange = lightBallScaleRate = minimumShotFrame = laserScaleRate = 0.0f;
    laserSyncCancellation = {};
    linkedCancellation.Cancel();
    isValidTarget = false;
    originalScale = engine::Vector3::zero;
}

void AttackSkillFocusLaser::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    engine::Transform* launcher = GetLaserLauncherTransform();
    if (!launcher) {
        Disappear();
        return;
    }
    engine::Transform* self = transform();
    self->SetParent(launcher, false);
    self->SetLocalPosition(engine::Vector3::zero);
    self->SetLocalRotation(engine::Quaternion::identity);
    self->SetLocalScale(engine::Vector3::one * laserScaleRate);
    originalScale = self->localScale();
    SetLaserShown(true);
    linkedCancellation = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {CancelByReleaseSelfOrDestroyPlayerToken(), laserSyncCancellation});
    SyncLaserAsync(linkedCancellation.Token()).Forget();
    TargetWatchDogAsync(linkedCancellation.Token()).Forget();
}

void AttackSkillFocusLaser::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isValidTarget) AttackSkillCommonBase::OnTriggerEnter2D(other);
}

void AttackSkillFocusLaser::OnTriggerStay2D(engine::Collider2D& other) {
    if (isValidTarget) AttackSkillCommonBase::OnTriggerStay2D(other);
}

bool AttackSkillFocusLaser::IsLaserShown() const {
    const engine::Transform* beam = laserEffectObject.Get();
    return beam && beam->gameObject()->activeSelf();
}

void AttackSkillFocusLaser::SetLaserShown(bool shown) {
    if (engine::Transform* beam = laserEffectObject.Get(); beam && beam->gameObject()->activeSelf() != shown)
        beam->gameObject()->SetActive(shown);
}

engine::Transform* AttackSkillFocusLaser::GetLaserLauncherTransform() const {
    if (LaserLauncherObjectList.empty() || !currentTargetInfo) return nullptr;
    const engine::Vector3 target = currentTargetInfo->GetTargetPosition();
    engine::Transform* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::ObjectRef<engine::Transform>& ref : LaserLauncherObjectList) {
        engine::Transform* launcher = ref.Get();
        if (!launcher || launcher->childCount() > 0) continue;
        const float distance = (launcher->position() - target).sqrMagnitude();
        if (!nearest || distance < nearestDistance) {
            nearest = launcher;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void AttackSkillFocusLaser::DropTarget() {
    SetLaserShown(false);
    currentTargetInfo.reset();
    isValidTarget = false;
}

void AttackSkillFocusLaser::UpdateLaser() {
    engine::Transform* self = transform();
    const engine::Vector3 p = self->position();
    const engine::Vector3 t = currentTargetInfo->GetTargetPosition();
    const float length =
        lightBallScaleRate > 0.0f ? (t - p).magnitude() / LaserVisualLength / lightBallScaleRate : 0.0f;
    self->SetLocalScale(engine::Vector3(length, originalScale.y, originalScale.z));
    SetLaserShown(true);
    const float angle = MathMisc::CalcAngle(p, t);
    self->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    damageHitAngle = angle;
}

engine::Task<void> AttackSkillFocusLaser::SyncLaserAsync(engine::CancellationToken cancel) {
    for (;;) {
        while (!currentTargetInfo)
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        if (currentTargetInfo->IsLost()) {
            co_await DelayFrameByActionDeltaTime(minimumShotFrame, cancel);
            DropTarget();
            co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
            continue;
        }
        currentTargetInfo->UpdateTargetPosition();
        if (const ::Player* owner = Player();
            owner && (owner->GetCenterPosition() - currentTargetInfo->GetTargetPosition()).magnitude() >
                         laserMaxRange) {
            DropTarget();
            continue;
        }
        UpdateLaser();
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> AttackSkillFocusLaser::TargetWatchDogAsync(engine::CancellationToken cancel) {
    for (;;) {
        while (currentTargetInfo)
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        std::shared_ptr<TargetInfo> found;
        for (;;) {
            const PlayerSkillProcessFocusLaser* process = skillProcesser.Get();
            if (process) found = process->GetMostNearSkillTargetInfo(laserMaxRange);
            if (found) break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        }
        currentTargetInfo = std::move(found);
        isValidTarget = true;
        engine::Transform* launcher = GetLaserLauncherTransform();
        if (!launcher) co_return;
        transform()->SetParent(launcher, false);
        transform()->SetLocalPosition(engine::Vector3::zero);
    }
}

engine::Vector3 AttackSkillFocusLaserLightBall::PlayerPositionTrackable::GetAttackPosition(
    const ::Player& player) {
    const engine::Vector3 offset(shotOffset.x, -shotOffset.y, 0.0f);
    return player.GetCenterPosition() + engine::Quaternion::Euler(0.0f, 0.0f, positionAngle) * offset;
}

void AttackSkillFocusLaserLightBall::Setup(int playerId, const ::Skill::LevelParams* param,
                                           PlayerSkillProcessFocusLaser* process, float positionAngle) {
    AttackSkillCommonBase::Setup(playerId, param, 0.0f, 0.0f, 0.0f, false, true, false, false, nullptr,
                                 nullptr, true);
    skillProcesser = engine::ObjectRef<PlayerSkillProcessFocusLaser>(process);
    const PlayerSkillProcessFocusLaser::ExtraParam extra =
        param ? PlayerSkillProcessFocusLaser::CreateExtraParam(*param)
              : PlayerSkillProcessFocusLaser::ExtraParam{};
    laserCount = extra.LaserCount;
    laserMaxRange = extra.LaserMaxRange;
    lightBallScaleRate = extra.LightBallScaleRate;
    auto tracker = std::make_shared<PlayerPositionTrackable>(extra.LightBallOffset, positionAngle);
    if (const ::Player* owner = Player()) initialPosition = tracker->GetAttackPosition(*owner);
    positionTrackable = std::move(tracker);
}

void AttackSkillFocusLaserLightBall::Reset() {
    AttackSkillCommonBase::Reset();
    skillProcesser = nullptr;
    laserCount = 0;
    laserMaxRange = lightBallScaleRate = 0.0f;
    initialPosition = engine::Vector3::zero;
}

void AttackSkillFocusLaserLightBall::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    transform()->SetPosition(initialPosition);
    transform()->SetLocalScale(engine::Vector3::one * lightBallScaleRate);
    GenerateLaserLauncherObject();
    targetInfoList.clear();
    AttackLoopAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

void AttackSkillFocusLaserLightBall::Disappear() {
    for (const engine::ObjectRef<engine::Transform>& ref : laserLauncherObjectList) {
        engine::Transform* launcher = ref.Get();
        if (!launcher) continue;
        if (auto* laser = launcher->gameObject()->GetComponentInChildren<AttackSkillFocusLaser>(true))
            laser->Disappear();
        engine::Destroy(launcher->gameObject());
    }
    laserLauncherObjectList.clear();
    targetInfoList.clear();
    AttackSkillCommonBase::Disappear();
}

void AttackSkillFocusLaserLightBall::SetActiveLightBall(bool isActive) {
    if (engine::Transform* glow = lightBallEffectObject.Get();
        glow && glow->gameObject()->activeSelf() != isActive)
        glow->gameObject()->SetActive(isActive);
}

bool AttackSkillFocusLaserLightBall::IsLightBallActive() const {
    const engine::Transform* glow = lightBallEffectObject.Get();
    return glow && glow->gameObject()->activeSelf();
}

void AttackSkillFocusLaserLightBall::GenerateLaserLauncherObject() {
    laserLauncherObjectList.clear();
    for (int i = 0; i < LaserLauncherObjectCount; ++i) {
        engine::GameObject* launcher = engine::GameObject::Create("LaserLauncher" + std::to_string(i + 1));
        engine::Transform* at = launcher->transform();
        at->SetParent(transform(), false);
        const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 0.0f, i * 45.0f);
        at->SetLocalPosition(turn * engine::Vector3(1.0f, 0.0f, 0.0f) * (0.5f + LaserLauncherMargin));
        at->SetRotation(turn);
        at->SetLocalScale(engine::Vector3::one);
        laserLauncherObjectList.emplace_back(at);
    }
}

engine::Task<void> AttackSkillFocusLaserLightBall::AttackLoopAsync(engine::CancellationToken cancel) {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    for (;;) {
        for (;;) {
            const PlayerSkillProcessFocusLaser* process = skillProcesser.Get();
            if (process && process->IsPossibleSkillAttack()) break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        }
        SetActiveLightBall(true);
        for (;;) {
            const PlayerSkillProcessFocusLaser* process = skillProcesser.Get();
            const ::Player* owner = Player();
            if (process && owner &&
                process->GetTargetInfoList(owner->GetCenterPosition(), laserMaxRange, targetInfoList))
                break;
            co_await NextUnpausedPass(engine::PlayerLoopTiming::Update, cancel);
        }
        std::sort(targetInfoList.begin(), targetInfoList.end(), [](const auto& a, const auto& b) {
            return AttackSkillFocusLaser::TargetInfo::DescendingSortByDistance(*a, *b) < 0;
        });
        const int count = laserCount;
        const float every = count > 0 ? 180.0f / static_cast<float>(count) : 0.0f;
        const float start = every * 0.5f;
        if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
            sound->RequestPlayInGamePlayerSound(IsNormalEvolved() ? Sound::SubSkill_EvolvedFocusLaser_Shoot
                                                                  : Sound::SubSkill_FocusLaser_Shoot);
        std::vector<engine::Task<void>> volley;
        for (int i = 0; i < count; ++i) {
            const std::size_t at =
                static_cast<std::size_t>(i) < targetInfoList.size() ? static_cast<std::size_t>(i) : 0;
            PlayerSkillProcessFocusLaser* process = skillProcesser.Get();
            if (!process) co_return;
            if (AttackSkillFocusLaser* laser = process->GenerateLaserSingle(
                    targetInfoList[at], start + every * static_cast<float>(i), cancel)) {
                laser->LaserLauncherObjectList = laserLauncherObjectList;
                volley.push_back(laser->WaitForDisappearedTask(cancel));
            }
            co_await DelayFrameByActionDeltaTime(levelParams ? levelParams->RepeatTime() : 0.0f, cancel);
        }
        for (engine::Task<void>& task : volley)
            co_await task;
        co_await DelayFrameByActionDeltaTime(levelParams ? levelParams->CoolTime() : 0.0f, cancel);
    }
}
