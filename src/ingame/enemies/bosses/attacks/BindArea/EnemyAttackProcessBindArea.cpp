/*
 * Runs the bind attack as a chain of coroutines started by Enter, which reads the main row and its
 * two sub rows first. AttackAsync shows the sign, raises the area, waits for a bound player,
 * observes the bind and picks the ending. The link between devices is targetPlayer:
 * OnRPCPlayerAction writes it and the waits poll it at each fixed step. The object flags and
 * references are shared in the same way, so they must be set before the wait that reads them. Exit
 * removes what the bind left behind, whichever way the state ends.
 */
#include "ingame/enemies/bosses/attacks/BindArea/EnemyAttackProcessBindArea.h"

#include <algorithm>
#include <exception>
#include <string>

#include "audio/AudioManager.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBindArea.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kBindAreaTag = "[EnemyAttackProcessBindArea] ";
using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = EnemyAttackProcessBindArea::Sound;

// A row that names no sound falls back to the attack's own one.
Sound OrDefault(Sound named, Sound fallback) {
    return named == Sound::None ? fallback : named;
}

// Null without managers, so callers test the result and go on silently.
KorvoAudioDefinition::AudioManager* Audio(const EnemySpineMiddleBossObject& boss) {
    const ManagerHolder* holder = boss.Managers();
    return holder ? holder->AudioManager() : nullptr;
}
}  // namespace

void EnemyAttackProcessBindArea::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    Boss* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    // Cleared on each entry, or the waits below would take the player of an earlier bind for the
    // new one.
    targetPlayer = nullptr;
    const KorvoMasterData::MasterEnemyAttack* row = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!row) return;
    const auto binding = EnemyAttackSimpleBulletBaseObject::GetSubAttackParamOrNull(
        *row, static_cast<int>(SubAttackIndex::Binding));
    const auto finish = EnemyAttackSimpleBulletBaseObject::GetSubAttackParamOrNull(
        *row, static_cast<int>(SubAttackIndex::Finish));
    // The preload refuses such a row; a row changed after it ends the attack here.
    if (!binding || !finish) {
        engine::Debug::LogError(kBindAreaTag + std::string("Row ") + std::to_string(row->id) +
                                " lists no binding and finishing sub rows");
        boss->ChangeToAIMoveState();
        return;
    }
    startRestraintSound = OrDefault(row->AttackSoundKind(), Sound::DryadStartRestraintAttack);
    restraintSound = OrDefault(binding->Master()->AttackSoundKind(), Sound::DryadRestraintAttack);
    restraintFinishAttackSound =
        OrDefault(finish->Master()->AttackSoundKind(), Sound::DryadAfterRestraintAttack);
    // Share of the maximum HP, as a fraction: 0.1 means a tenth of it.
    bindCancelHpRate = row->VersatileRate1();
    // Lets the host answer a first hit again in this run of the attack.
    alreadySent = false;
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    // The parameters go in by value and the process as a shared pointer, because the coroutine
    // goes on after Enter has returned and its locals are gone.
    AttackAsync(*boss, SharedThis<EnemyAttackProcessBindArea>(), AttackParam(*row), *finish, *binding, token)
        .Forget();
    SyncPositionAsync(*boss, token).Forget();
}

