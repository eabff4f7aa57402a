/*
 * Drives the boss through its battle: entering a state sets damage, colliders and motion, its
 * update waits on the enemy clock for the state's end, and leaving it drops what the state held.
 * The drawn action, the cool time and the move AI's type and timing live on the boss, so AIMove
 * and PureCoolTime hand them to Attack from there. A state only requests its successor and can
 * still be updated until the switch happens, which is why several keep a phase. Presentations that
 * span frames run as forgotten tasks, and the cancellation token handed to a task decides how long
 * it may touch the boss.
 */
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossStates.h"

#include <algorithm>

#include "core/singletons/Installed.h"
#include "core/utility/EnumExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/IBossPresentations.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/bosses/framework/EnemyAIMoveProcessers.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/bosses/framework/ISlaveBoss.h"
#include "ingame/enemies/core/EnemyDeathExplosionEffect.h"
#include "ingame/enemies/core/EnemyForceMoveAppearProcesser.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyMapBossAppearProcesser.h"
#include "ingame/enemies/core/EnemyMiddleBossAppearProcesser.h"
#include "ingame/enemies/core/EnemyStatusEffects.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/enemies/core/WallSpacerController.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/burst/IPlayerBurstAttackIndirect.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/SkillTables.h"

using Boss = EnemySpineMiddleBossObject;
using E = BossEnemyObject::CommenStateEventId;
using Sound = KorvoAudioDefinition::InGameCommonSoundDefs::Kind;

namespace {

// False without a PlayerManager, so the boss then appears as in an ordinary quest.
bool IsDamageRankingQuest() {
    const PlayerManager* players = PlayerManager::Instance();
    return players && players->IsDamageRankingQuest();
}

// Without an EnemyManager nothing is stopped.
bool IsEnemyStoppedByPlayerLevelUp() {
    const EnemyManager* manager = EnemyManager::Instance();
    return manager && manager->IsEnemyStoppedByPlayerLevelUp();
}

// A boss without a map host counts as outside a wave battle, so in a damage-ranking quest it would
// go to WaitStartWaveBattle and stay there until a host reports one.
bool IsMapInWaveBattle(const Boss& boss) {
    const IEnemyMapHost* map = boss.MapHost();
    return map && map->IsNowWaveBattle();
}

}  // namespace

// --- WaitStable.

void Boss::WaitStableState::Update() {
    Boss& boss = Context();
    if (boss.GetIsStable()) boss.ChangeStateByHost(E::Appear, false);
}

// --- Appear.

Boss::AppearState::AppearState() = default;
// Defined in this source, which includes the appear processes' headers, because deleting the held
// process needs its complete type.
Boss::AppearState::~AppearState() = default;

// Either ends at once through Finish (skipped appearance, admin boss) or starts an appear process
// for Update to drive. Phase stays -1 until that process has started, so Update does nothing on
// the early path.
void Boss::AppearState::Enter() {
    Boss& boss = Context();
    stateCancellation = std::make_unique<engine::CancellationTokenSource>();
    // Linked so that the appear process stops on whichever comes first: this state's Exit, which
    // cancels stateCancellation, or the boss's release or destruction.
    appearStateCancellation = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(
            {stateCancellation->Token(), boss.CancelByReleaseOrDestroy()}));
    phase = -1;
    if (boss.IsMapBoss() || boss.IsAdminBoss()) {
        if (boss.IsAdminBoss()) boss.SetVisible(false);
        // The cut-in is not awaited and takes the boss's own token rather than the state's, so it
        // may play on after Appear has ended. The target of a damage-ranking quest gets none.
        IMapBossCutInHost* cutIn = boss.MapHost() ? boss.MapHost()->BossCutInHost() : nullptr;
        if (!boss.SkipAppearState && cutIn && !(IsDamageRankingQuest() && boss.IsDamageRankingTarget()))
            engine::Installed<IBossPresentations>::Get()
                ->PlayMapBossAppearCutInAsync(boss, *cutIn, boss.EnemyKind(), boss.CancelByReleaseOrDestroy())
                .Forget();
    }
    // Read once and kept: Finish picks the next state by it and Exit decides about the colliders
    // by it, so both act on the same answer.
    needForceMove = boss.NeedForceMove();
    if (boss.SkipAppearState || boss.IsAdminBoss()) {
        Finish();
        return;
    }
    if (boss.IsMapBossKind()) {
        appearProcess = std::make_unique<EnemyMapBossAppearProcesser>();
    } else {
        appearProcess = std::make_unique<EnemyMiddleBossAppearProcesser>();
        boss.SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    }
    // Lowers the start point by the collider offset's height: a boss at y 2.0 with an offset of
    // 0.5 gives the process y 1.5.
    const engine::Vector3 position =
        boss.transform()->position() - engine::Vector3(0.0f, boss.colliderOffset.y, 0.0f);
    appearProcess->StartAppear(boss.OriginalScale() * boss.appearEffectScale, position, boss,
                               appearStateCancellation->Token(), boss.ShadowOffset());
    phase = 0;
}

