/*
 * Builds one battle player from its deck slot and carries its frame updates, area start and
 * presentation. Setup stores the identity values, then SetupCore runs a fixed list of named steps
 * in which later ones read what earlier ones left on the player: the scale before the collider
 * offsets, the character row before skills and buffs, base HP before the status record.
 * StartupAtNewMap then places the player in an area. Many parts are optional, so methods test for
 * a null manager, component or child piece and leave that part out.
 */
#include "ingame/player/Player.h"

#include <stdexcept>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/core/AimGuide.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/SpineMaterials.h"
#include "ingame/player/IMapStartPositions.h"
#include "ingame/player/InGameBattlePowerBaseValue.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/player/PlayerDebuffEffect.h"
#include "ingame/player/PlayerEffects.h"
#include "ingame/player/PlayerHandFollower.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerPresentation.h"
#include "ingame/player/PlayerReviveManager.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/debug/IPlayerDebugable.h"
#include "ingame/player/hud/OtherPlayerDirectionArrow.h"
#include "ingame/player/hud/PlayerHPGauge.h"
#include "ingame/player/hud/PlayerHudPieces.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "multiplayer/buffs/InGameBattlePowerUtility.h"
#include "stats/BuffSkillUtility.h"
#include "stats/SharedBuffSkillUtility.h"

using engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;

namespace {

// The fallback stands in when the master data is absent, not yet stable or has no such row, so a
// caller gets a usable rate in each case.
float CommonRate(KorvoMasterData::MasterInGameCommon::CommonParameter kind, float fallback) {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->IsStable() || !master->HasMasterInGameCommon(kind)) return fallback;
    return master->GetMasterInGameCommon(kind).ReadRate();
}

}  // namespace

Player::Player() {
    // A null argument installs the do-nothing implementation, so playerDebugable_ is set from
    // construction on.
    SetPlayerDebugable(nullptr);
}
Player::~Player() = default;

void Player::Awake() {
    ActionObject::Awake();
    SetUpdation(true);
}

void Player::Start() {
    // The null test keeps a processer that already exists. StartupAtNewMap makes the same test, so
    // an area start that comes before this point just skips the NPC reset.
    if (IsLocalNPCControl() && !npcProcesser_)
        npcProcesser_ = INPCPlayerProcesser::CreateNpcPorcesser(*this, IsVariableNpc());
    AppearSlowdownField();
    ObserveMapOutsideAsync().Forget();
    ObserveAreaChanging();
}

void Player::OnEnable() {
    AppearSlowdownField();
}

void Player::OnDisable() {
    if (buffParams) buffParams->RemoveByPlayerDisabled();
}

void Player::OnDestroy() {
    // The subscription and the buff parameters are released before the base class is torn down.
    // Destroy runs on the buff parameters while the player still holds them, and only then is the
    // pointer dropped.
    areaChangingSubscription_.Dispose();
    npcProcesser_.reset();
    if (buffParams) buffParams->Destroy();
    buffParams.reset();
    ActionObject::OnDestroy();
}

// Called from both OnEnable and Start. Before the BuffParams step has run there is nothing to show
// and the call does nothing; after a disable, which removes effects through
// RemoveByPlayerDisabled, enabling asks for the field again.
void Player::AppearSlowdownField() {
    if (buffParams && (IsEffectiveBuffSkill(BuffSkillEffectMode::ZakoSpeedDownField) ||
                       IsEffectiveBuffSkill(BuffSkillEffectMode::ZakoSpeedDownFieldLarge)))
        buffParams->AppearPlayerSlowdownField();
}

// The walks are detached tasks that run on the player, so each takes the token that is cancelled
// when the player is destroyed. The ice and electric floors depend on a buff, while the footprints
// start for any player with buff parameters.
void Player::StartBuffWalks() {
    if (!buffParams) return;
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    if (IsEffectiveBuffSkill(BuffSkillEffectMode::IceTrails))
        PlayerBuffParams::AppearPlayerIcedFloorAsync(*this, token).Forget();
    if (IsEffectiveBuffSkill(BuffSkillEffectMode::AppearElectoricFloor))
        PlayerBuffParams::AppearPlayerElectricFloorAsync(*this, token).Forget();
    PlayerBuffParams::AppearPlayerFootprintsAsync(*this, token).Forget();
}

void Player::FixedUpdate() {
    // The state machine goes first, so the properties step after it sees what this tick changed.
    if (stateMachine_) stateMachine_->Update();
    SetCutomProperties();
}

void Player::Update() {
    // Tap items advance on the game's action time; without a game manager the step is 0 and they
    // stand still.
    const GameManager* game = GameManager::Instance();
    playerTapItems.Progress(game ? game->actionDT : 0.0f);
}

void Player::OnPushTapItemButton(int slotId, bool isSlide, float slideAngle, bool byAi) {
    // A push by hand switches to user control before IsLocalNPCControl is read below, so the
    // recast argument follows the control state after the switch. A push by the AI leaves the
    // control as it is.
    if (!byAi) SwitchToUserControl(true);
    playerTapItems.OnPushTapItemButton(slotId, isSlide, slideAngle,
                                       IsLocalNPCControl() ? PlayerTapItems::NpcRecastFrames : 0.0f);
}

