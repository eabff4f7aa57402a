#pragma once
// The base of every pooled object a player's skill puts on the map that can hit something.
//
// One use: the pool lends it (Reset), the spawner's set-up calls SetupSkill, the object stays
// inactive for one fixed step, then shows and runs Play; it ends by Disappear (life time, owner's
// death or deactivation, a wall, the last allowed hit, an area or quest clear, its own logic),
// which hands it back to its pool (Release). Every wait of a use is bound to
// CancelByReleaseSelfOrDestroyPlayer, which Release cancels, and every loop is a member coroutine,
// which the pool's return ends: nothing of one use reaches the next.
//
// Hits: OnTriggerCommon is the one shared handler (walls, enemies with the re-hit, knockback and
// penetration rules, enemy bullets, breakable objects). Damage reaches enemies only through their
// own intake, which ignores hits of a player this device does not run.
//
// Presentation (alpha per device, particle balancing, sorting offsets, sub-skill hiding, fades)
// lives in AttackSkillObjectPresentation.cpp on the renderers the template lists. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/CallbackList.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Subscription.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/ActionObject.h"
#include "ingame/player/skills/Skill.h"
#include "masterdata/definitions/AttackSkillObjectDefs.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace engine {
class AnimationCurve;
class Collider2D;
}  // namespace engine
class Player;
class EnemyObject;
class IBreakableObject;
class ParticleAlpha;
class CommonAdditionalCollider;
class ISkillAttackCollisionVisualizable;
class PlayerSkillProcesser;

class AttackSkillObject : public ActionObject, public ObjectPools::IPoolableAttackSkill {
  public:
    using DamageAngleType = AttackSkillObjectDefs::DamageAngleType;
    class SkillTargetInfo;  // AttackSkillObjectSkillTargetInfo.h

    using OnDisappeared = std::function<void(AttackSkillObject&)>;
    using OnDamage = std::function<void(AttackSkillObject&, EnemyObject&)>;
    using OnHitBreakableObject = std::function<void(AttackSkillObject&, IBreakableObject&)>;
    using OnHitWall = std::function<void(AttackSkillObject&)>;
    using HitCallback = std::function<void(engine::Collider2D&)>;

    AttackSkillObject();
    ~AttackSkillObject() override;

    // --- The pool's contract.
    IngameManagerDefs::LoadedObjects LoadedObjects() const override { return ActionObject::LoadedObjects(); }
    void RegisterLoaded(IngameManagerDefs::LoadedObjects loadedObjects) override {
        ActionObject::RegisterLoaded(loadedObjects);
    }
    engine::CancellationTokenSource& CancelByReleaseSelfOrDestroyPlayer() override {
        return cancellationTokenSourceWithPlayer;
    }
    // Back to the template's transforms; the callbacks, causer position, landed rate, knockback
    // limit, wall and staying-hit settings cleared, base alpha 0. The flat damage, damage type
    // and sorting flag stay as the last use left them.
    void Reset() override;
    // Ends the use: the owner's listener removed, both cancellations fired, marked returned.
    void Release() override;
    bool IsReleased() const override { return isReleased; }
    void SetIsReleased(bool released) override { isReleased = released; }
    engine::Transform* MyTransform() const override { return ActionObject::MyTransform(); }
    engine::GameObject* MyGameObject() const override { return ActionObject::MyGameObject(); }

