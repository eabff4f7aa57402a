/*
 * Runs a Spine-animated boss from setup to death: Setup reads the master row and builds a state
 * machine, and each fixed step then turns damage, shield breaks, bursts and stuns into state
 * events. LastEventId is the shared record of what was last requested, and the gauge, shadow and
 * death checks all read it. Attacks come from a weighted draw over ordered groups, a forced
 * follow-up, or a special attack triggered by an HP threshold; actionId and coolTime carry the
 * choice into the states. Decisions and movement mostly belong to the host device, while guests
 * ease towards a received position. Setup must succeed before the machine exists, and Reset takes
 * all of it down again for the next use.
 */
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

#include <algorithm>
#include <cmath>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/core/ManagerId.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBossSpecialShockWave.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossStates.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyShieldEffect.h"
#include "ingame/enemies/core/IEnemyTatsumakiRegistry.h"
#include "ingame/enemies/core/WallSpacerController.h"
#include "ingame/enemies/core/marks/EnemyHateLine.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/IInGameEventDamageRankingManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/InGameConstantTables.h"

namespace {
constexpr const char* kBossTag = "[EnemySpineMiddleBossObject] ";
constexpr int kRouteCapacity = 64;
// This is only the initial reservation; a larger group simply makes the vector grow.
constexpr int kWeightCapacity = 10;
}  // namespace

// Scratch storage shared by every boss of this class. Its contents mean something only inside one
// LotAttackIndex call, which clears it first, so nothing may keep a reference to it or draw from
// two threads.
std::vector<int> EnemySpineMiddleBossObject::tempWeightList = [] {
    std::vector<int> list;
    list.reserve(kWeightCapacity);
    return list;
}();

EnemySpineMiddleBossObject::EnemySpineMiddleBossObject() {
    routeList.reserve(kRouteCapacity);
}
EnemySpineMiddleBossObject::~EnemySpineMiddleBossObject() = default;

void EnemySpineMiddleBossObject::Awake() {
    BossEnemyObject::Awake();
    // The template's child "Center" marks the visual centre, at the body collider's offset.
    if (engine::Transform* centre = transform()->Find(kCenterChildName)) SetCenterTransform(centre);
}

void EnemySpineMiddleBossObject::OnDestroy() {
    // The destruction watch: the processes still bound to the boss exit (a second Exit is harmless).
    if (actionProcesser) actionProcesser->Exit();
    // The watchers are weak, so a process that has already been freed yields null from lock and is
    // skipped.
    for (const std::weak_ptr<IEnemyAttackProcess>& watcher : destructionWatchers)
        if (const std::shared_ptr<IEnemyAttackProcess> process = watcher.lock()) process->Exit();
    destructionWatchers.clear();
    BossEnemyObject::OnDestroy();
}

// Expired entries are pruned on each registration, which keeps the list from growing over a long
// fight. Holding only weak pointers means that watching a process does not extend its life.
void EnemySpineMiddleBossObject::WatchDestruction(const std::shared_ptr<IEnemyAttackProcess>& process) {
    std::erase_if(destructionWatchers,
                  [](const std::weak_ptr<IEnemyAttackProcess>& watcher) { return watcher.expired(); });
    destructionWatchers.push_back(process);
}

// Prepares the boss for one spawn and returns false only if the base class refuses. The row is
// dereferenced without a check, so the base Setup has to have loaded it by the time it returns
// true.
bool EnemySpineMiddleBossObject::Setup(const SetupParam& param) {
    if (!BossEnemyObject::Setup(param)) return false;
    const KorvoMasterData::MasterEnemy& row = *EnemyData();
    if (!row.CanMove() && IsMapBossKind()) SwitchMobingAndPositionLock(true);
    SetDamageScaleValue(0.2f);
    transform()->SetLocalScale(OriginalScale());
    MoveSpeed = row.BaseMoveSpeed;
    SetFlipLeft(false);
    SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    RpcType = RPCType::BossState;
    const engine::Vector3 position = transform()->position();
    SetGuestTargetPosition(engine::Vector3(position.x, position.y, 0.0f));
    // The boss enters without taking damage and, through the zero alpha set below, invisible;
    // StartGaugeAndFinishAppearing later raises the alpha to 1.
    SetEnableDamage(false);
    SetColliderStatus(false, true);
    const engine::Collider2D* collider = MyCollider();
    const engine::Vector2 offset = collider ? collider->offset() : engine::Vector2();
    // The offset is stored already multiplied by the vertical scale, on both axes.
    // BurstIndirectYOffset relies on this when it divides the scale out again.
    colliderOffset = offset * OriginalScale().y;
    BaseColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    SetMaterialColor(BaseColor);
    // A boss of kind None stops here with success but without a state machine, attacks or HP
    // thresholds. This is why ChangeEventState, UpdateState and CurrentStateName check
    // stateMachine for null.
    if (EnemyKind() == EnemyDefs::Kind::None) {
        SetOriginalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        colliderOffset = offset;
        return true;
    }
    SetupStateMachine();
    const EnemyManager* manager = EnemyManager::Instance();
    attackDictionary = manager ? manager->GetEnemyAttackDictionaryByKind(EnemyKind()) : nullptr;
    actionOrderList = InitializeActionOrderList(row.boss_attack_order);
    actionOrderIndex = 0;
    coolTime = engine::Random::Range(60.0f, 120.0f);
    routeList.clear();
    routeIndex = 0;
    lastAttackAngle = 0.0f;
    lastBreakCount = 0;
    possibleAttackOverWall = false;
    appearEffectScale = 1.0f;
    SetIsAppearing(true);
    if (CharacterShadow* own = Shadow()) own->VisibleShadow(false);
    specialAttackCount = 0;
    specialAttackActivateHpList.reset();
    latestUsedWarpPoint.reset();
    // Rates become absolute HP thresholds once, so later checks are plain comparisons. Rates 0.5
    // and 0.25 with 1000 max HP give 500 and 250. Without rates the optional stays empty, and
    // CheckBossSpecialAttack answers false.
    if (const auto& rates = row.SpecialAttackActivateHpRates(); rates && !rates->empty()) {
        specialAttackActivateHpList.emplace();
        for (float rate : *rates)
            specialAttackActivateHpList->push_back(
                static_cast<std::int64_t>(rate * static_cast<float>(GetMaxHp())));
    }
    const MasterDataManager* master = MasterDataManager::Instance();
    // Without master data the rate is 0, which makes hardModeHp 0 as well.
    const float hardRate =
        master ? master
                     ->GetMasterInGameCommon(
                         KorvoMasterData::MasterInGameCommon::CommonParameter::BossHardModeHpRate)
                     .ReadRate()
               : 0.0f;
    hardModeHp = CalcHardModeHp(hardRate, GetMaxHp());
    // Master rates are stored in ten-thousandths: 8000 becomes 0.8.
    hardModeCoolTimeRate = static_cast<float>(row.hard_mode_cool_time_rate) / 10000.0f;
    hardModeSpeedRate = static_cast<float>(row.hard_mode_speed_rate) / 10000.0f;
    burstDamageTaken = startedGauge = startedShadow = false;
    // The callback captures this, so the subscription must not outlive the boss's use; both
    // Release and Reset dispose of it.
    if (IInGameEventDamageRankingManager* event = IsMapBossKind() ? DamageRankingEvent() : nullptr) {
        damageRankingBossChange = event->OnChangeBossEnemy().Subscribe(
            [this](IInGameBuffEnemy* const& bossEnemy) { OnChangeEnemyByDamageRanking(bossEnemy); });
        addedListnerOnChangeDamageBossEnemyDamageRnaking = true;
    }
    const ManagerHolder* holder = GetManagerHolder();
    mapDirectory = holder ? holder->GetAs<IEnemyMapDirectory>(ManagerId::MapManager) : nullptr;
    return true;
}