void Player::LaunchNoticePopup(const std::string& message, bool useTapItemAlart) {
    if (useTapItemAlart) OnTapItemAlart.Invoke(message);
}

void Player::PauseIn() {
    // Only the track clock is stopped. currentAnimationSpeed keeps its value, which is what
    // PauseOut puts back.
    if (skeletonAnimation)
        if (const auto& state = skeletonAnimation->AnimationStateOf()) state->timeScale = 0.0f;
}

void Player::PauseOut() {
    if (skeletonAnimation)
        if (const auto& state = skeletonAnimation->AnimationStateOf())
            state->timeScale = currentAnimationSpeed;
}

// --- Set-up.

void Player::Setup(int playerId, int actorId, int localDeckPositionId,
                   const InitialPlayerParamNetworkObject& deck, ControlType controlType, int mapId) {
    // The weapon row and animation type are settled before SetupCore, because the IdleAnimation,
    // WeaponSkill and Weapon steps read them. A null row gives the weapon type None.
    const PlayerManager* manager = PlayerManager::Instance();
    WeaponMaster = manager ? manager->GetMasterEquipment(deck.WeaponId) : nullptr;
    animationWeaponType =
        WeaponMaster ? static_cast<PlayerAnimationName::WeaponType>(WeaponMaster->in_game_weapon_type)
                     : PlayerAnimationName::WeaponType::None;
    PlayerId = playerId;
    Deck = deck;
    PlayerName = deck.PlayerName;
    PhotonActorId = actorId;
    CurrentMapId = mapId;
    debugLocalDeckPositionId = localDeckPositionId;
    CharacterId = deck.CharacterId;
    currentRPCInfo.position = Vector3::zero;
    // Outside a multi quest the character's name from the master data replaces the deck's player
    // name; without a manager or a character row the deck's name stays.
    if (manager && !manager->IsMultiQuest())
        if (const KorvoMasterData::MasterCharacter* character = manager->GetMasterDataCharacter(CharacterId))
            PlayerName = character->name;
    SetupCore(controlType);
}

void Player::RunSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        // The name is recorded before the step runs, so if a step throws, the last journal entry
        // is the step that failed.
        if (stepJournal) stepJournal->push_back(step.name);
        step.run(*this);
    }
}

void Player::SetupCore(ControlType controlType) {
    // Steps receive nothing but the player, so the control type is parked in a member for the
    // Statuses step and for SetupNpcFlag.
    setupControlType_ = controlType;
    RunSteps(SetupCoreSteps());
}

