#pragma once
// One wind swing (AttackSkillWindWhip): put on its owner's centre every frame, it plays its
// director's swing sequence (to the right, or turned half round about y for Left), which moves its
// hitting tip; enemies the tip enters are hit by the common rule. When the sequence reaches its
// end, onFinish gets the tip's transform (the process lends the finishing blast there). The swing
// lives LongestParticleDurationSec of action time, also when its sequence is longer (the blast then
// never comes), and completes WaitForDisappearedTask when it disappears. The sequence stands still
// in the action pause.
#include <functional>

#include "engine/object/ObjectRef.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "engine/timeline/PlayableDirector.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillWindWhip final : public AttackSkillObject {
  public:
    enum class Direction : int { Left = 1, Right = 2 };
    using OnFinish = std::function<void(engine::Transform& endPoint)>;
    static constexpr float LongestParticleDurationSec = 2.6f;

    void Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
               const ::Skill::LevelParams* param, Direction baseDirection, OnFinish onFinish);
    void Reset() override;
    void Play() override;
    void PauseIn() override;
    void PauseOut() override;

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }
    Direction BaseDirection() const { return baseDirection; }

    // Template fields: the hitting tip (its trigger and contact forwarder; the swing's end point)
    // and the swing's sequence.
    engine::ObjectRef<CommonAdditionalCollider> collider2d;
    engine::ObjectRef<engine::PlayableDirector> director;

  private:
    engine::Task<void> LifeAsync(engine::CancellationToken cancel);
    engine::Task<void> TrackPlayerPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> WatchSequenceEndAsync(engine::CancellationToken cancel);
    void FinishSwing();

    Direction baseDirection{};
    OnFinish onFinish;
    engine::CompletionSource<> waitForDisappearedTaskSource;
};
