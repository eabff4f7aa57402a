/*
 * Draws all wins of a roulette up front, lets the reels or a fixed delay play out, and only then
 * grants them to the player. Setup must come before ProgressAsync, which hands over to SpinAsync.
 * DrawReels works on a copy of the skills, so a cancelled spin leaves the real ones unchanged.
 * Stop gives the lent reels back and is reached from the end of a spin, from the owner and from
 * the destructor.
 */
#include "ingame/player/levelup/PlayerSkillUpSkillRouletteProcess.h"

#include <algorithm>
#include <utility>

#include "core/singletons/Installed.h"
#include "engine/task/Waits.h"
#include "ingame/player/Player.h"
#include "ingame/player/levelup/SkillRouletteReels.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillLotUtility.h"

PlayerSkillUpSkillRouletteProcess::PlayerSkillUpSkillRouletteProcess()
    : skillRouletteLotLists(maxSkillRoulette) {
    skillRouletteWins.reserve(maxSkillRoulette);
    for (std::vector<Skill::Kind>& list : skillRouletteLotLists)
        list.reserve(skillRouletteListCapacity);
    rouletteObjectList.reserve(maxSkillRoulette);
}

PlayerSkillUpSkillRouletteProcess::~PlayerSkillUpSkillRouletteProcess() {
    Stop();
}

void PlayerSkillUpSkillRouletteProcess::Setup(Player& owner, std::uint32_t id, int count) {
    player = engine::ObjectRef<Player>(&owner);
    rouletteId = id;
    // The clamp keeps the reel index inside the lists: a count of 5 becomes 3, giving indices 0 to
    // 2.
    numSkill = std::min(count, maxSkillRoulette);
    phase = Phase::Start;
}

engine::Task<void> PlayerSkillUpSkillRouletteProcess::ProgressAsync(FinishedCallback onFinished,
                                                                    engine::CancellationToken cancellation) {
    Player* owner = player.Get();
    if (!owner) return engine::CompletedTask();
    return SpinAsync(*owner, shared_from_this(), std::move(onFinished), std::move(cancellation));
}

void PlayerSkillUpSkillRouletteProcess::Stop() {
    ISkillRouletteReelLender* lender = Installed<ISkillRouletteReelLender>::Get();
    for (ISkillRouletteReel* reel : rouletteObjectList)
        if (lender) lender->ReturnReel(reel);
    // Clearing the list makes a second Stop harmless, since no reel is returned twice.
    rouletteObjectList.clear();
    phase = Phase::None;
}

bool PlayerSkillUpSkillRouletteProcess::DrawReels(Player& owner) {
    skillRouletteWins.clear();
    if (!owner.playerSkills) return false;
    tempPlayerSkills = owner.playerSkills->CreateCopyInstance();
    // Only the current player's reels are shown; for others the wins are drawn the same way
    // without a lender.
    ISkillRouletteReelLender* lender =
        owner.IsCurrentPlayer() ? Installed<ISkillRouletteReelLender>::Get() : nullptr;
    for (int i = 0; i < numSkill; ++i) {
        std::vector<Skill::Kind>& list = skillRouletteLotLists[static_cast<std::size_t>(i)];
        list.clear();
        tempPlayerSkills->ExtractSkillRouletteList(list);
        // A reel with nothing to draw is skipped but keeps its number: with three reels and an
        // empty second list, reels 1 and 3 are set up and two wins are kept.
        if (list.empty()) continue;
        const int winningIndex = SkillLotUtility::LotSkillForSkillRoulette(list);
        if (lender)
            if (ISkillRouletteReel* reel = lender->LendReel()) {
                reel->Setup(list, winningIndex, i + 1, numSkill);
                rouletteObjectList.push_back(reel);
            }
        const Skill::Kind win = list[static_cast<std::size_t>(winningIndex)];
        // Raising the win on the copy lets the next reel's list take it into account.
        tempPlayerSkills->SkillLevelUp(win);
        skillRouletteWins.push_back(win);
    }
    return !skillRouletteWins.empty();
}

bool PlayerSkillUpSkillRouletteProcess::ReelsFinished() const {
    // True for an empty list, so a current player for whom no reel could be lent does not wait
    // forever.
    return std::all_of(rouletteObjectList.begin(), rouletteObjectList.end(),
                       [](const ISkillRouletteReel* reel) { return reel->IsFinished(); });
}

engine::Task<void> PlayerSkillUpSkillRouletteProcess::SpinAsync(
    Player& owner, std::shared_ptr<PlayerSkillUpSkillRouletteProcess> self, FinishedCallback onFinished,
    engine::CancellationToken cancellation) {
    if (self->rouletteId == 0 || self->numSkill <= 0) co_return;
    if (!self->DrawReels(owner)) {
        // Nothing could be won, yet the uid is reported as finished so that the loop does not pick
        // this roulette again.
        if (onFinished) onFinished(self->rouletteId);
        co_return;
    }
    engine::WaitResult waited;
    if (owner.IsCurrentPlayer()) {
        self->phase = Phase::WaitUser;
        PlayerSkillUpSkillRouletteProcess* process = self.get();
        waited = co_await engine::WaitUntil([process] { return process->ReelsFinished(); },
                                            engine::PlayerLoopTiming::Update, cancellation)
                     .OrCanceled();
    } else {
        self->phase = Phase::WaitNPC;
        waited =
            co_await engine::Delay(NpcRouletteSecond, false, engine::PlayerLoopTiming::Update, cancellation)
                .OrCanceled();
    }
    // Cancelled, the spin neither grants nor reports, so the uid stays unfinished. Reels still out
    // are returned by the owner's Stop.
    if (waited == engine::WaitResult::Canceled) co_return;
    // Granted in draw order, the same order in which the copy was raised.
    for (const Skill::Kind win : self->skillRouletteWins)
        owner.SkillLevelUp(win);
    self->phase = Phase::Finished;
    if (onFinished) onFinished(self->rouletteId);
    // Resets the phase to None, so Finished can be seen only from within the callback.
    self->Stop();
}