// Every common state is registered as an any-transition, so an event can be sent whatever state is
// current. That lets death or a stun interrupt an attack without a transition for each pair of
// states.
void EnemySpineMiddleBossObject::SetupStateMachine() {
    actionProcesser.reset();
    stateMachine = std::make_unique<Machine>(*this);
    // A second event before the switch replaces the pending one.
    stateMachine->SetAllowRetransition(true);
    using E = CommenStateEventId;
    stateMachine->AddAnyTransition<WaitStableState>(Id(E::WaitStable));
    stateMachine->AddAnyTransition<AppearState>(Id(E::Appear));
    stateMachine->AddAnyTransition<WaitWakeUpState>(Id(E::WaitWakeUp));
    stateMachine->AddAnyTransition<AIMoveState>(Id(E::Move));
    stateMachine->AddAnyTransition<DeadState>(Id(E::Dead));
    stateMachine->AddAnyTransition<IncapacitatedState>(Id(E::Incapacitated));
    stateMachine->AddAnyTransition<AttackState>(Id(E::Attack));
    stateMachine->AddAnyTransition<BurstDamageState>(Id(E::BurstDamage));
    stateMachine->AddAnyTransition<ForceMoveAppearingState>(Id(E::ForceMoveAppearing));
    stateMachine->AddAnyTransition<ObserveState>(Id(E::Observe));
    stateMachine->AddAnyTransition<FakeDeadState>(Id(E::FakeDead));
    stateMachine->AddAnyTransition<PrepareSlaveSpecial>(Id(E::PrepareSlaveSpecial));
    stateMachine->AddAnyTransition<PureCoolTimeState>(Id(E::PureCoolTime));
    stateMachine->AddAnyTransition<IdleState>(Id(E::Idle));
    stateMachine->AddAnyTransition<WaitStartWaveBattleState>(Id(E::WaitStartWaveBattle));
    SetUniqueAttackState();
    StartStateEventId(Id(E::WaitStable));
    stateMachine->SetStartState<WaitStableState>();
    // Setup calls this method before it fills attackDictionary, actionOrderList and coolTime, so
    // nothing that runs during this first update may depend on them.
    stateMachine->Update();
}

void EnemySpineMiddleBossObject::Reset() {
    BossEnemyObject::Reset();
    // The process has to exit while the state machine and the boss's fields are still intact; they
    // are cleared right after.
    if (actionProcesser) actionProcesser->Exit();
    stateMachine.reset();
    actionProcesser.reset();
    actionOrderList.clear();
    actionOrderIndex = 0;
    chasingPosition = {};
    routeTimer = 0.0f;
    routeList.clear();
    routeIndex = 0;
    specialAttackCount = 0;
    specialAttackActivateHpList.reset();
    hardModeHp = 0;
    // Both rates return to 1, the neutral multiplier, so a boss that has not been set up again is
    // neither sped up nor slowed down.
    hardModeCoolTimeRate = hardModeSpeedRate = 1.0f;
    forceNextActionId = 0;
    burstDamageTaken = false;
    burstAttackPlayer = 0;
    burstDamageAngle = 0.0f;
    startedGauge = startedShadow = false;
    tatsumakiInhaleCurrentSpeed = 0.0f;
    tatsumakiFound = false;
    OnDeadAction = nullptr;
    isSetChangeDeadStateOnQuestClear = false;
    OnDeadAnimationComplete = nullptr;
    IsDownedVisualByBurst = IsFakeDead = false;
    rageAuraEffectObject = nullptr;
    SkipAppearState = false;
    firstAttackStartDelayFrame = 0.0f;
    existMoveAfterAttack = false;
    coolTime = 0.0f;
    currentMoveAIType = MoveAIType::None;
    currentMoveAIProcessTiming = MoveAIProcessTiming::None;
    // This only forgets the entries. Destroying the registered objects is the work of the Flush
    // methods.
    flushableAttacks.clear();
    damageRankingBossChange.Dispose();
    addedListnerOnChangeDamageBossEnemyDamageRnaking = false;
    loggedFaults.clear();
}