// The list is built once and shared by all players, so the steps capture nothing and work through
// the reference they are given. Their order is part of the contract: before moving one, check
// which members it reads and which earlier step writes them.
const std::vector<Player::Step>& Player::SetupCoreSteps() {
    static const std::vector<Step> steps = {
        {"StateMachine", [](Player& p) { p.SetupStateMachine(); }},
        {"VirtualStick",
         [](Player& p) {
             const ManagerHolder* holder = p.GetManagerHolder();
             engine::Canvas* canvas =
                 holder ? FindCanvas(*holder, CanvasManagerDefs::Kind::GameControll) : nullptr;
             engine::Transform* child = canvas ? canvas->transform()->Find("VirtualStick") : nullptr;
             p.SetVirtualStick(child ? child->gameObject()->GetComponent<IVirtualStick>() : nullptr);
         }},
        {"Scale",
         [](Player& p) {
             // childAdjustScale is the inverse of the player's scale and cancels it for child
             // objects. With a scale of 0.8 it is 1.25, so a child given 1.25 locally ends at 1.0
             // in the world. The rate must not be 0, as it is the divisor.
             p.defaultPlayerScale =
                 CommonRate(KorvoMasterData::MasterInGameCommon::CommonParameter::PlayerScale, 1.0f);
             p.characterHorizontalDirection = HorizontalDirection::Left;
             p.originalScale = Vector3::one * p.defaultPlayerScale;
             p.transform()->SetLocalScale(p.originalScale);
             p.childAdjustScale = 1.0f / p.originalScale.x;
         }},
        {"Collider",
         [](Player& p) {
             p.myCollider = p.gameObject()->GetComponent<engine::CircleCollider2D>();
             const engine::Vector2 offset = p.myCollider ? p.myCollider->offset() : engine::Vector2::zero;
             // Two forms of one offset are kept: colliderOffset in the player's local units and
             // centerOffset in world units. A collider offset of 0.5 at scale 0.8 gives a
             // centerOffset of 0.4. Both axes can use the y scale because originalScale is
             // uniform.
             p.colliderOffset = Vector3(offset.x, offset.y, 0.0f);
             p.centerOffset = Vector3(offset.x * p.originalScale.y, offset.y * p.originalScale.y, 0.0f);
             p.transform()->SetPosition(Vector3::zero);
         }},
        {"Skeleton",
         [](Player& p) {
             p.skeletonAnimation = p.gameObject()->GetComponent<engine::SkeletonAnimation>();
             p.meshRenderer = p.gameObject()->GetComponent<engine::MeshRenderer>();
             p.currentAnimationSpeed = 1.0f;
             // The material helper is added even without a skeleton, but it is bound only when
             // there is one.
             p.spineMaterials = p.gameObject()->AddComponent<SpineMaterials>();
             if (p.skeletonAnimation) p.spineMaterials->Setup(p.skeletonAnimation);
         }},
        {"IdleAnimation",
         [](Player& p) {
             // Clearing the action first matters because the next call is not forced: if Idle were
             // still the current action, ChangeAnimation would return without playing it.
             p.currentAnimationActionType = PlayerAnimationName::ActionType::None;
             p.ChangeAnimation(0, PlayerAnimationName::ActionType::Idle, p.animationWeaponType, true, false);
         }},
        {"RigidBody",
         [](Player& p) {
             p.rigidbody2d = p.gameObject()->GetComponent<engine::Rigidbody2D>();
             if (p.rigidbody2d)
                 p.accelerator = std::make_unique<IngameUtility::AcceleratorLight>(*p.rigidbody2d);
         }},
        {"CharacterMaster",
         [](Player& p) {
             const PlayerManager* manager = PlayerManager::Instance();
             // The skill, tap skill and buff parameter steps further down read this row, and the
             // BurstRow step looks its row up by ClassType. When the row is null, ClassType keeps
             // its former value.
             p.CharacterMaster = manager ? manager->GetMasterDataCharacter(p.CharacterId) : nullptr;
             if (p.CharacterMaster) p.ClassType = p.CharacterMaster->ClassType();
         }},
        {"PlayerSkills", [](Player& p) { p.SetupPlayerSkills(); }},
        {"SupportSkillObservers", [](Player& p) { p.ObserveSupportSkills(); }},
        {"WeaponSkill", [](Player& p) { p.LearnWeaponSkill(); }},
        {"TapSkillRow",
         [](Player& p) {
             const PlayerManager* manager = PlayerManager::Instance();
             p.masterTapSkill = manager && p.CharacterMaster
                                    ? manager->GetMasterTapSkill(p.CharacterMaster->tap_skill_id)
                                    : nullptr;
         }},
        {"BaseValues", [](Player& p) { p.SetupBaseValues(); }},
        {"BuffParams", [](Player& p) { p.SetupBuffParams(); }},
        {"BuffReviveAndFlags",
         [](Player& p) {
             p.EnableBuffSkillCounterAttack =
                 p.IsEffectiveBuffSkill(BuffSkillEffectMode::EnamyDamageOnPlayerDamage);
             // This step follows BuffParams because StartBuffWalks returns at once while
             // buffParams is null, and it is not called again from the later steps.
             p.InitializeBuffReviveList();
             const IngameManagerBase* catalogue = IngameManagerBase::Instance();
             p.EnableInfinityRevive = catalogue && catalogue->IsTutoring();
             p.StartBuffWalks();
         }},
        {"Statuses",
         [](Player& p) {
             Statuses& s = p.statuses;
             s.Exp = 0;
             s.Level = 1;
             // baseHp comes from the BaseValues step, so the player starts with full HP.
             // StartingHp below keeps that figure apart from the status record.
             s.MaxHp = p.baseHp;
             s.SetHp(p.baseHp, Statuses::HpChangingReason::Start);
             s.ReviveCount = s.ReviveRemainSecond = s.ReviveSupportFlag = s.Phase = 0;
             s.controlType = p.setupControlType_;
             // Marks the freshly filled record as changed.
             s.IsChanged = true;
             p.StartingHp = p.baseHp;
             p.revieDamageTimer = p.reviveAnimationTimer = 0.0f;
             p.moveSpeedBoostRate = 1.0f;
             p.moveSpeedBoostFrame = 0.0f;
         }},
        {"HpGauge",
         [](Player& p) {
             if (const ManagerHolder* holder = p.GetManagerHolder())
                 if (auto* gauge =
                         PlayerHudPieces::Instantiate<PlayerHPGauge>(*holder, Loaded::PlayerHpGauge)) {
                     p.HpGauge = gauge;
                     gauge->Setup(p);
                 }
             p.alivePostureState = true;
         }},
        {"DirectionArrow",
         [](Player& p) {
             const PlayerManager* manager = PlayerManager::Instance();
             const ManagerHolder* holder = p.GetManagerHolder();
             // Damage ranking quests get no direction arrow, and neither does a player without a
             // manager holder.
             if (!holder || (manager && manager->IsDamageRankingQuest())) return;
             if (auto* arrow = PlayerHudPieces::Instantiate<OtherPlayerDirectionArrow>(
                     *holder, Loaded::OtherPlayerDirectionArrowUI)) {
                 p.otherPlayerDirectionArrow = arrow;
                 arrow->Setup(p);
             }
         }},
        {"LastMove",
         [](Player& p) {
             p.firstProcess = true;
             // Gives the player a direction, straight up, before it has moved; the AimGuide step
             // right after reads its angle.
             p.SetLastMoveDirection(Vector3(0.0f, 1.0f, 0.0f));
         }},
        {"AimGuide",
         [](Player& p) {
             AimGuide* guide = InstantiatePlayerPiece<AimGuide>(Loaded::AimGuide, p.transform());
             if (!guide) return;
             p.aimGuide = guide;
             guide->SetAngle(p.PlayerId, p.GetLastMoveAngle(), p.characterHorizontalDirection);
             // As a child's local position is scaled by its parent, the unscaled collider offset
             // is the right one here, while the size is multiplied by childAdjustScale to undo the
             // player's scale.
             guide->transform()->SetLocalPosition(p.colliderOffset);
             guide->transform()->SetLocalScale(guide->transform()->localScale() * p.childAdjustScale);
         }},
        {"DamageHistory",
         [](Player& p) {
             p.slipDamageTimer = p.regenerateTimer = 0.0f;
             p.damageHistory.Initialize();
         }},
        {"Shadow",
         [](Player& p) {
             CharacterShadow* shadow =
                 InstantiatePlayerPiece<CharacterShadow>(Loaded::CharacterShadow, p.transform());
             if (!shadow) return;
             p.playerShadow = shadow;
             shadow->Setup(Vector3(0.0f, -0.45f, 0.0f));
             shadow->SetShadowScale(Vector3(0.25f, 0.25f, 0.25f));
         }},
        {"HealPool",
         [](Player& p) {
             p.healPercentPool.clear();
             p.BonusSkillPoint = 0;
         }},
        {"SkillProcessHost", [](Player& p) { PlayerSkillProcessHostSlot::AddTo(p); }},
        {"TapSkillStocker", [](Player& p) { p.SetupTapSkillChargeStocker(); }},
        {"BurstRow",
         [](Player& p) {
             const PlayerManager* manager = PlayerManager::Instance();
             // The row has to be stored before the call below, which reads it from the member and
             // makes no stocker when it is null.
             p.burstAttackParams = manager ? manager->GetMasterPlayerBurst(p.ClassType) : nullptr;
             p.SetupBurstChargeStocker();
         }},
        {"RouletteLists",
         [](Player& p) {
             p.skillRouletteLotLists.assign(maxSkillRoulette, {});
             // The capacity is reserved list by list after the assign, since copying an empty
             // vector does not carry a reserved capacity over.
             for (std::vector<int>& list : p.skillRouletteLotLists)
                 list.reserve(skillRouletteListCapacity);
             p.skillRouletteAcquisitionLists.Clear();
         }},
        {"ItemPicker",
         [](Player& p) {
             auto* picker = InstantiatePlayerPiece<PlayerItemPicker>(Loaded::PlayerItemPicker, p.transform());
             if (!picker) return;
             p.playerItemPicker = picker;
             // centerOffset is in world units, so the inverse scale turns it back into local ones:
             // 0.4 times 1.25 is 0.5 again. The radius gets the same factor, which keeps the
             // pick-up range in world units whatever the player's scale.
             picker->transform()->SetLocalPosition(p.centerOffset * p.childAdjustScale);
             picker->Setup(p.PlayerId, p.GetItemPickUpRadius() * p.childAdjustScale);
         }},
        {"DamageCollision",
         [](Player& p) {
             auto* hurtBox = InstantiatePlayerPiece<PlayerDamageCollisionObject>(
                 Loaded::PlayerDamageCollision, p.transform());
             // The hurt box must exist before the CollidersOff step that follows, because
             // ActiveColliders switches its collider together with the player's own and skips a
             // missing one.
             if (!hurtBox) return;
             p.damageCollision = hurtBox;
             hurtBox->transform()->SetLocalPosition(p.centerOffset * p.childAdjustScale);
             hurtBox->transform()->SetLocalScale(Vector3::one);
             // Without a collider on the player the hurt box gets radius 0. The attack sign
             // callback is deliberately empty.
             hurtBox->Setup(p, p.myCollider ? p.myCollider->radius() : 0.0f, [](IAttackSign&) {});
         }},
        {"CollidersOff", [](Player& p) { p.ActiveColliders(false); }},
        {"Weapon",
         [](Player& p) {
             p.tapItemAimFlag = false;
             PlayerHandFollower* weapon =
                 InstantiatePlayerPiece<PlayerHandFollower>(Loaded::WeaponHandFollower, p.transform());
             if (!weapon) return;
             weapon->gameObject()->SetName("Weapon" + std::to_string(p.Deck.WeaponId));
             p.weaponObject = weapon->gameObject();
             // Without a weapon row the object still exists under its name, but its follower is
             // not set up.
             if (p.WeaponMaster) weapon->Setup(p, p.skeletonAnimation, *p.WeaponMaster);
         }},
        {"SkillSelectAndPopup",
         [](Player& p) {
             p.nowSkillSelect = false;
             p.inGameBuffPopupTextOffset = Vector3(0.0f, 0.5f, 0.0f);
         }},
        {"InGameBuffs",
         [](Player& p) {
             p.inGameBuffProcesser = std::make_unique<InGameBuffProcesser>();
             // The callback holds the player by reference, which fits because the player owns the
             // processer. It passes on just the kind, the RPC flag and the two effect rates.
             p.inGameBuffProcesser->Setup(
                 &p, InGameBuffCapacity,
                 [&p](const InGameBuffProcesser::ExecutorId&, InGameBuffProcesser::DetailKind kind,
                      bool isRpc, const KorvoMasterData::MasterInGameBuffEffectSet& effect,
                      const InGameBuffProcesser::LevelParamsRef&) {
                     p.InGameBuffIntervalAction(kind, isRpc, effect.EffectiveRate, effect.EffectiveRate2);
                 });
         }},
        {"ReviveSupport",
         [](Player& p) { p.reviveSupportingInfo_ = std::make_unique<ReviveSupportingInfo>(p); }},
        {"KillCountAndWalk",
         [](Player& p) {
             p.enemyKillCountArray.fill(0);
             p.walkedFrame = 0.0f;
         }},
        {"InvincibleEffect", [](Player& p) { p.ObserveBuffInvincibleAsync().Forget(); }},
        {"ContactDamage", [](Player& p) { p.RequestEnableContactDamage(true); }},
        {"ShieldController",
         [](Player& p) { p.mitigationShieldController_ = std::make_unique<MitigationShieldController>(p); }},
        {"DebuffEffect",
         [](Player& p) {
             p.playerDebuffEffect_ = std::make_unique<PlayerDebuffEffect>();
             p.playerDebuffEffect_->Setup(p);
         }},
        {"Stable",
         [](Player& p) {
             // The flag and the cached attack power come last, when the base attack and the buff
             // parameters are already in place.
             p.IsStable = true;
             p.DebugSetting();
             p.CalculatedAttackPower = p.AttackPowerUncached();
         }},
    };
    return steps;
}