// Phase 1 after the finish keeps the log line and the state request from repeating while the
// switch is still pending.
void Boss::AppearState::Update() {
    if (phase != 0 || !appearProcess) return;
    appearProcess->Progress(Context().GetEnemyDT());
    if (!appearProcess->IsFinish()) return;
    Context().LogPresentation("entered");
    Finish();
    phase = 1;
}

// The order of the cases matters. An admin boss only observes, whatever else holds. The forced
// move comes before the wake-up check because ForceMoveAppearing makes that check itself when it
// ends, so a sleeping boss still gets to WaitWakeUp.
void Boss::AppearState::Finish() {
    Boss& boss = Context();
    if (boss.IsAdminBoss()) {
        boss.ChangeStateByHost(E::Observe, false);
    } else if (needForceMove) {
        boss.ChangeStateByHost(E::ForceMoveAppearing, false);
    } else if (boss.IsWaitWakeUp()) {
        boss.ChangeStateByHost(E::WaitWakeUp, false);
    } else if (IsDamageRankingQuest() && !IsMapInWaveBattle(boss)) {
        boss.ChangeStateByHost(E::WaitStartWaveBattle, false);
    } else {
        boss.ChangeStateByHost(E::Move, false);
    }
}

// The map hears that the appearance is over however the state was left, except for an admin boss.
// Colliders stay untouched before a forced move, whose own Exit sets them.
void Boss::AppearState::Exit() {
    Boss& boss = Context();
    if (stateCancellation) stateCancellation->Cancel();
    if (!boss.IsAdminBoss())
        if (IEnemyMapHost* map = boss.MapHost()) map->FinishedBossAppearing();
    appearProcess.reset();
    if (!needForceMove) boss.SetColliderStatus(true, true);
}

// --- ForceMoveAppearing.

Boss::ForceMoveAppearingState::ForceMoveAppearingState() = default;
Boss::ForceMoveAppearingState::~ForceMoveAppearingState() = default;

void Boss::ForceMoveAppearingState::Enter() {
    Boss& boss = Context();
    processer = std::make_unique<EnemyForceMoveAppearProcesser>();
    processer->Setup(boss);
    boss.SetSpineAnimTrigger(WalkMotionName, 1.0f, true, false);
}

// Finish is tested again after the step, so the request goes out in the same update in which the
// move ends. A sleeping boss goes on to WaitWakeUp, another straight to Move.
void Boss::ForceMoveAppearingState::Update() {
    if (!processer->IsFinished()) processer->Progress();
    if (!processer->IsFinished()) return;
    Boss& boss = Context();
    boss.ChangeStateByHost(boss.IsWaitWakeUp() ? E::WaitWakeUp : E::Move, false);
}

// Gives back the boss's own layer and its colliders for the battle, the counterpart of the forced
// move's set-up.
void Boss::ForceMoveAppearingState::Exit() {
    Boss& boss = Context();
    boss.SetOriginalObjectLayer(false);
    boss.SetColliderStatus(true, false);
    // The spacer's animation outlasts this state, so it is bound to the boss's release or
    // destruction.
    if (WallSpacerController* spacer = boss.GetWallSpacerController())
        spacer->ActiveWithAnimationAsync(1.0f, boss.CancelByReleaseOrDestroy()).Forget();
    processer.reset();
}

// --- WaitWakeUp and WaitStartWaveBattle.

