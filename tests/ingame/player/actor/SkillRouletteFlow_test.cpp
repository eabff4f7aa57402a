// The skill roulettes of the level-up flow: reels drawn from a copy of the owned skills that takes
// each reel's win before the next draw, the partner's four-second spin without reels, level-ups
// before roulettes, the finished roulettes kept over a stop and a continue, and start-up turned
// off while a roulette runs.
#include <algorithm>

#include "LevelUpFixture.h"

namespace leveluptest {
namespace {

// Queues roulettes with AddSkillRouletteInfo and steps frames while each player's own processer
// works through them. The user's processer borrows reels and waits until the test finishes them,
// while the partner's waits out a timer, so most tests run the partner alone. Wins are granted
// only when a roulette ends, and they show as a rise of one per reel in the sum of owned levels. A
// finished roulette is remembered by its uid in FinishedUids, which keeps it from being spun
// again.
constexpr std::uint32_t kCobraRoulette = RouletteUid(1, 6, 3);
constexpr std::uint32_t kSecondRoulette = RouletteUid(1, 6, 4);

using Phase = PlayerSkillUpSkillRouletteProcess::Phase;

class SkillRouletteFlow : public LevelUpTest {};

TEST_F(SkillRouletteFlow, TheUserSeesTwoReelsTheSecondDrawnFromTheFirstsWinAndTakesBothWins) {
    // Copied before anything starts, so the test can replay the draws on it without touching the
    // user's real skills.
    std::unique_ptr<PlayerSkills> expected = user->playerSkills->CreateCopyInstance();
    const int before = OwnedLevelSum(*user);
    ProcesserOf(*partner).Stop();
    players->AddSkillRouletteInfo(kCobraRoulette, 2);
    skills->EnableStartUpSkillUp(true);
    // Stopped again after start-up is turned on. A partner still in its four-second spin would
    // keep the manager's NowSkillRouletteProcessing true after the user's reels have finished.
    ProcesserOf(*partner).Stop();
    Step();
    Step();
    ASSERT_TRUE(skills->NowSkillRouletteProcessing());
    ASSERT_EQ(reels.lent.size(), 2u);
    std::vector<Skill::Kind> wins;
    for (int i = 0; i < 2; ++i) {
        const RecordedReel& reel = *reels.lent[static_cast<std::size_t>(i)];
        std::vector<Skill::Kind> candidates;
        // The list is taken before this reel's win is applied below. Swapping the two would
        // compare the first reel with a list that already contains its own result.
        expected->ExtractSkillRouletteList(candidates);
        EXPECT_EQ(reel.list, candidates) << "reel " << i + 1;
        EXPECT_EQ(reel.number, i + 1);
        EXPECT_EQ(reel.totalCount, 2);
        // These bounds must hold before the index is used to read the winning kind.
        ASSERT_GE(reel.winningIndex, 0);
        ASSERT_LT(reel.winningIndex, static_cast<int>(reel.list.size()));
        wins.push_back(reel.list[static_cast<std::size_t>(reel.winningIndex)]);
        expected->SkillLevelUp(wins.back());
    }
    // Nothing is granted while the reels turn.
    Steps(30);
    EXPECT_EQ(OwnedLevelSum(*user), before);
    // WaitUser has no four-second limit here; the roulette goes on when the reels are finished by
    // hand below.
    EXPECT_EQ(ProcesserOf(*user).CurrentRoulette()->Process().GetPhase(), Phase::WaitUser);
    reels.FinishAll();
    Step();
    Step();
    EXPECT_FALSE(skills->NowSkillRouletteProcessing());
    EXPECT_EQ(OwnedLevelSum(*user), before + 2);
    // Compared with the replayed copy and not with a fixed +1, because both reels may win the same
    // skill, which then rises by two.
    for (const Skill::Kind win : wins)
        EXPECT_EQ(user->playerSkills->GetSkillLevel(win), expected->GetSkillLevel(win)) << NameOf(win);
    EXPECT_EQ(Level(*user), 1) << "a roulette never changes the level";
    EXPECT_TRUE(ProcesserOf(*user).FinishedUids().Contains(kCobraRoulette));
    for (const std::unique_ptr<RecordedReel>& reel : reels.lent)
        EXPECT_TRUE(reel->returned);
    // Spun once: the finished roulette does not come back.
    Steps(10);
    EXPECT_FALSE(skills->NowSkillRouletteProcessing());
    EXPECT_EQ(OwnedLevelSum(*user), before + 2);
}

TEST_F(SkillRouletteFlow, AFirstWinThatReachesTheMaximumLeavesTheSecondReel) {
    // The first reel's win under the fixture's lowest draws, one level below its maximum.
    std::vector<Skill::Kind> candidates;
    user->playerSkills->ExtractSkillRouletteList(candidates);
    ASSERT_FALSE(candidates.empty());
    // The same lottery over the same list gives the same index under the scripted draws, so the
    // first win is known before the roulette starts.
    const Skill::Kind first =
        candidates[static_cast<std::size_t>(SkillLotUtility::LotSkillForSkillRoulette(candidates))];
    const int max = skills->GetSkillMaxLevel(first);
    // With a maximum above 1, the level set below is at least 1 and a single win reaches the
    // maximum.
    ASSERT_GT(max, 1) << NameOf(first);
    if (user->playerSkills->HasAttackSkill(first))
        user->playerSkills->SetAttackSkillLevel(first, max - 1);
    else
        user->playerSkills->SetSupportSkillLevel(first, max - 1);
    players->AddSkillRouletteInfo(kCobraRoulette, 2);
    skills->EnableStartUpSkillUp(true);
    ProcesserOf(*partner).Stop();
    Steps(2);
    ASSERT_EQ(reels.lent.size(), 2u);
    const RecordedReel& reel1 = *reels.lent[0];
    const RecordedReel& reel2 = *reels.lent[1];
    EXPECT_EQ(reel1.list[static_cast<std::size_t>(reel1.winningIndex)], first);
    // The user's real level is still one below the maximum at this point, since nothing is granted
    // until the end. The skill is missing only because the second draw uses the copy that took the
    // first win.
    EXPECT_EQ(std::count(reel2.list.begin(), reel2.list.end(), first), 0)
        << NameOf(first) << " is at its maximum";
    reels.FinishAll();
    Steps(2);
    // Exactly the maximum: the second reel added nothing to this skill.
    EXPECT_EQ(user->playerSkills->GetSkillLevel(first), max);
}

TEST_F(SkillRouletteFlow, ThePartnersRouletteTakesFourSecondsWithoutReels) {
    const int before = OwnedLevelSum(*partner);
    players->AddSkillRouletteInfo(kCobraRoulette, 2);
    PartnerOnly();
    Step();
    Step();
    ASSERT_TRUE(ProcesserOf(*partner).NowSkillRouletteProcessing());
    EXPECT_EQ(ProcesserOf(*partner).CurrentRoulette()->Process().GetPhase(), Phase::WaitNPC);
    EXPECT_TRUE(reels.lent.empty());
    // 4000 ms at 60 steps a second, counted from the frame the spin began.
    Steps(235);
    EXPECT_TRUE(ProcesserOf(*partner).NowSkillRouletteProcessing());
    EXPECT_EQ(OwnedLevelSum(*partner), before);
    // 237 steps have passed, just short of the 240 that four seconds take. Ten more leave room for
    // the frames spent on starting the spin and granting the wins.
    Steps(10);
    EXPECT_FALSE(ProcesserOf(*partner).NowSkillRouletteProcessing());
    // The number of wins follows the count of 2 given with the roulette, although no reel was
    // lent.
    EXPECT_EQ(OwnedLevelSum(*partner), before + 2);
    EXPECT_TRUE(ProcesserOf(*partner).FinishedUids().Contains(kCobraRoulette));
    EXPECT_TRUE(reels.lent.empty());
}

TEST_F(SkillRouletteFlow, AnOwedLevelComesBeforeAPendingRoulette) {
    players->AddSkillRouletteInfo(kCobraRoulette, 1);
    // The level is owed after the roulette was queued, so passing shows that the order goes by
    // kind of work and not by arrival.
    TeamReaches(2);
    PartnerOnly();
    Steps(2);
    PlayerSkillUpProcesser& partnerFlow = ProcesserOf(*partner);
    EXPECT_TRUE(partnerFlow.NowLevelUpProcessing());
    EXPECT_FALSE(partnerFlow.NowSkillRouletteProcessing());
    Steps(62);
    EXPECT_EQ(Level(*partner), 2);
    EXPECT_TRUE(partnerFlow.NowSkillRouletteProcessing());
    EXPECT_FALSE(partnerFlow.NowLevelUpProcessing());
    // Longer than one spin of 240 frames, so the roulette that began after the level-up is over.
    Steps(250);
    EXPECT_TRUE(partnerFlow.FinishedUids().Contains(kCobraRoulette));
    EXPECT_EQ(Level(*partner), 2);
}

TEST_F(SkillRouletteFlow, AStopKeepsTheSpunRoulettesAndAContinueSpinsOnlyTheRest) {
    players->AddSkillRouletteInfo(kCobraRoulette, 1);
    PartnerOnly();
    Steps(250);
    PlayerSkillUpProcesser& partnerFlow = ProcesserOf(*partner);
    ASSERT_TRUE(partnerFlow.FinishedUids().Contains(kCobraRoulette));
    const int afterFirst = OwnedLevelSum(*partner);
    // Game over in the middle of the second roulette: nothing of it is granted.
    players->AddSkillRouletteInfo(kSecondRoulette, 1);
    // 60 of 240 frames: far enough to be spinning, too early for a win.
    Steps(60);
    ASSERT_TRUE(partnerFlow.NowSkillRouletteProcessing());
    skills->StopSkillProcessers();
    EXPECT_FALSE(skills->NowSkillRouletteProcessing());
    EXPECT_FALSE(partnerFlow.EnableStartSkillUp);
    // Longer than a whole spin, so a timer left running by the stop would have granted its win by
    // now.
    Steps(300);
    EXPECT_EQ(OwnedLevelSum(*partner), afterFirst);
    EXPECT_FALSE(partnerFlow.FinishedUids().Contains(kSecondRoulette));
    // Continue: the flow of the continued wave turns start-up on again.
    skills->ContinueSkillProcessers();
    skills->EnableStartUpSkillUp(true);
    // The user is kept out again after start-up is turned on, which leaves the partner's flow as
    // the only one to watch.
    ProcesserOf(*user).Stop();
    Steps(2);
    ASSERT_TRUE(partnerFlow.NowSkillRouletteProcessing());
    EXPECT_EQ(partnerFlow.CurrentRoulette()->Process().GetPhase(), Phase::WaitNPC);
    // The interrupted roulette starts from the beginning, so it needs its full 240 frames and not
    // the 180 that were left.
    Steps(250);
    EXPECT_TRUE(partnerFlow.FinishedUids().Contains(kCobraRoulette));
    EXPECT_TRUE(partnerFlow.FinishedUids().Contains(kSecondRoulette));
    EXPECT_EQ(OwnedLevelSum(*partner), afterFirst + 1) << "the first roulette is not spun twice";
}

TEST_F(SkillRouletteFlow, TurningStartUpOffLetsARunningRouletteEndAndStartsNoOther) {
    players->AddSkillRouletteInfo(kCobraRoulette, 1);
    PartnerOnly();
    Steps(60);
    ASSERT_TRUE(skills->NowSkillRouletteProcessing());
    players->AddSkillRouletteInfo(kSecondRoulette, 1);
    skills->EnableStartUpSkillUp(false);
    EXPECT_FALSE(skills->EnableStartUpSkillUpFlag);
    // 180 frames since the start, still inside the spin; the 70 steps after the check bring it to
    // 250, past its end.
    Steps(120);
    EXPECT_TRUE(skills->NowSkillRouletteProcessing()) << "the area change waits for it";
    Steps(70);
    EXPECT_FALSE(skills->NowSkillRouletteProcessing());
    EXPECT_TRUE(ProcesserOf(*partner).FinishedUids().Contains(kCobraRoulette));
    // Time enough for a whole second spin, had the queued roulette been allowed to start.
    Steps(300);
    EXPECT_FALSE(skills->NowSkillRouletteProcessing());
    EXPECT_FALSE(ProcesserOf(*partner).FinishedUids().Contains(kSecondRoulette));
}

TEST_F(SkillRouletteFlow, AResetWhileTheLoopRunsStartsNoSecondLoop) {
    players->AddSkillRouletteInfo(kCobraRoulette, 1);
    PartnerOnly();
    Steps(2);
    ASSERT_TRUE(ProcesserOf(*partner).IsRunning());
    const int before = OwnedLevelSum(*partner);
    skills->ResetSkillProcessers();
    skills->ResetSkillProcessers();
    Steps(250);
    // One level for one reel; a second loop working on the same roulette would show up here as a
    // further level.
    EXPECT_EQ(OwnedLevelSum(*partner), before + 1);
}

TEST_F(SkillRouletteFlow, TheLoopEndsWithThePlayer) {
    players->AddSkillRouletteInfo(kCobraRoulette, 1);
    PartnerOnly();
    Steps(2);
    // Taken while the partner exists, since ProcesserOf needs the player; the processer is still
    // read after the player's object is destroyed.
    PlayerSkillUpProcesser& partnerFlow = ProcesserOf(*partner);
    ASSERT_TRUE(partnerFlow.NowSkillRouletteProcessing());
    engine::Destroy(partner->gameObject());
    Steps(2);
    EXPECT_FALSE(partnerFlow.IsRunning());
    EXPECT_FALSE(partnerFlow.NowSkillRouletteProcessing());
    // Outlasts the spin that was under way, so the missing uid shows that it was dropped and not
    // merely late.
    Steps(300);
    EXPECT_FALSE(partnerFlow.FinishedUids().Contains(kCobraRoulette));
}

}  // namespace
}  // namespace leveluptest
