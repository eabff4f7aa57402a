/*
 * Decides when a player's level-up or roulette runs, and runs them one after another in a single
 * coroutine. Setup or Reset starts the loop, which waits on FixedUpdate until the player is local,
 * EnableStartSkillUp is set and CanLevelUp finds work. It then awaits either SkillSelectAsync or
 * SkillRouletteAsync, each of which puts its running process in a slot that the Now... queries and
 * Stop read. Finished roulette uids come back through OnRouletteSkillUp and are passed to the next
 * lookup.
 */
#include "ingame/player/levelup/PlayerSkillUpProcesser.h"

#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/levelup/PlayerSkillUpSkillRouletteProcess.h"
#include "ingame/player/selector/SkillSelectorV2401.h"
#include "ingame/player/skills/PlayerSkills.h"

using Process = PlayerSkillUpLevelUpProcess;

PlayerSkillUpProcesser::LevelUpSyncProcess::LevelUpSyncProcess(Player& owner,
                                                               std::shared_ptr<Process::Base> process)
    : player(&owner), levelUpProcess(std::move(process)) {
    // The parameter was moved from in the initializer list, so only the member may be used here.
    levelUpProcess->Setup(owner);
}

Player* PlayerSkillUpProcesser::GetPlayer() const {
    return player.Get();
}

engine::Task<void> PlayerSkillUpProcesser::LevelUpSyncProcess::ProgressAsync(
    engine::CancellationToken cancellation) {
    // Zero seconds skips the start wait, so the first selection begins as soon as the loop reaches
    // it.
    return levelUpProcess->ProgressAsync(0.0f, std::move(cancellation));
}

PlayerSkillUpProcesser::SkillRouletteSyncProcess::SkillRouletteSyncProcess(Player& owner, std::uint32_t id,
                                                                           int count)
    : player(&owner),
      rouletteId(id),
      numSkill(count),
      rouletteProcess(std::make_shared<PlayerSkillUpSkillRouletteProcess>()) {
    rouletteProcess->Setup(owner, rouletteId, numSkill);
}

engine::Task<void> PlayerSkillUpProcesser::SkillRouletteSyncProcess::ProgressAsync(
    std::shared_ptr<PlayerSkillUpProcesser> processer, engine::CancellationToken cancellation) {
    // The callback owns a reference to the processer, so a finished uid can still be recorded if
    // other holders let go during the spin. Recording it is what marks the roulette as done for
    // later lookups.
    return rouletteProcess->ProgressAsync(
        [processer = std::move(processer)](std::uint32_t uid) { processer->OnRouletteSkillUp(uid); },
        std::move(cancellation));
}

void PlayerSkillUpProcesser::SkillRouletteSyncProcess::Stop() {
    rouletteProcess->Stop();
}

PlayerSkillUpProcesser::~PlayerSkillUpProcesser() {
    Stop();
}

void PlayerSkillUpProcesser::Setup(Player& owner) {
    player = engine::ObjectRef<Player>(&owner);
    // Created once and then reused, so a second Setup does not make the player spin finished
    // roulettes again.
    if (!finishedSkillRouletteUids) finishedSkillRouletteUids = std::make_unique<FinishedSkillRouletteUids>();
    EnableStartSkillUp = false;
    StartLoop(owner);
}

void PlayerSkillUpProcesser::StartLoop(Player& owner) {
    // The old loop is cancelled before its source is replaced; otherwise two loops could serve the
    // same player and share the slots.
    if (cts) cts->Cancel();
    // Linking to the player's destroy token ends the loop when either the player goes or Stop
    // cancels.
    cts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({owner.GetCancellationTokenOnDestroy()}));
    levelUpTask = LevelUpProcessAsync(owner, shared_from_this(), cts->Token());
}

void PlayerSkillUpProcesser::Stop() {
    if (cts) {
        cts->Cancel();
        cts.reset();
    }
    // The loop holds the processer: dropped, it ends on its own with its cancellation.
    levelUpTask = {};
    // The slot is emptied before the process is stopped. A SubProcessScope that unwinds later then
    // finds a different value in the slot and leaves the process alone, and if it unwound first,
    // the slot is already null here.
    if (std::shared_ptr<LevelUpSyncProcess> levelUp = std::exchange(levelUpSyncProcess, nullptr))
        levelUp->Stop();
    if (std::shared_ptr<SkillRouletteSyncProcess> roulette = std::exchange(rouletteSyncProcess, nullptr))
        roulette->Stop();
    EnableStartSkillUp = false;
}

bool PlayerSkillUpProcesser::IsRunning() const {
    // A loop that ended after a logged failure has a completed task, so it counts as not running
    // although its source was never cancelled.
    return cts && !cts->IsCancellationRequested() && !levelUpTask.IsCompleted() && !levelUpTask.IsCanceled();
}

void PlayerSkillUpProcesser::Reset() {
    // A live loop is left alone, so repeated calls are harmless. EnableStartSkillUp is not
    // touched: after Stop it is false, and the new loop waits until it is set again.
    if (IsRunning()) return;
    if (Player* owner = player.Get()) StartLoop(*owner);
}

bool PlayerSkillUpProcesser::IsLevelBelowTeam(const Player& owner) const {
    const PlayerManager* players = PlayerManager::Instance();
    return players && owner.GetStatuses().Level < players->CurrentTeamLevel();
}