namespace {
// Shared by both waiting states: the boss idles in place but can already be damaged.
void EnterWaiting(Boss& boss) {
    boss.SetEnableDamage(true);
    boss.SetColliderStatus(true, true);
    boss.SetSpineAnimTrigger(Boss::IdleMotionName, 1.0f, true, false);
}
}  // namespace

void Boss::WaitWakeUpState::Enter() {
    EnterWaiting(Context());
}

void Boss::WaitWakeUpState::Update() {
    Boss& boss = Context();
    if (boss.CheckWakeUp()) boss.ChangeStateByHost(E::Move, false);
}

void Boss::WaitStartWaveBattleState::Enter() {
    EnterWaiting(Context());
}

void Boss::WaitStartWaveBattleState::Update() {
    Boss& boss = Context();
    if (IsMapInWaveBattle(boss)) boss.ChangeStateByHost(E::Move, false);
}

// --- AIMove.

Boss::AIMoveState::AIMoveState() = default;
Boss::AIMoveState::~AIMoveState() = default;

// The walk animation's speed is taken once here, so a boss that falls into hard mode during the
// state keeps the old one until something sets the motion again. The zeroed routeTimer makes the
// next A* query compute a new route instead of following one from before the last attack.
void Boss::AIMoveState::Enter() {
    Boss& boss = Context();
    boss.SetEnableDamage(true);
    boss.SetColliderStatus(true, true);
    boss.SetSpineAnimTriggerDefault(WalkMotionName, boss.GetBossWalkAnimSpeed(), true, false);
    boss.routeTimer = 0.0f;
}

// The order of a step: a due special attack, the level-up stop, the draw, the target, the cool
// time, then the move AI. The state does not start a regular attack itself; the move AI does,
// reading the cool time counted down here.
void Boss::AIMoveState::Update() {
    Boss& boss = Context();
    // Kept from before the target choice below, so that the hate line is drawn only when the
    // target changes to a real player (id above 0).
    const int hateBefore = boss.HatePlayerId();
    // Tested before the level-up stop, so a special attack that has come due is not held back by
    // it. The host renews the target first, so that the attack starts with a current one.
    if (boss.CheckBossSpecialAttack()) {
        if (boss.IsHostDevice()) boss.ChoiseHatePlayer();
        boss.ChangeSpecialAttackState();
        return;
    }
    // While enemies are stopped, the draw, the cool time and the movement all stand still.
    if (IsEnemyStoppedByPlayerLevelUp()) return;
    boss.LotAttackStateActionId();
    if (boss.IsHostDevice()) boss.ChoiseHatePlayer();
    if (boss.HatePlayerId() != hateBefore && boss.HatePlayerId() > 0) boss.OutputHateLine();
    boss.coolTime = std::max(0.0f, boss.coolTime - boss.GetEnemyDT());
    // Action id 0 means that nothing is drawn yet. There is no row then, and a move AI type
    // already set keeps running with an attack distance of 0 if it has to be created.
    const KorvoMasterData::MasterEnemyAttack* row =
        boss.GetActionId() != 0 ? boss.GetEnemyAttackDataByActionId(boss.GetActionId()) : nullptr;
    if (row) {
        // The type is taken from the row only while it is None, so a running move is not replaced
        // in the middle. A follow-up move announced by the previous approach is run first, with
        // the timing AfterAttack.
        if (boss.IsHostDevice() && boss.currentMoveAIType == MoveAIType::None) {
            boss.currentMoveAIType = row->AttackAIType();
            boss.currentMoveAIProcessTiming = boss.existMoveAfterAttack ? MoveAIProcessTiming::AfterAttack
                                                                        : MoveAIProcessTiming::BeforeAttack;
        }
        boss.targetType = static_cast<TargetType>(row->target_type);
    }
    if (boss.currentMoveAIType == MoveAIType::None) return;
    // A new processer is needed when the type or the timing differs from the current one, and
    // after each entry, since Exit drops it.
    if (!aiMoveProcesser || aiMoveProcesser->CurrentAIType != boss.currentMoveAIType ||
        aiMoveProcesser->CurrentProcessTiming != boss.currentMoveAIProcessTiming) {
        aiMoveProcesser = EnemyAIMoveProcesserBase::Create(boss.currentMoveAIType);
        if (!aiMoveProcesser) return;
        aiMoveProcesser->Setup(boss, boss.currentMoveAIType, boss.GetActionId(),
                               row ? row->AttackDistance() : 0.0f, boss.currentMoveAIProcessTiming);
        // Only an approach before an attack can announce a follow-up move. Creating the
        // AfterAttack processer therefore clears the flag, and the follow-up runs once:
        // BeforeAttack sets it, the next choice is AfterAttack, and the one after that is
        // BeforeAttack again.
        boss.existMoveAfterAttack = boss.currentMoveAIProcessTiming == MoveAIProcessTiming::BeforeAttack &&
                                    aiMoveProcesser->ExistMoveAfterAttack;
    }
    aiMoveProcesser->Progress();
}