void EnemySpineMiddleBossObject::Release() {
    damageRankingBossChange.Dispose();
    addedListnerOnChangeDamageBossEnemyDamageRnaking = false;
    BossEnemyObject::Release();
}

void EnemySpineMiddleBossObject::Disappear() {
    // Bullets are released by enemy kind, not by this instance, and before the base class takes
    // the boss away.
    if (EnemyBulletManager* bullets = EnemyBulletManager::Instance()) bullets->ReleseAllBullets(EnemyKind());
    BossEnemyObject::Disappear();
}

// Faults are compared by their full text, so a problem met on every step is logged once per
// distinct message. Reset empties the list, and the next spawn may report the same fault again.
void EnemySpineMiddleBossObject::LogOnce(const std::string& fault) {
    if (std::find(loggedFaults.begin(), loggedFaults.end(), fault) != loggedFaults.end()) return;
    loggedFaults.push_back(fault);
    engine::Debug::LogError(kBossTag + std::string("Enemy ") +
                            std::to_string(EnemyData() ? EnemyData()->id : 0) + " (" + NameOf(EnemyKind()) +
                            "): " + fault);
}

void EnemySpineMiddleBossObject::LogPresentation(const char* event) const {
    engine::Debug::Log(kBossTag + std::string("Boss ") + std::to_string(EnemyData() ? EnemyData()->id : 0) +
                       " " + NameOf(EnemyKind()) + " on map " + std::to_string(GetMapId()) + " " + event +
                       " at frame " + std::to_string(engine::Time::frameCount()));
}

// --- The state machine.

void EnemySpineMiddleBossObject::ChangeEventState(std::int16_t eventId) {
    // With no machine the event is dropped and LastEventId keeps its old value, so the two cannot
    // drift apart.
    if (!stateMachine) return;
    stateMachine->SendEvent(static_cast<int>(eventId));
    // The id is recorded when the event is sent, not when the switch happens. Code that reads
    // LastEventId therefore sees the latest request, even if the machine has not yet entered that
    // state.
    SetLastEventId(eventId);
}

// The test is a range check, so it holds only while WaitStable is the lowest and
// WaitStartWaveBattle the highest of the common ids. A common event added outside that span would
// be reported as unknown.
bool EnemySpineMiddleBossObject::IsKnownStateEvent(std::int16_t eventId) const {
    return eventId >= Id(CommenStateEventId::WaitStable) &&
           eventId <= Id(CommenStateEventId::WaitStartWaveBattle);
}

void EnemySpineMiddleBossObject::UpdateState() {
    if (stateMachine) stateMachine->Update();
}

std::string EnemySpineMiddleBossObject::CurrentStateName() const {
    return stateMachine ? stateMachine->CurrentStateTypeName() : std::string();
}

bool EnemySpineMiddleBossObject::IsCoolingTime() const {
    // Moving counts as cooling down too, not only the dedicated cool time state.
    return IsMoving() || LastEventId() == Id(CommenStateEventId::PureCoolTime);
}

// --- The per-step driver.

void EnemySpineMiddleBossObject::ProcessByFixedUpdateWhenNotPaused() {
    BossEnemyObject::ProcessByFixedUpdateWhenNotPaused();
    // Death, burst and stun are checked before UpdateState, so an event sent here is already
    // pending when the machine updates in the same step. The gauge check comes after it and sees
    // the new LastEventId.
    CheckDeadAndStateChange();
    GaugeAndShadowProgress();
    KnockbackProgress();
    UpdateState();
    ApplyAdjustedAnimSpeed();
    // This condition can hold on every step; GenerateRageAuraEffect returns at once while an aura
    // exists, so only one is attached.
    if (IsHardMode() && IsMapBossKind() && !isDead && !IsFakeDeadState() && !IsDamageRankingTarget())
        GenerateRageAuraEffect();
    if (CheckTatsumakiInhaleState()) TatsumakiInhaleProgress();
    // Posture comes last so that the clip to the move area also covers movement made by the states
    // and by the tatsumaki pull.
    PostureProgress();
}

bool EnemySpineMiddleBossObject::IsFakeDeadState() const {
    return LastEventId() == Id(CommenStateEventId::FakeDead);
}

int EnemySpineMiddleBossObject::CurrentMapId() const {
    const IEnemyMapHost* current = mapDirectory ? mapDirectory->GetCurrentEnemyMapHost() : nullptr;
    return current ? current->GetMapId() : 0;
}

// In network play another device may have killed the boss first. The map host's record is
// consulted only for the current map, and setting isDead sends the boss through the same death
// path as a local kill.
void EnemySpineMiddleBossObject::CheckDeadByOtherDevice() {
    if (isDead || !IsNetworkPlay() || CurrentMapId() != GetMapId() || !MapHost()) return;
    if (MapHost()->IsDeadBossByCustomProperty(GetSpawnerId(), GetEnemyId())) {
        isDead = true;
        isFoeceDeadForAssert = true;
    }
}

