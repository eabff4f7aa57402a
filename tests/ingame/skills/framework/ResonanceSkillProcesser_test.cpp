// The resonance host of player 1 on the real parts: the resonance kinds switched on by an evolved
// weapon skill under their buff mode, one process per kind, the quest flow, death and revive.
#include "ingame/skills/framework/ResonanceSkillProcesser.h"
#include "FireWandBuffs.h"
#include "SkillProcessFixture.h"
#include "support/LogCapture.h"

namespace skillprocesstest {
namespace {

// The resonance modes of the spear (116) and the penetrating arrow (117), each with a buff skill.
constexpr const char* kResonanceBuffRows = R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (116, 'ExecuteResonanceAttackSkill_Prominence', 'Spear resonance', 1, 0, 1, 0),
    (117, 'ExecuteResonanceAttackSkill_WindShot', 'Arrow resonance', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1901, 1, 'g1', 0, 1, 3, 'Spear resonance', '', 116, 2, 2, 0, 0, 1, 2, 0),
    (1902, 1, 'g1', 0, 1, 3, 'Arrow resonance', '', 117, 2, 2, 0, 0, 1, 2, 0);
)";
// The buff skill row above whose effect mode is 116, the spear's. The arrow's row, 1902, is not
// used by the tests below.
constexpr int kSpearResonanceBuff = 1901;

// A resonance process needs three things here: its kind among the bootable candidates, its buff
// mode in effect, and an evolved weapon skill being set while both hold. That puts the kind into
// the player's ResonanceSkills() list, and the resonance host makes a process for what the list
// contains. The tests withhold one condition at a time, or keep the list and vary the host's
// following.
class ResonanceSkillProcesserTest : public SkillProcessTest {
  protected:
    std::string Patch() const override { return kResonanceBuffRows; }

    ResonanceSkillProcesser* Resonance(int id = 1) const {
        return PlayerOf(id)->gameObject()->GetComponent<ResonanceSkillProcesser>();
    }
    // Player 1's candidate kinds and its own buff skills.
    void Equip(std::vector<SkillKind> candidates, const std::vector<int>& buffs) {
        // Replaces the candidates outright, without going through real equipment.
        Skills().SetBootableResonanceSkills(std::move(candidates));
        firewandtest::OwnBuffs(*PlayerOf(), buffs, party);
    }
    // Asks the resonance host; the normal host does not know this kind, so Process() from the
    // fixture would not find it.
    PlayerSkillProcessBase* SpearResonance() const {
        return Resonance()->GetProcess(SkillKind::ResonanceSkillExSpear);
    }