void Boss::AIMoveState::Exit() {
    aiMoveProcesser.reset();
}

// --- Attack.

void Boss::AttackState::Enter() {
    // The drawn action id must already be on the boss: its row's kind selects the process. Without
    // a row or a process the fault is logged once and AIMove is requested; Update and Exit
    // tolerate the empty processer until then.
    Boss& boss = Context();
    const KorvoMasterData::MasterEnemyAttack* row = boss.GetEnemyAttackDataByActionId(boss.GetActionId());
    boss.actionProcesser = row ? EnemyAttack::CreateProcesser(row->AttackKind()) : nullptr;
    if (!boss.actionProcesser) {
        boss.LogOnce("action " + std::to_string(boss.GetActionId()) +
                     (row ? " (row " + std::to_string(row->id) + ", kind " + NameOf(row->AttackKind()) + ")"
                          : std::string(" (no row)")) +
                     " has no attack process; back to AIMove");
        boss.ChangeToAIMoveState();
        return;
    }
    // The process is tied to its boss before Enter, which may already need it.
    boss.actionProcesser->Associaate(boss);
    boss.actionProcesser->Enter();
    // Moves on to the next group of the attack order, wrapping around: with three groups, index 2
    // becomes (2 + 1) % 3 = 0. A forced action leaves the order where it is, and the empty check
    // keeps the modulo from dividing by zero.
    if (boss.forceNextActionId == 0 && !boss.actionOrderList.empty())
        boss.actionOrderIndex = (boss.actionOrderIndex + 1) % static_cast<int>(boss.actionOrderList.size());
}

void Boss::AttackState::Update() {
    Boss& boss = Context();
    if (boss.actionProcesser) boss.actionProcesser->Update();
}

// The process gets its own Exit before the boss lets go of it, also when a stun, a burst or death
// cuts the attack short.
void Boss::AttackState::Exit() {
    Boss& boss = Context();
    if (boss.actionProcesser) boss.actionProcesser->Exit();
    boss.actionProcesser.reset();
    boss.firstAttackStartDelayFrame = 0.0f;
}

// --- PureCoolTime and Idle.

void Boss::PureCoolTimeState::Enter() {
    Context().SetEnableDamage(true);
}

// AIMove's waiting without the movement or a new choice of target. With no move AI to start the
// attack, this state does so itself once the cool time is over and the boss can attack.
void Boss::PureCoolTimeState::Update() {
    Boss& boss = Context();
    if (boss.CheckBossSpecialAttack()) {
        boss.ChangeSpecialAttackState();
        return;
    }
    if (IsEnemyStoppedByPlayerLevelUp()) return;
    boss.LotAttackStateActionId();
    boss.coolTime = std::max(0.0f, boss.coolTime - boss.GetEnemyDT());
    if (boss.coolTime <= 0.0f && boss.CanAttack()) boss.ChangeAttackState(boss.GetActionId());
}

void Boss::IdleState::Enter() {
    Context().SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
}

// --- Incapacitated.

void Boss::IncapacitatedState::Enter() {
    Context().SetEnableDamage(true);
    phase = 1;
}

// Lasts as long as the buffs report the boss as incapacitated; there is no timer of its own. Phase
// 2 keeps the return to AIMove from being requested again.
void Boss::IncapacitatedState::Update() {
    if (phase != 1) return;
    Boss& boss = Context();
    boss.SyncPosition();
    if (boss.BuffProcesser().GetCalcParams().Incapacitated()) return;
    boss.ChangeToAIMoveState();
    phase = 2;
}

// Clears the burst attack's buffs on any way out, so an interruption does not carry them into the
// next state.
void Boss::IncapacitatedState::Exit() {
    Context().BuffProcesser().ClearInGameBuffByBurstAttack();
}

