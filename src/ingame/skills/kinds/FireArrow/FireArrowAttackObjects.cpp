/*
 * Carries a fire arrow from its charge through its flight to the burning patches it leaves, and
 * builds the table lines for these three objects. The charge and the arrow hold a shared Shot: the
 * charge asks it for the arrow when its life has run out, and the arrow asks it for patches along
 * its way. Setup has to come before Play, because Play uses the pose, the interval and the Shot
 * stored there. Reset clears that state so that an object can be lent again. Without a Shot the
 * charge and the arrow still run, but they produce nothing further.
 */
#include "ingame/skills/kinds/FireArrow/FireArrowAttackObjects.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"

// --- The charge.

engine::Vector3 AttackSkillFireArrowStartAttack::PlayerPositionTrackable::GetAttackPosition(
    const ::Player& player) {
    // The facing is in degrees and the trigonometric functions take radians. With a facing of 90
    // and an offset of 2 the result lies 2 units above the centre, at (0, 2, 0) from it.
    const float radians = player.GetLastMoveAngle() * engine::Mathf::Deg2Rad;
    return player.GetCenterPosition() +
           engine::Vector3(std::cos(radians) * offset, std::sin(radians) * offset, 0.0f);
}

engine::Quaternion AttackSkillFireArrowStartAttack::PlayerRotationTrackable::GetAttackRotation(
    const ::Player& player) {
    return engine::Quaternion::Euler(0.0f, 0.0f, player.GetLastMoveAngle());
}

void AttackSkillFireArrowStartAttack::Setup(int playerId, const ::Skill::LevelParams* param,
                                            float attackPower, float shieldDamageRate, float shotAngle,
                                            std::shared_ptr<PlayerSkillProcessFireArrow::Shot> shot) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, shotAngle, false, true,
                                 false, true, nullptr, nullptr, false);
    skillProcesser_ = std::move(shot);
    // A fresh source is needed for each charge. An object lent again would otherwise still hold
    // the completed source of its last charge, and a process waiting on it would go on at once.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    // The callback reads endedByLife and the Shot, so it has to run before Reset clears them. The
    // source is completed however the charge ended, which keeps the process from waiting forever
    // on a charge that was taken back early.
    onDisappeared = [](AttackSkillObject& self) {
        auto& start = static_cast<AttackSkillFireArrowStartAttack&>(self);
        start.waitForDisappearedTaskSource.TrySetResult();
        const ::Player* owner = start.Player();
        // Only a charge that ran its course looses its arrow (not one taken back by a clear or its
        // owner's leaving).
        if (start.endedByLife && owner && start.skillProcesser_)
            start.skillProcesser_->GenrateFireArrowBullet(start.transform()->position(),
                                                          owner->GetLastMoveAngle());
    };
    // The trackables survive Reset and are reused by later charges. The 0 given here is replaced
    // two lines below, since the offset can differ from one level row to the next.
    if (!ownPositionTrackable_) ownPositionTrackable_ = std::make_shared<PlayerPositionTrackable>(0.0f);
    if (!ownRotationTrackable_) ownRotationTrackable_ = std::make_shared<PlayerRotationTrackable>();
    ownPositionTrackable_->offset = param->ForwardPositionOffset();
    positionTrackable = ownPositionTrackable_;
    rotationTrackable = ownRotationTrackable_;
    // The first pose comes from the trackables, so they must be assigned by now. With no owner to
    // follow, the charge keeps the pose it was lent with.
    if (const ::Player* owner = Player()) {
        initialPosition = positionTrackable->GetAttackPosition(*owner);
        initialRotation = rotationTrackable->GetAttackRotation(*owner);
    } else {
        initialPosition = transform()->position();
        initialRotation = transform()->rotation();
    }
    baseAlpha = 1.0f;
}

// Dropping the Shot ends this object's share in its ownership. Clearing endedByLife matters for
// reuse: left true, it would let the next charge loose an arrow even when it is cut short.
void AttackSkillFireArrowStartAttack::Reset() {
    AttackSkillCommonBase::Reset();
    skillProcesser_.reset();
    endedByLife = false;
}

void AttackSkillFireArrowStartAttack::Play() {
    AttackSkillCommonBase::Play();
    // If the object has been released by the time the base Play returns, its transform must be
    // left alone, as it may already belong to another use.
    if (IsReleased()) return;
    transform()->SetPosition(initialPosition);
    transform()->SetRotation(initialRotation);
}

