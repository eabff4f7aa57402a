#pragma once
// An enemy on a map: one pooled instance per spawn. Setup takes the spawner's record, scales HP
// and attack by the human players and the wave, and runs the enemy on its enemy clock (the action
// clock times the enemy manager's factor; 0 for a time-stopped common enemy; the plain action
// clock once dead): per fixed step the hate timer, processing (live time, tint, buffs, move
// speed), knockback, the animator culled outside the camera. Moves go through a strategy on the 2D body
// (AcceleratorLight) or the transform; the map-outside observer pulls an enemy on the Enemy layer back onto
// walkable ground once a second. Drawing: tint through the sprite renderer's property block, facing, triggers
// by hash.
//
// Hits (EnemyObjectDamage.cpp) are computed on the attacking player's device only and queued for
// the peers; deaths and drops in EnemyObjectDeath.cpp, contact damage in EnemyObjectContact.cpp,
// buffs, burning and heals in EnemyObjectStatus.cpp, the shield in EnemyObjectShield.cpp.
// Skeletal enemies (the bosses) draw through a SkeletonAnimation in their children instead of the
// sprite (EnemyObjectSpine.cpp): visibility, tint, animations on track 0 at the adjusted speed,
// bones. Not here yet: HP gauges (their set-up step is an empty call in place).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/Element.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/core/EnemyActionObject.h"
#include "ingame/enemies/core/EnemyMoving.h"
#include "ingame/enemies/core/EnemySetupParam.h"
#include "ingame/enemies/core/EnemySpawnProcesser.h"
#include "ingame/enemies/core/marks/EnemyHPGauge.h"
#include "ingame/player/ICounterAttackTarget.h"
#include "ingame/player/PlayerDamageHistory.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyManagerDefs.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/definitions/InGameCommonSoundDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {
class MasterEnemy;
class MasterEnemySpawner;
class MasterAdjustBattleBalance;
class MasterInGameBuffEffectSet;
}  // namespace KorvoMasterData
namespace engine {
class SkeletonAnimation;
struct SkeletonData;
class MeshRenderer;
class Rigidbody2D;
class Collider2D;
class SpriteRenderer;
class SpriteAnimator;
class CancellationTokenSource;
}  // namespace engine
class IEnemyMapHost;
class IEnemyDropHost;
class EnemyDamageHistories;
class EnemyShield;
struct RPCBossEnemyStateNetworkObject;
class CharacterShadow;
class Player;
class SignPool;
class EnemyDamageActionProcesserBase;
class EnemyInhaleStateParams;
class IEnemyDebugable;
class WallSpacerController;
class IInGameEventDamageRankingManager;

