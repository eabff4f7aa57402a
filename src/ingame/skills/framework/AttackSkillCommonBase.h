#pragma once
// The layer most attack objects share: one Setup with a spawner's usual arguments, the optional
// double collider (the object's own collider then only meets walls, the damage collider the rest),
// the start with alpha, visibility, life time and owner tracking, and contacts routed into the
// common hit handling.
//
// Hooks: Setup runs while the object is hidden (before Play); Play (one fixed step later) scales,
// applies alpha and visibility, starts the life-time wait and the trackers; subclasses call both
// first. The trigger handlers run after the physics step.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/core/SpineAccessHelper.h"
#include "ingame/skills/framework/AttackPlayerTrackables.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillCommonBase : public AttackSkillObject,
                              public engine::ITriggerEnter2DHandler,
                              public engine::ITriggerStay2DHandler,
                              public engine::ICollisionEnter2DHandler {
  public:
    using IPlayerPositionTrackable = AttackPlayerPositionTrackable;
    using IPlayerRotationTrackable = AttackPlayerRotationTrackable;

    AttackSkillCommonBase();
    ~AttackSkillCommonBase() override;

    virtual void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                       float playerShieldDamageRate, float angle, bool canDestroyByWall, bool useStayingHit,
                       bool isTapSkill, bool canSelfDestroy, OnDamage onDamage, OnDisappeared onDisappeared,
                       bool canSelfDisappearByPlayerDie);
    void Reset() override;
    void Play() override;

    // While the owner exists: the trackable's position (rotation) each fixed step.
    engine::Task<void> TrackPlayerPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> TrackPlayerRotationAsync(engine::CancellationToken cancel);

    bool UseDoubleCollider() const { return wallHitCollider && damageCollider; }
    bool IsNormalEvolved() const { return levelParams && levelParams->IsNormalEvolved(); }
    bool IsAssistEvolved() const { return levelParams && levelParams->IsAssistEvolved(); }
    bool IsEvolvedAny() const { return levelParams && levelParams->IsEvolvedAny(); }
    bool IsResonance() const { return levelParams && levelParams->IsResonance(); }
    bool IsNormalEvolvedOrResonance() const {
        return levelParams && levelParams->IsNormalEvolvedOrResonance();
    }
    bool IsEvolvedAnyOrResonance() const { return levelParams && levelParams->IsEvolvedAnyOrResonance(); }
    InGamePlayerSoundAccessHelper* SoundAccessHelper() const {
        return soundAccessHelper_ ? &*soundAccessHelper_ : nullptr;
    }
    bool CanSelfDestroy() const { return canSelfDestroy; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Template fields.
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::ObjectRef<engine::ParticleSystem>> particles;
    engine::ObjectRef<engine::Collider2D> wallHitCollider;
    engine::ObjectRef<CommonAdditionalCollider> damageCollider;
    SpineAccessHelper spineAccessHelper;

    // Set by subclasses or their set-up for one use; the reset clears them.
    std::shared_ptr<IPlayerPositionTrackable> positionTrackable;
    std::shared_ptr<IPlayerRotationTrackable> rotationTrackable;
    HitCallback onExitDamageCollider;

  protected:
    void Awake() override;

    bool canSelfDestroy = true;

  private:
    // Made anew by each set-up, in place (the helper caches its decision as it is first asked).
    mutable std::optional<InGamePlayerSoundAccessHelper> soundAccessHelper_;
    float spriteTemplateAlpha_ = 1.0f;
};