// Runs the charge's life in two stages: the level row's life in frames, then the boot effect in
// seconds. The arrow is loosed after the second stage, so the full delay is the life plus
// bootEffectDuration.
engine::Task<void> AttackSkillFireArrowStartAttack::DisappearByFrameTime(float lifeFrame,
                                                                         engine::CancellationToken cancel) {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    // The sound is played on the owner's own device, so other players' charges stay silent here.
    if (const ::Player* owner = Player(); owner && owner->IsCurrentPlayer())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayOneShotInGamePlayerSound(IsNormalEvolved() ? Sound::SubSkill_EvolvedFireArrow_Start
                                                                  : Sound::SubSkill_FireArrow_Start);
    // The animator may be absent. The wait below runs all the same, so the arrow's timing does not
    // depend on it.
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(bootHash);
    co_await DelaySecondByActionDeltaTime(bootEffectDuration, cancel);
    // Must be set before Disappear, because the onDisappeared callback reads it to tell a finished
    // charge from one that was taken back.
    endedByLife = true;
    Disappear();
}

// --- The arrow.

void AttackSkillFireArrowBullet::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                       float shieldDamageRate, float shotAngle,
                                       std::shared_ptr<PlayerSkillProcessFireArrow::Shot> shot,
                                       float interval) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, shotAngle, true, false,
                                 false, true, nullptr, nullptr, false);
    skillProcesser_ = std::move(shot);
    // The interval is copied into the arrow, so later changes to the Shot's interval do not affect
    // an arrow in flight.
    damageRoadIntervalDistance = interval;
    baseAlpha = 1.0f;
}

// Gives up the arrow's share of the Shot and zeroes the travel measurement, so that no distance
// from this flight counts towards the next one.
void AttackSkillFireArrowBullet::Reset() {
    AttackSkillCommonBullet::Reset();
    skillProcesser_.reset();
    damageRoadIntervalDistance = damageRoadTriggerCount = 0.0f;
    previousPosition = engine::Vector3::zero;
}

void AttackSkillFireArrowBullet::Play() {
    AttackSkillCommonBullet::Play();
    // A released arrow must lay no patch and start no loops.
    if (IsReleased()) return;
    // Measured from the launch point, which gets the first patch.
    previousPosition = transform()->position();
    damageRoadTriggerCount = 0.0f;
    if (skillProcesser_) skillProcesser_->GenerateFireRoadAttack(previousPosition);
    // Both loops take the same token, so they stop together when the arrow is released or its
    // player destroyed. A loop left running would go on measuring and laying patches for the
    // object's next flight.
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    MeasureDistanceAsync(cancel).Forget();
    FireRoadLoopAsync(cancel).Forget();
}

// Adds up the distance covered between fixed updates, and FireRoadLoopAsync consumes the sum.
// Because the steps are added one by one, the result is the length of the path flown, not the
// straight distance from the start.
engine::Task<void> AttackSkillFireArrowBullet::MeasureDistanceAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        const engine::Vector3 position = transform()->position();
        damageRoadTriggerCount += engine::Vector3::Distance(position, previousPosition);
        // Must follow the addition, so that the next step is measured from here and no stretch is
        // counted twice.
        previousPosition = position;
    }
}

engine::Task<void> AttackSkillFireArrowBullet::FireRoadLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        // The comparison is strict. With an interval of 1 and steps of 0.4 the count goes 0.4,
        // 0.8, 1.2, and the patch is laid at 1.2. The count then restarts from 0, not 0.2, so the
        // real spacing is 1.2.
        co_await engine::WaitUntil([this] { return damageRoadTriggerCount > damageRoadIntervalDistance; },
                                   engine::PlayerLoopTiming::Update, cancel);
        // Cleared before the next wait, since the condition would otherwise still hold and lay
        // another patch without further travel.
        damageRoadTriggerCount = 0.0f;
        if (skillProcesser_) skillProcesser_->GenerateFireRoadAttack(transform()->position());
    }
}

// --- The patch.

void AttackSkillFireArrowFireRoad::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                         float shieldDamageRate, engine::Vector3 position) {
    AttackSkillFriendlyFireBulletBase::Setup(playerId, attackPower, shieldDamageRate, position, 0.0f, param,
                                             false, true, true, false);
    // Set after the base Setup so that these values stand over whatever it chose. The patch
    // affects players as well as enemies.
    canHitPlayer = true;
    canHitEnemy = true;
    baseAlpha = 1.0f;
    SetPlayerPenetrationCount(0);
    SetPenetrationCount(0);
}

void AttackSkillFireArrowFireRoad::Reset() {
    AttackSkillFriendlyFireBulletBase::Reset();
    // DisappearByFrameTime switches the collider off for the fade. Without this a patch lent again
    // would lie there without touching anything.
    if (engine::Collider2D* collider = attackCollider.Get()) collider->SetEnabled(true);
}

// The collider's state doubles as the burning state: false during the fade, after release and when
// the template has no collider.
bool AttackSkillFireArrowFireRoad::IsBurning() const {
    const engine::Collider2D* collider = attackCollider.Get();
    return !IsReleased() && collider && collider->enabled();
}

