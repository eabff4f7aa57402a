/*
 * Carries one pooled enemy through its life, from setup over the fixed updates to its release.
 * Awake finds the components, Setup fills the stats from master data and the spawner and starts
 * the background observers, and Release cancels their token and gives lent objects back. In
 * between, FixedUpdate advances the timers, buffs, speed, knockback and contacts while the enemy
 * is stable and not paused. Movement goes through a replaceable strategy object, and Reset blanks
 * the fields for the next life.
 */
#include "ingame/enemies/core/EnemyObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/SpriteAnimator.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/core/IBossHudSink.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/core/MyRandom.h"
#include "ingame/core/Rigidbody2DExtensions.h"
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageHistories.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyStateManagers.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/enemies/core/IForceHateRegistry.h"
#include "ingame/enemies/core/WallSpacerController.h"
#include "ingame/enemies/core/marks/EnemyExclamationMark.h"
#include "ingame/enemies/debug/IEnemyDebugable.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/hud/PlayerHudPieces.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/records/RPCRecords.h"

namespace {

constexpr const char* kEnemyObjectTag = "[EnemyObject] ";

// Counts the enemy clock (or the action clock) at the enemy's loop point while the action is
// not paused.
class EnemyClockWait final : public engine::PointWaitOf<EnemyClockWait> {
  public:
    // Target and initial are frame units. The initial value counts as time already passed, so a
    // target of 60 with an initial 20 waits for 40 more.
    EnemyClockWait(EnemyObject& owner, float target, float initial, engine::CancellationToken token,
                   bool actionClock = false)
        : PointWaitOf(owner.GetUpdation().LoopTiming(), std::move(token)),
          owner_(owner),
          target_(target),
          timer_(initial),
          actionClock_(actionClock) {}
    bool Poll(const engine::LoopPass&) override {
        // A pause freezes the count without ending the wait. Otherwise the step is added before
        // the comparison, so at a delta of 1 a target of 3 is met on the third unpaused poll.
        if (owner_.IsPause()) return false;
        timer_ += actionClock_ ? owner_.GetActionDT() : owner_.GetEnemyDT();
        return target_ <= timer_;
    }

  private:
    EnemyObject& owner_;
    float target_;
    float timer_;
    bool actionClock_;
};

int UserPlayerCount() {
    const PlayerManager* players = PlayerManager::Instance();
    // At least 1, also without a player manager, because the result selects the battle balance
    // row.
    return players ? std::max(1, players->GetNumHumanPlayers()) : 1;
}

}  // namespace

int EnemyObject::CalcBaseHp(const KorvoMasterData::MasterEnemy& enemy, int level) {
    // Level 1 has the bare value: 100 HP with a growth of 20 gives 100 at level 1 and 180 at level
    // 5.
    return enemy.hp + enemy.level_growth_hp * (level - 1);
}

std::int64_t EnemyObject::CalcMaxHp(const KorvoMasterData::MasterEnemy& enemy,
                                    const KorvoMasterData::MasterAdjustBattleBalance& balance, int level,
                                    float mapHpRate) {
    const int baseHp = CalcBaseHp(enemy, level);
    // The balance value is in ten-thousandths. A base of 180 with a map rate of 1.5 and a balance
    // of 15000 gives 1.5 x 270 = 405; a fraction is cut off by the cast.
    const float rate = static_cast<float>(balance.hp) / 10000.0f;
    const float hp = rate * (mapHpRate * static_cast<float>(baseHp));
    return static_cast<std::int64_t>(hp);
}

int EnemyObject::CalcBaseAttackPower(const KorvoMasterData::MasterEnemy& enemy,
                                     const KorvoMasterData::MasterAdjustBattleBalance& balance, int level,
                                     float mapAttackRate) {
    const int baseAttack = enemy.attack + enemy.level_growth_attack * (level - 1);
    const float rate = static_cast<float>(balance.attack) / 10000.0f;
    const float attack = rate * (static_cast<float>(baseAttack) * mapAttackRate);
    // Truncated, not rounded: a base of 15 with a map rate of 1 and a balance of 5000 gives 7.5
    // and so 7.
    return static_cast<int>(attack);
}

EnemyObject::EnemyObject() {
    SetEnemyDebugable(nullptr);
}
EnemyObject::~EnemyObject() = default;

void EnemyObject::Awake() {
    EnemyActionObject::Awake();
    rigidbody = GetComponent<engine::Rigidbody2D>();
    myCollider = GetComponent<engine::Collider2D>();
    spriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    spriteAnimator = gameObject()->GetComponentInChildren<engine::SpriteAnimator>(true);
    // Set before the Spine setup, and read later by the colour and animation speed methods to
    // choose between Spine and sprite.
    rendererType = SetupRendererType();
    if (rendererType == RendererType::Spine) SetupSpineRenderComponent();
    engine::Transform* root = transform()->Find("AnimationRoot");
    // Falls back to the enemy's own transform, so turning and scaling work without a null check.
    animationRoot = root ? root : transform();
    // Remembered because Reset puts the object back on this layer and GetOriginalObjectLayer uses
    // it for enemies that do not fly.
    defaultLayer = gameObject()->layer();
    // The shadow is optional: it is made only when its asset is loaded, so code that uses it has
    // to check for null.
    if (IngameManagerBase* catalogue = IngameManagerBase::Instance();
        catalogue && catalogue->IsLoaded(IngameManagerDefs::LoadedObjects::CharacterShadow)) {
        CharacterShadow* made = catalogue->InstantiateLoadedObject<CharacterShadow>(
            IngameManagerDefs::LoadedObjects::CharacterShadow, transform()->position(),
            engine::Quaternion::identity, transform());
        if (made) {
            made->Setup(shadowOffset);
            shadow = made;
        }
    }
}

void EnemyObject::OnDestroy() {
    // Covers an enemy destroyed in mid-life. After an ordinary release the lent pointers are
    // already null, so nothing is given back twice.
    Release();
    EnemyActionObject::OnDestroy();
}

