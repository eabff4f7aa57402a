#pragma once
// The actor of one party slot: set up from its deck slot by the player manager, run by its state
// machine and per-step process at each fixed step, moved by its user's stick, its partner AI or
// the reports of the device that runs it, and published to the peers as its status record.
// It answers the skill data's rates from its support skills, out-game, party and in-game buffs,
// counts experience, levels and kills, charges the burst gauge and records its skill roulettes.
// It takes damage through one path (Damage: invincibilities, the re-hit history, avoidance,
// defence and rates, the shield), heals, dies and revives (buff, infinite, automatic with rescue
// support, continue).
// Its active moves: the tap skill (a stock charged over time, a press that starts the cast 60
// action frames later through the tap library's casting slot, ITapSkillCaster) and the burst
// attack (a stock of the burst gauge, its hit object lent through IPlayerBurstAttack).
// Partial: the HUD pieces join through their own set-up and process steps (SetupCoreSteps,
// PlayerProcessSteps) as their libraries land.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fsm/StateMachine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Subscription.h"
#include "engine/task/Task.h"
#include "ingame/core/AcceleratorLight.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/IAnalysisPlayerSkills.h"
#include "ingame/core/IInGamePlayer.h"
#include "ingame/core/ui/SlideableButtonObject.h"
#include "ingame/player/PlayerAnimationName.h"
#include "ingame/player/PlayerDamageHistory.h"
#include "ingame/player/PlayerSeams.h"
#include "ingame/player/PlayerStatuses.h"
#include "ingame/player/PlayerTapButtonKind.h"
#include "ingame/player/PlayerTapItems.h"
#include "ingame/player/SkillRouletteRegister.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "ingame/player/skills/ISkillOwner.h"
#include "ingame/player/skills/Skill.h"
#include "masterdata/definitions/BuffSkillEffectMode.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameBuffEffectDetailDefs.h"
#include "masterdata/definitions/InGameStampDefs.h"
#include "multiplayer/gateway/PropertyTable.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
class MeshRenderer;
class GameObject;
}  // namespace engine
namespace KorvoMasterData {
class MasterBurstAttack;
class MasterCharacter;
class MasterDropItemLottery;
class MasterEquipment;
class MasterTapSkill;
}  // namespace KorvoMasterData
class AimGuide;
class ChargeStocker;
class ICounterAttackTarget;
class MitigationShieldController;
class PlayerDamageCollisionObject;
class PlayerDebuffEffect;
class PlayerHPGauge;
class PlayerItemPicker;
class OtherPlayerDirectionArrow;
class PlayerInvincibleController;
class PlayerManager;
class ReviveSupportingInfo;
class CharacterShadow;
class InGameBuffProcesser;
class IPlayerDebugable;
class PlayerBuffParams;
class PlayerSkills;
class SpineMaterials;