void EnemySpineMiddleBossObject::CheckDeadAndStateChange() {
    CheckDeadByOtherDevice();
    if (isDead) {
        // Checking the last event makes the kill count and the Dead request happen once, although
        // isDead stays true on later steps.
        if (LastEventId() != Id(CommenStateEventId::Dead)) {
            if (IsHostDevice()) AddKillCount();
            ChangeStateByHost(CommenStateEventId::Dead, false);
            SetGuestTargetEventId(Id(CommenStateEventId::Dead));
        }
        // This runs on every step while the boss is dead and its map is the current one, not just
        // on the first, so the registration has to tolerate repeats.
        if (MapHost() && CurrentMapId() == GetMapId())
            MapHost()->RegisterBossDead(GetSpawnerId(), GetEnemyId());
        // Returning here keeps a shield break, burst or stun from replacing the Dead state.
        return;
    }
    // Comparing BreakCount with lastBreakCount gives one stun for each break, although the shield
    // stays Broken for many steps. If the boss is already stunned, the count is not taken over, so
    // the break can still cause a stun afterwards if the shield is still Broken.
    if (const ShieldState* shield = GetShieldState();
        shield && shield->CurrentStatus() == ShieldState::ShieldStatus::Broken &&
        shield->BreakCount() != lastBreakCount && !BuffProcesser().GetCalcParams().Stuned) {
        lastBreakCount = shield->BreakCount();
        if (IsHostDevice()) ApplyInGameBuffSturn();
    }
    // A map boss is never sent to BurstDamage from here. For other bosses the stored angle and
    // player are copied before the request so the state can read them, and the return puts the
    // burst ahead of incapacitation.
    if (burstDamageTaken && !IsMapBoss()) {
        existMoveAfterAttack = false;
        blowUpAngle = burstDamageAngle;
        blowUpPlayerId = burstAttackPlayer;
        ChangeStateByHost(CommenStateEventId::BurstDamage, false);
        return;
    }
    if (BuffProcesser().GetCalcParams().Incapacitated() && !IsFakeDeadState()) ChangeStateToStun();
}

void EnemySpineMiddleBossObject::GaugeAndShadowProgress() {
    const std::int16_t event = LastEventId();
    // Event 0 counts as entering as well, so nothing is shown before the first state event is
    // recorded.
    const bool entering =
        event == 0 || event == Id(CommenStateEventId::WaitStable) || event == Id(CommenStateEventId::Appear);
    if (!startedGauge) {
        // During a forced walk-in, only a middle boss that already reports GetIsWalkInWall gets
        // its gauge. Any other boss waits until a later event ends the walk. The shadow below does
        // not wait for this and appears as soon as the walk starts.
        const bool walkingIn = event == Id(CommenStateEventId::ForceMoveAppearing);
        if (!entering && (!walkingIn || (IsMiddleBoss() && GetIsWalkInWall())))
            StartGaugeAndFinishAppearing();
    }
    if (!startedShadow && !entering) {
        if (CharacterShadow* own = Shadow()) own->VisibleShadow(true);
        startedShadow = true;
    }
}

void EnemySpineMiddleBossObject::StartGaugeAndFinishAppearing() {
    BaseColor.a = 1.0f;
    if (EnemyHPGauge* gauge = GaugeObject()) gauge->SetDisplayFlag(true);
    startedGauge = true;
    SetIsAppearing(false);
}

void EnemySpineMiddleBossObject::PostureProgress() {
    UpdateScale();
    // Bounds are optional; without them the position is left alone. The clip works on local
    // coordinates, so the bounds must be given relative to the boss's parent.
    if (const std::optional<AreaBoundsInt>& bounds = MoveAreaBounds())
        transform()->SetLocalPosition(bounds->Clip(transform()->localPosition()));
}

void EnemySpineMiddleBossObject::UpdateScale() {
    // Only a separate animation root is scaled. If the root were the boss's own transform, the
    // damage scaling would overwrite the scale that Setup applied.
    if (engine::Transform* root = AnimationRoot(); root && root != transform())
        root->SetLocalScale(DamagedScale());
}

void EnemySpineMiddleBossObject::GenerateRageAuraEffect() {
    // The reference reads as null once the aura has been destroyed, so a lost aura is created
    // again on a later step.
    if (rageAuraEffectObject.Get()) return;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue || !catalogue->IsLoaded(IngameManagerDefs::LoadedObjects::EnemyBossRageAuraEffect)) return;
    engine::GameObject* aura =
        catalogue->InstantiateLoadedObject(IngameManagerDefs::LoadedObjects::EnemyBossRageAuraEffect, {},
                                           engine::Quaternion::identity, transform());
    if (!aura) return;
    aura->transform()->SetLocalPosition({});
    aura->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    rageAuraEffectObject = aura;
}

void EnemySpineMiddleBossObject::DestroyRageAuraEffect() {
    if (engine::GameObject* aura = rageAuraEffectObject.Get()) engine::Destroy(aura);
    rageAuraEffectObject = nullptr;
}

bool EnemySpineMiddleBossObject::CheckTatsumakiInhaleState() const {
    // Only while the enemy holds a reaction's parameters (rarely): the cast is no per-step cost.
    return enemyInhaleParams && IsHostDevice() && IsMiddleBoss() &&
           dynamic_cast<const EnemyTatsumakiInhaleStateParams*>(enemyInhaleParams.get());
}