engine::Task<void> AttackSkillFireArrowFireRoad::DisappearByFrameTime(float lifeFrame,
                                                                      engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    // Goes off before the fade starts, so IsBurning turns false at once while the object stays
    // lent for another FadeOutDuration seconds.
    if (engine::Collider2D* collider = attackCollider.Get()) collider->SetEnabled(false);
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(endHash);
    co_await DelaySecondByActionDeltaTime(FadeOutDuration, cancel);
    Disappear();
}

// --- The table's lines.

std::vector<AttackObjectTable::Entry> FireArrowAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Sub = PlayerSkillProcessFireArrow::SubEffectIndex;
    // Finds a sub-effect row inside the skill's main row. The arrow and patch setups below capture
    // it and skip their Setup when it returns null.
    const auto row = [](const Skill::LevelParams& params, Sub index) {
        return PlayerSkillProcessBase::SubEffect(params, static_cast<int>(index));
    };
    // The same two positions are attached to all three lines, though the charge itself is set up
    // from the main row.
    const std::vector<AttackObjectTable::SubEffectPosition> subEffects = {
        {static_cast<int>(Sub::Bullet), "Bullet"}, {static_cast<int>(Sub::FireRoad), "FireRoad"}};
    return {
        {"AttackSkillFireArrowStartAttack",
         {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillFireArrowStart, SkillKind::FireArrow},
          {Kind::AttackSkillEvolvedFireArrowStart, SkillKind::EvolvedFireArrow}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillFireArrowStartAttack>(
                 "AttackSkillFireArrowStartAttack",
                 AttackSkillCommonBaseFields<AttackSkillFireArrowStartAttack>().Field(
                     "effectAnimator", &AttackSkillFireArrowStartAttack::effectAnimator));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // With a null Shot the charge runs its whole course and then looses no arrow. The
             // angle of 0 does not fix its pose, which comes from the owner's facing or, without
             // an owner, from the transform.
             static_cast<AttackSkillFireArrowStartAttack&>(object).Setup(playerId, &params, attackPower,
                                                                         shieldDamageRate, 0.0f, nullptr);
         },
         {},
         subEffects},
        {"AttackSkillFireArrowBullet",
         {"AttackSkillCommonBullet", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillFireArrowBullet, SkillKind::FireArrow},
          {Kind::AttackSkillEvolvedFireArrowBullet, SkillKind::EvolvedFireArrow}},
         [](engine::ComponentRegistry& registry) {
             // The rig field is declared in AttackSkillCommonBullet, hence the base's name in the
             // member pointer.
             registry.Register<AttackSkillFireArrowBullet>(
                 "AttackSkillFireArrowBullet",
                 AttackSkillCommonBaseFields<AttackSkillFireArrowBullet>().Field(
                     "rig", &AttackSkillCommonBullet::rig));
         },
         [row](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Skill::LevelParams& params) {
             // With a null Shot the interval of 1 has no visible effect: the loop still counts and
             // clears the distance, but no patch is laid.
             if (const Skill::LevelParams* bullet = row(params, Sub::Bullet))
                 static_cast<AttackSkillFireArrowBullet&>(object).Setup(
                     playerId, bullet, attackPower, shieldDamageRate, 0.0f, nullptr, 1.0f);
         },
         {},
         subEffects},
        {"AttackSkillFireArrowFireRoad",
         {"AttackSkillFriendlyFireBulletBase", "AttackSkillObject", "ActionObject"},
         {{Kind::AttackSkillFireArrowFireRoad, SkillKind::FireArrow},
          {Kind::AttackSkillEvolvedFireArrowFireRoad, SkillKind::EvolvedFireArrow}},
         [](engine::ComponentRegistry& registry) {
             // The patch does not derive from AttackSkillCommonBase, so it starts from the plain
             // object fields and not from the common base's set used by the charge and the arrow.
             registry.Register<AttackSkillFireArrowFireRoad>(
                 "AttackSkillFireArrowFireRoad",
                 AttackSkillObjectFields<AttackSkillFireArrowFireRoad>()
                     .Field("effectAnimator", &AttackSkillFireArrowFireRoad::effectAnimator)
                     .Field("attackCollider", &AttackSkillFireArrowFireRoad::attackCollider));
         },
         [row](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
               const Skill::LevelParams& params) {
             // Setup wants an explicit position, and here the one the object already has is passed
             // back to it.
             if (const Skill::LevelParams* fireRoad = row(params, Sub::FireRoad))
                 static_cast<AttackSkillFireArrowFireRoad&>(object).Setup(
                     playerId, fireRoad, attackPower, shieldDamageRate, object.transform()->position());
         },
         {},
         subEffects},
    };
}