void Player::DebugSetting() {
    SetPlayerDebugable(nullptr);
}

// Passing null is a valid way to switch debugging off: the null implementation takes over, so
// callers need no null test.
void Player::SetPlayerDebugable(std::unique_ptr<IPlayerDebugable> debugable) {
    playerDebugable_ = debugable ? std::move(debugable) : std::make_unique<PlayerDebugFunctionNull>();
}

struct Player::DeckBuffs {
    std::vector<BuffInfo> chara;
    std::vector<BuffInfo> treasure;
    std::vector<BuffInfo> allChara;
    InGameBattlePowerUtility::AssistList assists;
};

// The character buffs come from the deck itself, the other three from a lookup by actor id, so
// Setup must have stored both Deck and PhotonActorId. The result is gathered afresh on each call;
// the base values and the buff parameters each ask for it.
Player::DeckBuffs Player::CollectDeckBuffs() const {
    return {BuffSkillUtility::GetBuffInfoListByDeck(Deck),
            InGameBattlePowerUtility::GetTreasureBuffListByPhotonManager(PhotonActorId),
            InGameBattlePowerUtility::GetAllCharaBuffListByPhotonManager(PhotonActorId),
            InGameBattlePowerUtility::GetAssistCharacterInfoListByPhotonManager(PhotonActorId)};
}

