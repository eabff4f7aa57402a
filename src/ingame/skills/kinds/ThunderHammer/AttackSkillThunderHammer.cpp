/*
 * Runs a hammer swing as a small state machine on the fixed step. Setup stores the swing values
 * and selects Begin, Play poses the arm in the world, and FixedUpdate then carries it through
 * SwingDown and End until it disappears. The calls must come in that order, since Play reads what
 * Setup stored and the swing starts from the pose Play left. Reset goes back to None, where the
 * fixed step does nothing. The ice crash shares only the collider wiring and leaves the rest to
 * its base class.
 */
#include "ingame/skills/kinds/ThunderHammer/AttackSkillThunderHammer.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

namespace {

// Every present particle collider reports its hits to the object's common hit handling.
void WireEffectColliders(AttackSkillObject& attack,
                         const std::vector<engine::ObjectRef<AttackSkillCommonParticleCollider>>& colliders) {
    // The callback keeps a reference that is looked up at each hit instead of a raw pointer, so a
    // hit reported after the object is gone is dropped.
    engine::ObjectRef<AttackSkillObject> self(&attack);
    for (const auto& ref : colliders)
        if (AttackSkillCommonParticleCollider* collider = ref.Get())
            collider->Setup([self](engine::Collider2D& other) {
                if (AttackSkillObject* live = self.Get()) AttackSkillObject::OnTriggerCommon(other, *live);
            });
}

}  // namespace

void AttackSkillThunderHammer::Setup(bool left, float startOffset, float impact, float slant,
                                     float startDelay, float frames, PlayerCamera::ShakePower shake,
                                     int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                                     float playerShieldDamageRate, float angle, bool canDestroyByWall,
                                     OnDisappeared onDestroy) {
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle,
                                   canDestroyByWall, true, false, false, nullptr, std::move(onDestroy),
                                   false);
    isLeft = left;
    swingDownStartOffset = startOffset;
    impactOffset = impact;
    hammerSlant = slant;
    swingDownStartDelay = startDelay;
    swingDownFrame = frames;
    shakePower = shake;
    currentSequenceID = SequenceID::Begin;
    elapsedTime = 0.0f;
    WireEffectColliders(*this, effectColliders);
    // The process passes opposite signs for the two sides, and this line brings them together.
    // With a HammerSlant of 30, the left hammer gets 30 and turns it into -30, while the right one
    // gets -30 and keeps it. Change both places together.
    if (isLeft) hammerSlant = -hammerSlant;
    accelerateOnStart = false;
}

// Setting None makes FixedUpdate idle until the next Setup, and clearing the swing values keeps
// one use from leaking into the next.
void AttackSkillThunderHammer::Reset() {
    AttackSkillCommonBullet::Reset();
    currentSequenceID = SequenceID::None;
    elapsedTime = swingDownStartOffset = impactOffset = hammerSlant = swingDownStartDelay = swingDownFrame =
        0.0f;
    isLeft = false;
    shakePower = PlayerCamera::ShakePower::None;
    swingDownStartPosition = swingDownEndPosition = engine::Vector3::zero;
    swingDownStartRotation = engine::Quaternion::identity;
}

void AttackSkillThunderHammer::Play() {
    AttackSkillCommonBullet::Play();
    // Checked after the base Play, so that an object released by then is not posed.
    if (IsReleased()) return;
    if (engine::Transform* image = offsetTransform.Get(); image && isLeft)
        image->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    const ::Player* owner = Player();
    engine::Transform* arm = hammerArmTransform.Get();
    if (!owner || !arm) return;
    // The arm starts at a right angle to the movement: a last move angle of 90 gives 0 for the
    // right hammer and 180 for the left.
    const float side = owner->GetLastMoveAngle() - 90.0f + (isLeft ? 180.0f : 0.0f);
    // This is a world position for now. FixedUpdate overwrites the same field with the arm's local
    // position when Begin ends.
    swingDownStartPosition =
        owner->GetCenterPosition() + MathMisc::AngleToDirection(side) * swingDownStartOffset;
    arm->SetPosition(swingDownStartPosition);
    arm->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, hammerSlant));
}

// Runs one state per step. A change of state takes effect on the next step and elapsedTime
// restarts at zero, so time beyond a limit is not carried over: with a delay of 6 and a dt of 4,
// Begin ends on the second step at 8 and the swing starts from 0.
void AttackSkillThunderHammer::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    engine::Transform* arm = hammerArmTransform.Get();
    const float dt = GetActionDT();
    switch (currentSequenceID) {
        case SequenceID::Begin:
            elapsedTime += dt;
            if (elapsedTime >= swingDownStartDelay) {
                // The pose is taken in local space, so the swing follows the moving and turning
                // parent. Without an arm the timing still runs, and the hammer still strikes and
                // ends.
                swingDownStartPosition = arm ? arm->localPosition() : engine::Vector3::zero;
                swingDownEndPosition = engine::Vector3::zero;
                swingDownStartRotation = arm ? arm->localRotation() : engine::Quaternion::identity;
                currentSequenceID = SequenceID::SwingDown;
                elapsedTime = 0.0f;
            }
            break;
        case SequenceID::SwingDown: {
            elapsedTime += dt;
            // A swing time of zero counts as finished at once, which also avoids the division. The
            // cap at 1 matters because LerpUnclamped would carry the arm past the origin: with 10
            // frames, 5 elapsed gives 0.5 and 12 gives 1.
            const float t = swingDownFrame > 0.0f ? std::min(elapsedTime / swingDownFrame, 1.0f) : 1.0f;
            if (arm) {
                // The spherical interpolation toward the origin keeps the direction and shrinks the
                // length: a straight line.
                arm->SetLocalPosition(
                    engine::Vector3::LerpUnclamped(swingDownStartPosition, swingDownEndPosition, t));
                arm->SetLocalRotation(
                    engine::Quaternion::Lerp(swingDownStartRotation, engine::Quaternion::identity, t));
            }
            if (t >= 1.0f) {
                currentSequenceID = SequenceID::End;
                elapsedTime = 0.0f;
                // The state has already moved to End, so a missing owner, camera or PlayerCamera
                // costs only the shake.
                const ::Player* owner = Player();
                if (owner && owner->IsCurrentPlayer())
                    if (engine::Camera* camera = engine::Camera::main())
                        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>())
                            follower->Shake(shakePower);
            }
            break;
        }
        case SequenceID::End:
            // The state is cleared before Disappear, so the callback that runs from it finds the
            // hammer already idle.
            currentSequenceID = SequenceID::None;
            Disappear();
            break;
        case SequenceID::None:
            break;
    }
}

void AttackSkillEvolvedThunderHammerCrash::Setup(int playerId, const ::Skill::LevelParams* param,
                                                 float playerAttackPower, float playerShieldDamageRate,
                                                 float angle, bool canDestroyByWall) {
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle,
                                   canDestroyByWall, false, false, true, nullptr, nullptr, false);
    // Only the particle colliders need wiring here; the crash has no swing and passes no callbacks
    // to the base Setup.
    WireEffectColliders(*this, effectColliders);
    accelerateOnStart = false;
}