class EnemyObject : public EnemyActionObject,
                    public ObjectPools::IPoolableEnemy,
                    public IInGameBufPopupBaseObject,
                    public IBuffEffectTarget,
                    public IDamageExecutor,
                    public IInGameBuffEnemy,
                    public ICounterAttackTarget,
                    public engine::ITriggerEnter2DHandler,
                    public engine::ITriggerExit2DHandler,
                    public engine::ICollisionEnter2DHandler {
  public:
    using KnockbackType = EnemyObjectDefs::KnockbackType;
    using IMoving = EnemyMoving::IMoving;
    using MovingByRigidbody = EnemyMoving::MovingByRigidbody;
    using MovingByTrnasform = EnemyMoving::MovingByTrnasform;
    enum class RendererType : int { None = 0, Sprite = 1, Spine = 2 };

    struct Knockback {
        float Speed = 0.0f;
        float Time = 0.0f;
        float DecSpeed = 0.0f;
        float Angle = 0.0f;
    };

    using SetupParam = EnemySetupParam;
    class ShieldState;

    // Implemented by an enemy whose stun effect sits higher than its scale puts it.
    class IStunEffectAdjustable {
      public:
        virtual ~IStunEffectAdjustable() = default;
        // Extra height of the stun effect.
        virtual float OffsetY() const = 0;
    };

    // The rates of one hit, multiplied in CalcFinalDamage's grouping.
    struct DamageRates {
        float shield = 1.0f;
        float element = 1.0f;
        // The attacker's bonus for the attack element.
        float elementBonus = 0.0f;
        float type = 1.0f;
        float buff = 1.0f;
        float target = 1.0f;
        // The damage-ranking event's rate of the attacker's skill (1 outside such a quest).
        float ranking = 1.0f;
    };

    static constexpr std::uint8_t ContactDamageIntervalFrame = 30;

    EnemyObject();
    ~EnemyObject() override;

    // Base HP of an enemy row at a level: hp + level_growth_hp x (level - 1) in 32-bit integers.
    static int CalcBaseHp(const KorvoMasterData::MasterEnemy& enemy, int level);
    // HP of an enemy row at a level: (balance hp / 10000) x (map HP rate x base HP) in single
    // precision, truncated.
    static std::int64_t CalcMaxHp(const KorvoMasterData::MasterEnemy& enemy,
                                  const KorvoMasterData::MasterAdjustBattleBalance& balance, int level,
                                  float mapHpRate);
    // (balance attack / 10000) x (base attack x map attack rate), truncated.
    static int CalcBaseAttackPower(const KorvoMasterData::MasterEnemy& enemy,
                                   const KorvoMasterData::MasterAdjustBattleBalance& balance, int level,
                                   float mapAttackRate);

    // --- Life.
    // False, with one error naming spawner, enemy id and table, when the enemy, race or balance
    // row does not exist; the caller returns the enemy to its pool.
    virtual bool Setup(const SetupParam& param);
    void Reset() override;
    void Release() override;
    bool IsReleased() const override { return isReleased; }
    void SetIsReleased(bool released) override { isReleased = released; }
    void PauseIn() override;
    void PauseOut() override;
    // Nothing for a dead enemy; else HP 0 and dead, the kill not counted.
    void KillWithoutCount();
    // HP 0 and dead at once, also when already dead; the knock-back angle is the damage angle.
    void SelfDestruction(float knockbackAngle);
    // Starts the enemy once it is placed (or its appear sign is over); subclasses start their
    // appearance and behaviour here.
    virtual void Play() {}
    // Leaves the field: dead, and removed from its map, which returns it to its pool. May run on a
    // dead enemy; a second call finds it unregistered and does nothing.
    virtual void Disappear();
    // Only common enemies show the appear sign.
    bool IsWithoutAppearSign() const { return !IsCommon(); }
    // Boss links: the admin boss base takes its slave bosses here; other enemies have none.
    virtual void RegisterSlave(EnemyObject& slave) { (void)slave; }
    // A burst hit on this device's host: the skeletal bosses answer it with their BurstDamage state.
    virtual void RegisterBurstDamage(int playerId, float angle) {}
    void SetIsAppearanceEffectActive(bool active) { isAppearanceEffectActive = active; }
    void SetIsAppearing(bool appearing) { IsAppearing = appearing; }
    bool GetIsAppearing() const { return IsAppearing; }
    // Set by the walk-in while the enemy crosses a wall.
    void SetIsWalkInWall(bool walkInWall) { IsWalkInWall = walkInWall; }
    // The hit collider; none without one.
    engine::Collider2D* MyCollider() const;
    bool IsAppearanceEffectActive() const { return isAppearanceEffectActive; }

    // --- Clock.
    float GetEnemyDT() override;
    // The enemy time of this step that a life counts: the enemy clock times the step's
    // battle-clock frames (EnemyManager::BattleFramesOfStep; one in solo play).
    float GetEnemyLifeDT();
    engine::Task<void> DelaySecondByEnemyDeltaTime(float sec, float initialSec = 0.0f,
                                                   engine::CancellationToken cancel = {});
    engine::Task<void> DelayFrameByEnemyDeltaTime(float frame, float initialFrame = 0.0f,
                                                  engine::CancellationToken cancel = {});
    // Refused on enemies (std::logic_error "Do not use ... in EnemyObject").
    engine::Task<void> DelaySecondByActionDeltaTime(float sec, engine::CancellationToken token = {}) override;
    engine::Task<void> DelayFrameByActionDeltaTime(float frame,
                                                   engine::CancellationToken token = {}) override;
    engine::CancellationToken CancelByReleaseOrDestroy() const;

    // --- Movement.
    void Move(float unitPerSec, engine::Vector3 normalizedDirection, bool flipToDirection);
    void MoveByVelocity(engine::Vector3 velocity, bool flipToDirection);
    void MoveByEverySec(engine::Vector3 velocity, float processIntervalSec, bool flipToDirection);
    void MovePosition(engine::Vector3 position);
    void SetMovingByTransform();
    void SetMovingByRigidbody();
    // Each processing step; the debug hook has the last word before a hit stop's 0.
    void ApplyMoveSpeed();
    float MoveSpeed = 0.0f;
    // The master speed with the move-speed buff, without the spawner's rate or slow-down areas,
    // through the debug hook; 0 during a hit stop.
    float CalcMoveSpeedWithoutSpawnerSpeed() const;
    // The spawner's move-speed rate in MoveSpeed (1 while appearing, in a wall or without a spawner).
    float MoveSpeedRateBySpawner() const;
    void StartKnockback(KnockbackType type, float damageAngle);
    void KnockbackProgress();
    const Knockback& GetKnockback() const { return knockback; }
    bool NeedMapOutsideCheck() const;
    virtual bool CheckOutsideOfMap() const;
    // One correction toward the map's start position (what the observer runs once a second).
    void CorrectOutsideOfMap();
    // The spawner's movement area (relative to the map object), none for a free enemy.
    const std::optional<AreaBoundsInt>& MoveAreaBounds() const { return moveAreaBounds; }
    // The spawner row asks for a walk-in: any direction but None; for AutoSetting only when placed
    // outside the walkable map.
    bool NeedForceMove() const;
    // Sleeping enemies (a spawner row with a wake-up distance) wait until hit or a player is near.
    bool IsWaitWakeUp() const;
    float GetWakeUpDistance() const;
    virtual bool CheckWakeUp();
    // A pull toward target, fading to nothing at twice the radius; the body then moves at most 15
    // units per second.
    void VacuumStep(engine::Vector3 targetPosition, float force, float radius);

    // --- Boss states shared with the other devices.
    enum class RPCType : int { None = 0, BossState = 1 };
    RPCType GetRPCType() const { return RpcType; }
    // The current boss-state record for the other devices (the base: all zero).
    virtual RPCBossEnemyStateNetworkObject GetBossEnemyRPCState() const;
    // A boss-state record from the host; false when refused (the base, no boss, refuses it).
    virtual bool ReflectRPCBossState(const RPCBossEnemyStateNetworkObject& state);

    // --- Hate.
    // The player a behaviour chases (0 for none).
    void SetChasingPlayer(const Player* player);
    int GetChasingPlayerId() const { return chasingPlayerId; }
    // A taunt: the enemy hates the player for leftTime enemy frames, and shows the "!" over itself.
    virtual void SetForceHatePlayer(int playerId, float leftTime);
    // A living enemy's "!" from its pool, following it.
    void HoistToExclamationMark();
    // A taunt by a tap skill: only for a player this device runs, queued for the peers
    // (IForceHateRegistry, the frames truncated) and applied here.
    virtual void SetForceHateByLocalPlayer(const Player& player, float leftTime, int timestamp);
    void HateTimerProgress();
    int ForceHatePlayerId() const { return forceHatePlayerId; }
    int HatePlayerId() const { return hatePlayerId; }
    float HateTimer() const { return hateTimer; }

    // --- Drawing.
    void SetMaterialColor(engine::Color col);
    void SetAlpha(float alpha);
    engine::Color BaseColor = engine::Color::white;
    bool FlipLeft() const { return flipLeft; }
    void SetFlipLeft(bool left);
    void UpdateFlipByDirection(engine::Vector3 direction);
    void SetSpriteAnimTrigger(int animHash, float speed, bool force);
    float GetAdjustedAnimSpeed();
    void ApplyAdjustedAnimSpeed();
    float GetEnemyScale() const;
    // The gauge over a middle boss or an elite monster; none for the others.
    EnemyHPGauge* GaugeObject() const { return gaugeObject.Get(); }
    int GetSpawnedWave() const { return SpawnedWave; }
    // Above the centre, where the gauge floats.
    float GetHpGaugeOffset() const { return damageNumberOffsetY; }
    // Above the centre, where the exclamation mark sits.
    static inline const engine::Vector3 defalultExclamationMarkOffset{0.0f, 1.0f, 0.0f};
    virtual engine::Vector3 GetExclamationMarkOffest() const { return defalultExclamationMarkOffset; }
    // The scale of its set-up (its effects take the x component).
    const engine::Vector3& OriginalScale() const { return originalScale; }
    // The main camera's view, grown by size, holds the transform's position.
    static bool IsObjectInCamera(const engine::Transform& target, float size);
    // No player's position of the frame lies within 10 units across and 15 up or down (strictly).
    bool IsScreenOut() const;
    // Screen-out death is on (from the set-up) and the enemy has lived more than 300 frames.
    virtual bool IsEnableScreenOutDeath() const;
    // The sprite animator runs only while the enemy is in the camera (each fixed step).
    void AnimationUpdateControl();
    float GetEnemyRadius() const { return GetEnemyScale() * 0.5f; }
    // The home layer: the flying-enemy layer for a monster of the flying behaviour, else the
    // template's layer.
    int GetOriginalObjectLayer() const;
    // Back to the home layer when on another one (through SetInGameLayer).
    void SetOriginalObjectLayer(bool syncWallSpacer);
    // With syncWallSpacer, a wall spacer is switched off on a flying layer and on on any other.
    void SetInGameLayer(InGameLayer::Value layer, bool syncWallSpacer);
    InGameLayer::Value CurrentInGameLayer() const;
    // The second collider that keeps other enemies away (bosses with a wall collider install theirs
    // at their set-up); none for the regular monsters. A new lending drops it.
    bool HasWallSpacer() const { return wallSpacerController != nullptr; }
    WallSpacerController* GetWallSpacerController() const { return wallSpacerController.get(); }
    void SetWallSpacerController(std::unique_ptr<WallSpacerController> controller);
    // The alpha from 0 to 1 (in) or 1 to 0 (out) over lifeFrame enemy frames, one step a frame;
    // ends at the full value. Ends quietly, where it stands, with the enemy's life or the caller's signal.
    engine::Task<void> FadeInAsync(float lifeFrame, engine::CancellationToken cancel = {});
    engine::Task<void> FadeOutAsync(float lifeFrame, engine::CancellationToken cancel = {});
    engine::Transform* AnimationRoot() const { return animationRoot; }
    engine::SpriteAnimator* SpriteAnimator() const;
    // The sprite's current state (layer 0) does not loop and has played to its end.
    bool IsStoppedAnim() const;
    // None when the catalogue had no shadow template at the wake step.
    CharacterShadow* Shadow() const;
    // The lift of an enemy off the ground (thrown, floated, spun): its shadow stays that far below.
    float GetShadowJumpOffset() const { return ShadowJumpOffset; }
    void SetShadowOffsetY(float offsetY);
    // The ground point under the enemy, from its position.
    virtual engine::Vector3 GetShadowOffset() const { return shadowOffset; }

    // --- Visibility and skeletal drawing (EnemyObjectSpine.cpp).
    RendererType EnemyRendererType() const { return rendererType; }
    // The renderer of the enemy's type: the sprite here, the skeleton for skeletal enemies.
    virtual bool IsVisible() const { return IsVisibleAsSprite(); }
    virtual void SetVisible(bool visible) { SetVisibleAsSprite(visible); }
    // A write shows or hides the renderer and the shadow and switches the collider (wall spacer
    // synced); nothing while LockVisibleStateChange is set.
    bool IsVisibleAsSprite() const;
    void SetVisibleAsSprite(bool visible);
    bool IsVisibleAsSpine() const;
    void SetVisibleAsSpine(bool visible);
    bool LockVisibleStateChange = false;
    // The hit collider on or off; with syncSpacer the wall spacer follows.
    void SetColliderStatus(bool flag, bool syncSpacer);
    bool GetColliderStatus() const;
    // Skeletal enemies only (nothing for sprites): SetSpineAnimation.
    void SetSpineAnimTrigger(const std::string& animName, float speed, bool loop, bool force);
    // On track 0 when the name differs from the last one or force; a one-shot marks itself playing
    // until it completes. The speed is taken and applied in every case.
    void SetSpineAnimation(const std::string& animName, float speed, bool loop, bool force);
    bool FindSpineAnimation(const std::string& animName) const;
    // Seconds; 0 without the animation.
    float GetSpineAnimationDuration(const std::string& animName) const;
    // The bone's world position; the centre without such a bone (or a skeleton).
    engine::Vector3 GetSpineBoneWorldPosition(const std::string& boneName) const;
    bool FindSpineBone(const std::string& boneName) const;
    // The bone the pictures on a downed enemy follow.
    static constexpr const char* BodyBoneName = "visual_center";
    // The body bone's world position; the centre without that bone (or a skeleton).
    engine::Vector3 BodyBoneWorldPosition() const;
    // Lying down after a burst (a boss's BurstDamage state): what follows the enemy follows its
    // body bone meanwhile.
    bool IsDownedVisualByBurst = false;
    // No one-shot skeletal animation is playing.
    bool IsStoppedSpineAnim() const { return !playingOneShotAnimation; }
    const std::string& LastSpineAnimName() const { return lastSpineAnimName; }
    engine::SkeletonAnimation* SkeletonAnimationOf() const;

    // --- Queries.
    EnemyDefs::Kind EnemyKind() const;
    EnemyDefs::Category Category() const;
    bool IsCommon() const { return Category() == EnemyDefs::Category::Common; }
    bool IsMapBoss() const { return Category() == EnemyDefs::Category::MapBoss; }
    bool IsMiddleBoss() const { return Category() == EnemyDefs::Category::MiddleBoss; }
    bool IsSlaveBoss() const { return Category() == EnemyDefs::Category::SlaveBoss; }
    bool IsEliteZako() const { return Category() == EnemyDefs::Category::EliteZako; }
    bool IsAdminBoss() const { return Category() == EnemyDefs::Category::HiddenAdminBoss; }
    bool IsMapBossKind() const { return IsMapBoss() || IsSlaveBoss(); }
    EnemyDefs::EnemyRace EnemyRace() const;
    Element::Type ElementType() const;
    // A Lich never keeps its wave from being wiped out.
    bool WithoutLivingCount() const { return EnemyRace() == EnemyDefs::EnemyRace::MiddleBossLich; }
    // Skills may aim at it: not dead, not appearing, its hit collider on.
    bool IsSkillTarget() const;
    // A shield that currently absorbs damage.
    bool IsShieldEffective() const;
    // The shadow offset in world space.
    engine::Vector3 GetFloorPosition() const;
    bool GetIsBossKind() const { return IsBossKind; }
    bool GetIsDropTapItem() const { return IsDropTapItem; }
    int GetCoin() const { return Coin; }
    int GetHealPotionPercent() const { return HealPotionPercent; }
    int GetSpawnSequenceId() const { return SpawnSequenceId; }
    Player* GetTargetPlayerBySpawner() const { return TargetPlayerBySpawner; }
    // The map object the enemy stands on; none for a free enemy.
    IEnemyMapHost* MapHost() const { return mapHost; }
    // This enemy is the damage-ranking event's target in a damage-ranking quest.
    bool IsDamageRankingTarget() const { return DamageRankingTargetEvent() != nullptr; }
    // The spawner row of this life; none for an enemy set up without one.
    const KorvoMasterData::MasterEnemySpawner* GetSpawnerMaster() const { return SpawnerMaster; }
    // The unit direction a spawner of target type TargetAngle or TargetPosition set (zero for a
    // spawner whose target is its appear position).
    bool IsTargetAngleSetted() const { return TargetAngleSetted; }
    engine::Vector3 GetTargetAngle() const { return TargetAngle; }
    // Plain setters of spawners and summons: the player the spawner targets, the parent enemy.
    void SetupTargetPlayer(Player* player) { TargetPlayerBySpawner = player; }
    void SetParentEnemyInfo(const EnemySpawnProcesser::ParentEnemyInfo& info) { parentEnemyInfo = info; }
    // The parent spawner's first enemy of this enemy's play; none without a parent.
    const std::optional<EnemySpawnProcesser::ParentEnemyInfo>& GetParentEnemyInfo() const {
        return parentEnemyInfo;
    }
    int AttackPower() const;
    std::int64_t GetHp() const { return Hp; }
    std::int64_t GetMaxHp() const { return MaxHp; }
    int GetBaseAttackPower() const { return BaseAttackPower; }
    int GetEnemyAttackId() const { return EnemyAttackId; }
    std::uint16_t GetEnemyId() const { return EnemyInstanceId; }
    int GetSpawnerId() const { return SpawnerId; }
    int GetMapId() const { return MapId; }
    bool GetIsStable() const { return IsStable; }
    // Every enemy but a common one shows its HP.
    virtual bool IsEnableHpGauge() const { return !IsCommon(); }
    float LiveTime() const { return liveTime; }
    // The battle-clock frames the enemy was already due when made (EnemySetupParam::ageFrames).
    float SpawnAgeFrames() const { return spawnAgeFrames; }
    const KorvoMasterData::MasterEnemy* EnemyData() const { return enemyData; }
    EnemyDefs::MovementKind GetMovementKind() const { return movementKind; }
    EnemyDefs::AppearKind GetAppearKind() const { return appearKind; }
    EnemyDamageHistories* DamageHistories() const { return damageHistories; }
    InGameBuffProcesser& BuffProcesser() { return inGameBuffProcesser; }
    // The debug hook; the additional set-up makes the no-op one for every use.
    IEnemyDebugable& EnemyDebugable() const { return *enemyDebugable; }
    // None puts the no-op one back.
    void SetEnemyDebugable(std::unique_ptr<IEnemyDebugable> debugable);
    // The warning signs of this life's attacks: new at each lending, disposed at the return.
    SignPool* GetSignPool() const { return signPool.get(); }

    bool isDead = false;
    // Set by a regular monster whose death makes another spawner spawn: it still counts as living
    // (its wave is not wiped out) until it disappears.
    bool WithoutWipeoutCheck = false;

    // --- Damage reactions: the record the damage dispatch writes and a regular monster's body turns
    // into its reaction state at its next step.
    // The damage type of the pending or running reaction (None when none) and the type whose
    // reaction is played.
    DamageDefs::Enemy actionByDamageType = DamageDefs::Enemy::None;
    DamageDefs::Enemy referenceActionByDamageType = DamageDefs::Enemy::None;
    // Frames of a pending hit stop.
    float HitStopFrame = 0.0f;
    // Degrees of the last hit that reached the dispatch.
    float damageHitAngle = 0.0f;
    // The player who blew the enemy up (0 for none); the blow-up's landing damage is theirs.
    int blowUpPlayerId = 0;
    // The running reaction, or none.
    std::shared_ptr<EnemyDamageActionProcesserBase> currentDamageReactionProcesser;
    // The parameters of a pending or running capture, push-up, bite, attraction or tornado; none.
    std::unique_ptr<EnemyInhaleStateParams> enemyInhaleParams;
    void ResetInhaleState();
    // A hit stop holds the move speed at 0.
    bool IsAcitveHitStop = false;
    // Blow-up hooks, called by the blow-up processer; the base finish clears both action types.
    virtual void OnStartBlowup() {}
    virtual void OnLandedByBlowup(float landedDamage, SkillDefs::Kind landedDamageSkillKind) {
        static_cast<void>(landedDamage);
        static_cast<void>(landedDamageSkillKind);
    }
    virtual void OnFinishBlowup();
    // Contact damage to players (switched off during a blow-up and a tornado).
    void EnableContactDamage(bool enable) { enableContactDamage = enable; }
    bool IsEnableContactDamage() const { return enableContactDamage; }

    // --- IInGameBufPopupBaseObject, IBuffEffectTarget, IDamageExecutor, IInGameBuffEnemy.
    engine::Vector3 GetInGameBuffPopupPosition() override;
    engine::CancellationToken CancelAsPopupBase() override { return CancelByReleaseOrDestroy(); }
    bool IsDead() override { return isDead; }
    bool CanPlayBuffEffectSound() override { return true; }
    engine::Transform* MyTransform() override { return ActionObject::MyTransform(); }
    bool IsPause() override { return ActionObject::IsPause(); }
    float GetActionDT() override { return ActionObject::GetActionDT(); }
    engine::Vector3 GetBuffEffectOffset() override { return {}; }
    float GetBuffEffectScale() override { return GetEnemyScale(); }
    // The position of CenterTransform. Final: the registry's distance queries read that transform
    // directly (MapObjectParts::RegisteredEnemy).
    engine::Vector3 GetCenterPosition() const final;
    // The transform cached at Awake, the component's own before it.
    const engine::Transform* CenterTransform() const;
    float HpRate() const override;
    void UpdateMaxHp() override {}
    void SetHpWithRate(float rate) override;
    engine::CancellationToken CancelAsBuffEffectTarget() override { return CancelByReleaseOrDestroy(); }
    IInGameBuffEnemy* AsInGameBuffEnemy() override { return this; }
    std::pair<Side, int> GetIdAsDamageExecutor() const override { return {Side::Enemy, EnemyInstanceId}; }
    EnemyDefs::Category GetEnemyCategory() const override { return Category(); }
    EnemyDefs::Kind GetEnemyKind() const override { return EnemyKind(); }
    int GetGaugeColorIndex() const override { return 0; }

    // --- Damage intake (EnemyObjectDamage.cpp).
    // False for a dead, damage-disabled or released enemy; otherwise whether the attack uid's
    // re-hit interval has run out (true for an enemy without a history).
    bool IsPossibleDamage(std::uint8_t attackUid) const;
    // A re-hit entry without damage.
    void SetDamageHistory(std::uint8_t attackUid, int repeatFrame);
    bool IsEnableDamage() const { return EnableDamage; }
    void SetEnableDamage(bool enable) { EnableDamage = enable; }
    // A hit of a player's attack: returns at once unless the attack's owner is this device's
    // player. Stores the re-hit entry, applies critical, element, type, shield, buff and target
    // rates (at least 1), the buff, the burst energy, the reaction, and queues the record.
    // overriddenDamageType None: the skill's own type.
    void Damage(const Skill::LevelParams& levelParams, int damage, int shieldDamage, float damageAngle,
                int attackInstanceUid, std::uint8_t attackUid, bool requireKnockback,
                std::optional<engine::Vector3> damageCauserPosition,
                DamageDefs::Enemy overriddenDamageType) override;
    // 1 - the direct or shot reduction (clamped to [0, 1]) by the type row's reduce type; 1 for
    // any other reduce type and for a type without row (its hit then logs one error per type and
    // skill kind in the battle and causes no reaction).
    float GetDamageRate(DamageDefs::Enemy damageType) const;
    // HP loss; at 0 (or forced) the death with drops and, for non-bosses, the kill count.
    virtual void ReduceHpByDamage(int damageInt, float damageAngle, bool rpcForceDead);
    // A damage record of another device: HP loss (its dead flag forces death), its buff as a
    // received buff, knockback and burning; no number, no sound.
    void ReflectRPCDamage(const IDamageExecutor* executor, int damage, bool isDead,
                          DamageDefs::Enemy damageType, float damageAngle, KnockbackType knockbackType,
                          InGameBuffDefs::Kind inGameBuffId);
    // The current player's per-skill totals; the event's totals of the attacker when this enemy is
    // the damage-ranking event's target.
    void AccumulateSkillDamageForTotalDamage(const Player& player, Skill::Kind kind, int damage);
    void DisplayDamage(int damage, Element::Relationship relationship, bool isCritical, bool isDebuff);
    virtual engine::Vector3 GetDamageDisplayPosition() const;
    float GetDamageDisplayOffsetY() const { return damageNumberOffsetY; }
    // The common sound of a hit; None: no sound.
    virtual KorvoAudioDefinition::InGameCommonSoundDefs::Kind GetDamageHitSoundKind() const { return {}; }
    // ceiling(rate x damage) as a 32-bit integer.
    static int CalcCriticalDamage(int damage, float criticalDamageRate);
    // ceiling(target x ceiling(shield x ((element + bonus) x (type x damage)) x buff) x ranking),
    // at least 1, in single precision.
    static int CalcFinalDamage(int damage, const DamageRates& rates);
    // The type a reaction-suppressed hit reacts and reports with: Direct, Shot and Flames kept,
    // every other type Direct.
    static DamageDefs::Enemy SuppressedReactionType(DamageDefs::Enemy type);
    std::int64_t Hp = 0;
    float DamageAngle = 0.0f;
    bool disableDamage = false;

    // --- Deaths and drops (EnemyObjectDeath.cpp).
    // Dead, knocked-back speed 1, the disappear effect, debuffs cleared.
    void Die();
    // Dead (no drops, no count) with the angle from the warp zone to the centre.
    void KillBySafeArea(engine::Vector3 warpzonePosition);
    // Each processing step: dead once every enemy of the row's other spawner was killed.
    void CheckDeathByOtherSpanwer();
    // Each processing step: dead once the row's life time has passed.
    void CheckLifeTimeProgress();
    void AddKillCount();
    virtual void SpawnDisappearEffect();
    // Experience, skill roulettes and the tap-item box of an enemy killed by damage.
    void ItemDrop();
    void ExpItemDrop(IEnemyDropHost& map);
    bool IsOverReguratedExp(IEnemyDropHost& map) const;
    // A piece when the map holds fewer than its limit, else its points stocked for the next one.
    void InstantiateExpPieceLimited(IEnemyDropHost& map, EnemyManagerDefs::ExpPieceKind kind,
                                    int stockExpPoint);
    void InstantiateExpPiece(IEnemyDropHost& map, EnemyManagerDefs::ExpPieceKind kind, int stockExpPoint);
    // The fall of a dead regular monster: thrown up and away from the hit for 180 frames.
    void StartDeadDropAction();
    void DeadDropActionProgress();
    bool IsFinishedDeadDropAction() const { return knockback.Time <= 0.0f; }

    // --- Contact damage (EnemyObjectContact.cpp).
    // A player's damage collider touched: the player enters the overlap set and is hit unless its
    // 30-frame cooldown for this enemy runs.
    void HitCollider(engine::Collider2D& collider);
    void ContactDamageToPlayer(Player& player);
    // The collider becomes a trigger when flag is set; contact damage runs exactly when it is not.
    void SetColliderTriggerStatus(bool flag);
    bool UseContactDamage = true;
    const PlayerDamageHistory& PlayerContactDamageHistory() const { return playerContactDamageHistory; }
    int SlowDownAreaCount() const { return slowDownAreaCount; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // --- Status effects, burning and heals (EnemyObjectStatus.cpp).
    // The applied buff or None: ignored by the row, a full thunder-mark list, a burst-ignored kind
    // while downed, or the chance draw (device random) failed.
    InGameBuffDefs::Kind AddInGameBuffInternal(const IDamageExecutor* executor,
                                               InGameBuffDefs::Kind inGameBuffId,
                                               const Skill::LevelParams* sourceSkillLevelParams);
    // A buff of a local player's non-damaging source; queued for the peers when applied.
    void AddInGameBuff(int playerId, Element::Type element, InGameBuffDefs::Kind inGameBuffId,
                       const Skill::LevelParams* sourceSkillLevelParams);
    // The buffs' interval action: poison and burn of a buff added here take ceiling(rate x MaxHp).
    void InGameBuffIntervalAction(
        const InGameBuffProcesser::ExecutorId& executor, InGameBuffEffectDetailDefs::Kind kind,
        bool isRpcBuff, const KorvoMasterData::MasterInGameBuffEffectSet& effect,
        const InGameBuffProcesser::LevelParamsRef& sourceSkillLevelParams = nullptr);
    // The damage of a buff's interval: the HP loss, the player's kill, the damage-ranking event's
    // totals of the source skill, a debuff number and the record for the peers.
    void DamageByInGameBuffIntervalAction(const IDamageExecutor* executor, int damageInt,
                                          const ISkillLevelParams* sourceSkillLevelParams = nullptr);
    void InGameBuffProgress();
    bool CanAttack() const { return !inGameBuffProcesser.GetCalcParams().Dogify; }
    virtual void Stun() {}
    virtual void Frozen() {}
    float FrozenAnimationRate() const { return frozenAnimationRate; }
    // The frozen picture lent while frozen (null otherwise).
    engine::GameObject* FrozenEffectObject() const { return frozenEffectObject.Get(); }
    // Sets the enemy on fire: flames object, burn sound; dead after more than 15 frames.
    void Burn(int playerId);
    void BurnProgress();
    bool IsBurning() const { return nowBurning; }
    std::int64_t HealHpValue(std::int64_t value, bool requestGenerateCommonHealEffect);
    std::int64_t HealHpRate(float rate, bool requestGenerateCommonHealEffect);
    // Host only: heals and queues the amount for the peers.
    std::int64_t HealHpByHost(float rate, bool requestGenerateCommonHealEffect);
    void HealHpByRPC(std::int64_t healHp);

    // --- Shield (EnemyObjectShield.cpp).
    void SetupShield(const EnemyShield* info);
    void ShieldProgress();
    void StartShieldByEnemyAttack();
    ShieldState* GetShieldState() const { return shieldState.get(); }
    void ReflectRPCShieldDamage(int damage, bool isBroken);

    // --- Reaction dispatch (EnemyObjectDispatch.cpp). Burning and knockback on every device;
    // blow-ups and the recorded reactions only for a local player's hit (player id not 0).
    void SetDamageActionState(int playerId, int attackInstanceUid, DamageDefs::Enemy damageType,
                              KnockbackType knockbackType,
                              std::optional<engine::Vector3> damageCauserPosition, float damageAngle,
                              float hitStopFrame);
    // True when the hit was consumed as a blow-up (a boss's burst included).
    bool SetBlowupDamageActionState(int playerId, int attackInstanceUid, DamageDefs::Enemy damageType,
                                    DamageDefs::Enemy referenceDamageType, float damageAngle);
    void SetHitStopDamageActionState(int playerId, DamageDefs::Enemy damageType,
                                     DamageDefs::Enemy referenceDamageType, float hitStopFrame);
    void SetFearStateActionState(int playerId, DamageDefs::Enemy damageType,
                                 DamageDefs::Enemy referenceDamageType);
    void SetPushUpState(int playerId, int attackInstanceUid, DamageDefs::Enemy damageType,
                        DamageDefs::Enemy referenceDamageType);
    void SetWaterBarrierCaptureState(int playerId, int attackInstanceUid, DamageDefs::Enemy damageType,
                                     DamageDefs::Enemy referenceDamageType);
    void SetBittenState(int playerId, int attackInstanceUid, DamageDefs::Enemy damageType,
                        DamageDefs::Enemy referenceDamageType, engine::Vector3 causerPosition);
    void SetAttractionState(int playerId, int attackInstanceUid, DamageDefs::Enemy damageType,
                            DamageDefs::Enemy referenceDamageType, engine::Vector3 causerPosition);
    // A tornado of this device's player caught the enemy (registered on the map in network play).
    void StartTatsumakiByLocal(int playerId, int tatsumakiId);
    // Another device's tornado caught this enemy.
    virtual void StartTatsumakiByRPC(int tatsumakiId);
    void SetBlowUpParams(float landedDamageRate) { landedDamageRateOnBlowUp = landedDamageRate; }
    float blowUpAngle = 0.0f;
    float landedDamageRateOnBlowUp = 0.0f;
    // False for BlowUpByBomb and Flames.
    static bool IsPossibleKnockbackByDamageType(DamageDefs::Enemy type);

  protected:
    void Awake() override;
    // Sprite here; skeletal enemies answer Spine. Run at the wake step, before the render parts.
    virtual RendererType SetupRendererType() const { return RendererType::Sprite; }
    // The transform GetCenterPosition reads; bosses give their visual centre (null: the object's).
    void SetCenterTransform(const engine::Transform* centre) { centerTransform = centre; }
    // Each fixed step: the contact cooldowns advance; overlapping players that can act and whose
    // cooldown ran out are hit again when within reach (a boss's own fixed step calls it too).
    void ContactStayProgress();
    bool GetIsWalkInWall() const { return IsWalkInWall; }
    float GetDamageScaleValue() const { return damageScaleValue; }
    void SetDamageScaleValue(float value) { damageScaleValue = value; }
    float GetDamageNumberOffsetY() const { return damageNumberOffsetY; }
    // Subclasses that share a boss state set BossState at their set-up.
    RPCType RpcType = RPCType::None;
    void FixedUpdate() override;
    void OnDestroy() override;
    virtual void ProcessByFixedUpdateWhenNotPaused();
    // The hit squash (the animation root's scale for the regular monsters); nothing here.
    virtual void UpdateScale() {}
    void SetOriginalScale(engine::Vector3 scale) { originalScale = scale; }
    const engine::Vector3& DamagedScale() const { return damagedScale; }
    engine::Rigidbody2D* Rigidbody() const;
    // The body and the hit collider on or off together.
    void SetRigidbodyAndColliderStatus(bool enable);
    engine::Vector3 ShadowOffset() const { return shadowOffset; }
    // The hate fields the target choice of the bodies writes.
    void SetHatePlayerId(int playerId) { hatePlayerId = playerId; }
    void ClearHate() {
        hateTimer = 0.0f;
        hatePlayerId = 0;
    }
    void ClearForceHatePlayerId() { forceHatePlayerId = 0; }
    void SetHateTimer(float frames) { hateTimer = frames; }
    // The row's chase times, in frames.
    float MinHateTime() const { return minHateTime; }
    float MaxHateTime() const { return maxHateTime; }
    bool isChangedBlowupLayer = false;
    // The installed damage-ranking event's manager in a damage-ranking quest; null otherwise.
    static IInGameEventDamageRankingManager* DamageRankingEvent();

  private:
    void SetupBaseParams(const SetupParam& param, int wave);
    // The skeleton and its renderer in the children (EnemyObjectSpine.cpp).
    void SetupSpineRenderComponent();
    void ResetSpineState();
    void SetSpineMaterialColor(engine::Color col);
    void ApplySpineAnimSpeed(float speed);
    void AddidionalSetup();
    // The admission of a recorded reaction: a local player's hit on a non-boss; a running reaction
    // of the same reference type refuses it (a water barrier of the same attack extends the
    // capture), another one is replaced when its row allows override and is no blow-up.
    bool AdmitRecordedReaction(int playerId, int attackInstanceUid, DamageDefs::Enemy referenceDamageType);
    void RecordReaction(DamageDefs::Enemy damageType, DamageDefs::Enemy referenceDamageType);
    // Frees the enemy in the installed inhale registry (at death and release).
    void LeaveInhaleRegistry();
    // The event's manager when this enemy is the event's target; null otherwise.
    IInGameEventDamageRankingManager* DamageRankingTargetEvent() const;
    engine::Task<void> StunObserverAsync();
    engine::Task<void> FrozenObserverAsync();
    void SpreadDropObject(engine::GameObject& object, float lift);
    // Middle bosses and elite monsters: the floating HP gauge on the MapObjectUI canvas, hidden
    // until their entrance ends, gone with their release. Map, slave and hidden admin bosses: the
    // installed boss header shows and takes the boss.
    void SetupHpGauge();
    engine::ObjectRef<EnemyHPGauge> gaugeObject;
    engine::Task<void> FadeAsync(float lifeFrame, bool fadeIn, engine::CancellationToken cancel);
    void DamageScaleProgress();
    engine::Task<void> ObserveMapOutside();
    engine::Task<void> DelayByEnemyDeltaTime(float target, float initial, engine::CancellationToken cancel);
    static float EnemyClockOf(void* owner) { return static_cast<EnemyObject*>(owner)->GetEnemyDT(); }

    const KorvoMasterData::MasterEnemy* enemyData = nullptr;
    const KorvoMasterData::MasterEnemySpawner* SpawnerMaster = nullptr;
    IEnemyMapHost* mapHost = nullptr;
    int MapId = 0;
    int SpawnerId = 0;
    std::uint16_t EnemyInstanceId = 0;
    int SpawnSequenceId = 0;
    int SpawnedWave = 0;
    int EnemyLevel = 0;
    int EnemyAttackId = 0;
    bool isSubjectToDefeatRate = false;
    bool IsBossKind = false;
    EnemyDefs::MovementKind movementKind = EnemyDefs::MovementKind::Non;
    EnemyDefs::AppearKind appearKind = EnemyDefs::AppearKind::Non;
    std::int64_t MaxHp = 0;
    int BaseAttackPower = 0;
    int Coin = 0;
    int HealPotionPercent = 0;
    bool IsDropTapItem = false;
    bool isAppearanceEffectActive = false;
    std::optional<AreaBoundsInt> moveAreaBounds;
    std::optional<EnemySpawnProcesser::ParentEnemyInfo> parentEnemyInfo;
    bool IsStable = false;
    bool isReleased = false;
    bool EnableDamage = false;
    bool IsAppearing = false;
    bool IsWalkInWall = false;
    bool enableContactDamage = true;
    float liveTime = 0.0f;
    float spawnAgeFrames = 0.0f;
    bool enableScreenOutDeath = true;
    float damageScaleTimer = 1.0f;
    float damageScaleValue = 0.5f;
    engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 damagedScale{1.0f, 1.0f, 1.0f};
    float damageNumberOffsetY = 0.0f;
    float Weight = 1.0f;
    Knockback knockback;
    engine::Vector3 TargetAngle;
    bool TargetAngleSetted = false;
    Player* TargetPlayerBySpawner = nullptr;
    int chasingPlayerId = 0;
    int hatePlayerId = 0;
    int forceHatePlayerId = 0;
    float hateTimer = 0.0f;
    float minHateTime = 300.0f;
    float maxHateTime = 1800.0f;
    int slowDownAreaCount = 0;
    PlayerDamageHistory playerContactDamageHistory;
    std::vector<int> overrappingPlayerIds;
    bool nowBurning = false;
    float burnTime = 0.0f;
    engine::ObjectRef<engine::GameObject> stunEffectObject;
    engine::ObjectRef<engine::GameObject> frozenEffectObject;
    std::unique_ptr<ShieldState> shieldState;
    std::unique_ptr<IMoving> mobing;
    InGameBuffProcesser inGameBuffProcesser;
    EnemyDamageHistories* damageHistories = nullptr;
    std::unique_ptr<IEnemyDebugable> enemyDebugable;
    std::unique_ptr<SignPool> signPool;
    std::unique_ptr<WallSpacerController> wallSpacerController;
    std::unique_ptr<engine::CancellationTokenSource> canncelByReleaseOrDestroy;
    engine::ObjectRef<engine::Rigidbody2D> rigidbody;
    engine::ObjectRef<engine::Collider2D> myCollider;
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;
    engine::ObjectRef<engine::SpriteAnimator> spriteAnimator;
    engine::ObjectRef<CharacterShadow> shadow;
    engine::Transform* animationRoot = nullptr;
    int defaultLayer = 0;
    bool flipLeft = true;
    float currentAnimSpeed = 1.0f;
    float frozenAnimationRate = 1.0f;
    int lastSpriteAnimHash = -1;
    engine::Color currentColor{-1.0f, -1.0f, -1.0f, 1.0f};
    engine::Vector3 shadowOffset;
    float ShadowJumpOffset = 0.0f;
    float shadowScale = 1.0f;
    const engine::Transform* centerTransform = nullptr;
    RendererType rendererType = RendererType::Sprite;
    engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
    engine::ObjectRef<engine::MeshRenderer> skeletonRenderer;
    std::string lastSpineAnimName;
    bool playingOneShotAnimation = false;
    // The body bone of the skeleton data it was found in (found again when the data changes).
    mutable std::weak_ptr<const engine::SkeletonData> bodyBoneData;
    mutable int bodyBone = -1;
    // Lives as long as this enemy's skeleton state: a completion of an entry set before a new
    // lending does nothing.
    std::shared_ptr<char> spineAlive = std::make_shared<char>();
};