// Returns false when the base data cannot be found. No observer has been started by then, and the
// enemy is only partly filled, so the caller must not put it into play.
bool EnemyObject::Setup(const SetupParam& param) {
    SpawnerMaster = param.spawnerMaster;
    // Made first, because the observers started below take their token from it. The link to the
    // destroy token ends the waits at the release or at the destruction, whichever comes first.
    canncelByReleaseOrDestroy = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()}));
    const int wave = SpawnerMaster ? SpawnerMaster->wave : 1;
    try {
        // A missing manager or race row arrives as out_of_range and is turned into a log line with
        // the spawner and enemy ids.
        SetupBaseParams(param, wave);
    } catch (const std::out_of_range& error) {
        engine::Debug::LogError(std::string(kEnemyObjectTag) + "Spawner " + std::to_string(param.spawnerId) +
                                ", enemy " + std::to_string(param.masterdataEnemyId) + ": " + error.what());
        return false;
    }
    MyRandom* random = param.myRandom;
    // Drawn once per life. Without a spawner row or a random source there is no tap item.
    IsDropTapItem =
        SpawnerMaster && random
            ? SpawnerMaster->LotTapItem([random](int min, int max) { return random->Range(min, max); })
            : false;
    Coin = param.coin;
    moveAreaBounds = param.moveAreaBounds;
    HealPotionPercent = param.healPercent;
    SetupShield(param.shieldInfo);
    if (param.parentProcesser)
        if (const EnemySpawnProcesser::ParentEnemyInfo* parent =
                param.parentProcesser->GetParentEnemyInfo(param.playCount))
            parentEnemyInfo = *parent;
    if (SpawnerMaster) {
        using Target = EnemySpawnerDefs::TargetType;
        switch (SpawnerMaster->TargetType()) {
            case Target::SpwanerPlayer:
            case Target::CurrentPlayerOnSoloQuest:
                TargetPlayerBySpawner = param.targetPlayer;
                break;
            case Target::TargetAngle:
            case Target::TargetPosition: {
                engine::Vector3 direction = SpawnerMaster->TargetPos - SpawnerMaster->AppearPosition;
                direction.z = 0.0f;
                const float length = direction.magnitude();
                // Despite its name this is a unit vector: from (1, 1) to (4, 5) the difference (3,
                // 4) has length 5 and gives (0.6, 0.8). A target on the spawn point has no
                // direction, so the vector stays zero while TargetAngleSetted is still true.
                TargetAngle = length > 0.00001f ? direction / length : engine::Vector3();
                TargetAngleSetted = true;
                break;
            }
            default:
                break;
        }
    }
    StunObserverAsync().Forget();
    FrozenObserverAsync().Forget();
    frozenAnimationRate = 1.0f;
    AddidionalSetup();
    return true;
}

// The checks that throw stand before the first field is written, so a missing manager or race row
// leaves the earlier values in place.
void EnemyObject::SetupBaseParams(const SetupParam& param, int wave) {
    EnemyManager* manager = EnemyManager::Instance();
    if (!manager) throw std::out_of_range("no enemy manager");
    const KorvoMasterData::MasterEnemy& enemy = manager->GetEnemyData(param.masterdataEnemyId);
    const KorvoMasterData::MasterAdjustBattleBalance& balance =
        manager->GetAdjustBattleBalance(UserPlayerCount());
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* races = master ? &master->GetEnemyRaceDictionary() : nullptr;
    // The decltype only names the iterator type for the case without a dictionary. That empty
    // iterator is not compared, because the next test looks at races first.
    const auto race = races ? races->find(enemy.race_id) : decltype(races->find(0)){};
    if (!races || race == races->end())
        throw std::out_of_range("The table master_enemy_races has no id " + std::to_string(enemy.race_id));
    // Keeps the address of the row instead of a copy, so the row must stay where it is until Reset
    // clears the pointer.
    enemyData = &enemy;
    IsBossKind = IsMapBoss() || IsMiddleBoss() || IsSlaveBoss();
    EnemyLevel = param.enemyLevel;
    mapHost = param.mapObj;
    // An enemy without a map gets a rate of 1, so only its level and the battle balance shape its
    // stats.
    const float hpRate = mapHost ? mapHost->GetMapHpAddjustRate(wave) : 1.0f;
    const float attackRate = mapHost ? mapHost->GetMapAttackAddjustRate(wave) : 1.0f;
    Hp = MaxHp = CalcMaxHp(enemy, balance, EnemyLevel, hpRate);
    BaseAttackPower = CalcBaseAttackPower(enemy, balance, EnemyLevel, attackRate);
    EnableDamage = true;
    isDead = false;
    MapId = mapHost ? mapHost->GetMapId() : 0;
    EnemyInstanceId = param.newEnemyId;
    SpawnSequenceId = param.spawnSequenceId;
    SpawnerId = param.spawnerId;
    SpawnedWave = wave;
    spawnAgeFrames = param.ageFrames;
    isSubjectToDefeatRate = param.isSubjectToDefeatRate;
    Weight = 1.0f;
    originalScale =
        enemy.scale > 0 ? engine::Vector3(1.0f, 1.0f, 1.0f) * enemy.Scale() : engine::Vector3(1, 1, 1);
    chasingPlayerId = 0;
    hatePlayerId = forceHatePlayerId = 0;
    hateTimer = 0.0f;
    minHateTime = enemy.MinHateTime();
    maxHateTime = enemy.MaxHateTime();
    // The callback captures this, so it may only be called while the enemy exists. It routes
    // periodic buff effects back to InGameBuffIntervalAction.
    inGameBuffProcesser.Setup(
        this, 3,
        [this](const InGameBuffProcesser::ExecutorId& executor, InGameBuffEffectDetailDefs::Kind kind,
               bool isRpcBuff, const KorvoMasterData::MasterInGameBuffEffectSet& effect,
               const InGameBuffProcesser::LevelParamsRef& sourceSkillLevelParams) {
            InGameBuffIntervalAction(executor, kind, isRpcBuff, effect, sourceSkillLevelParams);
        });
    // Needs enemyData, set above, to recognise a flying enemy. Bosses keep the layer they already
    // have.
    if (!IsBossKind) SetOriginalObjectLayer(true);
    movementKind = race->second->MovementKind();
    appearKind = race->second->AppearKind();
}