// Pulls the boss towards the tatsumaki named by the inhale parameters. It first waits until the
// registry knows that instance, then pulls with growing speed, and ends the reaction once the
// tatsumaki is finished or gone.
void EnemySpineMiddleBossObject::TatsumakiInhaleProgress() {
    if (!IsHostDevice() || !enemyInhaleParams) return;
    const IEnemyTatsumakiRegistry* registry = engine::Installed<IEnemyTatsumakiRegistry>::Get();
    const IEnemyTatsumakiInfo* tatsumaki =
        registry ? registry->GetTatsumakiInfo(enemyInhaleParams->InstanceID) : nullptr;
    // Not being found yet is different from having vanished. Until the first sighting a null entry
    // means keep waiting; after it, null falls through to the reset at the end.
    if (!tatsumakiFound) {
        tatsumakiInhaleCurrentSpeed = 0.0f;
        if (!tatsumaki) return;
        tatsumakiFound = true;
    }
    if (tatsumaki && !tatsumaki->IsFinished()) {
        // Speed builds up over the steps to a ceiling of 0.1. With a delta of 1 and a power of
        // 0.03 it goes 0.03, 0.06, 0.09, then stays at 0.1.
        tatsumakiInhaleCurrentSpeed =
            std::min(tatsumakiInhaleCurrentSpeed + GetEnemyDT() * tatsumaki->GetInhalePower(*this), 0.1f);
        engine::Vector3 direction = tatsumaki->Position() - GetCenterPosition();
        const float length = direction.magnitude();
        // At the tatsumaki's centre the direction becomes zero, which avoids dividing by a length
        // near zero.
        direction = length > 0.00001f ? direction / length : engine::Vector3();
        Move(tatsumakiInhaleCurrentSpeed, direction, false);
        return;
    }
    ResetInhaleState();
    tatsumakiInhaleCurrentSpeed = 0.0f;
    tatsumakiFound = false;
}

// --- Attack order, lottery, cool time, special attack.