engine::Task<void> EnemyAttackProcessBindArea::AttackAsync(Boss& boss, Self self, AttackParam bindParam,
                                                           AttackParam finishParam, AttackParam bindingPram,
                                                           engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    const float aimedAngle = boss.GetAngleForHatePlayer();
    boss.UpdateFlipByDirection(MathMisc::AngleToDirection(aimedAngle));
    // Read once, before the warning: sign and area share this spot, so a player who walks away
    // during the sign frames can escape.
    const engine::Vector3 position = boss.GetPositionForHatePlayer();
    const float signFrame = bindParam.signFrame();
    if (EnemyAttackAreaCircle* sign = self->TakeSignCircle()) {
        // The row's scale is a diameter and the sign takes a radius: a scale of 6 draws a full
        // circle of radius 3.
        sign->Setup(bindParam.scale() * 0.5f, 0.0f, 360.0f, signFrame);
        sign->transform()->SetPosition(position);
    }
    // Not awaited, since the motion has its own timing inside the same sign frames.
    BindAreaMotionAsync(boss, signFrame, cancellation).Forget();
    co_await boss.DelayFrameByEnemyDeltaTime(signFrame, timerAdjustFrame, cancellation);
    self->ReturnSigns();
    if (auto* audio = Audio(boss)) audio->PlayInGameEnemySound(self->startRestraintSound);
    boss.SetLastAttackAngle(aimedAngle);
    // The process is passed by reference here; this frame's shared pointer keeps it valid until
    // the await is over.
    co_await BindAreaAsync(boss, *self, position, bindParam, cancellation);
    // The waits' predicates hold the process by pointer: the frame's own `self` keeps it alive, and
    // GCC 12 releases a shared pointer captured in a co_await's temporary twice.
    if (!boss.IsHostDevice()) {
        // The host alone settles that no one was caught. Another device whose area has already
        // ended keeps waiting for the host's naming, or until the token cancels it.
        EnemyAttackProcessBindArea* process = self.get();
        co_await engine::WaitUntil([process] { return process->targetPlayer.Get() != nullptr; },
                                   engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
    const engine::ObjectRef<Player> bound = self->targetPlayer;
    if (!bound.Get()) {
        boss.ChangeToAIMoveState();
        co_return;
    }
    self->result = co_await BindAttackAsync(boss, *self, bound, bindingPram, cancellation);
    // A stun hands the boss to its Incapacitated state.
    if (self->result == BindAttackObserverResult::DryadStun) co_return;
    // The dead player's case skips this block and goes straight back to moving, without sound or
    // finishing hit.
    if (self->result == BindAttackObserverResult::FinishedBindAttack) {
        if (auto* audio = Audio(boss)) audio->PlayInGameEnemySound(self->restraintFinishAttackSound);
        co_await BindFinishAsync(boss, bound, finishParam, cancellation);
    }
    boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessBindArea::BindAreaMotionAsync(Boss& boss, float startFrame,
                                                                   engine::CancellationToken cancellation) {
    // The duration is in seconds and the waits count frames at 60 per second. A motion of 0.5 s is
    // 30 frames, so with a sign of 90 frames it starts after 60 and both end together; a motion
    // longer than the sign starts at once.
    const float motionFrame = boss.GetSpineAnimationDuration(wideAreaMotionName) * 60.0f;
    co_await boss.DelayFrameByEnemyDeltaTime(std::max(0.0f, startFrame - motionFrame), boss.StateAdjustTime,
                                             cancellation);
    boss.SetSpineAnimTrigger(wideAreaMotionName, 1.0f, false, false);
    co_await boss.DelayFrameByEnemyDeltaTime(motionFrame, 0.0f, cancellation);
    boss.SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
}

// A failed lend is caught and logged here, so the exception does not leave the calling coroutine
// and the attack can go on without the object. A missing catalogue gives null without a log.
// Callers have to test the result.
template <class T>
T* EnemyAttackProcessBindArea::LendObject(Boss& boss, Loaded kind, engine::Vector3 position,
                                          const AttackParam& param) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    T* made = nullptr;
    try {
        if (catalogue)
            made = catalogue->LendOrInstantiate<T>(kind, position, engine::Quaternion::identity, nullptr);
    } catch (const std::exception& error) {
        engine::Debug::LogError(kBindAreaTag + std::string("No ") + NameOf(kind) + ": " + error.what());
        return nullptr;
    }
    if (made) made->Setup(0.0f, &boss, param, true);
    return made;
}

engine::Task<void> EnemyAttackProcessBindArea::BindAreaAsync(Boss& boss, EnemyAttackProcessBindArea& self,
                                                             engine::Vector3 position,
                                                             const AttackParam& param,
                                                             engine::CancellationToken cancellation) {
    // Raised before the area exists, so that the destroy callback can only lower it afterwards; a
    // failed lend lowers it by hand, and the caller then goes on with no area.
    self.aliveBindAreaObject = true;
    auto* area = LendObject<EnemyAttackBindArea>(boss, Loaded::EnemyAttackBindArea, position, param);
    if (!area) {
        self.aliveBindAreaObject = false;
        co_return;
    }
    area->SetEnemyProcessInfo(boss.GetMapId(), boss.GetSpawnerId(), boss.GetEnemyId(),
                              boss.EventStateSequenceId());
    // The area may outlive the process, so its callback holds a weak pointer and does nothing once
    // the process is gone.
    area->SetDestroyAction(
        [weak = std::weak_ptr<EnemyAttackProcessBindArea>(self.SharedThis<EnemyAttackProcessBindArea>())] {
            if (const Self process = weak.lock()) process->OnDestroyBindAreaAction();
        });
    co_await engine::WaitUntil(
        [&self] { return !self.aliveBindAreaObject || self.targetPlayer.Get() != nullptr; },
        engine::PlayerLoopTiming::FixedUpdate, cancellation);
    Player* bound = self.targetPlayer.Get();
    // The area is a raw pointer to a lent object, so it is touched only while the flag says it has
    // not been destroyed.
    if (bound && self.aliveBindAreaObject) area->EraseArea(bound->GetCenterPosition());
}

void EnemyAttackProcessBindArea::OnRPCPlayerAction(int timestamp, int playerId, int kind) {
    Boss* boss = Context();
    if (!boss) return;
    switch (static_cast<RPCParameterKind>(kind)) {
        case RPCParameterKind::FirstPlayerHit:
            // The flag is set before the answer is sent. If players 3 and 5 both report, 3 is
            // announced and the report of 5 is dropped. The bound player is not stored here but on
            // BindPlayerByHost, the same route for host and guests.
            if (!boss->IsHostDevice() || alreadySent) return;
            alreadySent = true;
            if (EnemyManager* enemies = EnemyManager::Instance())
                enemies->RPCEnemyAttackProcessInfo(
                    boss->GetMapId(), boss->GetSpawnerId(), boss->GetEnemyId(), boss->EventStateSequenceId(),
                    static_cast<int>(RPCParameterKind::BindPlayerByHost), playerId);
            return;
        case RPCParameterKind::BindPlayerByHost:
            if (const PlayerManager* players = PlayerManager::Instance())
                targetPlayer = players->GetPlayerById(playerId);
            return;
        case RPCParameterKind::None:
            return;
    }
}

engine::Task<EnemyAttackProcessBindArea::BindAttackObserverResult>
EnemyAttackProcessBindArea::BindAttackAsync(Boss& boss, EnemyAttackProcessBindArea& self,
                                            const engine::ObjectRef<Player>& player, const AttackParam& param,
                                            engine::CancellationToken cancellation) {
    BindAttackMotionAsync(boss, cancellation).Forget();
    auto* binding = LendObject<EnemyAttackSimpleBulletBaseObject>(boss, Loaded::EnemyAttackBinding,
                                                                  engine::Vector3::zero, param);
    if (binding) {
        binding->SetSpecifiedTargetPlayer(player.Get());
        if (Player* held = player.Get()) {
            // Parented to the player with a zero local position, the binding follows the player
            // without being moved each frame.
            binding->transform()->SetParent(held->transform(), false);
            binding->transform()->SetLocalPosition(engine::Vector3::zero);
        }
        // Kept for the loop below and for Exit. When no binding could be lent the reference stays
        // empty, and the loop's first pass reports a finished bind.
        self.bindArea = binding;
    }
    // The index identifies this one playback, which Exit needs to stop it.
    if (auto* audio = Audio(boss))
        self.restraintSeIndex = co_await audio->PlayInGameEnemySoundAsync(self.restraintSound);
    // The HP at which the bind breaks, counted from the boss's current HP. With 6000 of 10000 HP
    // left and a rate of 0.1 it is 6000 - 1000 = 5000; with 800 left the result would be -200 and
    // is raised to 0.
    const std::int64_t thresholdHp = std::max<std::int64_t>(
        0, boss.GetHp() -
               static_cast<std::int64_t>(self.bindCancelHpRate * static_cast<double>(boss.GetMaxHp())));
    // The order decides when several ends fall in one step: an ended binding comes before the
    // player's death, and death before the stun.
    for (;;) {
        const EnemyAttackSimpleBulletBaseObject* held = self.bindArea.Get();
        if (!held || held->IsReleased()) co_return BindAttackObserverResult::FinishedBindAttack;
        if (Player* bound = self.targetPlayer.Get(); bound && bound->IsDead())
            co_return BindAttackObserverResult::PlayerDead;
        if (boss.GetHp() <= thresholdHp) {
            boss.ApplyInGameBuffSturn();
            co_return BindAttackObserverResult::DryadStun;
        }
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
}

engine::Task<void> EnemyAttackProcessBindArea::BindAttackMotionAsync(Boss& boss,
                                                                     engine::CancellationToken cancellation) {
    boss.SetSpineAnimTrigger(startMotionName, 1.0f, false, false);
    // Seconds to frames again; the loop motion has to wait for the start motion to play out.
    co_await boss.DelayFrameByEnemyDeltaTime(boss.GetSpineAnimationDuration(startMotionName) * 60.0f, 0.0f,
                                             cancellation);
    boss.SetSpineAnimTrigger(loopMotionName, 1.0f, true, false);
}

// Ends when the hit object is released or gone, so the boss does not move again before that.
// Without a player or an object it returns right after starting the motion.
engine::Task<void> EnemyAttackProcessBindArea::BindFinishAsync(Boss& boss,
                                                               const engine::ObjectRef<Player>& player,
                                                               const AttackParam& param,
                                                               engine::CancellationToken cancellation) {
    boss.SetSpineAnimTrigger(endMotionName, 1.0f, true, false);
    Player* target = player.Get();
    if (!target) co_return;
    auto* finish = LendObject<EnemyAttackSimpleBulletBaseObject>(boss, Loaded::EnemyAttackBindFinish,
                                                                 target->GetCenterPosition(), param);
    if (!finish) co_return;
    finish->SetSpecifiedTargetPlayer(target);
    // The object can disappear during the wait, so the predicate checks a reference, not the raw
    // pointer.
    const engine::ObjectRef<EnemyAttackSimpleBulletBaseObject> hit(finish);
    co_await engine::WaitUntil([hit] { return !hit.Get() || hit.Get()->IsReleased(); },
                               engine::PlayerLoopTiming::FixedUpdate, cancellation);
}

// Also reached when the attack is broken off halfway, so each part is checked before it is undone:
// the binding may be missing or already released, and an index of -1 means there is no sound to
// stop.
void EnemyAttackProcessBindArea::Exit() {
    if (EnemyAttackSimpleBulletBaseObject* binding = bindArea.Get(); binding && !binding->IsReleased())
        binding->OnRequestDestroyObject();
    bindArea = nullptr;
    if (restraintSeIndex >= 0)
        if (Boss* boss = Context())
            if (auto* audio = Audio(*boss))
                audio
                    ->StopInGameEnemySoundAsync(restraintSound, static_cast<std::uint16_t>(restraintSeIndex),
                                                0.0f)
                    .Forget();
    // Reset so that a later Exit does not stop a playback that is no longer this attack's.
    restraintSeIndex = -1;
    EnemyAttackProcessSpineBossBase::Exit();
}

Player* EnemyAttackProcessBindArea::TargetPlayer() const {
    return targetPlayer.Get();
}
