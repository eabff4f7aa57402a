#pragma once
// The landmine's objects and their lines of the attack-object table.
// - AttackSkillLandmine (AttackSkillLandmine, AttackSkillEvolvedLandmine): hidden, then shown and
//   armed once its appearing effect's start lifetime has passed; an enemy it may damage touching it
//   (entering or staying) sets off its explosion, a child collider on for two fixed steps that hits
//   by the common rule. A normal mine then disappears after its hitting effect's duration; an
//   evolved one shows its sprite again 0.4 s later and re-arms after 60 / HittableNumPerSec frames
//   (0: never). At the end of LifeTime it explodes once more (cancelling a running explosion) and
//   disappears.
// - AttackAssistSkillEvolvedLandmine (the shell): its collider comes on after 0.5 s; each enemy it
//   damages while armed snaps it shut ("close"), sends a shockwave from its emitter through its
//   process and reopens ("open") 0.4 s later; it re-arms after 1 / hittableNumPerSec seconds. It may
//   hold a pearl, hidden while it is shut. At the end of LifeTime its collider goes off, its pearl
//   goes, "end" plays and a second later it disappears.
// - AttackAssistSkillEvolvedLandminePearl: a friendly-fire object that only its owner picks up
//   (when the row allows self hits): the row's player buff, and it disappears.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/CancellationToken.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/AttackSkillFriendlyFireBulletBase.h"
#include "ingame/skills/kinds/Landmine/PlayerSkillProcessLandmine.h"

class AttackSkillLandmine final : public AttackSkillObject,
                                  public engine::ITriggerEnter2DHandler,
                                  public engine::ITriggerStay2DHandler {
  public:
    // The spacing the process keeps between mines.
    static constexpr float CircleColliderRadius = 2.5f;
    static constexpr float ShowSpriteDelaySecond = 0.4f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, OnDisappeared onDisappeared);
    void Reset() override;
    void Release() override;
    void Play() override;
    void HideAll();
    // Starts its fading at once (for an owner that caps its live mines).
    void DestroyByMaximumNum();
    // The mine's own contact: arms the explosion on an enemy it may damage.
    void OnTriggerCommon(engine::Collider2D& collider);
    void OnHitExposion(engine::Collider2D& collider) { AttackSkillObject::OnTriggerCommon(collider, *this); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTriggerCommon(other); }

    bool IsEvolved() const { return param && param->SkillKind() == SkillDefs::Kind::EvolvedLandmine; }
    bool CanBodyHit() const { return canBodyHit; }
    bool IsExploding() const;
    int Explosions() const { return explosions; }

    // Template fields.
    std::vector<engine::ObjectRef<engine::ParticleSystem>> particles;
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;
    engine::ObjectRef<engine::ParticleSystem> hittingParticle;
    engine::ObjectRef<engine::ParticleSystem> appearingParticle;
    engine::ObjectRef<engine::ParticleSystem> disappearingParticle;
    engine::ObjectRef<CommonAdditionalCollider> explosion;

  private:
    engine::Task<void> AppearAsync(engine::CancellationToken cancel);
    engine::Task<void> HitAsync(bool willDisappear, engine::CancellationToken cancel);
    engine::Task<void> ShowSpriteAsync(engine::CancellationToken cancel);
    engine::Task<void> ExplosionAsync(engine::CancellationToken cancel);
    engine::Task<void> DisappearAsync(engine::CancellationToken cancel);
    engine::Task<void> WaitForLifeEndAsync(engine::CancellationToken cancel);
    void SetEffectActive(const engine::ObjectRef<engine::ParticleSystem>& effect, bool active);
    void SetSpriteActive(bool active);

    float aliveFrame = 60.0f;
    const ::Skill::LevelParams* param = nullptr;
    bool canBodyHit = false;
    engine::CancellationTokenSource hitCancelation;
    // hitCancelation or the use's end: the explosion of a contact runs under it.
    engine::CancellationTokenSource hitLinkedCancelation;
    int explosions = 0;
};

class AttackAssistSkillEvolvedLandminePearl final : public AttackSkillFriendlyFireBulletBase {
  public:
    void Setup(int ownerPlayerId, const ::Skill::LevelParams* levelParams, engine::Vector3 initialPosition,
               std::function<void()> onDisappearedPearl);
    bool IsPossibleHitPlayer(const ::Player& hitPlayer) const override;
};

class AttackAssistSkillEvolvedLandmine final : public AttackSkillCommonBase {
  public:
    static constexpr float AppearDelaySecond = 0.5f;
    static constexpr float DisaappearDelaySecond = 1.0f;
    static constexpr float ShellOpenDelaySecond = 0.4f;
    static constexpr const char* HashEndTrigger = "end";
    static constexpr const char* HashOpenTrigger = "open";
    static constexpr const char* HashCloseTrigger = "close";

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, PlayerSkillProcessLandmine* skillProcesser,
               std::uint8_t shellUid, int hittableNumPerSec, bool requireGeneratePearl,
               std::function<void(std::uint8_t)> onDisappearedShell);
    void Reset() override;
    void Release() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;

    engine::Vector3 GetCurrentPosition() const;
    void OnDisappearedPearl() { generatedPearl = nullptr; }
    std::uint8_t ShellUid() const { return shellUid; }
    bool CanBodyHit() const { return canBodyHit; }
    AttackAssistSkillEvolvedLandminePearl* GeneratedPearl() const { return generatedPearl.Get(); }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<engine::Transform> emitterTransform;
    engine::ObjectRef<engine::Collider2D> shellCollider;

  private:
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);
    engine::Task<void> HitEnemyAsync(engine::CancellationToken cancel);
    engine::Task<void> DelayOpenShellAsync(engine::CancellationToken cancel);
    void SetTrigger(const char* trigger);
    void EnableShellCollider(bool enabled);
    void DisappearPearl();

    engine::ObjectRef<PlayerSkillProcessLandmine> skillProcesser;
    std::uint8_t shellUid = 0;
    int hittableNumPerSec = 0;
    bool requireGeneratePearl = false;
    engine::ObjectRef<AttackAssistSkillEvolvedLandminePearl> generatedPearl;
    bool canBodyHit = false;
};

std::vector<AttackObjectTable::Entry> LandmineAttackObjectEntries();