std::vector<std::vector<int>> EnemySpineMiddleBossObject::InitializeActionOrderList(
    const std::string& paramStr) {
    // Each field the parser yields becomes one group, and '/' separates the action ids inside it:
    // a field "1/2" gives {1, 2}.
    std::vector<std::vector<int>> groups;
    const MasterDataParamReaders::ColonParamsParser parser(paramStr);
    for (int i = 0; i < parser.Count; ++i) {
        std::vector<int> group;
        const std::string_view text = MasterDataParamReaders::ColonParamsParser::Trim(parser.GetString(i));
        std::size_t start = 0;
        // The comparison includes the end position so that empty text and a trailing slash still
        // pass through once. For "5/" the second pass starts at 2, the text's size, takes an empty
        // element, adds nothing and stops.
        while (start <= text.size()) {
            const std::size_t slash = text.find('/', start);
            const std::string_view element = MasterDataParamReaders::ColonParamsParser::Trim(
                text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
            const MasterDataParamReaders::ColonParamsParser number(element);
            // Zero is left out because an actionId of 0 means that no action has been chosen.
            if (number.CanUseIndex(0) && number.GetInt(0) != 0) group.push_back(number.GetInt(0));
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        // A group is kept even when empty, so positions in the list still match the order string;
        // LotAttackIndex returns 0 for such a group.
        groups.push_back(std::move(group));
    }
    return groups;
}

void EnemySpineMiddleBossObject::LotAttackStateActionId() {
    // An id that is already set is not redrawn. ChangeToAIMoveState depends on this when it keeps
    // actionId for a move that follows the attack.
    if (IsHostDevice() && actionId == 0) actionId = LotAttackKind(*this);
}

std::int16_t EnemySpineMiddleBossObject::LotAttackKind(EnemySpineMiddleBossObject& context) {
    return context.attackDictionary ? context.LotAttackIndex() : 0;
}

std::int16_t EnemySpineMiddleBossObject::LotAttackIndex() {
    // A follow-up forced by the previous attack goes ahead of the order list and its weights.
    if (forceNextActionId != 0) return forceNextActionId;
    if (actionOrderList.empty()) return 0;
    // The modulo lets actionOrderIndex keep counting upwards: with three groups, index 4 selects
    // group 1. Drawing does not advance the index.
    const std::vector<int>& group =
        actionOrderList[static_cast<std::size_t>(actionOrderIndex) % actionOrderList.size()];
    if (group.empty()) return 0;
    tempWeightList.clear();
    int total = 0;
    for (int id : group) {
        const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackDataByActionId(id);
        // An id without a row still takes a slot with weight 0, because the weight list must stay
        // parallel to the group for the picked index to be right.
        const int weight = row ? row->weight : 0;
        tempWeightList.push_back(weight);
        total += weight;
    }
    const int draw = total > 0 ? engine::Random::Range(0, total) : 0;
    return static_cast<std::int16_t>(group[PickByWeight(tempWeightList, draw)]);
}

// Walks the weights and subtracts each one that the draw passes. With weights 30, 50, 20 and a
// draw of 45, the first leaves 15, which is below 50, so index 1 is returned. If no weight
// matches, as when all are 0, the first entry is taken, so the caller must pass a group that is
// not empty.
std::size_t EnemySpineMiddleBossObject::PickByWeight(std::span<const int> weights, int draw) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return 0;
}

std::int64_t EnemySpineMiddleBossObject::CalcHardModeHp(float rate, std::int64_t maxHp) {
    // Double keeps large HP values exact. Half of 50000003 gives 25000001 after truncation, while
    // a float would first round the HP to 50000004 and give 25000002.
    return static_cast<std::int64_t>(static_cast<double>(rate) * static_cast<double>(maxHp));
}

const KorvoMasterData::MasterEnemyAttack* EnemySpineMiddleBossObject::GetEnemyAttackDataByActionId(
    int id) const {
    if (!attackDictionary) return nullptr;
    const auto found = attackDictionary->find(id);
    return found == attackDictionary->end() ? nullptr : found->second;
}

// An unknown id changes nothing, not even the current actionId. Otherwise the row also sets
// forceNextActionId, so attacks can be chained; a 0 there hands the next choice back to the draw.
void EnemySpineMiddleBossObject::ChangeAttackState(std::int16_t nextActionId) {
    const KorvoMasterData::MasterEnemyAttack* row = GetEnemyAttackDataByActionId(nextActionId);
    if (!row) return;
    actionId = nextActionId;
    forceNextActionId = static_cast<std::int16_t>(row->force_next_action_id);
    ChangeStateByHost(CommenStateEventId::Attack, false);
    coolTime = CalcCoolTimeByEnemyAttack(*this, *row);
}

// Converts a master value in ten-thousandths of a second into frames at 60 per second, then
// applies the hard mode and buff rates. A value of 20000 gives 2 * 60 = 120, and a hard mode rate
// of 0.5 cuts that to 60.
float EnemySpineMiddleBossObject::CalcCoolTimeByEnemyAttack(EnemySpineMiddleBossObject& boss,
                                                            const KorvoMasterData::MasterEnemyAttack& row) {
    const int value = row.min_cool_time == row.max_cool_time
                          ? row.min_cool_time
                          : engine::Random::Range(row.min_cool_time, row.max_cool_time);
    const float hard = boss.IsHardMode() ? boss.hardModeCoolTimeRate : 1.0f;
    const float buffed = boss.BuffProcesser().GetCalcParams().ReduceCTRate;
    return hard * buffed * (static_cast<float>(value) / 10000.0f) * 60.0f;
}

engine::Task<void> EnemySpineMiddleBossObject::WaitCoolingTimeAsync(
    const KorvoMasterData::MasterEnemyAttack& row, engine::CancellationToken cancellation) {
    // The wait draws its own value instead of using coolTime, so the two can differ when the row
    // gives a range.
    co_await DelayFrameByEnemyDeltaTime(CalcCoolTimeByEnemyAttack(*this, row), StateAdjustTime,
                                        std::move(cancellation));
}

bool EnemySpineMiddleBossObject::CheckBossSpecialAttack() const {
    if (!specialAttackActivateHpList || !IsMapBoss()) return false;
    const std::size_t count = static_cast<std::size_t>(specialAttackCount);
    // specialAttackCount is the index of the next threshold, so each one fires once. With 500 and
    // 250, the first is due at 500 HP or less and the second only after the count has risen. The
    // list is read in master order, so a higher threshold placed after a lower one has to wait for
    // it.
    return count < specialAttackActivateHpList->size() && (*specialAttackActivateHpList)[count] >= Hp;
}

const KorvoMasterData::MasterEnemyAttack* EnemySpineMiddleBossObject::GetSpecialAttackData() const {
    return EnemyData() ? GetEnemyAttackDataByActionId(EnemyData()->boss_special_attack) : nullptr;
}

void EnemySpineMiddleBossObject::ChangeSpecialAttackState() {
    const KorvoMasterData::MasterEnemyAttack* row = GetSpecialAttackData();
    if (!row) {
        // Counted all the same, so that the boss does not freeze in AIMove.
        LogOnce("boss_special_attack " + std::to_string(EnemyData() ? EnemyData()->boss_special_attack : 0) +
                " names no attack row; the special attack is skipped");
        ++specialAttackCount;
        return;
    }
    // Any pending forced follow-up is cancelled, so after the special attack the next action comes
    // from the normal draw.
    forceNextActionId = 0;
    // The special replaces the drawn action: the move after that action's attack is dropped with it.
    existMoveAfterAttack = false;
    actionId = static_cast<std::int16_t>(row->action_id);
    ChangeStateByHost(CommenStateEventId::Attack, false);
    coolTime = CalcCoolTimeByEnemyAttack(*this, *row);
    ++specialAttackCount;
}

// --- State requests.

void EnemySpineMiddleBossObject::ChangeToAIMoveState() {
    if (IsHostDevice()) {
        // With a move still owed after the attack, actionId is kept so that the move can belong to
        // that attack. Otherwise it is cleared, which lets LotAttackStateActionId draw a new one.
        if (existMoveAfterAttack)
            currentMoveAIProcessTiming = MoveAIProcessTiming::AfterAttack;
        else
            actionId = 0;
        currentMoveAIType = MoveAIType::None;
    }
    ChangeStateByHost(CommenStateEventId::Move, false);
}

void EnemySpineMiddleBossObject::ChangeToPureCoolTimeState() {
    if (IsHostDevice()) {
        // Unlike ChangeToAIMoveState, this drops the action and any move owed after it.
        actionId = 0;
        currentMoveAIType = MoveAIType::None;
        existMoveAfterAttack = false;
    }
    ChangeStateByHost(CommenStateEventId::PureCoolTime, false);
}

void EnemySpineMiddleBossObject::ChangeToIdleState() {
    if (IsHostDevice()) {
        actionId = 0;
        currentMoveAIType = MoveAIType::None;
        existMoveAfterAttack = false;
    }
    ChangeStateByHost(CommenStateEventId::Idle, false);
}

void EnemySpineMiddleBossObject::ChangeStateToStun() {
    if (!IsHostDevice()) return;
    existMoveAfterAttack = false;
    ChangeStateByHost(CommenStateEventId::Incapacitated, false);
}

void EnemySpineMiddleBossObject::ChangeStateToFakeDead() {
    if (!IsHostDevice()) return;
    ChangeStateByHost(CommenStateEventId::FakeDead, true);
}

void EnemySpineMiddleBossObject::ChangeStateToPrepareSlaveSpecial() {
    if (!IsHostDevice()) return;
    existMoveAfterAttack = false;
    ChangeStateByHost(CommenStateEventId::PrepareSlaveSpecial, false);
}

// Sends the event directly on this device, without a host check. The flag is set first so that it
// can be read as soon as the Dead state is entered. Since LastEventId becomes Dead, a later isDead
// adds no kill count.
void EnemySpineMiddleBossObject::ForceChangeDeadStateOnQuestClear() {
    if (LastEventId() == Id(CommenStateEventId::Dead)) return;
    isSetChangeDeadStateOnQuestClear = true;
    ChangeEventState(Id(CommenStateEventId::Dead));
}

// Only records the hit; CheckDeadAndStateChange acts on it in the next fixed step. A second hit
// before then overwrites the player and the angle.
void EnemySpineMiddleBossObject::RegisterBurstDamage(int playerId, float angle) {
    burstAttackPlayer = playerId;
    burstDamageAngle = angle;
    burstDamageTaken = true;
}

void EnemySpineMiddleBossObject::ApplyInGameBuffSturn() {
    const PlayerManager* players = PlayerManager::Instance();
    AddInGameBuff(players ? players->CurrentPlayerId : 0, Element::Type::None, InGameBuffDefs::Kind::Stun,
                  nullptr);
}

void EnemySpineMiddleBossObject::OnRPCPlayerAction(std::uint16_t sequenceId, int timestamp, int playerId,
                                                   int kind) {
    // The sequence id ties the message to the attack it was sent for, so one that arrives after
    // the boss has moved on is ignored.
    if (actionProcesser && sequenceId == EventStateSequenceId())
        actionProcesser->OnRPCPlayerAction(timestamp, playerId, kind);
}

void EnemySpineMiddleBossObject::OutputHateLine() {
    engine::GameObject* made =
        EnemyLending::Instantiate(IngameManagerDefs::LoadedObjects::EnemyHateLine, GetCenterPosition());
    auto* line = made ? made->GetComponent<EnemyHateLine>() : nullptr;
    if (!line) {
        // An instance without the line component is of no use and would stay in the scene, so it
        // is destroyed.
        if (made) engine::Destroy(made);
        return;
    }
    line->Setup(GetMapId(), GetSpawnerId(), GetEnemyId(), HatePlayerId());
}

void EnemySpineMiddleBossObject::SetForceHatePlayer(int playerId, float leftTime) {
    BossEnemyObject::SetForceHatePlayer(playerId, leftTime);
    OutputHateLine();
}

void EnemySpineMiddleBossObject::Stun() {
    BossEnemyObject::Stun();
    SetSpineAnimTriggerDefault(StunMotionName, 1.0f, true, false);
    if (IsMapBossKind()) EnemyShieldEffect::GenerateShieldBreakEffect(*this);
}

// Returns null when the catalogue, its pool or the effect for this element is unavailable, so
// callers must check the result. Elements other than Fire, Water and Wood use the common wave.
EnemyAttackBossSpecialShockWave* EnemySpineMiddleBossObject::StartSpecialAttackShockWave(
    Element::Type element, float scale, int attackPower, float npcDamageAdjustRate,
    float autoPlayingNpcDamageAdjustRate, bool useCenter) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    const Loaded kind = element == Element::Type::Fire    ? Loaded::EnemyAttackSpecialShockWaveF
                        : element == Element::Type::Water ? Loaded::EnemyAttackSpecialShockWaveW
                        : element == Element::Type::Wood  ? Loaded::EnemyAttackSpecialShockWaveT
                                                          : Loaded::EnemyAttackCommonShockWave;
    const engine::Vector3 at = useCenter ? GetCenterPosition() : transform()->position();
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue || !catalogue->Pool() || !catalogue->IsLoaded(kind)) return nullptr;
    auto* wave = catalogue->LendOrInstantiate<EnemyAttackBossSpecialShockWave>(
        kind, at, engine::Quaternion::identity, nullptr);
    if (!wave) return nullptr;
    // The wave may be a reused one, so position and scale are written on every loan instead of
    // relying on what it had before.
    wave->transform()->SetPosition(at);
    wave->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    wave->Setup(this, attackPower, npcDamageAdjustRate, autoPlayingNpcDamageAdjustRate);
    return wave;
}

