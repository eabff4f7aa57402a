// The control switches of a player (user, partner AI, the host taking over a departed device's
// player), temporary user control of the auto-play character, and the seams' registrations.
#include "core/singletons/Installed.h"
#include "engine/loop/Time.h"
#include "engine/task/Waits.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

// The static sits inside a function so that it is built on first use. SetFactory can therefore run
// during another file's static initialisation without touching an unbuilt object.
INPCPlayerProcesser::Factory& NpcFactory() {
    static INPCPlayerProcesser::Factory factory;
    return factory;
}

PlayerSkillProcessHostSlot::Factory& HostFactory() {
    static PlayerSkillProcessHostSlot::Factory factory;
    return factory;
}

void SavePreviousControl(IAutoPlayingCondition::ControlType controlType) {
    if (IAutoPlayingCondition* condition = Installed<IAutoPlayingCondition>::Get())
        condition->SavePreviousControl(controlType);
}

// Gives 0 when the master data is absent, unstable or lacks the row. A timer started with 0 runs
// out at its first fixed step.
float TemporatyUserControlSec() {
    using Common = KorvoMasterData::MasterInGameCommon::CommonParameter;
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->IsStable() || !master->HasMasterInGameCommon(Common::TemporatyUserControlSec))
        return 0.0f;
    return master->GetMasterInGameCommon(Common::TemporatyUserControlSec).ReadRate();
}

}  // namespace

std::unique_ptr<INPCPlayerProcesser> INPCPlayerProcesser::CreateNpcPorcesser(Player& player,
                                                                             bool forceNormal) {
    // Null when no factory has been registered, which is why the callers test npcProcesser_ before
    // using it.
    return NpcFactory() ? NpcFactory()(player, forceNormal) : nullptr;
}

void INPCPlayerProcesser::SetFactory(Factory factory) {
    NpcFactory() = std::move(factory);
}

void PlayerSkillProcessHostSlot::Register(Factory factory) {
    HostFactory() = std::move(factory);
}

void PlayerSkillProcessHostSlot::AddTo(Player& player) {
    if (HostFactory()) HostFactory()(player);
}

void Player::SwitchToNpcControl(bool byDisconnect) {
    if (currentStateEventId != StateEventId::Control) return;
    // A disconnect passes even when the player is already a local NPC, because the actor id still
    // has to move to the host.
    if (!byDisconnect && IsLocalNPCControl()) return;
    // Ends a running temporary user control, so that its timer cannot switch the player again
    // later.
    if (cancelByChangedControlSource_) {
        cancelByChangedControlSource_->Cancel();
        cancelByChangedControlSource_.reset();
        temporaryUserControlTimer_.reset();
    }
    statuses.SetControlType(ControlType::NPC);
    statuses.IsChanged = true;
    // A disconnect is not a choice of the user, so it leaves the saved control type alone.
    if (byDisconnect)
        AssigningActorIdToHost();
    else
        SavePreviousControl(IAutoPlayingCondition::ControlType::NPC);
    // Tested after the control type and actor id are written, so the answer reflects the new
    // owner. An existing processer is kept and only reset below.
    if (IsLocalNPCControl() && !npcProcesser_)
        npcProcesser_ = INPCPlayerProcesser::CreateNpcPorcesser(*this, true);
    if (npcProcesser_) npcProcesser_->ResetAndActivate();
    OnChangedControl.Invoke(ControlType::NPC);
}

void Player::DestroyActorAI() {
    if (!IsLocalNPCControl() || !npcProcesser_) return;
    npcProcesser_->DestroyActorAI();
    npcProcesser_.reset();
}

// Temporary control returns before SavePreviousControl, so the stored choice stays what it was and
// only a lasting switch replaces it.
void Player::SwitchToUserControl(bool isTemporary) {
    if (currentStateEventId != StateEventId::Control || IsUserControl()) return;
    statuses.SetControlType(ControlType::User);
    statuses.IsChanged = true;
    OnChangedControl.Invoke(ControlType::User);
    if (isTemporary) {
        BeingOrExtendTemporaryUserControlLife();
        return;
    }
    if (cancelByChangedControlSource_) {
        cancelByChangedControlSource_->Cancel();
        cancelByChangedControlSource_.reset();
        temporaryUserControlTimer_.reset();
    }
    SavePreviousControl(IAutoPlayingCondition::ControlType::User);
}

// A running timer is only refilled. Starting a second coroutine would make two of them count down
// the same member.
void Player::BeingOrExtendTemporaryUserControlLife() {
    temporaryUserControlSeconds_ = TemporatyUserControlSec();
    if (temporaryUserControlTimer_) {
        RestartTemporaryUserControlTimer();
        return;
    }
    // Linked to the destroy token, so the wait ends on a control change as well as when the player
    // is destroyed.
    cancelByChangedControlSource_.emplace(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()}));
    temporaryUserControlTimer_ = temporaryUserControlSeconds_;
    TemporaryUserControlTimerAsync(temporaryUserControlSeconds_, cancelByChangedControlSource_->Token())
        .Forget();
}

void Player::RestartTemporaryUserControlTimer() {
    temporaryUserControlTimer_ = temporaryUserControlSeconds_;
}

// Compares the squared length, so the threshold is a move of about 0.00001. A move of 0.001 along
// x gives 0.000001 and refills the timer.
void Player::ExtendTemporaryUserControlLife(engine::Vector3 move) {
    if (temporaryUserControlTimer_ && move.x * move.x + move.y * move.y + move.z * move.z >= 1e-10f)
        RestartTemporaryUserControlTimer();
}

engine::Task<void> Player::TemporaryUserControlTimerAsync(float seconds, engine::CancellationToken token) {
    temporaryUserControlTimer_ = seconds;
    while (true) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
        // The time left lives in the member, not in a local, so refills reach this loop. An empty
        // value means the temporary control was ended elsewhere.
        if (!temporaryUserControlTimer_) co_return;
        *temporaryUserControlTimer_ -= engine::Time::fixedDeltaTime();
        if (*temporaryUserControlTimer_ > 0.0f) continue;
        temporaryUserControlTimer_.reset();
        // Cleared before the switch, otherwise SwitchToNpcControl would cancel the token of the
        // coroutine that is calling it.
        cancelByChangedControlSource_.reset();
        SwitchToNpcControl(false);
        co_return;
    }
}

void Player::AssigningActorIdToHost() {
    const PlayerManager* manager = PlayerManager::Instance();
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (manager && manager->IsNetworkPlay() && photon) PhotonActorId = photon->GetHostActorId();
}