// Uses the control type given at setup and not the current one, so a later switch of control does
// not alter the flag. An NPC run by another device yields false here.
bool Player::SetupNpcFlag() const {
    return setupControlType_ == ControlType::NPC && IsCurrentActor();
}

// The owned skills read the skill manager: a battle without one (a field of monsters only) has none.
void Player::SetupPlayerSkills() {
    if (!SkillManager::Instance()) return;
    std::vector<SkillDefs::Kind> resonance;
    // Collects the resonance skill of each such slot. A slot without an equipment row or with the
    // kind None is skipped, so the list can be shorter than the slots, and a kind found twice is
    // kept twice.
    if (const MasterDataManager* master = MasterDataManager::Instance())
        for (const auto& slot : Deck.ResonanceEquipmentSlots())
            if (const KorvoMasterData::MasterEquipment* row = master->GetEquipmentByWeaponID(slot.Id))
                if (const auto kind = static_cast<SkillDefs::Kind>(row->in_game_resonance_skill_kind);
                    kind != SkillDefs::Kind::None)
                    resonance.push_back(kind);
    const IngameManagerBase* catalogue = IngameManagerBase::Instance();
    playerSkills = std::make_unique<PlayerSkills>(this, CharacterMaster, true, std::move(resonance),
                                                  catalogue && catalogue->IsTutoring());
}

