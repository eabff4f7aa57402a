/*
 * Places a light ball with a ring of launchers near its owner, and hangs beams on those launchers
 * that stretch to a target. The ball creates the launchers as its children; a beam picks a free
 * one from the list it was given, becomes its child and from then on inherits the ball's position
 * and scale. Both classes therefore keep the ball's scale rate: the ball to size itself, the beam
 * to cancel that size out of its length. When the ball disappears it ends the beams first, then
 * destroys the launchers.
 */
#include "ingame/skills/framework/AttackSkillFocusBeamBase.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

// The disappearance callback looks up the task source through the object when it runs, so it
// completes the source assigned at the end of this method. A task taken before the set-up belongs
// to the replaced source, so waiters must ask for theirs afterwards.
void AttackSkillFocusBeamBase::SetupBeam(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                         float shieldDamageRate, float ballScaleRate,
                                         engine::CancellationToken cancellation) {
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false, true, nullptr,
        [](AttackSkillObject& self) {
            static_cast<AttackSkillFocusBeamBase&>(self).waitForDisappearedTaskSource.TrySetResult();
        },
        false);
    lightBallScaleRate = ballScaleRate;
    laserSyncCancellation = std::move(cancellation);
    waitForDisappearedTaskSource = engine::CompletionSource<>();
}

// The old task source is completed before it is replaced; otherwise a waiter from the previous use
// would be left on a source that nothing can complete any more. Cancelling the linked source
// likewise stops work still running on the last token from LinkSyncCancellation.
void AttackSkillFocusBeamBase::Reset() {
    AttackSkillCommonBase::Reset();
    waitForDisappearedTaskSource.TrySetResult();
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    LaserLauncherObjectList.clear();
    lightBallScaleRate = 0.0f;
    laserSyncCancellation = {};
    linkedCancellation.Cancel();
    originalScale = engine::Vector3::zero;
}

bool AttackSkillFocusBeamBase::IsLaserShown() const {
    const engine::Transform* beam = laserEffectObject.Get();
    return beam && beam->gameObject()->activeSelf();
}

bool AttackSkillFocusBeamBase::SetLaserShown(bool shown) {
    engine::Transform* beam = laserEffectObject.Get();
    if (!beam || beam->gameObject()->activeSelf() == shown) return false;
    beam->gameObject()->SetActive(shown);
    return true;
}

// A launcher with a child counts as taken, which is what HangOn brings about by parenting the beam
// to it. Returns null when the list is empty or every launcher is gone or taken. Squared distances
// are enough, since only their order matters.
engine::Transform* AttackSkillFocusBeamBase::GetLaserLauncherTransform(engine::Vector3 target) const {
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

void AttackSkillFocusBeamBase::HangOn(engine::Transform& launcher, engine::Vector3 localScale) {
    engine::Transform* self = transform();
    self->SetParent(&launcher, false);
    self->SetLocalPosition(engine::Vector3::zero);
    self->SetLocalRotation(engine::Quaternion::identity);
    self->SetLocalScale(localScale);
}

// The visible beam is LaserVisualLength long at scale 1 and grows with the ball's scale. For a
// target 10 units away and a ball scale of 2, the local x scale is 10 / 5 / 2 = 1. A ball scale of
// zero or less gives length 0 instead of a division by zero. The y and z scales come from
// originalScale, which Reset zeroes, so it has to be filled before this is called.
void AttackSkillFocusBeamBase::StretchTo(engine::Vector3 target) {
    engine::Transform* self = transform();
    const engine::Vector3 p = self->position();
    const float length =
        lightBallScaleRate > 0.0f ? (target - p).magnitude() / LaserVisualLength / lightBallScaleRate : 0.0f;
    self->SetLocalScale(engine::Vector3(length, originalScale.y, originalScale.z));
    const float angle = MathMisc::CalcAngle(p, target);
    self->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    damageHitAngle = angle;
}

engine::CancellationToken AttackSkillFocusBeamBase::LinkSyncCancellation() {
    linkedCancellation = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {CancelByReleaseSelfOrDestroyPlayerToken(), laserSyncCancellation});
    return linkedCancellation.Token();
}