// Middle bosses and elites get a gauge object of their own, while other enemies that come here are
// entered in the HUD's boss header. Without a map there is no HP total for the area, so no gauge
// is made.
void EnemyObject::SetupHpGauge() {
    const EnemyManager* manager = EnemyManager::Instance();
    if (!manager || !mapHost) return;
    // The same ten-thousandths rate as in CalcMaxHp, so the area total the map works out can be
    // scaled like the enemies' own HP.
    const float hpRate = static_cast<float>(manager->GetAdjustBattleBalance(UserPlayerCount()).hp) / 10000.0f;
    const IngameManagerBase* ingame = IngameManagerBase::Instance();
    const int questId = ingame ? ingame->startQuestId : 0;
    if (IsMiddleBoss() || IsEliteZako()) {
        EnemyHPGauge* gauge = PlayerHudPieces::Instantiate<EnemyHPGauge>(
            ::ManagerHolder(), IngameManagerDefs::LoadedObjects::EnemyHpGauge);
        if (!gauge) return;
        gauge->Setup(mapHost, SpawnerId, EnemyInstanceId, ElementType(),
                     mapHost->CalcMaxHPInArea(questId, hpRate, false));
        // Kept so that Release can destroy the gauge together with the enemy's life.
        gaugeObject = gauge;
        return;
    }
    IBossHudSink* header = engine::Installed<IBossHudSink>::Get();
    if (!header) return;
    header->ShowBossHeader();
    // The spawner id travels as a single byte, so ids have to stay within 0 to 255 to remain
    // distinct.
    header->AddEnemyData({static_cast<std::uint8_t>(SpawnerId), EnemyInstanceId,
                          mapHost->CalcMaxHPInArea(questId, hpRate, true)});
}

// Has to follow SetupBaseParams, since it reads the row, the original scale and the spawn age that
// were stored there.
void EnemyObject::AddidionalSetup() {
    SetUpdation(true);
    damageScaleValue = 0.5f;
    // 1 is the end of the hit pulse, so a new enemy starts at its normal size.
    damageScaleTimer = 1.0f;
    if (engine::Rigidbody2D* body = rigidbody.Get()) {
        body->SetMass(enemyData->Mass());
        body->SetDrag(enemyData->LinearDrag());
        body->SetEnabled(true);
        mobing = std::make_unique<MovingByRigidbody>(*body);
    } else {
        // An enemy without a 2D body is moved through its transform instead.
        SetMovingByTransform();
    }
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(true);
    auto* circle = dynamic_cast<engine::CircleCollider2D*>(myCollider.Get());
    // Comes before the next line, which reads the radius again for the height of the damage
    // numbers.
    if (circle && (IsCommon() || IsEliteZako())) circle->SetRadius(enemyData->ZakoColliderRadius());
    // A radius of 0.5 at scale 2 puts the numbers 1 unit up. Without a circle, half the vertical
    // scale is used.
    damageNumberOffsetY = circle ? circle->radius() * originalScale.y : originalScale.y * 0.5f;
    lastSpriteAnimHash = -1;
    BaseColor = engine::Color::white;
    // Negative components match no real colour, so the first SetMaterialColor is not mistaken for
    // a repeat and does write to the renderer.
    currentColor = engine::Color(-1.0f, -1.0f, -1.0f, 1.0f);
    EnemyManager* manager = EnemyManager::Instance();
    EnemyAttackId = manager ? manager->GetNewEnemyAttackId() : 0;
    // An enemy may start with an age: with 120 frames it needs only about 180 more to pass the
    // 300-frame mark in IsEnableScreenOutDeath.
    liveTime = spawnAgeFrames;
    enableScreenOutDeath = true;
    if (IsEnableHpGauge()) SetupHpGauge();
    ResetInhaleState();
    actionByDamageType = referenceActionByDamageType = DamageDefs::Enemy::None;
    currentAnimSpeed = 1.0f;
    enableContactDamage = true;
    IsAppearing = false;
    // On loan from the manager for this life; Release hands it back.
    damageHistories = manager ? manager->LendEnemyDamageHistories() : nullptr;
    // FixedUpdate returns early until this is set, so it stands after the strategy, the stats and
    // the timers are ready.
    IsStable = true;
    SetEnemyDebugable(nullptr);
    ObserveMapOutside().Forget();
}

void EnemyObject::SetEnemyDebugable(std::unique_ptr<IEnemyDebugable> debugable) {
    // Null is replaced by EnemyDebugFunctionNull, because the speed methods call through this
    // pointer without checking it.
    enemyDebugable = debugable ? std::move(debugable) : std::make_unique<EnemyDebugFunctionNull>();
}

// Only blanks the fields. Lent objects are given back and the waits cancelled in Release, so that
// has to come first: here the token source is dropped without a Cancel call.
void EnemyObject::Reset() {
    IsStable = false;
    isDead = false;
    IsDownedVisualByBurst = false;
    WithoutWipeoutCheck = false;
    Hp = MaxHp = 0;
    BaseAttackPower = 0;
    enemyData = nullptr;
    SpawnerMaster = nullptr;
    mapHost = nullptr;
    knockback = {};
    TargetAngle = {};
    TargetAngleSetted = false;
    TargetPlayerBySpawner = nullptr;
    isAppearanceEffectActive = false;
    moveAreaBounds.reset();
    parentEnemyInfo.reset();
    chasingPlayerId = 0;
    hatePlayerId = forceHatePlayerId = 0;
    hateTimer = 0.0f;
    // Frame units that hold until SetupBaseParams reads the row's own times: 300 is 5 s and 1800
    // is 30 s at 60 a second.
    minHateTime = 300.0f;
    maxHateTime = 1800.0f;
    slowDownAreaCount = 0;
    overrappingPlayerIds.clear();
    playerContactDamageHistory.Initialize();
    enableContactDamage = true;
    UseContactDamage = true;
    disableDamage = false;
    nowBurning = false;
    burnTime = 0.0f;
    shieldState.reset();
    actionByDamageType = referenceActionByDamageType = DamageDefs::Enemy::None;
    HitStopFrame = 0.0f;
    damageHitAngle = 0.0f;
    blowUpPlayerId = 0;
    isChangedBlowupLayer = false;
    IsAcitveHitStop = false;
    currentDamageReactionProcesser.reset();
    enemyInhaleParams.reset();
    SetShadowOffsetY(0.0f);
    MoveSpeed = 0.0f;
    liveTime = spawnAgeFrames = 0.0f;
    // Written directly, not through SetFlipLeft, because the rotation and the sprite mirror
    // belonging to it are reset just below.
    flipLeft = true;
    transform()->SetRotation(engine::Quaternion::identity);
    transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    animationRoot->SetRotation(engine::Quaternion::identity);
    animationRoot->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetFlipX(false);
    // Undoes any layer change of the last life, such as the flying layer; the next Setup chooses
    // again.
    gameObject()->SetLayer(defaultLayer);
    // A pooled enemy starts its next life at rest.
    if (engine::Rigidbody2D* body = rigidbody.Get()) body->SetVelocity(engine::Vector2(0.0f, 0.0f));
    // Release disposed of the old pool, so the next life needs a new one.
    signPool = std::make_unique<SignPool>();
    wallSpacerController.reset();
    canncelByReleaseOrDestroy.reset();
    LockVisibleStateChange = false;
    ResetSpineState();
    SetVisible(true);
}