void Player::ObserveSupportSkills() {
    if (!playerSkills) return;
    // Two support skills have effects outside the skill list and need a refresh when their level
    // moves: damage negation renews its runner, and the pick-up range skill updates the burst
    // charge rate.
    const auto onSupportSkill = [this](Skill::Kind kind) {
        if (kind == Skill::Kind::SupportSkillOneTimeDamageNegation) UpdateOneTimeDamageNegationRunner();
        if (kind == Skill::Kind::SupportSkillItemPickupRangeUp) UpdateBurstChargeRate();
    };
    PlayerSkills::SkillMap& support = playerSkills->SupportSkills();
    // The dictionary lives inside playerSkills, which the player owns: the handlers go with it.
    support.OnCollectionChanged.Add([onSupportSkill](const PlayerSkills::SkillMap::OptionalPair& added,
                                                     const PlayerSkills::SkillMap::OptionalPair&) {
        // A removal arrives with an empty added pair and is ignored.
        if (added) onSupportSkill(added->first);
    });
    support.OnValueChanged.Add([onSupportSkill](const auto& change) {
        // Writing the same level again does not trigger a refresh.
        if (change.second.NewValue != change.second.OldValue) onSupportSkill(change.first);
    });
}

void Player::LearnWeaponSkill() {
    const PlayerManager* manager = PlayerManager::Instance();
    // Without skills or a weapon row there is nothing to learn, and damage ranking quests leave
    // the weapon skill out on purpose.
    if (!playerSkills || !WeaponMaster || (manager && manager->IsDamageRankingQuest())) return;
    const auto kind = static_cast<Skill::Kind>(WeaponMaster->in_game_skill_kind);
    if (kind == Skill::Kind::None) return;
    // The weapon's skill is entered both as the current and as the first equipment skill before it
    // is levelled up.
    playerSkills->SetCurrentEquipmentSkill(kind);
    playerSkills->SetFirstEquipmentSkill(kind);
    playerSkills->SkillLevelUp(kind);
}

void Player::SetupBaseValues() {
    const MasterDataManager* master = MasterDataManager::Instance();
    // Without stable master data the method returns early and leaves both base values as they
    // were.
    if (!master || !master->IsStable()) return;
    const DeckBuffs buffs = CollectDeckBuffs();
    const std::optional<std::vector<AssistCharacterInfo>> assistList(buffs.assists.list);
    const int hp = CalcCharacterBaseValue(CalcTarget::Hp, Deck, buffs.chara, buffs.treasure, buffs.allChara,
                                          assistList, buffs.assists.totalHp, SetupNpcFlag());
    const int attack =
        CalcCharacterBaseValue(CalcTarget::AttackPower, Deck, buffs.chara, buffs.treasure, buffs.allChara,
                               assistList, buffs.assists.totalAttack, SetupNpcFlag());
    // The deck's rates are applied after the stat engine. HP is cut to a whole number while attack
    // stays a float: at a rate of 1.5, a value of 101 becomes 151 for HP but 151.5 for attack.
    baseHp = static_cast<int>(Deck.HpAdjustRate * static_cast<float>(hp));
    baseAttackPower = Deck.AttackAdjustRate * static_cast<float>(attack);
}

void Player::SetupBuffParams() {
    // Dropped before the early return, so a failed set-up leaves null, which the other methods
    // test for, and not the parameters of an earlier set-up.
    buffParams.reset();
    const MasterDataManager* master = MasterDataManager::Instance();
    PlayerManager* manager = PlayerManager::Instance();
    if (!master || !master->IsStable() || !CharacterMaster) return;
    buffParams = std::make_unique<PlayerBuffParams>();
    const DeckBuffs buffs = CollectDeckBuffs();
    const std::vector<BuffInfo> assistBuffs =
        SharedBuffSkillUtility::GetBuffSkillListByAssitCharacterInfoList(
            std::optional<std::vector<AssistCharacterInfo>>(buffs.assists.list));
    // The party's shared buff parameters belong to the manager and are passed by pointer, null
    // when there is no manager.
    buffParams->Setup(*this, SetupNpcFlag(), buffs.chara, buffs.treasure, buffs.allChara, *CharacterMaster,
                      assistBuffs, manager ? &manager->PartyBuffParams() : nullptr);
}

void Player::SetupBurstChargeStocker() {
    // All three values are cleared first, so a class without a burst row ends with no stocker, a
    // zero add rate and a zero count.
    burstChargeStocker.reset();
    burstEnergyAddRate = 0.0f;
    BurstCount = 0;
    if (!burstAttackParams) return;
    const KorvoMasterData::MasterBurstAttack& row = *burstAttackParams;
    try {
        // The row holds integers in ten-thousandths: a total of 10000 becomes 1.0 and a
        // start_gauge_value of 2500 becomes 0.25. The recovery is divided by a further 60, so 6000
        // becomes 0.01.
        burstChargeStocker = std::make_unique<ChargeStocker>(
            row.max_stock, 0, static_cast<float>(row.total) / 10000.0f,
            static_cast<float>(row.start_gauge_value) / 10000.0f,
            static_cast<float>(row.recovery_value) / 10000.0f / 60.0f, IsCurrentPlayer(), false);
    } catch (const std::invalid_argument& error) {
        // Rethrown with the row id so that the message leads to the bad master data. RunSteps does
        // not catch it, so the set-up stops at this step.
        throw std::invalid_argument("master_burst_attacks row " + std::to_string(row.id) + ": " +
                                    error.what());
    }
    // This rate is divided by 10000 twice, unlike the gauge values above: 5000 becomes 0.00005.
    burstEnergyAddRate = static_cast<float>(row.gauge_add_rate) / 10000.0f / 10000.0f;
}