void EnemySpineMiddleBossObject::Frozen() {
    FlushRegisteredAttacksSpecifiedTminigKind(FlushTimingKind::Frozen);
}

// --- Movement.

float EnemySpineMiddleBossObject::BurstIndirectYOffset() const {
    const float scaleY = transform()->localScale().y;
    // Undoes the scaling done in Setup: an offset of 0.5 at scale 2 is stored as 1.0 and comes
    // back as 0.5. A zero scale gives 0 instead of a division by zero.
    return scaleY != 0.0f ? colliderOffset.y / scaleY : 0.0f;
}

void EnemySpineMiddleBossObject::SetPositionAsCenter(engine::Vector3 position) {
    // The transform's origin is not the visual centre, so the centre offset is subtracted to make
    // the centre land on the given position.
    transform()->SetPosition(position - GetCenterOffset());
}

void EnemySpineMiddleBossObject::ChasingHatePlayer() {
    // The target is stored, so ChasingPlayer can go on towards the same point without aiming
    // again.
    chasingPosition = GetPositionForHatePlayer();
    ChasingPlayer();
}

void EnemySpineMiddleBossObject::ChasingPlayer() {
    MoveToPosition(chasingPosition);
}

void EnemySpineMiddleBossObject::MoveToPosition(engine::Vector3 target) {
    // Guests do not move the boss themselves; SyncPosition brings it to the host's position.
    if (!IsHostDevice()) return;
    engine::Vector3 direction = target - GetCenterPosition();
    const float length = direction.magnitude();
    direction = length > 0.00001f ? direction / length : engine::Vector3();
    Move(GetBossMoveSpeed(), direction, true);
}

void EnemySpineMiddleBossObject::MoveToDirection(float angle, float speed, bool fixMoveLeft) {
    if (!IsHostDevice()) return;
    Move(speed, MathMisc::AngleToDirection(angle), !fixMoveLeft);
}