void EnemyObject::LeaveInhaleRegistry() {
    if (EnemyInhaleStateManager* registry = engine::Installed<EnemyInhaleStateManager>::Get())
        registry->RemoveInhaleState(*this);
}

// Can run again from OnDestroy, so what is given back is also cleared. It needs no completed Setup
// either: the histories, the token source, the sign pool and the gauge are each checked first.
void EnemyObject::Release() {
    LeaveInhaleRegistry();
    if (damageHistories) {
        if (EnemyManager* manager = EnemyManager::Instance())
            manager->TakeBackEnemyDamageHistories(damageHistories);
        // Cleared even when the manager is already gone, so no pointer to its histories remains.
        damageHistories = nullptr;
    }
    if (canncelByReleaseOrDestroy) {
        // Cancel ends the waits that hold this token, among them the outside-of-map loop and
        // running fades. It must come before the reset, after which CancelByReleaseOrDestroy no
        // longer hands this token out.
        canncelByReleaseOrDestroy->Cancel();
        canncelByReleaseOrDestroy.reset();
    }
    if (signPool) signPool->Dispose();
    inGameBuffProcesser.ClearInGameDebuff();
    shieldState.reset();
    EnemyLending::Return(IngameManagerDefs::LoadedObjects::EnemyStunEffect, stunEffectObject.Get());
    stunEffectObject = nullptr;
    if (engine::GameObject* frozen = frozenEffectObject.Get()) {
        // Detached before it goes back, so the effect does not stay a child of this enemy while
        // lent to another. The true keeps its place in the world.
        frozen->transform()->SetParent(nullptr, true);
        EnemyLending::Return(IngameManagerDefs::LoadedObjects::InGameBuffFrozenEffect, frozen);
    }
    frozenEffectObject = nullptr;
    // A hidden gauge does not look for its enemy: it goes with the enemy's life.
    if (EnemyHPGauge* gauge = gaugeObject.Get()) engine::Destroy(gauge->gameObject());
    gaugeObject = nullptr;
    // Stops FixedUpdate until the next Setup.
    IsStable = false;
}

void EnemyObject::ResetInhaleState() {
    enemyInhaleParams.reset();
}

void EnemyObject::OnFinishBlowup() {
    actionByDamageType = referenceActionByDamageType = DamageDefs::Enemy::None;
}

engine::Collider2D* EnemyObject::MyCollider() const {
    return myCollider.Get();
}

engine::Rigidbody2D* EnemyObject::Rigidbody() const {
    return rigidbody.Get();
}

void EnemyObject::SetRigidbodyAndColliderStatus(bool enable) {
    if (engine::Rigidbody2D* body = rigidbody.Get()) body->SetEnabled(enable);
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(enable);
}

// The body sleeps: it stops where it is and wakes from rest.
void EnemyObject::PauseIn() {
    if (engine::Rigidbody2D* body = rigidbody.Get()) body->SetVelocity(engine::Vector2(0.0f, 0.0f));
    if (engine::SpriteAnimator* animator = spriteAnimator.Get()) animator->speed = 0.0f;
}

void EnemyObject::PauseOut() {
    if (engine::SpriteAnimator* animator = spriteAnimator.Get()) animator->speed = 1.0f;
}

// Marks the enemy as dead without touching its HP and tells the map itself. SelfDestruction and
// KillWithoutCount only set the state.
void EnemyObject::Disappear() {
    isDead = true;
    if (mapHost) mapHost->DisappearEnemy(SpawnerId, EnemyInstanceId);
}

void EnemyObject::SelfDestruction(float knockbackAngle) {
    Hp = 0;
    // Restarts the hit pulse from its largest size, which is 1.5 times with the 0.5 set in
    // AddidionalSetup.
    damageScaleTimer = 0.0f;
    isDead = true;
    DamageAngle = knockbackAngle;
}

void EnemyObject::KillWithoutCount() {
    // Keeps the damage angle of a death that is already under way.
    if (isDead) return;
    Hp = 0;
    isDead = true;
    DamageAngle = 0.0f;
}

// Before Setup and after Release there is no source, and the token then ends only with the
// object's destruction. A loop should therefore take the token once and keep it.
engine::CancellationToken EnemyObject::CancelByReleaseOrDestroy() const {
    return canncelByReleaseOrDestroy ? canncelByReleaseOrDestroy->Token() : GetCancellationTokenOnDestroy();
}

float EnemyObject::GetEnemyDT() {
    // A dead enemy runs on the action clock, so a time stop does not hold up its death.
    if (isDead) return GetActionDT();
    // Time stop spares bosses. For the others a delta of 0 freezes the timers and waits that count
    // this clock, and Move then passes a speed of 0.
    if (!IsBossKind && inGameBuffProcesser.GetCalcParams().TimeStoped) return 0.0f;
    return EnemyActionObject::GetEnemyDT();
}

// Ends early on either the caller's token or the enemy's release. The wait is not wrapped in
// OrCanceled, so a cancel reaches the awaiting caller as an exception.
engine::Task<void> EnemyObject::DelayByEnemyDeltaTime(float target, float initial,
                                                      engine::CancellationToken cancel) {
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({CancelByReleaseOrDestroy(), cancel});
    co_await EnemyClockWait(*this, target, initial, linked.Token());
}

engine::Task<void> EnemyObject::DelaySecondByEnemyDeltaTime(float sec, float initialSec,
                                                            engine::CancellationToken cancel) {
    const auto rate = static_cast<float>(engine::Time::targetFrameRate());
    // Seconds become frame units at the target frame rate: 2 s at 60 frames is a target of 120.
    co_await DelayByEnemyDeltaTime(sec * rate, initialSec, std::move(cancel));
}

engine::Task<void> EnemyObject::DelayFrameByEnemyDeltaTime(float frame, float initialFrame,
                                                           engine::CancellationToken cancel) {
    co_await DelayByEnemyDeltaTime(frame, initialFrame, std::move(cancel));
}