void Player::UpdateItemPickerRadius() {
    // Uses the same inverse scale as the ItemPicker step, so a changed radius stays in world
    // units. A picker that was not made or is already gone is skipped.
    if (PlayerItemPicker* picker = playerItemPicker.Get())
        picker->UpdateRadius(GetItemPickUpRadius() * childAdjustScale);
}

// --- The area start.

Vector3 Player::GetMapStartPositionOffset(int playerId) {
    // Spreads the players over the four corners around the start point: 1 upper left, 2 upper
    // right, 3 lower left. Any other id gets the lower right corner, so 4 and an unexpected id
    // would share a place.
    switch (playerId) {
        case 1:
            return Vector3(-0.75f, 0.75f, 0.0f);
        case 2:
            return Vector3(0.75f, 0.75f, 0.0f);
        case 3:
            return Vector3(-0.75f, -0.75f, 0.0f);
        default:
            return Vector3(0.75f, -0.75f, 0.0f);
    }
}

void Player::StartupAtNewMap(int mapId) {
    // The map id is stored first because the start position below is looked up with CurrentMapId.
    SetCurrentMapId(mapId);
    if (const IMapStartPositions* starts = Installed<IMapStartPositions>::Get()) {
        const PlayerManager* manager = PlayerManager::Instance();
        // In a damage ranking quest players other than this device's own are put 100 units off on
        // both axes, which moves them out of the way without disabling them.
        const bool hidden = manager && manager->IsDamageRankingQuest() && !IsCurrentPlayer();
        const Vector3 offset = hidden ? Vector3(100.0f, 100.0f, 0.0f) : GetMapStartPositionOffset(PlayerId);
        transform()->SetPosition(starts->GetMapStartPosition(CurrentMapId) + offset);
    }
    // The scale is restored on map 1 only, through SetScale so that the facing is kept.
    if (mapId == 1) SetScale(originalScale);
    if (IsLocalNPCControl() && npcProcesser_) npcProcesser_->ResetAndActivate();
    AllowSwitchRPCToNPC = true;
    damageHistory.Reset();
    OnDamagedPlayer.Clear();
    // A new controller replaces the last area's, so its state does not carry over. The negation
    // runner is renewed after that, and only if the skill has been learnt.
    invincibleController_ = std::make_unique<PlayerInvincibleController>(*this);
    if (GetSkillLevel(SkillDefs::Kind::SupportSkillOneTimeDamageNegation) > 0)
        UpdateOneTimeDamageNegationRunner();
}

// --- Predicates and geometry.

bool Player::IsCurrentActor() const {
    const PlayerManager* manager = PlayerManager::Instance();
    // Without a manager the device's actor id counts as 0, so a player with actor id 0 is still
    // treated as run by this device.
    return (manager ? manager->DeviceActorId() : 0) == PhotonActorId;
}

bool Player::IsCurrentPlayer() const {
    const PlayerManager* manager = PlayerManager::Instance();
    // Narrower than IsCurrentActor: this compares the player id, so an NPC run by this device
    // under another player id is not the current player. Without a manager the answer is false.
    return manager && manager->CurrentPlayerId == PlayerId;
}

Vector3 Player::WorldPosition() const {
    return transform()->position();
}

Vector3 Player::GetCenterPosition() const {
    // centerOffset already contains the player's scale, so it is added without scaling it again.
    return transform()->position() + centerOffset;
}

float Player::GetLastMoveAngle() const {
    // The angle is worked out on the first request and kept until SetLastMoveDirection clears it.
    // Writing lastMoveVelocity directly would leave a stale angle behind.
    if (!lastMoveAngleCache_) lastMoveAngleCache_ = MathMisc::CalcAngle(lastMoveVelocity);
    return *lastMoveAngleCache_;
}

void Player::SetLastMoveDirection(Vector3 velocity) {
    lastMoveVelocity = velocity;
    lastMoveAngleCache_.reset();
}

void Player::LookAtDirection(Vector3 direction) {
    SetLastMoveDirection(direction);
    // The facing is updated before the aim guide is told, because the guide is given both the
    // angle and the facing.
    UpdateCharacterHorizontalDirection(direction);
    if (AimGuide* guide = aimGuide.Get())
        guide->SetAngle(PlayerId, MathMisc::CalcAngle(direction), characterHorizontalDirection);
}

// --- Presentation.

bool Player::IsVisible() const {
    return meshRenderer && meshRenderer->enabled();
}

void Player::SetVisible(bool visible) {
    if (meshRenderer) meshRenderer->SetEnabled(visible);
    // Hiding a player also takes away its colliders, weapon and shadow, so a hidden player is
    // neither solid nor open to hits through its hurt box.
    ActiveColliders(visible);
    if (engine::GameObject* weapon = weaponObject.Get()) weapon->SetActive(visible);
    if (CharacterShadow* shadow = playerShadow.Get()) shadow->VisibleShadow(visible);
}