// The y of the offset is negated before the turn: with angle 0, an offset of (2, 1) lands 2 to the
// right of the owner's centre and 1 below it.
engine::Vector3 AttackSkillFocusLightBallBase::PlayerPositionTrackable::GetAttackPosition(
    const ::Player& player) {
    const engine::Vector3 offset(shotOffset.x, -shotOffset.y, 0.0f);
    return player.GetCenterPosition() + engine::Quaternion::Euler(0.0f, 0.0f, positionAngle) * offset;
}

void AttackSkillFocusLightBallBase::SetupLightBall(int playerId, const ::Skill::LevelParams* param,
                                                   engine::Vector2 offset, float positionAngle,
                                                   float scaleRate) {
    AttackSkillCommonBase::Setup(playerId, param, 0.0f, 0.0f, 0.0f, false, true, false, false, nullptr,
                                 nullptr, true);
    lightBallScaleRate = scaleRate;
    auto tracker = std::make_shared<PlayerPositionTrackable>(offset, positionAngle);
    // Without an owner the start position is left as it was, which after Reset is zero.
    if (const ::Player* owner = Player()) initialPosition = tracker->GetAttackPosition(*owner);
    positionTrackable = std::move(tracker);
}

void AttackSkillFocusLightBallBase::Reset() {
    AttackSkillCommonBase::Reset();
    lightBallScaleRate = 0.0f;
    initialPosition = engine::Vector3::zero;
}

void AttackSkillFocusLightBallBase::PlaceLightBall() {
    transform()->SetPosition(initialPosition);
    transform()->SetLocalScale(engine::Vector3::one * lightBallScaleRate);
    GenerateLaserLauncherObject();
}

// Each beam goes through its own Disappear before its launcher is destroyed, so it ends by the
// regular path with its callback and not merely as a child of a destroyed object. The search
// includes inactive children, because a beam may be hidden at that moment.
void AttackSkillFocusLightBallBase::Disappear() {
    for (const engine::ObjectRef<engine::Transform>& ref : laserLauncherObjectList) {
        engine::Transform* launcher = ref.Get();
        if (!launcher) continue;
        if (auto* beam = launcher->gameObject()->GetComponentInChildren<AttackSkillFocusBeamBase>(true))
            beam->Disappear();
        engine::Destroy(launcher->gameObject());
    }
    laserLauncherObjectList.clear();
    AttackSkillCommonBase::Disappear();
}

void AttackSkillFocusLightBallBase::SetActiveLightBall(bool isActive) {
    if (engine::Transform* glow = lightBallEffectObject.Get();
        glow && glow->gameObject()->activeSelf() != isActive)
        glow->gameObject()->SetActive(isActive);
}

bool AttackSkillFocusLightBallBase::IsLightBallActive() const {
    const engine::Transform* glow = lightBallEffectObject.Get();
    return glow && glow->gameObject()->activeSelf();
}

void AttackSkillFocusLightBallBase::GenerateLaserLauncherObject() {
    laserLauncherObjectList.clear();
    for (int i = 0; i < LaserLauncherObjectCount; ++i) {
        engine::GameObject* launcher = engine::GameObject::Create("LaserLauncher" + std::to_string(i + 1));
        engine::Transform* at = launcher->transform();
        at->SetParent(transform(), false);
        const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 0.0f, i * 45.0f);
        // Eight steps of 45 degrees close the circle at a local radius of 0.5 + 0.05 = 0.55;
        // launcher index 2 sits at 90 degrees, at local (0, 0.55). The radius is in the ball's
        // local space, so the ring grows with the ball.
        at->SetLocalPosition(turn * engine::Vector3(1.0f, 0.0f, 0.0f) * (0.5f + LaserLauncherMargin));
        at->SetRotation(turn);
        at->SetLocalScale(engine::Vector3::one);
        laserLauncherObjectList.emplace_back(at);
    }
}
