/*
 * Gathers the separate reasons a player cannot be hurt into one state, worked out afresh at each
 * GetState call. Barriers, the skill selection and the one-time negation are kept here, while
 * other reasons are read from the player and its buffs. Each has its own storage, so the end of
 * one does not end another. The delayed reset and the negation loop run as tasks, which Dispose
 * stops.
 */
#include "ingame/player/PlayerInvincibleController.h"

#include "engine/task/Waits.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/debug/IPlayerDebugable.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/InGameConstantTables.h"

namespace {

float CommonFrames(KorvoMasterData::MasterInGameCommon::CommonParameter kind) {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->IsStable() || !master->HasMasterInGameCommon(kind)) return 0.0f;
    // Converts seconds to frames at 60 a second: 1.5 becomes 90. A constant that cannot be read
    // gives 0.
    return master->GetMasterInGameCommon(kind).ReadRate() * 60.0f;
}

}  // namespace

PlayerInvincibleController::PlayerInvincibleController(Player& player) : player_(player) {
    using Common = KorvoMasterData::MasterInGameCommon::CommonParameter;
    // Read once, so a controller built before the master data is stable keeps 0 for both times.
    reviveInvincibleFrame_ = CommonFrames(Common::ReviveInvincibleSec);
    npcReviveInvincibleFrame_ = CommonFrames(Common::NPCReviveInvincibleSec);
}

PlayerInvincibleController::~PlayerInvincibleController() {
    Dispose();
}

PlayerInvincibleController::State PlayerInvincibleController::GetState() const {
    const PlayerBuffParams* buffs = player_.GetBuffParams();
    // These reasons come first, so the one-time negation is reported just when nothing else
    // already covers the hit.
    if (player_.PlayerDebugable().IsInvincible() || IsInvincibleByAfterSkilllSelect ||
        (buffs && buffs->EnableBuffInvincible()) || IsInvincibleByTapItemBarrier() ||
        player_.nowBurstAttack || player_.revieDamageTimer > 0.0f || player_.tapSkillStartTime > 0.0f ||
        IsInvincibleByTapSkillRagingDemon)
        return State::InvincibleByOther;
    if (runner_ && runner_->CanIntercept()) return State::InvincibleByOneTimeDamageNegation;
    return State::NotInvincible;
}

bool PlayerInvincibleController::EnteringTapItemBarrier(std::uint8_t barrierInstanceId) {
    // Ids are kept rather than a count: inside barriers 3 and 5, leaving 3 still protects, and
    // entering 3 twice needs one removal.
    return overlappingTapItemBarrierIds.insert(barrierInstanceId).second;
}

bool PlayerInvincibleController::RemoveTapItemBarrier(std::uint8_t barrierInstanceId) {
    return overlappingTapItemBarrierIds.erase(barrierInstanceId) > 0;
}

void PlayerInvincibleController::StartInvincibleByAfterSkillSelect() {
    IsInvincibleByAfterSkilllSelect = true;
    // A reset still pending from an earlier selection would otherwise clear the flag in the middle
    // of this one.
    if (cancelBySkillSelect_) cancelBySkillSelect_->Cancel();
}

void PlayerInvincibleController::DelayResetInvincibleByAfterSkillSelect(
    engine::CancellationToken cancellation) {
    // Calling this again drops the earlier wait, so the full 2 seconds start over.
    if (cancelBySkillSelect_) cancelBySkillSelect_->Cancel();
    cancelBySkillSelect_ = engine::CancellationTokenSource::CreateLinkedTokenSource({cancellation});
    DelayResetAsync(player_, cancelBySkillSelect_->Token()).Forget();
}

engine::Task<void> PlayerInvincibleController::DelayResetAsync(Player& player,
                                                               engine::CancellationToken token) {
    // A cancelled wait throws here and leaves the flag as it is, so whoever cancels decides its
    // value.
    co_await engine::Delay(static_cast<float>(InvincibleSecAfterSkillSelect), false,
                           engine::PlayerLoopTiming::Update, token);
    // The controller that started the wait is the player's: a replaced one cancelled it.
    if (PlayerInvincibleController* controller = player.InvincibleController())
        controller->IsInvincibleByAfterSkilllSelect = false;
}

void PlayerInvincibleController::UpdateOneTimeDamageNegationRunner(
    const KorvoMasterData::MasterSkillEffect& master) {
    // The old runner is stopped before it is replaced, so two negation cycles do not run for one
    // player.
    if (runner_) runner_->Dispose();
    runner_ = std::make_unique<OneTimeDamageNegatationStateRunner>(player_, master);
    runner_->RunLoop(player_.GetCancellationTokenOnDestroy());
}

void PlayerInvincibleController::InterceptDamage() {
    if (runner_) runner_->InterceptDamage();
}

void PlayerInvincibleController::Dispose() {
    overlappingTapItemBarrierIds.clear();
    IsInvincibleByAfterSkilllSelect = false;
    // Cancelled before the source is dropped, so no pending wait reaches a later controller. A
    // second call finds everything empty, which lets the destructor follow an explicit Dispose.
    if (cancelBySkillSelect_) cancelBySkillSelect_->Cancel();
    cancelBySkillSelect_.reset();
    if (runner_) runner_->Dispose();
    runner_.reset();
}