class Player : public ActionObject,
               public IInGamePlayer,
               public IBuffEffectTarget,
               public IInGameBufPopupBaseObject,
               public IDamageExecutor,
               public ISkillOwner,
               public IAnalysisPlayerSkills {
  public:
    using Statuses = PlayerStatuses;
    using ControlType = PlayerStatuses::ControlType;

    static constexpr float IgnoreRpcMovingPositionDiff = 0.5f;
    static constexpr float DefaultMutekiTime = 30.0f;
    static constexpr float DefaultNPCMutekiTime = 36.0f;
    static constexpr int skillRouletteListCapacity = 10;
    static constexpr int maxSkillRoulette = 3;
    static constexpr int MaxExp = 1000000;
    static constexpr int InGameBuffCapacity = 10;

    enum class Phase : std::int32_t { None = 0, Appear = 1, Battle = 2, ClearArea = 3, WaitAreaFinish = 4 };
    enum class StateEventId : std::int32_t {
        None = 0,
        Idle = 1,
        Appear = 2,
        Control = 3,
        WaitWave = 4,
        AreaClear = 5,
        WaitAreaFinish = 6,
        Warp = 7,
        StageClear = 8,
    };
    enum class ReviveReason : int {
        None = 0,
        LocalPlayer = 1,
        AutomaticRevive = 2,
        Continue = 3,
        BuffRevive = 4,
        InfinityRevive = 5,
        NumRescueReason = 6,
    };
    enum class HealType : int { None = 0, Common = 1, TapSkill = 2, HealItem = 3 };
    // One revive of the out-game buffs: a direct HP value or a share of the maximum.
    struct BuffReviveInfo {
        enum class EffectParameterKind : int { Percent = 0, Value = 1 };
        EffectParameterKind ParamKind = EffectParameterKind::Percent;
        float HealHpRate = 0.0f;
        int HealHpValue = 0;
    };
    using HorizontalDirection = IInGamePlayer::HorizontalDirection;
    struct RPCInfo {
        engine::Vector3 position;
    };
    // One named step of the set-up or of the per-step process, run in list order.
    struct Step {
        std::string_view name;
        void (*run)(Player&);
    };
    using StateMachineType = engine::StateMachine<Player, StateEventId>;

    Player();
    ~Player() override;

    // --- Identity.
    int PlayerId = 0;
    int PhotonActorId = 0;
    std::string PlayerName;
    int CharacterId = 0;
    ::ClassType ClassType{};
    InitialPlayerParamNetworkObject Deck;
    int debugLocalDeckPositionId = 0;
    const KorvoMasterData::MasterCharacter* CharacterMaster = nullptr;
    const KorvoMasterData::MasterEquipment* WeaponMaster = nullptr;
    const KorvoMasterData::MasterTapSkill* masterTapSkill = nullptr;
    const KorvoMasterData::MasterBurstAttack* burstAttackParams = nullptr;
    PlayerAnimationName::WeaponType animationWeaponType = PlayerAnimationName::WeaponType::None;
    bool IsStable = false;
    // The map the player is on; 0 before the first area.
    int CurrentMapId = 0;
    bool AllowSwitchRPCToNPC = false;

    // --- Set-up (the player manager) and the area start (the map).
    void Setup(int playerId, int actorId, int debugLocalDeckPositionId,
               const InitialPlayerParamNetworkObject& deck, ControlType controlType, int mapId);
    void SetupCore(ControlType controlType);
    static const std::vector<Step>& SetupCoreSteps();
    void StartupAtNewMap(int mapId);
    static engine::Vector3 GetMapStartPositionOffset(int playerId);
    // When set, every set-up and process step run appends its name (tests read the order).
    std::vector<std::string_view>* stepJournal = nullptr;
    // The debug hook: asked for invincibility, the HP check after a hit, the base attack power, the
    // per-step process and a level-up's skill choice. The set-up makes the no-op one.
    IPlayerDebugable& PlayerDebugable() const { return *playerDebugable_; }
    // None puts the no-op one back.
    void SetPlayerDebugable(std::unique_ptr<IPlayerDebugable> debugable);
    // The set-up's last step: the no-op hook in place of any other.
    void DebugSetting();

    // --- Identity and control predicates.
    bool IsCurrentActor() const;
    bool IsLocalPlayer() const { return IsCurrentActor(); }
    bool IsCurrentPlayer() const override;
    bool IsRPCControl() const { return !IsCurrentActor(); }
    bool IsUserControl() const override { return statuses.IsUserControl() && IsCurrentActor(); }
    bool IsLocalNPCControl() const { return statuses.IsNPCControl() && IsCurrentActor(); }
    bool IsVariableNpc() const { return IsLocalNPCControl() && IsCurrentPlayer(); }
    bool IsFixedNpc() const { return IsLocalNPCControl() && !IsCurrentPlayer(); }
    bool IsTemporaryUserControl() const { return temporaryUserControlTimer_.has_value(); }
    bool IsControlState() const { return currentStateEventId == StateEventId::Control; }
    // HP below 1 with no buff or infinite revive left.
    bool IsDead() const override { return IsZeroHp() && !EnableBuffRevive() && !EnableInfinityRevive; }
    bool IsZeroHp() const { return statuses.CurrentHp() < 1; }
    bool IsTargetable() const { return statuses.CurrentHp() > 0; }
    engine::Vector3 WorldPosition() const override;

    // --- Status record.
    Statuses statuses;
    const Statuses& GetStatuses() const { return statuses; }
    Phase StatusesPhase() const { return static_cast<Phase>(statuses.Phase); }
    int GetExp() const { return statuses.Exp; }
    int StartingHp = 0;
    int baseHp = 0;
    float baseAttackPower = 0.0f;
    // Publishes the record under "st" when it changed.
    void SetCutomProperties();
    // Publishes the map id under "mapId" when it changes, then stores it.
    void SetCurrentMapId(int mapId);
    void ReflectPlayerInfo(int playerId, engine::Vector2 position);
    std::vector<std::int32_t> PullOutHealPercentArray();

    // --- Peer reflection (PlayerPeerSync.cpp): what the device that runs the player published in
    // its player properties (`table`, from actor `senderActorId`), read each frame by the player
    // manager. A key that is absent changes nothing; a value of the wrong type or form is refused
    // with one warning per key and sender (through the manager) and the old value stays.
    // "st": 13 integers, control type 0-1, phase 0-4.
    void ReflectPlayerCustomProperties(const PropertyTable& table, int senderActorId);
    void ReflectCustomPropertyMapId(const PropertyTable& table, int senderActorId);
    void ReflectCustomPropertyAttackSkills(const PropertyTable& table, int senderActorId);
    void ReflectCustomPropertySupportSkills(const PropertyTable& table, int senderActorId);
    void ReflectCustomPropertyStatuses(const PropertyTable& table, int senderActorId);
    // What the reflection took: records that changed the status, positions and heals received.
    struct PeerReflectionCounts {
        int statuses = 0;
        int positions = 0;
        int heals = 0;
    };
    const PeerReflectionCounts& PeerReflections() const { return peerReflections_; }
    // A heal the device that runs the player announced: its number shown here.
    void ReflectHealEffect(int value);
    // A chat stamp (1-12) on this player: its voice (InGameStamp::PlayVoiceAsync), a balloon over
    // its direction arrow while it is off screen, else over its HP gauge while that is active;
    // OnPlayStamp tells the other HUD pieces.
    void PlayStamp(InGameStampDefs::Id stampId);
    engine::CallbackList<InGameStampDefs::Id> OnPlayStamp;

    // --- Control switches and temporary user control.
    void SwitchToNpcControl(bool byDisconnect);
    void SwitchToUserControl(bool isTemporary);
    void BeingOrExtendTemporaryUserControlLife();
    void ExtendTemporaryUserControlLife(engine::Vector3 move);
    void AssigningActorIdToHost();
    engine::CallbackList<ControlType> OnChangedControl;
    INPCPlayerProcesser* NpcProcesser() const { return npcProcesser_.get(); }
    // The partner AI's forwarders: each does nothing unless the AI of this device drives the player.
    void SetNpcGoalPosition(std::optional<engine::Vector3> goalPosition) {
        if (IsLocalNPCControl() && npcProcesser_) npcProcesser_->SetGoalPosition(goalPosition);
    }
    void SetNpcWaypointList(const std::vector<engine::Vector3>& wayPointList) {
        if (IsLocalNPCControl() && npcProcesser_) npcProcesser_->SetWaypointList(wayPointList);
    }
    void ClearNpcGoalPosition() {
        if (IsLocalNPCControl() && npcProcesser_) npcProcesser_->ClearDestination();
    }
    void SetTapSkillTargetAngle(float angle) {
        if (IsLocalNPCControl() && npcProcesser_) npcProcesser_->SetTapSkillTargetAngle(angle);
    }
    void SetTapSkillTargetPlayerID(int targetPlayerId) {
        if (IsLocalNPCControl() && npcProcesser_) npcProcesser_->SetTapSkillTargetPlayerID(targetPlayerId);
    }
    // Reports an event to the partner AI of an NPC-controlled player of this device.
    void NotifyActorEvent(ActorEvent actorEvent, std::optional<engine::Vector3> causer = std::nullopt,
                          int value = 0) {
        if (IsLocalNPCControl() && npcProcesser_) npcProcesser_->NotifyEvent(actorEvent, causer, value);
    }
    // An NPC-controlled player of this device destroys its partner AI and drops it (the quest
    // clear); nothing otherwise.
    void DestroyActorAI();

    // --- States.
    void SetupStateMachine();
    void SetStateEvent(StateEventId eventId);
    void SetStateByPlayerManager(StateEventId eventId) { SetStateEvent(eventId); }
    StateEventId GetCurrentStateEventId() const { return currentStateEventId; }
    StateMachineType* GetStateMachine() const { return stateMachine_.get(); }

    // --- Per-step process and movement.
    static const std::vector<Step>& PlayerProcessSteps();
    void PlayerProcess();
    bool CanUserControl() const;
    // --- Tap items. The slots; a slot's button: unless byAi, user control first, then the slot's
    // use (a recast of 5 frames while the player is still an NPC this device acts for).
    PlayerTapItems playerTapItems{*this};
    void OnPushTapItemButton(int slotId, bool isSlide, float slideAngle, bool byAi);
    // With useTapItemAlart: OnTapItemAlart with the message (the slot buttons' warning).
    void LaunchNoticePopup(const std::string& message, bool useTapItemAlart);
    engine::CallbackList<const std::string&> OnTapItemAlart;
    // Into a slot (the tutorial's items).
    void AddTapItem(SkillDefs::Kind kind, int value);

    // --- The tap skill (PlayerTapSkill.cpp). A press needs a stock, no pending start and, when the
    // row prohibits duplicate launches, no process of an earlier cast; it queues the cut-in (on
    // the device that runs the player) and starts the cast TapSkillStartFrames action frames
    // later: its process through the installed ITapSkillCaster, one stock spent and the caster
    // slowed for the row's SlowFrame (also for a kind without a class). An area or quest clear
    // and the object's deactivation drop a pending start and the count of running processes.
    using TapButtonKind = PlayerTapButtonDefs::TapButtonKind;
    using LongPushStatus = SlideableButtonObject::LongPushStatus;
    static constexpr float TapSkillStartFrames = 60.0f;
    void OnTapSkillButton(bool byAi);
    // A charge button went down: the tap-skill button forgets the aim of the last press.
    void OnTapButtonDown(TapButtonKind buttonKind);
    // Start: the kind's aiming sign on the tap-skill button (none while a duplicate launch is
    // refused); every other status is ignored.
    void OnLongPushTapSkillButton(LongPushStatus status);
    // The HUD's tap-skill button, which the aiming sign follows (weak: the HUD may go first).
    void SetTapSkillButton(SlideableButtonObject* button) {
        tapSkillButton = engine::ObjectRef<SlideableButtonObject>(button);
    }
    void SetTapSkillAngle(float angle) { tapSkillButtonAngle = angle; }
    void SetTapSkillSignPosition(engine::Vector3 position) { tapSkillSignPosition = position; }
    // Each step of the Control state: the charge, the slow-down timer and the pending start.
    void TapSkillProgress();
    void ChargeTapSkillEnergy();
    // Energy a frame for a stock of 1: 1 / max(1, frames of a stock after the buffs' reductions).
    float CalcTapSkillChargeSpeed() const;
    void StartTapSkill();
    bool IsTapSkillStarting() const { return tapSkillStartTime > 0.0f; }
    ChargeStocker* GetTapSkillChargeStocker() const { return tapSkillChargeStocker.get(); }
    SkillDefs::Kind GetTapSkillKind() const { return TapSkillKind(); }
    // Kind -> process class of the installed casting slot (empty without one).
    static const std::map<SkillDefs::Kind, std::string_view>& TapSkillTypesByKind();
    void AddActiveTapSkillProcessCount() { ++activeTapSkillProcessCount; }
    // Never below 0.
    void ReduceActiveTapSkillProcessCount();
    void SetTapSkillStockByTutorial(int maxStock, int initialStock, float maxEnergy, float initialEnergy,
                                    float chargeSpeed, bool fixedChargeSpeed);
    std::unique_ptr<ChargeStocker> tapSkillChargeStocker;
    std::optional<float> tapSkillButtonAngle;
    engine::Vector3 tapSkillSignPosition;
    int activeTapSkillProcessCount = 0;
    int TapSkillCount = 0;
    engine::ObjectRef<SlideableButtonObject> tapSkillButton;

    // --- Drop items (PlayerDropItems.cpp), on the device of the owning player.
    // (allowed, the text to show): a tap item waits for the one on its way and needs a free slot
    // ("KEY_ITEM_FULL"); a healing item needs HP below the maximum ("KEY_HP_FULL"); of the
    // skill-effectable drops only a power-up drink, and not while one runs; other kinds never.
    std::pair<bool, std::optional<std::string>> IsPossiblePickupDropItem(
        const KorvoMasterData::MasterDropItemLottery& dropItemMaster) const;
    // A tap item into a slot; a healing item heals (with the heal-item buffs); another battle item
    // (the magnet) pulls every experience piece, on the device that runs the player; any other kind
    // starts its item skill.
    void AddDropItem(const KorvoMasterData::MasterDropItemLottery& dropItemMaster);
    // The player's item-skill host, or null.
    IItemSkillActivator* GetItemSkillProcesser() const;
    // The map drop id of the tap item flying to the player; 0 when none (reset at area clear).
    int CurrentlyPickupTapItemDropId = 0;
    void EnableProhibitUserControl(bool isEnable) { isProhibitUserControl = isEnable; }
    // In a multi quest (whose selection does not pause) the player is invincible from the start of
    // a selection to 2 s of engine time after its end.
    void SetSkillSelectState(bool flag);
    float GetMoveSpeed();
    float CalcSkillSpeedRate() const;
    void SetMoveSpeedBoost(float boostRate, float boostFrame);
    engine::Vector3 PlayerMoveProgress();
    engine::Vector3 RPCPlayerMoveProgress();
    engine::Vector3 GetUserPlayerMoveVector(float mv);
    std::optional<float> GetInputAngle() const;
    void NpcPlayerMoveProgress(float moveSpeed, engine::Vector3 nextWaypoint);
    void NpcPlayerMoveStop() { npcLastMoveVector = engine::Vector3::zero; }
    void PlayerForceMoveProgress(float moveSpeed, engine::Vector3 goalPosition);
    void AddWalkedFrameTime(float dt);
    void PlayerPostureProgress(engine::Vector3 move);
    void UpdateCharacterHorizontalDirection(engine::Vector3 move);
    void SwitchDeadAndReviveProgress();
    void DamageActionProgress();
    void PlayerColorProgress();
    void SetDamageColorTime() { damageColorTimer = 30.0f; }
    void SetLastMoveDirection(engine::Vector3 velocity);
    void LookAtDirection(engine::Vector3 direction);
    bool CheckOutsideOfMap(int wallKind) const;
    // The walked frames crossed each whole second (PlayerBuffParams.OnWalkSpecifiedSeconds).
    engine::CallbackList<int> OnWalkSpecifiedSeconds;
    IPlayerMoveRates* moveRates = nullptr;

    // --- Buffs (the out-game buffs from set-up, the in-game buffs of the battle).
    std::unique_ptr<PlayerBuffParams> buffParams;
    std::unique_ptr<InGameBuffProcesser> inGameBuffProcesser;
    // The owned skills; null until they are made.
    std::unique_ptr<PlayerSkills> playerSkills;
    const PlayerBuffParams* GetBuffParams() const { return buffParams.get(); }
    InGameBuffProcesser* GetInGameBuffProcesser() const { return inGameBuffProcesser.get(); }
    // With buff mode ZakoSpeedDownField or ZakoSpeedDownFieldLarge, the slow-down field (kept
    // when it is still attached); at the start and at each re-activation.
    void AppearSlowdownField();
    // Copies the in-game buffs' debuff colour and player effect flags into the record (this
    // device's players only).
    void ApplayBuffColorAndEffectForStatutes();
    // The skeleton stands still while the in-game buffs stop time.
    void DebuffTimeStopProgress();

    // --- Attack power and the rates of the skills.
    float GetBaseAttackPower() const;
    float CalcSkillAttackRate() const;
    float AttackPowerUncached() const { return GetBaseAttackPower() * CalcSkillAttackRate(); }
    // The owned level of the kind, 0 when not owned (or before the owned skills exist).
    int GetSkillLevel(SkillDefs::Kind kind) const;
    // The owned skills as the quest's analysis reads them (none before the owned skills exist).
    int CurrentEquipmentSkillKind() const override;
    int GetSkillLevel(int skillKind) const override {
        return GetSkillLevel(static_cast<SkillDefs::Kind>(skillKind));
    }
    std::vector<std::pair<int, int>> GetAttackSkills() const override;
    float CalcTapSkillAttackRate() const;
    float CalcTapSkillHealRate() const;
    void CalcShieldDamageRate();
    float CalcSkillRegenerateRate() const;
    float CalcSkillMaxHPRate() const;
    float BuffedSkillScaleRate(const KorvoMasterData::MasterSkillEffect& master) const;
    float EquipmentBuffSkillScaleRate(SkillDefs::Type skillType) const;
    float CalcSkillItemRangeRate() const;
    float GetItemPickUpRadius() const { return CalcSkillItemRangeRate() * 1.3f; }
    float GetItemPickUpSqrMag() const { return GetItemPickUpRadius() * GetItemPickUpRadius(); }
    // The item picker's radius = CalcSkillItemRangeRate() x 1.3 x childAdjustScale.
    void UpdateItemPickerRadius();
    float DamageUpRateByEnemy(const IInGameBuffEnemy& enemy,
                              const KorvoMasterData::MasterSkillEffect& levelParams) const;
    bool LotCriticalHit() const;
    float GetCriticalDamageRate() const;
    bool IsEffectiveBuffSkill(BuffSkillEffectMode mode) const;
    float CalculatedAttackPower = 0.0f;
    float CalculatedShieldDamageRateForAttackSkill = 0.0f;
    float CalculatedShieldDamageRateForTapItem = 0.0f;
    float CalculatedTapSkillDamageRate = 0.0f;
    float CalculatedTapSkillHealRate = 0.0f;

    // ISkillOwner.
    float BuffSkillAttackPowerRate(SkillDefs::Kind kind, SkillDefs::Type type) const override;
    float GetTapSkillEffectRate(SkillDefs::EffectKind effectKind) const override;
    float BuffTapItemAttackPowerRate(SkillDefs::Kind kind) const override;
    int BuffSkillCountUpValue(SkillDefs::Type type, bool increase) const override;
    float CalcSkillRepeatTimeRate(const KorvoMasterData::MasterSkillEffect& row) const override;
    float CalcSkillScaleRate(const KorvoMasterData::MasterSkillEffect& row) const override;
    float CalcSkillCoolTimeRate() const override;
    EnemyObjectDefs::KnockbackType BuffKnockbackType(SkillDefs::Type type,
                                                     EnemyObjectDefs::KnockbackType knockback) const override;
    float CalculatedTapItemLifeTimeUppRate() const override;
    int CalculatedTapSkillLifeTimeSecondValue() const override;
    bool IsEffectiveAssistEvolution(SkillDefs::Kind assistEvolvedKind) const override;
    bool IsEffectiveResonanceAttack(SkillDefs::Kind resonanceKind) const override;
    int CalculatedFirstSupportSkillLevelUpValue() const override;
    int CalculatedLastSupportSkillLevelUpValue() const override;
    SkillDefs::Kind TapSkillKind() const override;
    int GetSkillOwnerPlayerId() const override { return PlayerId; }

    // --- Experience, levels and kills.
    // On the device that runs the player only; capped at MaxExp.
    void AddExp(int exp);
    // The team's progress from its level to the next (0 at the player's own level cap, 1 where the
    // level table has no step left).
    float GetExpRate() const;
    void PlayerLevelUp();
    // One level of the kind in the owned skills (nothing before they exist); the pickup radius follows.
    void SkillLevelUp(SkillDefs::Kind kind);
    void KilledEnemy(const IInGameBuffEnemy& enemy);
    int GetEnemyKillCount(EnemyDefs::Category category) const;
    // The kills counted by enemy kind.
    const std::map<EnemyDefs::Kind, int>& EnemyKillCountsByKind() const { return enemyKillCountByKind; }
    bool IsNowSkillSelect() const { return nowSkillSelect; }

    // --- Skill roulettes: uid -> number of skills, published as "sr".
    void PickupSkillRouletteObject(std::uint32_t uniqId, int numSkill);
    const SkillRouletteRegister& SkillRouletteAcquisitionLists() const {
        return skillRouletteAcquisitionLists;
    }

    // --- The burst gauge.
    void ChargeBurstAttackEnergy();
    void AddBurstEnergyByEnemyDamage(float value);
    // The item-range support skill also speeds up the gauge: its main effect's first versatile
    // parameter, as a rate, becomes the stocker's outer speed rate.
    void UpdateBurstChargeRate();
    ChargeStocker* GetBurstChargeStocker() const { return burstChargeStocker.get(); }
    const KorvoMasterData::MasterBurstAttack* GetBurstAttackParams() const { return burstAttackParams; }
    std::unique_ptr<ChargeStocker> burstChargeStocker;
    float burstEnergyAddRate = 0.0f;
    int BurstCount = 0;

    // --- The burst attack (burst/PlayerBurst.cpp). With a stock: the hit object of the class's
    // burst row at the centre, one stock spent and sent to the peers, the character effect, whose
    // end shows the character again; meanwhile the player is hidden, invincible and not
    // controllable (nowBurstAttack).
    void OnTapBurstAttackButton(bool byAi);
    void OnBurstCharacterEffectDestory();
    // A peer's burst shown here: the hit object without parameters (it hits nothing); not for a
    // dead player.
    void ReflectRPCBurstAttackEffect();
    // The burst row's direct parameters for this player (made at the first burst, kept for the
    // objects that read them); null without a row.
    const Skill::LevelParams* BurstLevelParams();
    // The same row's indirect parameters, for the object a boss downed by this player's burst
    // carries.
    const Skill::LevelParams* IndirectBurstLevelParams();

    // IBuffEffectTarget, IInGameBufPopupBaseObject, IDamageExecutor.
    engine::Transform* MyTransform() override { return ActionObject::MyTransform(); }
    bool IsPause() override { return ActionObject::IsPause(); }
    float GetActionDT() override { return ActionObject::GetActionDT(); }
    engine::Vector3 GetBuffEffectOffset() override { return centerOffset; }
    float GetBuffEffectScale() override { return defaultPlayerScale; }
    float HpRate() const override;
    // The maximum HP from the base (or the in-game overwrite) and the maximum-HP rates.
    void UpdateMaxHp() override;
    void SetHpWithRate(float rate) override;
    engine::CancellationToken CancelAsBuffEffectTarget() override {
        return ActionObject::CancelAsPopupBase();
    }
    engine::Vector3 GetInGameBuffPopupPosition() override {
        return GetCenterPosition() + inGameBuffPopupTextOffset;
    }
    engine::CancellationToken CancelAsPopupBase() override { return ActionObject::CancelAsPopupBase(); }
    bool IsDead() override { return std::as_const(*this).IsDead(); }
    bool CanPlayBuffEffectSound() override { return IsCurrentPlayer(); }
    std::pair<Side, int> GetIdAsDamageExecutor() const override { return {Side::Player, PlayerId}; }

    // --- Damage (PlayerDamage.cpp). True when the hit was taken (also avoided or reduced to 0),
    // false when it was ignored.
    bool Damage(const IDamageExecutor* executor, int damage, float npcDamageAdjustRate,
                float autoPlayingNpcDamageAdjustRate, DamageDefs::Player damageType,
                ElementDefs::Type elementType, int enemyAttackId, InGameBuffDefs::Kind inGameBuffId,
                std::optional<float> overrideMutekiFrame, std::optional<engine::Vector3> damageCauserPosition,
                bool isContactDamage);
    void UpdateInGameBuff(const IDamageExecutor* executor, InGameBuffDefs::Kind inGameBuffId,
                          bool ignoreDebuff);
    bool LotAvoidDamage();
    // The avoidance effect at the player for 0.5 s of action time, from its pool and back.
    engine::Task<void> GenerateAvoidanceEffectAsync();
    float GetDamageRate(DamageDefs::Player damageType, ElementDefs::Type elementType) const;
    int GetReduceDamageValue(DamageDefs::Player damageType) const;
    int AdjustNpcDamage(int calculatedDamage, float npcDamageAdjustRate) const;
    void RequestEnableContactDamage(bool isEnable);
    bool IsEnableContactDamage() const { return isEnableContactDamageRequestCount > 0; }
    // The counter attack of buff mode EnamyDamageOnPlayerDamage after a contact.
    void CounterAttack(ICounterAttackTarget& enemy);
    // The interval action of the in-game buffs: poison and burn ticks, regeneration.
    void InGameBuffIntervalAction(InGameBuffEffectDetailDefs::Kind kind, bool isRpc, float effectiveRate,
                                  float effectiveRate2);
    void SlipDamageProgress();
    void RegenerateProgress();
    bool CheckInvincibleState() const;
    // The out-game buff invincibility or an interceptable one-time negation (the effect shows).
    bool CanShowInvincibleEffect() const;
    PlayerInvincibleController* InvincibleController() const { return invincibleController_.get(); }
    MitigationShieldController* MitigationShield() const { return mitigationShieldController_.get(); }
    // The stun mark over this player.
    PlayerDebuffEffect* DebuffEffect() const { return playerDebuffEffect_.get(); }
    // Gives the negation runner the skill row of SupportSkillOneTimeDamageNegation at its level.
    void UpdateOneTimeDamageNegationRunner();
    PlayerDamageHistory damageHistory;
    // Called with the player id after every hit the player survives.
    engine::CallbackList<int> OnDamagedPlayer;
    bool EnableBuffSkillCounterAttack = false;
    bool EnableInfinityRevive = false;
    int isEnableContactDamageRequestCount = 0;

    // --- Healing and maximum HP.
    void HealHp(int healHp, int executePlayerId);
    void HealHpByMyLocalPlayer(int healHp);
    // The floating heal number on the game-control canvas and the heal particles on the player,
    // once the in-game common resources are loaded.
    void EffectHealValue(int value);
    int CalcHealHpApplyBuff(HealType type, float healHp, int fixedHealValue) const;
    int CalcHealHpFromMaxHp(HealType type, int maxHp, float healRate, int fixedHealValue,
                            bool applyBuff) const;
    // Nearest with ties to even when within 0.0999 of it, else rounded up.
    static int ConvHealHpFloatToInt(float healHp);
    void UpdateMaxHpBySkillUp();
    int extendedMaxHpByRegene = 0;

    // --- Death and revive (PlayerRevive.cpp).
    bool EnableBuffRevive() const {
        return statuses.ReviveCount < static_cast<int>(buffReviveInfoList.size());
    }
    int GetFrameNeededPlayerRive() const;
    int GetReviveRemainSecond() const { return statuses.ReviveRemainSecond; }
    bool CanReviveByOtherPlayer() const;
    void InitializeBuffReviveList();
    void Revive(ReviveReason reviveReason, float revoveryRate);
    void ReviveSpecifiedValue(ReviveReason reviveReason, int healValue);
    // Called after each revive this device carries out (with false).
    engine::CallbackList<bool> OnRevived;
    static void HealAllFixedNPC(const PlayerManager& playerManager);
    void BuffReviveProgress();
    void AutomaticReviveProgress();
    void ReviveSupportProgress();
    // Shows "助けを待とう" for the dead user-controlled player with no revive left.
    void NoticeProgress();
    std::vector<BuffReviveInfo> buffReviveInfoList;
    float extraLifeTimer = 0.0f;
    float autoReviveTimer = 0.0f;
    float slipDamageTimer = 0.0f;
    float regenerateTimer = 0.0f;

    // --- Presentation.
    bool IsVisible() const;
    void SetVisible(bool visible);
    void ActiveColliders(bool active);
    bool ChangeAnimation(int trackIndex, PlayerAnimationName::ActionType actionType,
                         PlayerAnimationName::WeaponType weaponType, bool loop, bool force);
    bool PlayAttackAnimation();
    bool PlayIdleAnimation();
    void SetScale(engine::Vector3 scale);
    void SetActiveWithNotification(bool active);

    // --- Geometry.
    engine::Vector3 GetCenterPosition() const override;
    engine::Vector3 GetCenterOffset() const { return centerOffset; }
    float GetPlayerScaleRate() const { return defaultPlayerScale; }
    float GetDamageRadius() const { return defaultPlayerScale * 0.5f; }
    float GetChildAdjustScale() const { return childAdjustScale; }
    HorizontalDirection GetHorizontalDirection() const { return characterHorizontalDirection; }
    engine::Vector3 GetLastMoveVelocity() const { return lastMoveVelocity; }
    float GetLastMoveAngle() const;
    engine::CircleCollider2D* GetMyCollider() const { return myCollider; }
    PlayerAnimationName::ActionType CurrentAnimationActionType() const { return currentAnimationActionType; }
    float WalkedFrame() const { return walkedFrame; }
    int walkedSecond() const { return static_cast<int>(walkedFrame / 60.0f); }
    engine::Color CurrentTint() const { return currentTint_; }
    engine::Color CurrentTintBlack() const { return currentTintBlack_; }

    engine::CallbackList<bool> OnWillSetActive;

    // Fields the states, the process and the movement share.
    StateEventId currentStateEventId = StateEventId::None;
    bool firstProcess = true;
    float damageColorTimer = 0.0f;
    float revieDamageTimer = 0.0f;
    float reviveAnimationTimer = 0.0f;
    float walkedFrame = 0.0f;
    bool alivePostureState = true;
    bool nowSkillSelect = false;
    bool nowBurstAttack = false;
    bool isProhibitUserControl = false;
    bool tapItemAimFlag = false;
    float tapSkillStartTime = 0.0f;
    float tapSkillSlowTimer = 0.0f;
    float tapSkillSlowSpeed = 0.0f;
    float moveSpeedBoostRate = 1.0f;
    float moveSpeedBoostFrame = 0.0f;
    engine::Vector3 npcLastMoveVector;
    RPCInfo currentRPCInfo;
    std::vector<int> healPercentPool;
    std::vector<std::vector<int>> skillRouletteLotLists;
    int BonusSkillPoint = 0;
    std::array<int, 7> enemyKillCountArray{};
    std::map<EnemyDefs::Kind, int> enemyKillCountByKind;
    engine::Vector3 inGameBuffPopupTextOffset;

    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::Rigidbody2D* rigidbody2d = nullptr;
    engine::CircleCollider2D* myCollider = nullptr;
    std::unique_ptr<IngameUtility::AcceleratorLight> accelerator;
    SpineMaterials* spineMaterials = nullptr;
    // Weak: the HUD may go first.
    engine::ObjectRef<IVirtualStick> virtualStick;
    void SetVirtualStick(IVirtualStick* stick) { virtualStick = engine::ObjectRef<IVirtualStick>(stick); }
    engine::ObjectRef<engine::GameObject> weaponObject;
    engine::ObjectRef<CharacterShadow> playerShadow;
    engine::ObjectRef<AimGuide> aimGuide;
    engine::ObjectRef<PlayerDamageCollisionObject> damageCollision;
    // The HUD pieces on the MapObjectUI canvas (no arrow in a damage-ranking quest) and the pickup
    // trigger under the player.
    engine::ObjectRef<PlayerHPGauge> HpGauge;
    engine::ObjectRef<OtherPlayerDirectionArrow> otherPlayerDirectionArrow;
    engine::ObjectRef<PlayerItemPicker> playerItemPicker;

    SkillRouletteRegister skillRouletteAcquisitionLists;

    engine::Vector3 colliderOffset;
    engine::Vector3 centerOffset;
    float defaultPlayerScale = 1.0f;
    engine::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    float childAdjustScale = 1.0f;
    HorizontalDirection characterHorizontalDirection = HorizontalDirection::Left;
    engine::Vector3 lastMoveVelocity{0.0f, 1.0f, 0.0f};
    float currentAnimationSpeed = 1.0f;
    bool playingOneShotAnimation = false;
    PlayerAnimationName::ActionType currentAnimationActionType = PlayerAnimationName::ActionType::None;

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    // The tap-item roulettes count down by the frame's action delta.
    void Update() override;
    // Enabled again: the slow-down field. Disabled: the heal floors go back to their pools.
    void OnEnable() override;
    void OnDisable() override;
    // The slow-down field goes back to its pool, then the buffs go.
    void OnDestroy() override;
    void PauseIn() override;
    void PauseOut() override;

  private:
    void RunSteps(const std::vector<Step>& steps);
    // "atkS" (attack) or "supS" of the table into the owned skills.
    void ReflectSkillLevels(const PropertyTable& table, int senderActorId, bool attack);
    struct DeckBuffs;
    DeckBuffs CollectDeckBuffs() const;
    bool SetupNpcFlag() const;
    // The owned skills: the character's learnable lists and the resonance kinds of the deck.
    void SetupPlayerSkills();
    // Gaining or levelling the one-time damage negation or the item-range support skill updates
    // what it drives.
    void ObserveSupportSkills();
    // Outside a damage-ranking quest the weapon's attack skill starts at level 1 as the current and
    // first equipment skill.
    void LearnWeaponSkill();
    void SetupBaseValues();
    void SetupBuffParams();
    // The iced and electric floors' walks when their modes are effective, and the footprints.
    void StartBuffWalks();
    void SetupBurstChargeStocker();
    void SetupTapSkillChargeStocker();
    // An area or quest clear, and the object's deactivation, drop a pending start and the count.
    void ObserveAreaChanging();
    void DropTapSkillStart();
    // The hit object's local scale: twice the row's radius (a map distance x 10000).
    engine::Vector3 BurstAttackScale() const;
    void SetTint(engine::Color tint, engine::Color black);
    engine::Task<void> ObserveMapOutsideAsync();
    engine::Task<void> ObserveBuffInvincibleAsync();
    engine::Task<void> TemporaryUserControlTimerAsync(float seconds, engine::CancellationToken token);
    void RestartTemporaryUserControlTimer();
    ControlType setupControlType_ = ControlType::User;
    mutable std::optional<float> lastMoveAngleCache_;
    std::unique_ptr<StateMachineType> stateMachine_;
    std::unique_ptr<INPCPlayerProcesser> npcProcesser_;
    // The temporary user control's timer: the seconds left, absent while none runs.
    std::optional<float> temporaryUserControlTimer_;
    engine::Vector3 processMove_;
    float temporaryUserControlSeconds_ = 0.0f;
    std::optional<engine::CancellationTokenSource> cancelByChangedControlSource_;
    std::unique_ptr<IPlayerDebugable> playerDebugable_;
    std::unique_ptr<PlayerInvincibleController> invincibleController_;
    std::unique_ptr<MitigationShieldController> mitigationShieldController_;
    std::unique_ptr<PlayerDebuffEffect> playerDebuffEffect_;
    std::unique_ptr<ReviveSupportingInfo> reviveSupportingInfo_;
    std::unique_ptr<Skill::LevelParams> burstLevelParams_;
    std::unique_ptr<Skill::LevelParams> indirectBurstLevelParams_;
    engine::Subscription areaChangingSubscription_;
    PeerReflectionCounts peerReflections_;
    engine::Color currentTint_{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color currentTintBlack_{0.0f, 0.0f, 0.0f, 1.0f};

    friend struct PlayerSteps;
};