// Closes the action-clock delays to callers of an enemy, which are to use the enemy-clock versions
// above. The co_return makes the function a coroutine, so the exception travels in the task
// instead of leaving the call directly.
engine::Task<void> EnemyObject::DelaySecondByActionDeltaTime(float, engine::CancellationToken) {
    throw std::logic_error("Do not use DelaySecondByActionDeltaTime in EnemyObject");
    co_return;
}

engine::Task<void> EnemyObject::DelayFrameByActionDeltaTime(float, engine::CancellationToken) {
    throw std::logic_error("Do not use DelayFrameByActionDeltaTime in EnemyObject");
    co_return;
}

void EnemyObject::FixedUpdate() {
    // Skipped before Setup is done, after Release and during a pause, so the hate, buff and
    // knockback timers stand still then. Dead enemies do pass, so a step that must not run for
    // them checks isDead itself.
    if (!IsStable || IsPause()) return;
    HateTimerProgress();
    ProcessByFixedUpdateWhenNotPaused();
    KnockbackProgress();
    ContactStayProgress();
    AnimationUpdateControl();
}

RPCBossEnemyStateNetworkObject EnemyObject::GetBossEnemyRPCState() const {
    return {};
}

// The default for enemies without a network state: false says that nothing was applied.
bool EnemyObject::ReflectRPCBossState(const RPCBossEnemyStateNetworkObject&) {
    return false;
}

// True when no player is near enough to see the enemy. One player less than 10 units to the side
// and less than 15 up or down is enough to keep it on screen: an offset of (9, 14) counts as
// inside, (9, 15) as outside. Without a player manager or any players the answer is also true.
bool EnemyObject::IsScreenOut() const {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return true;
    const engine::Vector3 centre = GetCenterPosition();
    for (const engine::Vector3& position : players->GetAllPlayerPositionList())
        if (std::abs(position.x - centre.x) < 10.0f && std::abs(position.y - centre.y) < 15.0f) return false;
    return true;
}

bool EnemyObject::IsEnableScreenOutDeath() const {
    // Counts in frames, so 300 is 5 s at 60 a second. Until then a freshly spawned enemy is not
    // removed for being off screen.
    return enableScreenOutDeath && liveTime > 300.0f;
}

bool EnemyObject::IsObjectInCamera(const engine::Transform& target, float size) {
    std::optional<engine::Bounds> view;
    if (EnemyManager* manager = EnemyManager::Instance()) {
        // The manager's view for this step is preferred, and the camera is asked only when there
        // is no manager. If neither gives a view, the object counts as not visible.
        view = manager->MainCameraViewOfStep();
    } else if (const engine::Camera* camera = engine::Camera::main()) {
        view = camera->ViewBounds();
    }
    if (!view) return false;
    view->Expand(size);
    const engine::Vector3 position = target.position();
    // Takes the depth of the view's own centre, so only x and y decide.
    return view->Contains(engine::Vector3(position.x, position.y, view->center.z));
}

void EnemyObject::AnimationUpdateControl() {
    engine::SpriteAnimator* animator = spriteAnimator.Get();
    if (!animator) return;
    // The enemy's scale is the margin, so a large enemy whose centre has just left the view keeps
    // its animation.
    const bool inside = IsObjectInCamera(*transform(), GetEnemyScale());
    if (animator->enabled() != inside) animator->SetEnabled(inside);
}

float EnemyObject::GetEnemyLifeDT() {
    const EnemyManager* manager = EnemyManager::Instance();
    // With a delta of 1 and two battle frames in the step, the enemy ages by 2.
    return GetEnemyDT() * (manager ? manager->BattleFramesOfStep() : 1.0f);
}

// The age advances before the life-time check, and the speed is worked out last, after
// InGameBuffProgress has run for this step.
void EnemyObject::ProcessByFixedUpdateWhenNotPaused() {
    liveTime += GetEnemyLifeDT();
    CheckLifeTimeProgress();
    CheckDeathByOtherSpanwer();
    DamageScaleProgress();
    InGameBuffProgress();
    ShieldProgress();
    BurnProgress();
    ApplyMoveSpeed();
}

void EnemyObject::DamageScaleProgress() {
    if (damageScaleTimer < 1.0f) {
        // The pulse lasts 30 frame units of the action clock and shrinks evenly: with a value of
        // 0.5 the scale is 1.5 at the hit, 1.25 halfway and 1 at the end.
        damageScaleTimer = std::min(1.0f, damageScaleTimer + GetActionDT() / 30.0f);
        damagedScale = engine::Vector3(1, 1, 1) +
                       engine::Vector3(1, 1, 1) * ((1.0f - damageScaleTimer) * damageScaleValue);
    } else {
        damagedScale = engine::Vector3(1, 1, 1);
    }
    // Called on every step because this is where a BaseColor changed by SetAlpha reaches the
    // renderer.
    SetMaterialColor(BaseColor);
}

void EnemyObject::ApplyMoveSpeed() {
    // Held at 0 or more, so strong slowing effects stop the enemy instead of driving it backwards.
    const float buffRate = std::max(0.0f, inGameBuffProcesser.GetCalcParams().MoveSpeedRate);
    MoveSpeed = buffRate * (MoveSpeedRateBySpawner() * (enemyData ? enemyData->BaseMoveSpeed : 0.0f));
    // The count only decides whether the rate applies, so two overlapping areas slow no more than
    // one. Base speed 2 with buff 1.5, spawner 0.5 and area 0.5 ends at 0.75.
    if (slowDownAreaCount > 0 && SpawnerMaster) MoveSpeed *= SpawnerMaster->SlowDownAreaMoveRate;
    MoveSpeed = enemyDebugable->ApplyMoveSpeed(MoveSpeed);
    // Stands last so that a hit stop overrides every rate, the debug hook included.
    if (IsAcitveHitStop) MoveSpeed = 0.0f;
}

float EnemyObject::MoveSpeedRateBySpawner() const {
    // The spawner's rate is left out during the entrance and while the enemy walks through a wall,
    // so a slow spawner does not hold it there.
    return (IsAppearing || IsWalkInWall || !SpawnerMaster) ? 1.0f : SpawnerMaster->MoveSpeedRate;
}

// Works out the speed from the buff and the row alone, leaving out the spawner and slow-down area
// rates, and does not change MoveSpeed.
float EnemyObject::CalcMoveSpeedWithoutSpawnerSpeed() const {
    if (IsAcitveHitStop) return 0.0f;
    const float buffRate = std::max(0.0f, inGameBuffProcesser.GetCalcParams().MoveSpeedRate);
    return enemyDebugable->ApplyMoveSpeed(buffRate * (enemyData ? enemyData->BaseMoveSpeed : 0.0f));
}