engine::Vector3 EnemySpineMiddleBossObject::GetAStarRoutePosition(engine::Vector3 myPosition,
                                                                  engine::Vector3 targetPosition) {
    IEnemyMapHost* current = mapDirectory ? mapDirectory->GetCurrentEnemyMapHost() : MapHost();
    // The route is kept until routeTimer has run down, because searching on each call would be
    // costly. The random interval of 60 to 90 keeps several bosses from searching in the same step
    // over and over.
    if (routeTimer <= 0.0f && current) {
        current->CalcAStarRouteForEnemy(myPosition, targetPosition, routeList);
        routeIndex = 0;
        routeTimer = engine::Random::Range(60.0f, 90.0f);
    }
    // With no route, or once its last point has been passed, the boss heads straight for the
    // target.
    if (routeList.empty() || routeIndex >= static_cast<int>(routeList.size())) return targetPosition;
    // Route points are cell corners, and half a unit moves them to the centre: (3, 4) becomes
    // (3.5, 4.5).
    const engine::Vector3 waypoint =
        routeList[static_cast<std::size_t>(routeIndex)] + engine::Vector3(0.5f, 0.5f, 0.0f);
    // The distance is compared squared, so 0.04 means within 0.2 units. The reached waypoint is
    // still returned this time, and the next call gives the following one.
    if ((waypoint - myPosition).sqrMagnitude() < 0.04f) ++routeIndex;
    return waypoint;
}

void EnemySpineMiddleBossObject::SyncPosition() {
    if (IsHostDevice()) return;
    // Covers a tenth of the remaining gap per unit of delta time: with a delta of 1, a gap of 2
    // closes by 0.2. The clamp to 1 stops a long frame from overshooting the target.
    const float rate = std::clamp(GetEnemyDT() * 0.1f, 0.0f, 1.0f);
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 target = GuestTargetPosition();
    // The boss keeps its own z; only x and y follow the received position.
    transform()->SetPosition(position + (engine::Vector3(target.x, target.y, position.z) - position) * rate);
}

engine::Vector3 EnemySpineMiddleBossObject::GetMoveTarget(float) const {
    return GetPositionForHatePlayer();
}

// The constraints and the way of moving have to change together: a fully frozen body cannot be
// moved by physics, so locking also switches to movement by transform. Unlocked, the body still
// may not rotate.
void EnemySpineMiddleBossObject::SwitchMobingAndPositionLock(bool lockAndTransform) {
    engine::Rigidbody2D* body = Rigidbody();
    if (lockAndTransform) {
        if (body) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        SetMovingByTransform();
    } else {
        if (body) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        SetMovingByRigidbody();
    }
}

// --- Motions.

void EnemySpineMiddleBossObject::SetSpineAnimTriggerDefault(const std::string& animName, float speed,
                                                            bool loop, bool force) {
    // A skeleton without the requested motion plays idle instead, so the idle motion is the one
    // that has to exist.
    SetSpineAnimTrigger(FindSpineAnimation(animName) ? animName : std::string(IdleMotionName), speed, loop,
                        force);
}

engine::Task<void> EnemySpineMiddleBossObject::PlayMotionOneShotAsync(
    const std::string& animName, engine::CancellationToken cancellation) {
    SetSpineAnimTriggerDefault(animName, 1.0f, false, false);
    co_await DelaySecondByEnemyDeltaTime(GetSpineAnimationDuration(animName), StateAdjustSec(),
                                         std::move(cancellation));
}

engine::Task<void> EnemySpineMiddleBossObject::PlayOneShotMotionToIdleAsync(
    const std::string& animName, engine::CancellationToken cancellation) {
    co_await PlayMotionOneShotAsync(animName, std::move(cancellation));
    SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
}

// --- Flushable attacks.

void EnemySpineMiddleBossObject::RegisterFlushableAttack(FlushTimingKind kind, engine::GameObject* object) {
    if (!object) return;
    const engine::ObjectRef<engine::GameObject> ref(object);
    const auto registered = [kind, &ref](const auto& entry) {
        // The same object may be registered under several kinds; only an identical pair is
        // dropped.
        return entry.first == kind && entry.second == ref;
    };
    if (std::none_of(flushableAttacks.begin(), flushableAttacks.end(), registered))
        flushableAttacks.emplace_back(kind, ref);
}

// Destroys the objects of one timing kind and keeps the rest. Entries whose object is already gone
// are removed whatever their kind, so the list cleans itself on each flush.
void EnemySpineMiddleBossObject::FlushRegisteredAttacksSpecifiedTminigKind(FlushTimingKind kind) {
    std::erase_if(flushableAttacks, [kind](const auto& entry) {
        engine::GameObject* object = entry.second.Get();
        if (!object) return true;
        if (entry.first != kind) return false;
        engine::Destroy(object);
        return true;
    });
}

void EnemySpineMiddleBossObject::OnChangeEnemyByDamageRanking(IInGameBuffEnemy* bossEnemy) {
    // The event names the boss concerned, which need not be the one that subscribed, so the flush
    // runs on the boss passed in. A null or another type of enemy fails the cast and is ignored.
    auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(bossEnemy);
    if (!boss) return;
    boss->FlushRegisteredAttacksSpecifiedTminigKind(FlushTimingKind::BossJumpAttack);
    boss->FlushRegisteredAttacksSpecifiedTminigKind(FlushTimingKind::ChangeBossEnemyByDamageRanking);
}

void EnemySpineMiddleBossObject::FlushRegisteredAttacksAll() {
    for (const auto& [kind, ref] : flushableAttacks)
        if (engine::GameObject* object = ref.Get()) engine::Destroy(object);
    // The list is cleared only after the loop, since erasing entries inside it would invalidate
    // the iteration.
    flushableAttacks.clear();
}
