// The focus heals on their sample rows (13301 to 13305: light balls offset (0.5, 1.0) behind the
// owner, LaserCount 1 to 3, LaserMaxRange 6 to 7, MinimumShotSec 0.5, heal lasers living 180
// frames and healing every 60, self-heal 1 % every 3 s; the evolved 13401 buffs with 1, attack up),
// in a party of four.
#include <set>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/skills/kinds/FocusHeal/AttackSkillFocusHeal.h"
#include "ingame/skills/kinds/FocusHeal/PlayerSkillProcessFocusHeal.h"

namespace skillprocesstest {
namespace {

class FocusHealTest : public SkillProcessTest {
  protected:
    std::vector<InitialPlayerParamNetworkObject> PartyDecks() const override {
        return {playertest::Slot(1, 1, 10000), playertest::Slot(2, 2, 10002), playertest::Slot(3, 3, 10001),
                playertest::Slot(4, 1, 10000)};
    }

    // After one step, in which the player manager caches the players' places.
    void Start(SkillKind kind, int level = 1) {
        Step();
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
    }
    PlayerSkillProcessFocusHeal* Heal(SkillKind kind = SkillKind::FocusHeal) const {
        return static_cast<PlayerSkillProcessFocusHeal*>(Process(kind));
    }
    static std::vector<AttackSkillFocusHealLaser*> Lasers() {
        std::vector<AttackSkillFocusHealLaser*> lasers;
        for (AttackSkillFocusHealLaser* laser : engine::FindObjectsByType<AttackSkillFocusHealLaser>())
            if (!laser->IsReleased() && laser->gameObject()->activeSelf()) lasers.push_back(laser);
        return lasers;
    }
    // Player `id` with its centre at the offset from the owner's.
    void Place(int id, Vector3 offset) {
        Player* player = PlayerOf(id);
        player->transform()->SetPosition(player->transform()->position() + Center() + offset - Center(id));
    }
    // Players 2 to 4 beyond every LaserMaxRange of the owner's balls, at full HP.
    void SendAwayAll() {
        Place(2, Vector3(12.0f, 0.0f, 0.0f));
        Place(3, Vector3(-12.0f, 0.0f, 0.0f));
        Place(4, Vector3(0.0f, 12.0f, 0.0f));
    }
    void Hurt(int id, int hp) { PlayerOf(id)->statuses.SetCurrentHp(hp); }
    int Hp(int id) const { return PlayerOf(id)->statuses.CurrentHp(); }
    bool IsBuffed(int id) const { return PlayerOf(id)->GetInGameBuffProcesser()->GetCalcParams().IsBuffed(); }
};

// The ball at 180 degrees sits at (-0.5, +1.0) from the owner. Of three team-mates at 1.8, 2.2
// and 4.6 from it, LaserCount 2 sends one laser to each of the two nearest, none to the owner;
// a hurt one is healed by the owner's rate of its maximum HP plus the fixed value.
TEST_F(FocusHealTest, TheTwoNearestOfThreeTeamMatesGetHealLasersAndTheOwnerNever) {
    Place(2, Vector3(1.5f, 0.0f, 0.0f));
    Place(3, Vector3(-2.0f, 0.0f, 0.0f));
    Place(4, Vector3(4.0f, 0.0f, 0.0f));
    Hurt(3, 10);
    Start(SkillKind::FocusHeal, 2);
    ASSERT_TRUE(StepUntil([&] { return Lasers().size() == 2; }, 30));
    Step();
    std::set<const Player*> targets;
    std::set<engine::Transform*> launchers;
    for (AttackSkillFocusHealLaser* laser : Lasers()) {
        targets.insert(laser->CurrentTargetPlayer());
        launchers.insert(laser->transform()->parent());
        EXPECT_TRUE(laser->IsActiveLaser());
    }
    EXPECT_EQ(targets, (std::set<const Player*>{PlayerOf(2), PlayerOf(3)}));
    EXPECT_EQ(launchers.size(), 2u);
    const int heal = PlayerOf(1)->CalcHealHpFromMaxHp(
        Player::HealType::Common, PlayerOf(3)->statuses.MaxHp, Heal()->LevelParams()->EffectiveRate(),
        PlayerSkillProcessFocusHeal::ReadFixedHealValue(), true);
    ASSERT_EQ(PlayerSkillProcessFocusHeal::ReadFixedHealValue(), 300);
    ASSERT_TRUE(StepUntil([&] { return Hp(3) > 10; }, 5));
    EXPECT_EQ(Hp(3), std::min(10 + heal, PlayerOf(3)->statuses.MaxHp));
    EXPECT_EQ(Host()->GetTally(SkillKind::FocusHeal).heals, 1);

    std::vector<::Player*> found;
    ASSERT_TRUE(Heal()->GetTargetPlayerList(Center(), 100.0f, found));
    EXPECT_EQ(std::count(found.begin(), found.end(), PlayerOf(1)), 0);
}

// The team-mates within the radius, the edge in, the dead left out.
TEST_F(FocusHealTest, TheTargetsAreTheLivingTeamMatesWithinTheRadius) {
    Place(2, Vector3(3.0f, 0.0f, 0.0f));
    Place(3, Vector3(-2.0f, 0.0f, 0.0f));
    Place(4, Vector3(3.5f, 0.0f, 0.0f));
    Start(SkillKind::FocusHeal);
    ASSERT_TRUE(StepUntil([&] { return Heal() != nullptr; }, 5));
    std::vector<::Player*> found;
    ASSERT_TRUE(Heal()->GetTargetPlayerList(Center(), 3.0f, found));
    EXPECT_EQ(std::set<::Player*>(found.begin(), found.end()),
              (std::set<::Player*>{PlayerOf(2), PlayerOf(3)}));
    std::vector<::Player*> sorted;
    PlayerSkillProcessFocusHeal::SortTargetPlayerListByDistance(Center(), found, sorted);
    EXPECT_EQ(sorted, (std::vector<::Player*>{PlayerOf(3), PlayerOf(2)}));
    Hurt(3, 0);
    ASSERT_TRUE(PlayerOf(3)->IsDead());
    ASSERT_TRUE(Heal()->GetTargetPlayerList(Center(), 3.0f, found));
    EXPECT_EQ(found, (std::vector<::Player*>{PlayerOf(2)}));
    // A target at 0 HP gets no buff.
    Heal()->AddInGameBuff(*PlayerOf(3), InGameBuffDefs::Kind{1});
    Step();
    EXPECT_FALSE(IsBuffed(3));
}

// A full-HP owner is never self-healed while its lasers are out; a hurt one is healed at once by
// 1 % of its maximum HP plus the fixed value, then not again within SelfHealHPIntervalSec.
TEST_F(FocusHealTest, AFullHpOwnerIsNeverSelfHealedAHurtOneAtOnceThenEveryInterval) {
    Place(2, Vector3(1.5f, 0.0f, 0.0f));
    Start(SkillKind::FocusHeal);
    ASSERT_TRUE(StepUntil([&] { return !Lasers().empty(); }, 30));
    Steps(60);
    ASSERT_FALSE(Lasers().empty());
    EXPECT_EQ(Host()->GetTally(SkillKind::FocusHeal).heals, 0) << "everyone at full HP";
    Hurt(1, 10);
    const int heal =
        PlayerOf(1)->CalcHealHpFromMaxHp(Player::HealType::Common, PlayerOf(1)->statuses.MaxHp, 0.01f,
                                         PlayerSkillProcessFocusHeal::ReadFixedHealValue(), true);
    ASSERT_TRUE(StepUntil([&] { return Hp(1) > 10; }, 3));
    EXPECT_EQ(Hp(1), 10 + heal);
    Hurt(1, 10);
    Steps(170);
    EXPECT_EQ(Hp(1), 10) << "the interval is 3 s";
    EXPECT_TRUE(StepUntil([&] { return Hp(1) > 10; }, 200)) << "the next volley's";
}

// An owner alone (its team-mates out of range) sends no laser and is never self-healed.
TEST_F(FocusHealTest, AnOwnerWithoutTeamMatesInRangeSendsNoLaser) {
    SendAwayAll();
    Hurt(1, 10);
    Start(SkillKind::FocusHeal, 5);
    Steps(120);
    EXPECT_TRUE(Lasers().empty());
    EXPECT_EQ(Hp(1), 10);
    EXPECT_EQ(Heal()->LightBalls().size(), 2u);
}

// A team-mate who dies under the beam: the beam holds MinimumShotFrame (30) frames without
// healing, goes dark, and the laser takes the nearest living team-mate of its launcher.
TEST_F(FocusHealTest, ALostTeamMateHoldsTheBeamThenTheNextNearestIsTaken) {
    SendAwayAll();
    Place(2, Vector3(1.5f, 0.0f, 0.0f));
    Start(SkillKind::FocusHeal);
    ASSERT_TRUE(StepUntil([&] { return !Lasers().empty(); }, 30));
    Step();
    AttackSkillFocusHealLaser* laser = Lasers().front();
    ASSERT_EQ(laser->CurrentTargetPlayer(), PlayerOf(2));
    Place(3, Vector3(-3.0f, 0.0f, 0.0f));
    Hurt(3, 10);
    Hurt(2, 0);
    int held = 0;
    while (laser->IsActiveLaser() && held < 60) {
        Step();
        ++held;
    }
    EXPECT_GE(held, 30);
    EXPECT_LE(held, 32);
    EXPECT_EQ(Hp(3), 10) << "no heal while it holds";
    ASSERT_TRUE(StepUntil([&] { return laser->CurrentTargetPlayer() == PlayerOf(3); }, 5));
    ASSERT_TRUE(StepUntil([&] { return laser->IsActiveLaser(); }, 5));
    EXPECT_TRUE(StepUntil([&] { return Hp(3) > 10; }, 62)) << "within RepeatHitFrame";
}

// The evolved form lends only 140 and 141; its laser buffs its team-mate (at full HP too) and
// its owner as it lights up.
TEST_F(FocusHealTest, TheEvolvedLaserBuffsItsTeamMateAndItsOwner) {
    SendAwayAll();
    Place(2, Vector3(1.5f, 0.0f, 0.0f));
    ASSERT_FALSE(IsBuffed(1));
    ASSERT_FALSE(IsBuffed(2));
    Start(SkillKind::EvolvedFocusHeal);
    ASSERT_TRUE(StepUntil([&] { return !Lasers().empty(); }, 30));
    Step();
    EXPECT_EQ(LentOf({Kind::AttackSkillFocusHealLightBall, Kind::AttackSkillFocusHeal}), 0);
    EXPECT_EQ(LentOf({Kind::AttackSkillEvolvedFocusHealLightBall}), 3);
    for (AttackSkillFocusHealLaser* laser : Lasers())
        EXPECT_EQ(laser->LoadedObjects(), Kind::AttackSkillEvolvedFocusHeal);
    EXPECT_TRUE(IsBuffed(2));
    EXPECT_TRUE(IsBuffed(1));
    EXPECT_FALSE(IsBuffed(3));
}

}  // namespace
}  // namespace skillprocesstest