void EnemyObject::Move(float unitPerSec, engine::Vector3 normalizedDirection, bool flipToDirection) {
    const float dt = GetEnemyDT();
    // The speed is scaled by the enemy clock before the strategy sees it: 3 at a delta of 0.5 is
    // passed on as 1.5.
    if (mobing) mobing->Move(dt * unitPerSec, normalizedDirection);
    if (flipToDirection) UpdateFlipByDirection(normalizedDirection);
}

void EnemyObject::MoveByVelocity(engine::Vector3 velocity, bool flipToDirection) {
    const engine::Vector3 scaled = velocity * GetEnemyDT();
    if (mobing) mobing->MoveByVelocity(scaled);
    // Uses the scaled vector, so during a time stop its x is 0 and the enemy keeps its facing.
    if (flipToDirection) UpdateFlipByDirection(scaled);
}

void EnemyObject::MoveByEverySec(engine::Vector3 velocity, float processIntervalSec, bool flipToDirection) {
    const engine::Vector3 scaled = velocity * GetEnemyDT();
    if (mobing) mobing->MoveByEverySec(scaled, processIntervalSec);
    if (flipToDirection) UpdateFlipByDirection(scaled);
}

void EnemyObject::MovePosition(engine::Vector3 position) {
    if (mobing) mobing->MovePosition(position);
}

void EnemyObject::SetMovingByTransform() {
    // The strategy knows no enemy, so it gets a plain function and this pointer to ask for the
    // clock. The enemy owns the strategy, so the pointer stays valid for it.
    mobing = std::make_unique<MovingByTrnasform>(*transform(), &EnemyObject::EnemyClockOf, this);
}

void EnemyObject::SetMovingByRigidbody() {
    // Without a body the strategy in use is kept.
    if (engine::Rigidbody2D* body = rigidbody.Get()) mobing = std::make_unique<MovingByRigidbody>(*body);
}

// A new knockback replaces the one in progress; the two are not added. A dead enemy takes none.
void EnemyObject::StartKnockback(KnockbackType type, float damageAngle) {
    if (type == KnockbackType::None || isDead) return;
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return;
    const KorvoMasterData::MasterKnockback& row = master->GetMasterKnockback(type);
    // Seconds to frame units: 0.2 s becomes 12.
    knockback.Time = row.Time() * 60.0f;
    knockback.Speed = row.Speed();
    knockback.DecSpeed = row.DecSpeed();
    knockback.Angle = damageAngle;
}

void EnemyObject::KnockbackProgress() {
    if (isDead || knockback.Time <= 0.0f) return;
    const float dt = GetEnemyDT();
    knockback.Time -= dt;
    // The angle is in degrees from the x axis, so 0 pushes right and 90 pushes up.
    const float radians = knockback.Angle * 3.14159265358979f / 180.0f;
    const engine::Vector3 direction(std::cos(radians), std::sin(radians), 0.0f);
    // The speed falls with the enemy clock and stops at 0: from 10 with a DecSpeed of 0.5 it goes
    // to 9.5, then 9. The push ends when Time runs out, even if some speed is left.
    knockback.Speed = std::max(0.0f, knockback.Speed - dt * knockback.DecSpeed);
    // No flip here, or the enemy would turn toward the direction it is pushed in.
    Move(knockback.Speed, direction, false);
}

bool EnemyObject::NeedMapOutsideCheck() const {
    const engine::Collider2D* collider = myCollider.Get();
    // Only enemies on the plain Enemy layer are watched, so a flying one is not pulled out of a
    // wall it passes over.
    return IsStable && !isDead && collider && collider->enabled() &&
           gameObject()->layer() == static_cast<int>(InGameLayer::Value::Enemy);
}

bool EnemyObject::CheckOutsideOfMap() const {
    const MapAnalyzer* analyzer = mapHost ? mapHost->GetMapAnalyzer() : nullptr;
    // Without a map or its analyzer the enemy counts as inside, so nothing is corrected.
    return analyzer && !analyzer->IsWalkablePosition(GetCenterPosition(), MapAnalyzer::WallKind::WallOnly);
}

void EnemyObject::CorrectOutsideOfMap() {
    const MapAnalyzer* analyzer = mapHost ? mapHost->GetMapAnalyzer() : nullptr;
    engine::Rigidbody2D* body = rigidbody.Get();
    // The correction works on the 2D body, so an enemy without one stays where it is.
    if (!analyzer || !body) return;
    const engine::Vector3 start = mapHost->GetEnemyMapStartPosition();
    const engine::Vector3 center = GetCenterPosition();
    WalkableMapCorrection::CorrectPositionWithinMap(*analyzer, engine::Vector2(start.x, start.y),
                                                    engine::Vector2(center.x, center.y), *body,
                                                    GetEnemyScale(), MapAnalyzer::WallKind::WallOnly);
}

engine::Task<void> EnemyObject::ObserveMapOutside() {
    // Held for the whole loop. Asking again after a release would return the destroy token, and
    // the loop would run on into the next life.
    const engine::CancellationToken token = CancelByReleaseOrDestroy();
    for (;;) {
        // One second of game time: 60 frame units of the action clock.
        const engine::WaitResult waited =
            co_await EnemyClockWait(*this, 60.0f, 0.0f, token, true).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
        if (NeedMapOutsideCheck() && CheckOutsideOfMap()) CorrectOutsideOfMap();
    }
}

bool EnemyObject::NeedForceMove() const {
    using Direction = EnemyForceMoveAppearProcesserDefs::DirectionKind;
    const Direction direction = SpawnerMaster ? SpawnerMaster->AppearDirection() : Direction::None;
    if (direction == Direction::None) return false;
    // A fixed direction forces the move in any case, while AutoSetting does so only for an enemy
    // that stands outside the walkable map.
    return direction != Direction::AutoSetting || CheckOutsideOfMap();
}

bool EnemyObject::IsWaitWakeUp() const {
    return GetWakeUpDistance() > 0.0f;
}

float EnemyObject::GetWakeUpDistance() const {
    // 0, also used without a spawner row, means that the enemy does not wait to be woken.
    return SpawnerMaster ? SpawnerMaster->WakeUpDistance : 0.0f;
}