// --- Observe and Dead.

void Boss::ObserveState::Enter() {
    // The end of an admin boss's appearance: hidden and not damageable.
    Boss& boss = Context();
    boss.SetEnableDamage(false);
    boss.SetColliderStatus(false, true);
    boss.SetVisible(false);
}

void Boss::DeadState::Enter() {
    Boss& boss = Context();
    boss.SetEnableDamage(true);
    boss.SetColliderStatus(false, true);
    EnemyLending::PlayCommonSound(Sound::DeadBossEnemy);
    // Called before Hp is set to 0, so the listener still sees the HP the boss died with. It also
    // runs for a boss flagged IsFakeDead.
    if (boss.OnDeadAction) boss.OnDeadAction(boss);
    boss.Hp = 0;
    boss.DestroyRageAuraEffect();
    // A boss still flagged as fake dead gets no defeat presentation, so OnDeadAnimationComplete is
    // not invoked from here either.
    if (boss.IsFakeDead) return;
    boss.LogPresentation("died");
    // Map and slave bosses explode; a middle boss does so only if its skeleton has the dead2
    // motion; the rest play the plain death. The explosion needs the destruction token because a
    // middle boss disappears halfway through it, and the task must still reach
    // OnDeadAnimationComplete.
    const engine::CancellationToken destroyed = boss.GetCancellationTokenOnDestroy();
    if (boss.IsMapBoss() || boss.IsSlaveBoss())
        PlayExplosionDeadAsync(boss, true, destroyed).Forget();
    else if (boss.IsMiddleBoss() && boss.FindSpineAnimation(Dead2MotionName))
        PlayExplosionDeadAsync(boss, false, destroyed).Forget();
    else
        PlayGeneralDeadAsync(boss, boss.CancelByReleaseOrDestroy()).Forget();
}

// Bound to the boss's destruction: its release (the vanish request) does not end it.
engine::Task<void> Boss::DeadState::PlayExplosionDeadAsync(Boss& boss, bool mapBoss,
                                                           engine::CancellationToken cancellation) {
    EnemyLending::PlayCommonSound(mapBoss ? Sound::MapBossDeathExplosionCharge
                                          : Sound::MiddleBossDeathExplosionCharge);
    boss.SetSpineAnimTriggerDefault(Dead2MotionName, 1.0f, true, true);
    boss.SyncPosition();
    const auto kind = mapBoss ? IngameManagerDefs::LoadedObjects::MapBossDeathExplosionEffect
                              : IngameManagerDefs::LoadedObjects::MiddleBossDeathExplosionEffect;
    engine::GameObject* object = EnemyLending::Lend(kind);
    auto* effect = object ? object->GetComponent<EnemyDeathExplosionEffect>() : nullptr;
    if (effect) {
        // The map the boss died on, copied for the effect's later check whether the boss's map has
        // changed since.
        const int mapId = boss.GetMapId();
        effect->Setup(
            boss.GetCenterPosition(), boss.GetEnemyRadius(),
            [ref = engine::ObjectRef<Boss>(&boss), mapBoss] {
                // The effect may call back after the boss is gone, hence the weak reference. The
                // explosion sound plays either way.
                Boss* alive = ref.Get();
                EnemyLending::PlayCommonSound(mapBoss ? Sound::MapBossDeathExplosion
                                                      : Sound::MiddleBossDeathExplosion);
                if (!alive) return;
                // A map boss is only hidden here and leaves the map after the effect has ended; a
                // middle boss leaves at this moment.
                if (mapBoss)
                    alive->gameObject()->SetActive(false);
                else
                    alive->Disappear();
            },
            // A boss destroyed in the explosion leaves it to its own life.
            [ref = engine::ObjectRef<Boss>(&boss), mapId] {
                const Boss* alive = ref.Get();
                return alive && alive->CurrentMapId() != mapId;
            });
        // Waits for the effect's object to be destroyed, which empties the reference. On
        // cancellation the boss itself is being destroyed, so the task returns without touching
        // it.
        const engine::ObjectRef<EnemyDeathExplosionEffect> ref(effect);
        const engine::WaitResult waited =
            co_await engine::WaitUntil([ref] { return !ref.Get(); }, engine::PlayerLoopTiming::Update,
                                       cancellation)
                .OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
    } else if (object) {
        engine::Destroy(object);
    }
    if (mapBoss || !effect) {
        // The explosion switched the map boss's object off; it is active again before Disappear
        // runs.
        if (mapBoss && !boss.gameObject()->activeSelf()) boss.gameObject()->SetActive(true);
        if (mapBoss) boss.Disappear();
    }
    if (boss.OnDeadAnimationComplete) boss.OnDeadAnimationComplete();
}

