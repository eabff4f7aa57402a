#pragma once
// The evolved wands' ring of fire under the gods-rare buff (ESEFireWandRadialShockwave,
// ESEPineappleRadialShockwave): it sits on the owner's centre at every unpaused fixed step, grows
// from nothing to ScaleRate over LifeTime frames of action time while its collider hits on entry and
// on every continuing contact, then stops hitting, plays its "end" trigger and disappears a second
// later; WaitForDisappearedTask completes then. Its owner's death stops it where it stands.
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillEvolvedFireWandRadialShockwave final : public AttackSkillCommonBase {
  public:
    static constexpr const char* HashEndTrigger = "end";
    // The close after the growth, in frames of action time.
    static constexpr float CloseFrame = 60.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    void Reset() override;
    void Play() override;
    void OnHitTrigger(engine::Collider2D& collider) { OnTriggerCommon(collider, *this); }

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }

    // Template fields: the ring's animator stand-in (trigger "end") and its hit collider.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<CommonAdditionalCollider> shockwaveCollider;

  private:
    engine::Task<void> SyncPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);

    engine::CompletionSource<> waitForDisappearedTaskSource;
};