bool EnemyObject::CheckWakeUp() {
    // Any lost HP wakes the enemy, however far away the players are.
    if (Hp < MaxHp) return true;
    const PlayerManager* players = PlayerManager::Instance();
    const Player* near = players ? players->GetNearPlayer(GetCenterPosition(), 0.0f, 0) : nullptr;
    if (!near) return false;
    const float distance = GetWakeUpDistance();
    // Squares are compared to save the root: with a distance of 5, a player offset by (3, 3) gives
    // 18 < 25 and wakes it.
    return (near->GetCenterPosition() - GetCenterPosition()).sqrMagnitude() < distance * distance;
}

void EnemyObject::VacuumStep(engine::Vector3 targetPosition, float force, float radius) {
    engine::Rigidbody2D* body = rigidbody.Get();
    if (!body) return;
    constexpr float kMaxSpeed = 15.0f;
    // The negative force turns the explosion into a pull toward the target.
    Rigidbody2DExtensions::AddExplosionForce(*body, -force,
                                             engine::Vector2(targetPosition.x, targetPosition.y),
                                             radius * 2.0f, 0.0f, engine::ForceMode2D::Impulse);
    const engine::Vector2 velocity = body->velocity();
    const float speed = velocity.magnitude();
    // Caps the speed that repeated impulses could build up, and keeps the direction: (12, 16) has
    // speed 20 and becomes (9, 12).
    if (speed >= kMaxSpeed) body->SetVelocity(velocity * (kMaxSpeed / speed));
}

void EnemyObject::SetChasingPlayer(const Player* player) {
    // 0 stands for no player, as it does after Reset.
    chasingPlayerId = player ? player->PlayerId : 0;
}

void EnemyObject::SetForceHatePlayer(int playerId, float leftTime) {
    // Both ids are set, so the forced player is also the current hate target at once.
    forceHatePlayerId = hatePlayerId = playerId;
    hateTimer = leftTime;
    HoistToExclamationMark();
}

void EnemyObject::HoistToExclamationMark() {
    if (isDead) return;
    engine::GameObject* lent = EnemyLending::Lend(IngameManagerDefs::LoadedObjects::EnemyExclamationMark);
    auto* mark = lent ? lent->GetComponent<EnemyExclamationMark>() : nullptr;
    if (!mark) {
        // Returns a lent object that lacks the mark component, which would otherwise stay on loan.
        // This path is also taken when nothing was lent.
        EnemyLending::Return(IngameManagerDefs::LoadedObjects::EnemyExclamationMark, lent);
        return;
    }
    mark->Setup(EnemyInstanceId, SpawnerId);
    mark->transform()->SetPosition(GetCenterPosition() + GetExclamationMarkOffest());
}

// Acts only for the local player, and registers the hate before applying it here. The registry
// receives whole frames, so 90.7 is registered as 90 while the local timer keeps the fraction.
void EnemyObject::SetForceHateByLocalPlayer(const Player& player, float leftTime, int timestamp) {
    if (!player.IsLocalPlayer()) return;
    if (IForceHateRegistry* registry = engine::Installed<IForceHateRegistry>::Get())
        registry->RegisterForceHateParams(MapId, player.PlayerId, timestamp, static_cast<int>(leftTime),
                                          static_cast<std::uint8_t>(SpawnerId), EnemyInstanceId);
    SetForceHatePlayer(player.PlayerId, leftTime);
}

void EnemyObject::HateTimerProgress() {
    // Stops at 0, so a finished timer does not drift into negative values.
    hateTimer = std::max(0.0f, hateTimer - GetEnemyDT());
}

void EnemyObject::SetMaterialColor(engine::Color col) {
    // DamageScaleProgress calls this on every step, so an unchanged colour is dropped before it
    // reaches the renderer.
    if (col == currentColor) return;
    if (rendererType == RendererType::Spine) {
        SetSpineMaterialColor(col);
    } else if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        engine::MaterialPropertyBlock block;
        // The present block is read first, so that setting the colour keeps the renderer's other
        // properties.
        renderer->GetPropertyBlock(block);
        block.SetColor("_Color", col);
        renderer->SetPropertyBlock(block);
    }
    currentColor = col;
}

// The shadow changes at once, but the body only stores the value until the next
// DamageScaleProgress. While FixedUpdate is held by a pause, the body keeps its old alpha.
void EnemyObject::SetAlpha(float alpha) {
    BaseColor.a = alpha;
    if (CharacterShadow* own = shadow.Get()) own->SetShadowAlpha(alpha);
}