// Ends when the motion stops or after generalDeadMaxFrame enemy frames, whichever comes first, so
// a motion that never reports its end cannot keep the boss on the map. The timer adds enemy time,
// not rendered frames. A release during the wait skips both Disappear and the callback.
engine::Task<void> Boss::DeadState::PlayGeneralDeadAsync(Boss& boss, engine::CancellationToken cancellation) {
    boss.SetSpineAnimTriggerDefault(DeadMotionName, 1.0f, false, true);
    float timer = 0.0f;
    while (timer < generalDeadMaxFrame) {
        const engine::WaitResult waited = co_await engine::NextFrame(cancellation).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
        timer += boss.GetEnemyDT();
        boss.SyncPosition();
        if (boss.IsStoppedSpineAnim()) break;
    }
    // Disappear may cancel this task's own token, but no wait follows, so the callback still runs.
    boss.Disappear();
    if (boss.OnDeadAnimationComplete) boss.OnDeadAnimationComplete();
}

// --- FakeDead.

Boss::FakeDeadState::FakeDeadState() = default;
Boss::FakeDeadState::~FakeDeadState() = default;

// Starts two tasks side by side on one token: the motions with the waiting effect, and the
// countdown to the resurrection. Exit cancels both. The slave's listener is told before IsFakeDead
// is set.
void Boss::FakeDeadState::Enter() {
    Boss& boss = Context();
    stateCancellation = std::make_unique<engine::CancellationTokenSource>();
    fakeDeadStateCancellation = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(
            {stateCancellation->Token(), boss.CancelByReleaseOrDestroy()}));
    const engine::CancellationToken token = fakeDeadStateCancellation->Token();
    if (ISlaveBoss* slave = boss.SlaveBoss(); slave && slave->OnFakeDead)
        slave->OnFakeDead(*slave, boss.StateChangeTimeStamp());
    boss.DestroyRageAuraEffect();
    boss.SetEnableDamage(false);
    boss.IsFakeDead = true;
    MotionAsync(boss, *this, token).Forget();
    EnemyLending::PlayCommonSound(Sound::DeadBossEnemy);
    ResurrectAsync(boss, token).Forget();
}

// Falls once, then lies in a loop. The effect is shown only for a slave that can resurrect, and is
// kept in the state so that Exit can return it to its pool.
engine::Task<void> Boss::FakeDeadState::MotionAsync(Boss& boss, FakeDeadState& state,
                                                    engine::CancellationToken token) {
    co_await boss.PlayMotionOneShotAsync(DeadMotionName, token);
    boss.SetSpineAnimTriggerDefault(DeadLoopMotionName, 1.0f, true, false);
    const ISlaveBoss* slave = boss.SlaveBoss();
    if (!slave || !slave->CanResurrect()) co_return;
    engine::GameObject* object =
        EnemyLending::Lend(IngameManagerDefs::LoadedObjects::EnemyWaitResurrectEffect);
    auto* effect = object ? object->GetComponent<EnemyWaitResurrectEffect>() : nullptr;
    if (!effect) {
        EnemyLending::Return(IngameManagerDefs::LoadedObjects::EnemyWaitResurrectEffect, object);
        co_return;
    }
    effect->Play(boss);
    state.waitResurrectEffect = effect;
}

// Waits out the slave's FakeDeadSec, heals on the host only, plays the rising motion, and then
// requests AIMove. A slave that cannot resurrect stays lying in this state.
engine::Task<void> Boss::FakeDeadState::ResurrectAsync(Boss& boss, engine::CancellationToken token) {
    EnemyLending::PlayCommonSound(Sound::RevivingBossEnemy);
    const ISlaveBoss* slave = boss.SlaveBoss();
    co_await boss.DelaySecondByEnemyDeltaTime(slave ? slave->FakeDeadSec() : 0.0f, boss.StateAdjustSec(),
                                              token);
    // Read again because the slave side, and whether it can still resurrect, may have changed
    // during the wait.
    slave = boss.SlaveBoss();
    if (!slave || !slave->CanResurrect()) co_return;
    if (boss.IsHostDevice()) boss.HealHpByHost(slave->ResurrectHpRate(), true);
    co_await boss.PlayMotionOneShotAsync(DeadEndMotionName, token);
    EnemyLending::PlayCommonSound(Sound::ReviveBossEnemy);
    boss.ChangeToAIMoveState();
}