    // --- A use.
    virtual bool IsHealable() const { return false; }
    // Takes the owner and the parameters (not owned; they must outlive the use), draws a fresh
    // attack instance uid, reads the parameters, builds the use's cancellations, balances the
    // particles, applies the sorting offset, and starts the hidden step before Play. Without level
    // parameters it throws std::invalid_argument naming the object's kind.
    virtual void SetupSkill(int playerId, float playerAttackPower, float playerShieldDamageRate,
                            const ::Skill::LevelParams* levelParams, bool canSelfDisappearByPlayerDie);
    // The start, one fixed step after the set-up; subclasses call it first.
    virtual void Play();
    // Reads the parameters again: the damage rule, shield damage, scale, element, life, re-hit
    // frames, buff, erase setting, penetration, and a fresh attack uid.
    virtual void UpdateSkillParameters(const ::Skill::LevelParams& params);
    // Waits lifeFrame action frames, then disappears.
    virtual engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel);
    // Tests the owner's death once a frame; then the death cancellation fires and it disappears.
    virtual engine::Task<void> DisappearByPlayerDieAsync(engine::CancellationToken cancel);
    // onDisappeared, then back to the pool (once per use: the pool ignores a returned object).
    virtual void Disappear();
    void DisappearWithDeclarRemoveChildren(const std::vector<engine::Transform*>& declaredDestroyChildlen);
    virtual float CalcDamageHitAngle(const EnemyObject& obj) const;
    virtual engine::Vector3 GetDamageCauserPosition() const;
    // damage = fixedDamageValue + max(1, ceil(attackPower x rate)) for a rate above 0, else 0.
    virtual void OverrideDamage(float attackPower, float damageRate, int fixedDamage);
    virtual void OverrideDamageType(DamageDefs::Enemy type) { overrideDamageType = type; }

    // An area or the quest is being cleared: every object in play goes back and none may come.
    static bool IsBattleClearing();
    // The owner, looked up by id at each use; null once gone.
    ::Player* Player() const { return PlayerOf(PlayerId); }
    // The player of the id, or null.
    static ::Player* PlayerOf(int playerId);
    SkillDefs::Kind SkillKind() const;
    bool IsNoLimitationKnockback() const { return knockbackLimitationCount == 0; }
    // Whether the enemy hit that makes totalHitCount asks for knockback: every hit without a
    // limit, else every knockbackLimitationCount-th.
    bool RequiresKnockback() const {
        return IsNoLimitationKnockback() || totalHitCount % knockbackLimitationCount == 0;
    }
    void SetOnTriggerSetting(bool destroyByWall, bool stayingHit) {
        canDestroyByWall = destroyByWall;
        useStayingHit = stayingHit;
    }
    void SetPenetrationCount(int count) {
        penetrationCount = count;
        isNoLimitPenetration = count == 0;
    }
    void SetKnockbackLimitationCount(int count) { knockbackLimitationCount = count; }
    void ActivateLandedDamage(float rate) { landedDamageRate = rate; }
    void SetDamageCauserPosition(std::optional<engine::Vector3> position) { damageCauserPosition = position; }
    // Ignored below 0; else the flat part of the damage rule, applied at once.
    void SetFixedDamageValue(int value);
    engine::CancellationToken CancelByReleaseSelfOrDestroyPlayerToken() const {
        return cancellationTokenSourceWithPlayer.Token();
    }
    engine::CancellationToken CancelByReleaseSelfOrDestroyPlayerOrDie() const {
        return cancellationTokenSourceWithPlayerDie.Token();
    }

    // --- Hits.
    static void OnTriggerCommon(engine::Collider2D& collider, AttackSkillObject& self);
    // Wall contact with canDestroyByWall: disappears; whether it did.
    static bool DisapearByWallHit(engine::Collider2D& collider, AttackSkillObject& self);
    static void DamageToEnemy(AttackSkillObject& self, EnemyObject& enemy, bool requireKnockback);
    static void AddInGameBuffToEnemy(AttackSkillObject& self, EnemyObject& enemy);
    // The extra collider reports its enter and stay contacts to OnTriggerCommon of attack, its
    // exits to onHitExit.
    static void SetupAsDamageHit(AttackSkillObject& attack, CommonAdditionalCollider& damageCollider,
                                 HitCallback onHitExit);

    // --- Presentation (AttackSkillObjectPresentation.cpp).
    // 1 for the current player's objects and a player id no player has; else by the skill's row:
    // 0 for a resonance cartridge, 0.3 for a weapon skill, 0 for any other.
    static float CalcAlphaOnDistanceFromPlayer(int attackPlayerId, SkillDefs::Kind skillKind);
    // 1 for the current player or an unknown id, else 0.3.
    static float CalcAlphaTapSkillFromPlayer(int attackPlayerId);
    // False exactly for another existing player's sub skill.
    static bool ShouldDisableSubSkillRenderers(int attackPlayerId, SkillDefs::Kind skillKind);
    virtual void SetAlphaRederers();
    void SetAlphaForParticle(engine::ParticleSystem& particle, float alpha);
    void SetAlphaForSpriteRenderer(engine::SpriteRenderer& sprite, float alpha, bool affect);
    void SetBaseAlphaForSpriteRenderer(engine::SpriteRenderer& sprite, bool affect) {
        SetAlphaForSpriteRenderer(sprite, baseAlpha, affect);
    }
    // The alpha on each of alphaParticles still there, and on its own ParticleAlpha.
    void ResetAlphaParticles(float alpha);
    void SetAlphaForTrailParticle(engine::ParticleSystem& particle, float alpha);
    // Per unpaused frame the curve at elapsed / (durationSec x 60) times baseAlpha on each of
    // alphaParticles still there. The curve is read where it stands (a static or a field of the
    // object, outliving the fade).
    virtual engine::Task<void> AnimeParticlesAlphaAsync(const engine::AnimationCurve& alphaCurve,
                                                        float durationSec, engine::CancellationToken cancel);
    // Per unpaused frame the recorded scale times max(0, 1 - t).
    virtual engine::Task<void> ReduceScaleAsync(float durationSec, engine::CancellationToken cancel);
    void UpdateRenderersVisibility();

    // --- Template fields.
    std::vector<engine::ObjectRef<engine::ParticleSystem>> alphaParticles;
    std::vector<engine::ObjectRef<engine::SpriteRenderer>> alphaSprites;
    float psRateOverTimeReductionRate = 0.3f;
    float psRateOverDistanceReductionRate = 0.3f;
    bool DisableSubSkillRenderers = true;

    // --- The use's state.
    int PlayerId = 0;
    const ::Skill::LevelParams* levelParams = nullptr;
    float playerAttackPower = 0.0f;
    float playerShieldDamageRate = 0.0f;
    int damage = 0;
    int fixedDamageValue = 0;
    DamageDefs::Enemy overrideDamageType = DamageDefs::Enemy::None;
    int shieldDamage = 0;
    float scale = 1.0f;
    ElementDefs::Type element = ElementDefs::Type::None;
    int penetrationCount = 0;
    bool isNoLimitPenetration = true;
    float lifeTime = 0.0f;
    int burstGaugeValue = 0;
    int repeatHitFrame = 0;
    InGameBuffDefs::Kind inGameBuffId{};
    int eraseEnemyBulletSetting = 0;
    float damageHitAngle = 0.0f;
    DamageAngleType damageAngleType = DamageAngleType::UseVariables;
    int attackInstanceUid = 0;
    std::uint8_t attackUid = 0;
    int totalHitCount = 0;
    int knockbackLimitationCount = 0;
    std::optional<float> landedDamageRate;
    std::optional<engine::Vector3> damageCauserPosition;
    bool canDestroyByWall = false;
    bool useStayingHit = false;
    bool canSelfDisappearByPlayerDie = false;
    OnDisappeared onDisappeared;
    OnDamage onDamage;
    // The process host whose tally counts this object's enemy hits, after onDamage (onHitEnemy for
    // a friendly-fire bullet), under the kind; set by PlayerSkillProcesser::CountHitsOf, cleared
    // by Reset. The count stops with the host.
    struct HitTally {
        engine::ObjectRef<PlayerSkillProcesser> host;
        SkillDefs::Kind kind{};
    };
    HitTally hitTally;
    OnHitBreakableObject onHitBreakableObject;
    OnHitWall onHitWall;
    float baseAlpha = 0.0f;
    bool isModifiedSortingOrder = false;
    std::unique_ptr<ISkillAttackCollisionVisualizable> attackCollisionVisualizer;

  protected:
    void Awake() override;
    void OnDestroy() override;

    // Recorded once per instance (presentation).
    struct DefaultParticle {
        ObjectPools::DefaultRenderer renderer;
        bool hasTrailColor = false;
        ParticleAlpha* alpha = nullptr;  // a component of the same object
        float rateOverTime = 0.0f;
        float rateOverDistance = 0.0f;
        std::optional<float> reducedRateOverTime;
        std::optional<float> reducedRateOverDistance;
    };
    const DefaultParticle* DefaultOf(const engine::ParticleSystem& particle) const;

  private:
    struct DefaultTransformEntry {
        engine::ObjectRef<engine::Transform> transform;
        ObjectPools::DefaultTransform value;
    };

    engine::Task<void> ActivateAsync(engine::CancellationToken cancel);
    void DisappearBySetActive(bool active);
    void RemoveOwnerListener();
    void RecordDefaultTransforms();
    void RecordPresentationDefaults();
    void InitParticleBalancing();
    void ParticleBalancing();
    void ModifiSortingOrder();

    engine::CancellationTokenSource cancellationTokenSourceWithPlayer;
    engine::CancellationTokenSource cancellationTokenSourceWithPlayerDie;
    bool isReleased = false;
    engine::Subscription questStateSubscription_;
    engine::ObjectRef<::Player> ownerListened_;
    engine::CallbackId ownerListenerId_ = 0;
    std::vector<DefaultTransformEntry> defaultTransformTable;
    std::vector<DefaultParticle> defaultParticleContentTable;
    std::vector<ObjectPools::DefaultRenderer> defaultSpriteContentTable;
};