void EnemyObject::SetFlipLeft(bool left) {
    if (left == flipLeft) return;
    flipLeft = left;
    // Facing left is the unturned pose; facing right is half a turn about the y axis.
    animationRoot->SetLocalRotation(left ? engine::Quaternion::identity
                                         : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The renderer draws no rotation: the mirror shows the turn.
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetFlipX(!left);
}

void EnemyObject::UpdateFlipByDirection(engine::Vector3 direction) {
    // Up to 0.01 of sideways movement keeps the facing, so an enemy moving nearly straight up or
    // down does not flicker between sides.
    if (std::fabs(direction.x) > 0.01f) SetFlipLeft(!(direction.x > 0.01f));
}

void EnemyObject::SetSpriteAnimTrigger(int animHash, float speed, bool force) {
    engine::SpriteAnimator* animator = spriteAnimator.Get();
    if (!animator) return;
    // A repeat of the last trigger is skipped unless forced, so calling this on every step does
    // not fire it again. The speed below is applied either way.
    if (animHash != lastSpriteAnimHash || force) {
        const EnemyManager* manager = EnemyManager::Instance();
        if (manager && enemyData && manager->HasTriggerHash(EnemyKind(), animHash)) {
            animator->SetTrigger(animHash);
            lastSpriteAnimHash = animHash;
        } else {
            // The enemy's kind does not have this trigger. Forgetting the last one lets the next
            // request, even for the earlier animation, be sent again.
            lastSpriteAnimHash = -1;
        }
    }
    currentAnimSpeed = speed;
    ApplyAdjustedAnimSpeed();
}

float EnemyObject::GetAdjustedAnimSpeed() {
    // A speed of 1.5 at a frozen rate of 0.5 and a delta of 1 plays at 0.75. The clock is read at
    // the time of the call, so a later change shows only after ApplyAdjustedAnimSpeed runs again.
    return currentAnimSpeed * frozenAnimationRate * GetEnemyDT();
}

void EnemyObject::ApplyAdjustedAnimSpeed() {
    if (rendererType == RendererType::Spine) {
        ApplySpineAnimSpeed(GetAdjustedAnimSpeed());
    } else if (engine::SpriteAnimator* animator = spriteAnimator.Get()) {
        animator->speed = GetAdjustedAnimSpeed();
    }
}

CharacterShadow* EnemyObject::Shadow() const {
    return shadow.Get();
}

void EnemyObject::SetShadowOffsetY(float offsetY) {
    ShadowJumpOffset = offsetY;
    if (CharacterShadow* own = shadow.Get()) {
        own->SetShadowJumpOffset(offsetY);
        // Synced right away, so the shadow does not wait for a later update to take the new
        // offset.
        own->SyncShadowPosition();
    }
}

engine::SpriteAnimator* EnemyObject::SpriteAnimator() const {
    return spriteAnimator.Get();
}

bool EnemyObject::IsStoppedAnim() const {
    const engine::SpriteAnimator* animator = SpriteAnimator();
    // Without a sprite animator the motion counts as over, so code waiting for its end is not held
    // up.
    if (!animator) return true;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 1 is one full play; a looping state passes it again and again and is
    // not reported as stopped.
    return !state.loop && state.normalizedTime >= 1.0f;
}

float EnemyObject::GetEnemyScale() const {
    return transform()->localScale().y;
}

int EnemyObject::GetOriginalObjectLayer() const {
    if (enemyData && EnemyZakoProcess::IsFlyingEnemyProcess(enemyData->ZakoAIKind()))
        return static_cast<int>(InGameLayer::Value::FlyingEnemy);
    return defaultLayer;
}

void EnemyObject::SetOriginalObjectLayer(bool syncWallSpacer) {
    const int home = GetOriginalObjectLayer();
    // When the enemy is already on its home layer nothing is called, so the wall spacer is not
    // touched either.
    if (gameObject()->layer() != home) SetInGameLayer(static_cast<InGameLayer::Value>(home), syncWallSpacer);
}

void EnemyObject::SetInGameLayer(InGameLayer::Value layer, bool syncWallSpacer) {
    gameObject()->SetLayer(static_cast<int>(layer));
    // The wall spacer is switched off on a flying layer and on again elsewhere. Callers that
    // change the layer without this sync leave it as it is.
    if (syncWallSpacer && wallSpacerController)
        wallSpacerController->SetActive(!InGameLayer::IsFlying(layer));
}

void EnemyObject::SetWallSpacerController(std::unique_ptr<WallSpacerController> controller) {
    wallSpacerController = std::move(controller);
}

InGameLayer::Value EnemyObject::CurrentInGameLayer() const {
    return static_cast<InGameLayer::Value>(gameObject()->layer());
}

// Fades on the enemy clock, one step per frame: over 20 frames at a delta of 1, the fifth step
// reaches 0.25. A time stop holds the fade, and a cancel leaves the alpha where it was.
engine::Task<void> EnemyObject::FadeAsync(float lifeFrame, bool fadeIn, engine::CancellationToken cancel) {
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({CancelByReleaseOrDestroy(), cancel});
    float timer = 0.0f;
    while (lifeFrame > 0.0f && timer <= lifeFrame) {
        timer += GetEnemyDT();
        // The last step overshoots the end: the alpha stays within 0 to 1.
        const float rate = std::min(1.0f, timer / lifeFrame);
        SetAlpha(fadeIn ? rate : 1.0f - rate);
        const engine::WaitResult waited = co_await engine::NextFrame(linked.Token()).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
    }
    // Also the whole effect when lifeFrame is 0 or less, since the loop is then skipped and the
    // end value is set at once.
    SetAlpha(fadeIn ? 1.0f : 0.0f);
}

engine::Task<void> EnemyObject::FadeInAsync(float lifeFrame, engine::CancellationToken cancel) {
    co_await FadeAsync(lifeFrame, true, std::move(cancel));
}

engine::Task<void> EnemyObject::FadeOutAsync(float lifeFrame, engine::CancellationToken cancel) {
    co_await FadeAsync(lifeFrame, false, std::move(cancel));
}

EnemyDefs::Kind EnemyObject::EnemyKind() const {
    // None while no row is set, as after Reset; the two getters below follow the same rule.
    return enemyData ? enemyData->EnemyKind() : EnemyDefs::Kind::None;
}

EnemyDefs::Category EnemyObject::Category() const {
    return enemyData ? enemyData->Category() : EnemyDefs::Category::None;
}

EnemyDefs::EnemyRace EnemyObject::EnemyRace() const {
    return enemyData ? enemyData->EnemyRace() : EnemyDefs::EnemyRace::None;
}

bool EnemyObject::IsSkillTarget() const {
    const engine::Collider2D* collider = myCollider.Get();
    return !isDead && !IsAppearing && collider && collider->enabled();
}

engine::Vector3 EnemyObject::GetFloorPosition() const {
    // Goes through the transform, so the offset to the floor follows the enemy's scale and
    // rotation.
    return transform()->TransformPoint(shadowOffset);
}

int EnemyObject::AttackPower() const {
    // Rounded up, so a power of 7 at a rate of 1.1 gives 7.7 and so 8.
    return static_cast<int>(std::ceil(static_cast<float>(BaseAttackPower) *
                                      inGameBuffProcesser.GetCalcParams().AttackPowerUpRate));
}

engine::Vector3 EnemyObject::GetInGameBuffPopupPosition() {
    // Half the row's scale above the enemy's position, or the position itself when no row is set.
    return transform()->position() +
           engine::Vector3(0.0f, enemyData ? enemyData->Scale() * 0.5f : 0.0f, 0.0f);
}

const engine::Transform* EnemyObject::CenterTransform() const {
    // An explicitly set centre wins, then the transform cached by ActionObject, then the object's
    // own, so the result can be used without a check.
    if (centerTransform) return centerTransform;
    const engine::Transform* cached = ActionObject::MyTransform();
    return cached ? cached : transform();
}

engine::Vector3 EnemyObject::GetCenterPosition() const {
    return CenterTransform()->position();
}

float EnemyObject::HpRate() const {
    // The test avoids a division by zero after Reset, when MaxHp is 0.
    return MaxHp > 0 ? static_cast<float>(Hp) / static_cast<float>(MaxHp) : 0.0f;
}

void EnemyObject::SetHpWithRate(float rate) {
    // Rounded up, so a small positive rate still leaves the enemy alive: 150 x 0.005 = 0.75
    // becomes 1.
    Hp = static_cast<std::int64_t>(static_cast<std::int32_t>(std::ceil(static_cast<float>(MaxHp) * rate)));
}