// The resurrection is counted on leaving the state, not at the healing. Cancelling before the
// sources are dropped ends a motion or countdown that is still running when the state is left
// early.
void Boss::FakeDeadState::Exit() {
    Boss& boss = Context();
    boss.IsFakeDead = false;
    if (ISlaveBoss* slave = boss.SlaveBoss()) slave->SetResurrectedCount(slave->ResurrectedCount() + 1);
    if (EnemyWaitResurrectEffect* effect = waitResurrectEffect.Get()) effect->ReturnToPool();
    waitResurrectEffect = nullptr;
    if (stateCancellation) stateCancellation->Cancel();
    stateCancellation.reset();
    fakeDeadStateCancellation.reset();
}

// --- BurstDamage.

void Boss::BurstDamageState::Enter() {
    // Prepares the whole sequence of hit stop, slide, lying and getting up from the attacker's
    // burst row. Without an attacker or a row the values are 0, so hit stop and slide end as soon
    // as their motions allow.
    Boss& boss = Context();
    timer = boss.StateAdjustTime;
    boss.SetEnableDamage(true);
    // Speed 0 holds the first frame of down_start through the hit stop; Update restarts it at
    // speed 1.
    boss.SetSpineAnimTriggerDefault(DownStartMotionName, 0.0f, false, true);
    const PlayerManager* players = PlayerManager::Instance();
    Player* attacker = players ? players->GetPlayerById(boss.blowUpPlayerId) : nullptr;
    const KorvoMasterData::MasterBurstAttack* row = attacker ? attacker->GetBurstAttackParams() : nullptr;
    // Set only when the attacker is the current player; otherwise it is null and no indirect burst
    // object is lent.
    burstLevelParams =
        attacker && attacker->IsCurrentPlayer() ? attacker->IndirectBurstLevelParams() : nullptr;
    // Row values are in 1/10000: 5000 is 0.5.
    const auto rate = [](int value) { return static_cast<float>(value) / 10000.0f; };
    // Frames to lie in down_loop, less the getting-up motion and the catch-up. With
    // boss_down_second 30000 (180 frames), a down_end of 0.5 s (30) and a catch-up of 6, 144
    // remain. Zero or less ends the loop at its first update. Hit stop and slide are not deducted.
    downFrame = (row ? rate(row->boss_down_second) * 60.0f : 0.0f) -
                (boss.GetSpineAnimationDuration(DownEndMotionName) * 60.0f + timer);
    speed = row ? rate(row->boss_blowup_speed) : 0.0f;
    decSpeed = row ? rate(row->boss_blowup_dec_speed) : 0.0f;
    hitStopFrame = row ? rate(row->hit_stop_second) * 60.0f : 0.0f;
    hitSotpCycle = hitStopCycleFrame;
    hitStopDir = HitStopShakeDir::Left;
    damageAngle = boss.blowUpAngle;
    // The shake is placed around this fixed point, already moved a little along the blow, so it
    // does not drift.
    hitPosition = boss.transform()->position() + MathMisc::AngleToDirection(damageAngle) * hitStopFirstMove;
    EnemyLending::ShakeMainCamera(0.2f, 0.004f, 0.8f);
    // Turns the boss against the push: a push toward positive x gives a negative x here, so
    // SetFlipLeft gets true.
    boss.SetFlipLeft(MathMisc::AngleToDirection(damageAngle + 180.0f).x < 0.0f);
    EnemyLending::LendAt(IngameManagerDefs::LoadedObjects::BurstDamageEffect, boss.GetCenterPosition(),
                         engine::Vector3(8.0f, 8.0f, 8.0f));
    // The state places the boss itself: nothing of its walk carries on.
    if (engine::Rigidbody2D* body = boss.Rigidbody()) body->SetVelocity(engine::Vector2());
    boss.IsDownedVisualByBurst = true;
    phase = Phase::HitStop;
}