    // Kept in the fixture so that a test calling OwnBuffs more than once passes the same object.
    PlayerPartyBuffParams party;
};

TEST_F(ResonanceSkillProcesserTest, TheHostStandsBesideTheProcessHostAndFollowsFromGaming) {
    ASSERT_NE(Resonance(), nullptr);
    EXPECT_NE(Resonance(2), nullptr);
    EXPECT_TRUE(Resonance()->IsSyncing());
    // Adding the normal host again to a player that already has both must not put a second
    // resonance host beside the first.
    PlayerSkillProcesser::AddTo(*PlayerOf());
    EXPECT_EQ(PlayerOf()->gameObject()->GetComponents<ResonanceSkillProcesser>().size(), 1u);
}

// The buff is given directly rather than through Equip(), which would overwrite the sample deck's
// empty candidate list. Mode and evolution are both present, so the missing candidate is what
// prevents the process.
TEST_F(ResonanceSkillProcesserTest, WithoutResonanceEquipmentNoProcessEvenAfterEvolution) {
    ASSERT_TRUE(Skills().BootableResonanceSkills().empty()) << "the sample deck holds no resonance equipment";
    firewandtest::OwnBuffs(*PlayerOf(), {kSpearResonanceBuff}, party);
    Skills().SetAttackSkillLevel(SkillKind::ExEvolvedSpear, 1);
    Step();
    EXPECT_EQ(Skills().ResonanceSkills().Count(), 0);
    EXPECT_EQ(Resonance()->ProcessCount(), 0);
}

// Conditions are examined when an evolved weapon skill is set, not when a buff arrives. The wand
// has nothing to do with the spear, yet setting it activates the spear's resonance, because by
// then the buff is in effect.
TEST_F(ResonanceSkillProcesserTest, AModeNotYetEffectiveActivatesAtALaterEvolvedWeaponSkill) {
    Equip({SkillKind::ResonanceSkillExSpear}, {});
    Skills().SetAttackSkillLevel(SkillKind::ExEvolvedSpear, 1);
    EXPECT_EQ(Resonance()->ProcessCount(), 0) << "the mode is not effective at the evolution";
    firewandtest::OwnBuffs(*PlayerOf(), {kSpearResonanceBuff}, party);
    EXPECT_EQ(Resonance()->ProcessCount(), 0) << "the buff alone activates nothing";
    Skills().SetAttackSkillLevel(SkillKind::EvolvedFireWand, 1);
    ASSERT_NE(SpearResonance(), nullptr);
    EXPECT_EQ(SpearResonance()->Level(), 1);
    EXPECT_TRUE(SpearResonance()->IsResonance());
    EXPECT_EQ(Host()->GetProcess(SkillKind::ResonanceSkillExSpear), nullptr) << "not the normal host's";
}

// The second evolved weapon also repeats the trigger, so neither a doubled candidate nor a doubled
// trigger may add an entry.
TEST_F(ResonanceSkillProcesserTest, OneKindInTwoSlotsGivesOneProcess) {
    Equip({SkillKind::ResonanceSkillExSpear, SkillKind::ResonanceSkillExSpear}, {kSpearResonanceBuff});
    Skills().SetAttackSkillLevel(SkillKind::ExEvolvedSpear, 1);
    Skills().SetAttackSkillLevel(SkillKind::EvolvedFireWand, 1);
    EXPECT_EQ(Skills().ResonanceSkills().Count(), 1);
    EXPECT_EQ(Resonance()->ProcessCount(), 1);
    Step();
    int resonanceComponents = 0;
    // The player object carries the processes of normal skills too, so the resonance ones have to
    // be picked out.
    for (PlayerSkillProcessBase* process : PlayerOf()->gameObject()->GetComponents<PlayerSkillProcessBase>())
        resonanceComponents += process->IsResonance() ? 1 : 0;
    EXPECT_EQ(resonanceComponents, 1);
}

// Candidate and buff are both in place, leaving the trigger as the missing part: EvolvedBigRock is
// evolved but no weapon, ExSpear is a weapon but not evolved, and Rock is neither.
TEST_F(ResonanceSkillProcesserTest, ANonWeaponEvolutionOrAnUnevolvedWeaponActivatesNothing) {
    Equip({SkillKind::ResonanceSkillExSpear}, {kSpearResonanceBuff});
    Skills().SetAttackSkillLevel(SkillKind::EvolvedBigRock, 1);
    Skills().SetAttackSkillLevel(SkillKind::ExSpear, 1);
    Skills().SetAttackSkillLevel(SkillKind::Rock, 2);
    EXPECT_EQ(Skills().ResonanceSkills().Count(), 0);
    EXPECT_EQ(Resonance()->ProcessCount(), 0);
}

// Zero health by itself changes nothing; the host notices the death in the next step. The
// activated kind stays in the player's list meanwhile, so the revive can make a fresh process
// without another evolution.
TEST_F(ResonanceSkillProcesserTest, DeathRemovesAtTheNextControlStepAndReviveMakesThemAgainAtLevelOne) {
    Equip({SkillKind::ResonanceSkillExSpear}, {kSpearResonanceBuff});
    Skills().SetAttackSkillLevel(SkillKind::ExEvolvedSpear, 1);
    PlayerSkillProcessBase* first = SpearResonance();
    ASSERT_NE(first, nullptr);
    const engine::CancellationToken token = first->CancelByDestroySelfOrPlayer();
    PlayerOf()->statuses.SetCurrentHp(0);
    EXPECT_EQ(Resonance()->ProcessCount(), 1) << "not before the step";
    Step();
    EXPECT_EQ(Resonance()->ProcessCount(), 0);
    EXPECT_FALSE(Resonance()->IsSyncing());
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(Skills().ResonanceSkills().Count(), 1) << "the list stays";
    PlayerOf()->ReviveSpecifiedValue(Player::ReviveReason::LocalPlayer, 100);
    ASSERT_NE(SpearResonance(), nullptr);
    EXPECT_NE(SpearResonance(), first);
    EXPECT_EQ(SpearResonance()->Level(), 1);
    EXPECT_TRUE(Resonance()->IsSyncing());
}

TEST_F(ResonanceSkillProcesserTest, TwoBeginsCreateOnce) {
    Equip({SkillKind::ResonanceSkillExSpear}, {kSpearResonanceBuff});
    Skills().SetAttackSkillLevel(SkillKind::ExEvolvedSpear, 1);
    // Ends the following and removes the process while the list keeps its kind, so the first begin
    // below has something to create and the second has nothing to add.
    Resonance()->EndProcessorsSync();
    Resonance()->RemoveAllSkillProcesser();
    Resonance()->BeginProcessorsSync();
    PlayerSkillProcessBase* first = SpearResonance();
    ASSERT_NE(first, nullptr);
    Resonance()->BeginProcessorsSync();
    Step();
    EXPECT_EQ(SpearResonance(), first);
    EXPECT_EQ(Resonance()->ProcessCount(), 1);
}

// The process returns with Gaming because AreaClear leaves the list alone. Clearing the list
// itself while following removes the process at once, without a step.
TEST_F(ResonanceSkillProcesserTest, AreaClearRemovesUntilTheNextGamingAndAClearedListRemovesAll) {
    Equip({SkillKind::ResonanceSkillExSpear}, {kSpearResonanceBuff});
    Skills().SetAttackSkillLevel(SkillKind::ExEvolvedSpear, 1);
    ASSERT_EQ(Resonance()->ProcessCount(), 1);
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    EXPECT_EQ(Resonance()->ProcessCount(), 0);
    game->battleContext.currentStateEventId = QuestStateEventId::GameOver;
    EXPECT_EQ(Resonance()->ProcessCount(), 0) << "GameOver begins nothing";
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    ASSERT_NE(SpearResonance(), nullptr);
    Skills().ResonanceSkills().Clear();
    EXPECT_EQ(Resonance()->ProcessCount(), 0);
}

TEST_F(ResonanceSkillProcesserTest, DisablingThePlayerObjectEndsTheFollowing) {
    Equip({SkillKind::ResonanceSkillExSpear}, {kSpearResonanceBuff});
    Skills().SetAttackSkillLevel(SkillKind::ExEvolvedSpear, 1);
    PlayerOf()->gameObject()->SetActive(false);
    EXPECT_EQ(Resonance()->ProcessCount(), 0);
    EXPECT_FALSE(Resonance()->IsSyncing());
}

// The kind is activated directly, so the list is already filled when the new host starts, and it
// still creates nothing in the middle of Gaming. The player has not died in this test: the revive
// call alone is enough to begin the following.
TEST_F(ResonanceSkillProcesserTest, AHostStartingDuringGamingFollowsOnlyFromTheNextBegin) {
    Equip({SkillKind::ResonanceSkillExSpear}, {kSpearResonanceBuff});
    Skills().ActivateResonanceSkill(SkillKind::ResonanceSkillExSpear);
    // The step completes the destruction before a new host is added, and the step after AddTo
    // gives that host the chance to start.
    engine::Destroy(Resonance());
    Step();
    ResonanceSkillProcesser::AddTo(*PlayerOf(), *Host());
    Step();
    EXPECT_FALSE(Resonance()->IsSyncing());
    EXPECT_EQ(Resonance()->ProcessCount(), 0);
    PlayerOf()->ReviveSpecifiedValue(Player::ReviveReason::LocalPlayer, 100);
    EXPECT_NE(SpearResonance(), nullptr) << "a revive begins";
}

}  // namespace
}  // namespace skillprocesstest