void Player::ActiveColliders(bool active) {
    // The enabled state is compared first, so a collider already in the wanted state is not
    // touched. The body and hurt box colliders are switched together.
    if (myCollider && myCollider->enabled() != active) myCollider->SetEnabled(active);
    if (PlayerDamageCollisionObject* hurtBox = damageCollision.Get())
        if (hurtBox->myCollider && hurtBox->myCollider->enabled() != active)
            hurtBox->myCollider->SetEnabled(active);
}

bool Player::CanShowInvincibleEffect() const {
    // Two sources can ask for the effect, a buff or the one-time negation; it stays up while
    // either holds, so a handover between them does not restart it.
    return (buffParams && buffParams->EnableBuffInvincible()) ||
           (invincibleController_ && invincibleController_->IsInvincibleByOneTimeDamageNegation());
}

engine::Task<void> Player::ObserveBuffInvincibleAsync() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    while (true) {
        // One pass covers one spell of invincibility: wait for it to begin, show one effect, wait
        // for its end, stop the effect. Cancelling the destroy token is what ends the loop,
        // through the waits.
        co_await engine::WaitUntil([this] { return CanShowInvincibleEffect(); }, token);
        EffectPlayerInvincible* effect =
            InstantiatePlayerPiece<EffectPlayerInvincible>(Loaded::EffectPlayerInvincible, transform());
        if (effect) effect->transform()->SetPosition(GetCenterPosition());
        // The wait is made even when no effect could be created; without it the loop would come
        // straight back and try again while the invincibility lasts.
        co_await engine::WaitUntil([this] { return !CanShowInvincibleEffect(); }, token);
        if (effect) effect->Stop();
    }
}

void Player::SetScale(Vector3 scale) {
    // Facing left is the unmirrored pose, so facing right negates x: 0.8 becomes -0.8. Callers
    // pass a positive x, since an already mirrored scale would be flipped back.
    if (characterHorizontalDirection == HorizontalDirection::Right) scale.x = -scale.x;
    transform()->SetLocalScale(scale);
}

void Player::SetActiveWithNotification(bool active) {
    // Listeners are told before the switch, so they run while the object is still in its former
    // state.
    OnWillSetActive.Invoke(active);
    gameObject()->SetActive(active);
}

bool Player::ChangeAnimation(int trackIndex, PlayerAnimationName::ActionType actionType,
                             PlayerAnimationName::WeaponType weaponType, bool loop, bool force) {
    // An action already playing is not restarted unless forced, which lets callers ask for the
    // same one repeatedly without resetting it.
    if (actionType == currentAnimationActionType && !force) return false;
    // Recorded before the name is looked up, so the current action changes even when there is no
    // animation name and the method returns false.
    currentAnimationActionType = actionType;
    const std::string name = PlayerAnimationName::GetAnimationName(actionType, weaponType);
    if (name.empty()) return false;
    playingOneShotAnimation = !loop;
    const std::shared_ptr<engine::AnimationState> state =
        skeletonAnimation ? skeletonAnimation->AnimationStateOf() : nullptr;
    // Without a skeleton, or with one that lacks the animation, the action still counts as changed
    // and the result is true, though nothing is played.
    if (!state || !skeletonAnimation->skeletonData()->FindAnimation(name)) return true;
    state->ClearTrack(trackIndex);
    if (engine::TrackEntry* entry = state->SetAnimation(trackIndex, name, loop))
        entry->complete = [ref = engine::ObjectRef<Player>(this)](engine::TrackEntry&) {
            if (Player* player = ref.Get()) player->playingOneShotAnimation = false;
        };
    // The remembered speed and the live time scale are reset together, so that PauseOut restores
    // the speed of the new animation.
    currentAnimationSpeed = 1.0f;
    state->timeScale = 1.0f;
    return true;
}

bool Player::PlayAttackAnimation() {
    if (statuses.CurrentHp() < 1 || reviveAnimationTimer > 0.0f) return false;
    // Not forced, so a request made while Attack is still the current action returns false and
    // does not restart it. A player without HP or in its revive animation is refused above.
    return ChangeAnimation(0, PlayerAnimationName::ActionType::Attack, animationWeaponType, false, false);
}

bool Player::PlayIdleAnimation() {
    if (statuses.CurrentHp() < 1 || reviveAnimationTimer > 0.0f) return false;
    // Forced, unlike the attack, so Idle restarts even when it is already the current action.
    return ChangeAnimation(0, PlayerAnimationName::ActionType::Idle, animationWeaponType, true, true);
}

void Player::SetTint(engine::Color tint, engine::Color black) {
    // The colours are stored before the null test, so the last requested tint is remembered even
    // while there are no materials to apply it to.
    currentTint_ = tint;
    currentTintBlack_ = black;
    if (!spineMaterials) return;
    spineMaterials->SetTint(tint);
    spineMaterials->SetTintBlack(black);
}