// One phase per update, each starting the next when its own condition is met.
void Boss::BurstDamageState::Update() {
    Boss& boss = Context();
    const float dt = boss.GetEnemyDT();
    switch (phase) {
        case Phase::HitStop: {
            hitSotpCycle -= dt;
            if (hitSotpCycle <= 0.0f) {
                // Adds the cycle instead of setting it, so the overshoot carries over: at -1 with
                // a cycle of 4, the next one lasts 3.
                hitSotpCycle += hitStopCycleFrame;
                hitStopDir =
                    hitStopDir == HitStopShakeDir::Left ? HitStopShakeDir::Right : HitStopShakeDir::Left;
            }
            const float shake =
                hitStopDir == HitStopShakeDir::Left ? -hitStopShakeLength : hitStopShakeLength;
            boss.transform()->SetPosition(hitPosition + engine::Vector3(shake, 0.0f, 0.0f));
            hitStopFrame -= dt;
            if (hitStopFrame > 0.0f) break;
            // The blow-up layer holds for the slide only; the boss's own layer returns when it
            // lies down.
            boss.SetInGameLayer(InGameLayer::Value::BurstEnemyBlowup, true);
            if (burstLevelParams) LendIndirectBurst(boss);
            boss.SetSpineAnimation(boss.LastSpineAnimName(), 1.0f, false, false);
            phase = Phase::ReduceSpeed;
            break;
        }
        case Phase::ReduceSpeed:
            // Slows first, then moves: speed 0.5 with a deceleration of 0.01 at dt 1 gives 0.49
            // and a step of 0.49. The clamp keeps the boss from sliding back.
            speed = std::max(0.0f, speed - dt * decSpeed);
            boss.transform()->SetPosition(boss.transform()->position() +
                                          MathMisc::AngleToDirection(damageAngle) * (speed * dt));
            // Both the slide and down_start must be over; whichever ends first waits for the
            // other.
            if (speed > 0.0f || !boss.IsStoppedSpineAnim()) break;
            boss.SetOriginalObjectLayer(true);
            boss.SetSpineAnimTriggerDefault(DownLoopMotionName, 1.0f, true, false);
            timer = 0.0f;
            phase = Phase::DownLoop;
            break;
        case Phase::DownLoop:
            boss.SyncPosition();
            downFrame -= dt;
            if (downFrame > 0.0f) break;
            boss.SetSpineAnimTriggerDefault(DownEndMotionName, 1.0f, false, true);
            phase = Phase::DownEnd;
            break;
        case Phase::DownEnd:
            boss.SyncPosition();
            if (!boss.IsStoppedSpineAnim()) break;
            boss.ChangeToAIMoveState();
            boss.burstDamageTaken = false;
            // The switch may still be pending, so later updates must do nothing.
            phase = Phase::None;
            break;
        case Phase::None:
            break;
    }
}

// Hangs the attacker's indirect burst on the boss, so that it moves along with it.
void Boss::BurstDamageState::LendIndirectBurst(Boss& boss) const {
    using Loaded = IngameManagerDefs::LoadedObjects;
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    // A scene without the burst's templates (a developer scene) shows none.
    if (!catalogue || !catalogue->Pool() || !catalogue->IsLoaded(Loaded::PlayerBurstAttackIndirect)) return;
    engine::Transform* carrier = boss.transform();
    auto* indirect = catalogue->LendOrInstantiate<IPlayerBurstAttackIndirect>(
        Loaded::PlayerBurstAttackIndirect, carrier->position(), engine::Quaternion::identity, carrier);
    if (!indirect) return;
    indirect->Setup(burstLevelParams, boss, damageAngle);
    // Placed after Setup, so these local values are the ones that remain.
    engine::Transform* placed = dynamic_cast<engine::Component&>(*indirect).transform();
    placed->SetLocalPosition(engine::Vector3(0.0f, boss.BurstIndirectYOffset(), 0.0f));
    placed->SetLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
}

// Runs for interruptions too, so a burst cut short by death leaves neither flag set.
void Boss::BurstDamageState::Exit() {
    Boss& boss = Context();
    boss.burstDamageTaken = false;
    boss.IsDownedVisualByBurst = false;
}