bool PlayerSkillUpProcesser::CanLevelUp() {
    const Player* owner = player.Get();
    const PlayerManager* players = PlayerManager::Instance();
    if (!owner || !players) return false;
    // This lookup also runs when the level alone would give true, because it refreshes
    // numRouletteSkills, which SkillRouletteAsync later uses as the reel count.
    const std::uint32_t uid = players->SkillRoulettes().GetUnprocessedSkillRouletteUid(
        finishedSkillRouletteUids->Uids(), numRouletteSkills);
    return uid != 0 || IsLevelBelowTeam(*owner);
}

engine::Task<void> PlayerSkillUpProcesser::LevelUpProcessAsync(Player& owner,
                                                               std::shared_ptr<PlayerSkillUpProcesser> self,
                                                               engine::CancellationToken cancellation) {
    // A failure ends the loop once, logged; a reset starts a new one.
    try {
        co_await LevelUpLoopAsync(owner, self, cancellation);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        engine::Debug::LogError("[PlayerSkillUpProcesser] The level-up flow of player " +
                                std::to_string(owner.PlayerId) + " stopped: " + error.what());
    }
}

engine::Task<void> PlayerSkillUpProcesser::LevelUpLoopAsync(Player& owner,
                                                            std::shared_ptr<PlayerSkillUpProcesser> self,
                                                            engine::CancellationToken cancellation) {
    while (true) {
        // The wait predicate captures raw pointers; the processer stays valid because self lives
        // in this coroutine's frame.
        PlayerSkillUpProcesser* processer = self.get();
        Player* served = &owner;
        const engine::WaitResult waited = co_await engine::WaitUntil(
                                              [processer, served] {
                                                  return served->IsLocalPlayer() &&
                                                         processer->EnableStartSkillUp &&
                                                         processer->CanLevelUp();
                                              },
                                              engine::PlayerLoopTiming::FixedUpdate, cancellation)
                                              .OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
        // Level-ups come before roulettes.
        if (self->IsLevelBelowTeam(owner)) {
            // One pass handles one kind of work. A player at level 3 in a level 5 team with a
            // roulette pending comes here first, and the roulette gets its turn in a later pass,
            // once the level has caught up.
            co_await SkillSelectAsync(owner, self, cancellation);
        } else {
            const PlayerManager* players = PlayerManager::Instance();
            // The uid is looked up again rather than carried over from the predicate, and 0 means
            // that nothing is left to spin.
            self->currentSkillRouletteId =
                players ? players->SkillRoulettes().GetUnprocessedSkillRouletteUid(
                              self->finishedSkillRouletteUids->Uids(), self->numRouletteSkills)
                        : 0;
            if (self->currentSkillRouletteId != 0) co_await SkillRouletteAsync(owner, self, cancellation);
        }
        // The sub-processes end normally on cancellation instead of throwing, so the token has to
        // be checked before another pass.
        if (cancellation.IsCancellationRequested()) co_return;
    }
}

namespace {

// Drops the processer's sub-process when the run ends, however it ends, unless a stop has
// replaced it already; what it shows goes with it.
template <class Sync>
struct SubProcessScope {
    // A reference to the processer's member, so the destructor sees its value at that moment. The
    // processer must outlive the scope, which the coroutines ensure by holding self.
    std::shared_ptr<Sync>& slot;
    std::shared_ptr<Sync> sync;
    ~SubProcessScope() {
        // A different value means that Stop emptied the slot, or a newer run filled it, and
        // clearing it here would drop someone else's process.
        if (slot != sync) return;
        slot.reset();
        sync->Stop();
    }
};

}  // namespace

engine::Task<void> PlayerSkillUpProcesser::SkillSelectAsync(Player& owner,
                                                            std::shared_ptr<PlayerSkillUpProcesser> self,
                                                            engine::CancellationToken cancellation) {
    if (!owner.playerSkills || !owner.IsLocalPlayer()) co_return;
    std::vector<Skill::Kind> offer;
    // Asks for a single skill only to learn whether there is anything to offer; the process
    // started below makes its own offer.
    owner.playerSkills->GetSelectSkillList(offer, 1, owner.GetStatuses().Level);
    if (offer.empty()) co_return;
    std::shared_ptr<Process::Base> process;
    // A variable NPC gets the selector panels just as a user-controlled player does; other players
    // choose automatically.
    if (owner.IsUserControl() || owner.IsVariableNpc())
        process = std::make_shared<Process::UserLevelUpProcess>();
    else
        process = std::make_shared<Process::NPCLevelUpProcess>();
    self->levelUpSyncProcess = std::make_shared<LevelUpSyncProcess>(owner, std::move(process));
    // The first initializer binds the slot by reference and the second copies its pointer, which
    // keeps the process alive through the await even if Stop empties the slot.
    const SubProcessScope<LevelUpSyncProcess> scope{self->levelUpSyncProcess, self->levelUpSyncProcess};
    co_await scope.sync->ProgressAsync(cancellation);
}

engine::Task<void> PlayerSkillUpProcesser::SkillRouletteAsync(Player& owner,
                                                              std::shared_ptr<PlayerSkillUpProcesser> self,
                                                              engine::CancellationToken cancellation) {
    self->rouletteSyncProcess = std::make_shared<SkillRouletteSyncProcess>(
        owner, self->currentSkillRouletteId, self->numRouletteSkills);
    // The scope must exist before the await, so that reels are returned when the spin is cancelled
    // or throws.
    const SubProcessScope<SkillRouletteSyncProcess> scope{self->rouletteSyncProcess,
                                                          self->rouletteSyncProcess};
    co_await scope.sync->ProgressAsync(self, cancellation);
}
