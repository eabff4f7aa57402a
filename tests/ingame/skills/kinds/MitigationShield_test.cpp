// The mitigation shield on the real parts: its durability, thresholds, drain and break, the copies
// the copy manager makes, the process's cycle and the replay of a peer's shield.
#include <optional>
#include <vector>

#include "SkillProcessFixture.h"
#include "SkillTestAudio.h"
#include "audio/AudioPlayerGroup.h"
#include "engine/object/ObjectFind.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/PlayerMitigationShieldManager.h"
#include "ingame/skills/kinds/MitigationShield/AttackSkillMitigationShieldCopyEffect.h"
#include "ingame/skills/kinds/MitigationShield/MitigationShield.h"
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"

namespace skillprocesstest {
namespace {

using ShieldProcess = PlayerSkillProcessMitigationShield;
using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Status = MitigationShield::ShieldStatus;

// The two players stand 6 units apart, so no shield is touched by the partner until a test moves
// player 2 onto player 1. The helpers take a player id and work on the live objects, and a test
// that runs several cases must therefore put back whatever it changed.
class MitigationShieldTest : public SkillProcessTest {
  protected:
    void SetUp() override {
        SkillProcessTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // checked here, or the lines below would use players that may not exist.
        if (HasFatalFailure()) return;
        // Player 1 stays at start + 0 and player 2 goes to start + 6 on x.
        for (int id : {1, 2})
            PlayerOf(id)->transform()->SetPosition(start +
                                                   Vector3(6.0f * static_cast<float>(id - 1), 0.0f, 0.0f));
        Step();
    }

    // As a member it exists before SetUp runs and until after TearDown, so the generator's scope
    // covers the whole test.
    Installed<IMitigationShieldGenerator>::Scope generator{ShieldProcess::ShieldGenerator()};

    MitigationShieldController& ShieldOf(int id) const { return *PlayerOf(id)->MitigationShield(); }
    PlayerMitigationShieldManager& Copies() const { return *players->MitigationShieldManager(); }

    // A sample shield row (the level-1 shield, duplicable, or its copy, which is not) with its rate
    // of MaxHp and its life (x 10000).
    const Skill::LevelParams& ShieldRow(int rate10000, int life10000 = 40000, int rowId = 12901) {
        // This is a copy, so the changed rate and life don't reach the sample data or a later
        // case. With the default arguments the life is 40000 / 10000 = 4 seconds.
        KorvoMasterData::MasterSkillEffect row = SampleRow(rowId);
        row.effective_rate = rate10000;
        row.life_time = life10000;
        return RowParams(row, SkillKind::MitigationShield);
    }

    // A shield of the given start durability on the player, grown and with its durability written.
    MitigationShield* GrownShield(const Skill::LevelParams& params, int startDurability, int bearer = 1,
                                  bool copy = false) {
        auto* shield = Lend<MitigationShield>(Kind::AttackSkillMitigationShield, Center(bearer));
        shield->Setup(bearer, Center(bearer), &params, startDurability, copy, nullptr, nullptr, nullptr);
        // Writes count only once the shield takes durability updates, so this waits up to 30 steps
        // for that. It is an EXPECT because an ASSERT can't be used in a function that returns a
        // value; after a failure the shield is still returned.
        EXPECT_TRUE(StepUntil([&] { return shield->IsEnableUpdateDurability(); }, 30));
        return shield;
    }

    // Lists the shields now up on one player. The search can also find shields that were already
    // given back, so released ones are left out.
    std::vector<MitigationShield*> ShieldsOn(int bearer) const {
        std::vector<MitigationShield*> shields;
        for (MitigationShield* shield : engine::FindObjectsByType<MitigationShield>())
            if (!shield->IsReleased() && shield->PlayerId == bearer) shields.push_back(shield);
        return shields;
    }
};

TEST_F(MitigationShieldTest, TheStartDurabilityIsTheOwnersMaxHpShareRoundedUp) {
    struct Case {
        int maxHp;
        int rate10000;
        int durability;
    };
    // The rate is a percentage: 125000 is 12.5, and 12.5% of 1000 is 125. The others show the
    // rounding: 12.34% of 1000 is 123.4 and gives 124, 1% of 999 is 9.99 and gives 10. A rate of 0
    // gives durability 0, but a shield is still generated.
    for (const Case& c : {Case{1000, 125000, 125}, Case{1000, 123400, 124}, Case{1260, 100000, 126},
                          Case{999, 10000, 10}, Case{1000, 0, 0}}) {
        SCOPED_TRACE(c.rate10000);
        const Skill::LevelParams& params = ShieldRow(c.rate10000);
        ASSERT_FLOAT_EQ(params.EffectiveRate(), static_cast<float>(c.rate10000) / 10000.0f)
            << "no buff on the rate";
        EXPECT_EQ(ShieldProcess::CalcStartDurability(c.maxHp, params), c.durability);
        // Generated on the partner, from the owner's maximum HP, not the bearer's.
        PlayerOf(1)->statuses.MaxHp = c.maxHp;
        // The bearer's maximum is made clearly different, so a mix-up shows: in the first case
        // 12.5% of 5000 would give 625 instead of 125.
        PlayerOf(2)->statuses.MaxHp = 5000;
        MitigationShield* shield =
            ShieldProcess::GenerateMitigationShield(*PlayerOf(1), params, *PlayerOf(2), false, nullptr);
        ASSERT_NE(shield, nullptr);
        EXPECT_EQ(shield->StartDurability(), c.durability);
        shield->Disappear();
    }
}

// One run of writes to a shield that starts at 100. Entry i of statuses is expected right after
// durabilities[i] is written, so both lists need the same length. The sounds are counted once,
// over the whole run.
struct ThresholdCase {
    const char* name;
    std::vector<int> durabilities;
    std::vector<Status> statuses;
    int sounds;
};

class MitigationShieldThresholdTest : public MitigationShieldTest,
                                      public testing::WithParamInterface<ThresholdCase> {
  protected:
    void SetUp() override {
        MitigationShieldTest::SetUp();
        if (HasFatalFailure()) return;
        audio.emplace();
        audio->Register(Sound::SubSkill_MitigationShield_ShieldDamaged);
    }
    // The reverse of SetUp: the base is taken down while the audio still exists, and only then is
    // the audio destroyed.
    void TearDown() override {
        MitigationShieldTest::TearDown();
        audio.reset();
    }
    std::optional<SkillTestAudio> audio;
};

// Start 100, yellow below 0.5, red below 0.25 (the sample's thresholds); the durability is written
// as the bearer's hits would write it, a few steps apart (within the first second, before the drain).
TEST_P(MitigationShieldThresholdTest, TheShieldTurnsYellowAndRedAtItsThresholdsWithOneSoundAStep) {
    const ThresholdCase& c = GetParam();
    // The life is 600 seconds, which keeps the drain out of the way: 100 / 600 rounds up to just 1
    // point a second.
    MitigationShield* shield = GrownShield(ShieldRow(100000, 6000000), 100);
    ASSERT_EQ(ShieldOf(1).GetCurrentMitigationShieldDurability(), 100);
    ASSERT_FLOAT_EQ(shield->GetExtraParam().YelowConditionRate, 0.5f);
    ASSERT_FLOAT_EQ(shield->GetExtraParam().RedConditionRate, 0.25f);
    for (std::size_t i = 0; i < c.durabilities.size(); ++i) {
        ShieldOf(1).UpdateMitigationShieldDurability(c.durabilities[i]);
        Step();
        EXPECT_EQ(shield->CurrentShieldStatus(), c.statuses[i]) << c.durabilities[i];
        // Past the sounds' window against repeated starts.
        Steps(KorvoAudioDefinition::AudioPlayerGroup::PlayIntervalFrame);
    }
    // The count covers the whole run, so 60, 50, 49, 25, 24 must give 2: one at 49 and one at 24.
    EXPECT_EQ(audio->PlayingSounds(), c.sounds);
}

// Low is the status below 0.5 and Half the one below 0.25. Both limits are strict: 50 of 100 is
// still Safety and 25 is still Low. A status doesn't go back when the durability rises, and
// reaching 0 adds no further damage sound.
const ThresholdCase kThresholdCases[] = {
    {"YellowBelow50RedBelow25",
     {60, 50, 49, 25, 24},
     {Status::Safety, Status::Safety, Status::Low, Status::Low, Status::Half},
     2},
    {"AHitFrom60To10JumpsToRedWithOneSound", {60, 10}, {Status::Safety, Status::Half}, 1},
    {"BackUpItStaysRed", {20, 90}, {Status::Half, Status::Half}, 1},
    {"ZeroBreaksIt", {40, 0}, {Status::Low, Status::Broken}, 1},
};

INSTANTIATE_TEST_SUITE_P(Durabilities, MitigationShieldThresholdTest, testing::ValuesIn(kThresholdCases),
                         [](const testing::TestParamInfo<ThresholdCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and made of letters and digits.
                             return std::string(info.param.name);
                         });

TEST_F(MitigationShieldTest, AnUntouchedShieldDrainsItsStartOverItsLifeInWholeStepsAndBreaks) {
    struct Case {
        int startDurability;
        int life10000;
        int perSecond;
    };
    // The loss per second is the start divided by the life in seconds, rounded up: 120 / 10 is 12,
    // 120 / 11.6667 is 10.29 and gives 11, 100 / 4 is 25. A life of 0 takes the whole start, 50,
    // in the first second.
    for (const Case& c :
         {Case{120, 100000, 12}, Case{120, 116667, 11}, Case{100, 40000, 25}, Case{50, 0, 50}}) {
        SCOPED_TRACE(c.life10000);
        MitigationShield* shield = GrownShield(ShieldRow(100000, c.life10000), c.startDurability);
        std::vector<int> seen = {ShieldOf(1).GetCurrentMitigationShieldDurability()};
        for (int second = 0; second < 3 && !shield->IsReleased(); ++second) {
            Steps(60);
            seen.push_back(ShieldOf(1).GetCurrentMitigationShieldDurability());
        }
        // Each reading is compared with the one a second before it, clamped at 0. For 100 over 4
        // seconds that is 100, 75, 50, 25; the shield that loses 50 at once reads 0 from then on.
        for (std::size_t i = 1; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], std::max(0, seen[i - 1] - c.perSecond)) << "second " << i;
        // Twelve seconds are enough for the slowest case, 120 at 11 a second, which needs 11
        // drains, three of them already seen above.
        ASSERT_TRUE(StepUntil([&] { return shield->CurrentShieldStatus() == Status::Broken; }, 60 * 12));
        EXPECT_TRUE(StepUntil([&] { return shield->IsReleased(); }, 61)) << "a second after it breaks";
    }
}

// With nothing to drain, the shield doesn't wait for the first second to pass: one step after it
// has grown it is already broken, and it then leaves like any broken shield.
TEST_F(MitigationShieldTest, AStartDurabilityOf0BreaksTheShieldAtItsFirstCheck) {
    MitigationShield* shield = GrownShield(ShieldRow(100000), 0);
    Step();
    EXPECT_EQ(shield->CurrentShieldStatus(), Status::Broken);
    EXPECT_TRUE(StepUntil([&] { return shield->IsReleased(); }, 61));
}

TEST_F(MitigationShieldTest, APartnerTouchingADuplicableShieldGetsACopyOnlyWithoutAShieldOfItsOwn) {
    struct Case {
        const char* name;
        int rowId;
        int partnerDurability;
        bool partnerMayCopy;
        bool copied;
    };
    // The first case is the one that copies; each of the others changes a single condition from
    // it, so a missing copy can only come from that condition.
    const Case cases[] = {
        {"a partner without a shield", 12901, 0, true, true},
        {"a partner with durability of its own", 12901, 30, true, false},
        {"a partner whose own shield is up", 12901, 0, false, false},
        {"a shield that is not duplicable (a copy's row)", 12950, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MitigationShield* shield = GrownShield(ShieldRow(100000, 400000, c.rowId), 100);
        ShieldOf(2).UpdateMitigationShieldDurability(c.partnerDurability);
        ShieldOf(2).IsPossibleCopyMitigationShield = c.partnerMayCopy;
        // Standing on the same point makes the partner touch the shield.
        PlayerOf(2)->transform()->SetPosition(PlayerOf(1)->transform()->position());
        Steps(3);
        IMitigationShieldObject* copy = Copies().GeneratedCopy(2);
        EXPECT_EQ(copy != nullptr, c.copied);
        EXPECT_EQ(ShieldOf(2).IsGrantedCopiedMitigationShield(), c.copied);
        if (c.copied) {
            EXPECT_EQ(PlayerOf(2)->statuses.CopiedMitigationShieldOwnerPlayerId(), 1);
            const std::vector<MitigationShield*> onPartner = ShieldsOn(2);
            ASSERT_EQ(onPartner.size(), 1u);
            EXPECT_TRUE(onPartner.front()->IsCopyShield());
            EXPECT_EQ(onPartner.front()->levelParams->Master().id, 12950) << "the level's copied-shield row";
            Copies().DisappearGeneratedMitigationShield(2);
            EXPECT_EQ(Copies().GeneratedCopy(2), nullptr);
            EXPECT_FALSE(ShieldOf(2).IsGrantedCopiedMitigationShield()) << "its end clears the owner id";
        }
        // The players are shared by all cases, so everything is put back, starting with the
        // distance that ends the contact. A durability of 30 or a false flag left on the partner
        // would block the copy in a later case for the wrong reason.
        PlayerOf(2)->transform()->SetPosition(start + Vector3(6.0f, 0.0f, 0.0f));
        shield->Disappear();
        ShieldOf(1).UpdateMitigationShieldDurability(0);
        ShieldOf(2).UpdateMitigationShieldDurability(0);
        ShieldOf(2).IsPossibleCopyMitigationShield = true;
        Steps(2);
    }
}

TEST_F(MitigationShieldTest, AnOwnerHoldingACopyLosesItOneStepBeforeItsOwnShieldAndTakesNoCopiesMeanwhile) {
    // The process makes its shield only with an enemy on the map.
    AddEnemy(Center() + Vector3(0.0f, 8.0f, 0.0f));
    // Player 2's shield copied onto player 1.
    const Skill::LevelParams& partnerShield = Params(SkillKind::MitigationShield, 1, 2);
    MitigationShield* partner = GrownShield(partnerShield, 100, 2);
    Copies().CopyMitigationShieldShieldByLocalPlayer(2, partnerShield, 1);
    ASSERT_NE(Copies().GeneratedCopy(1), nullptr);
    ASSERT_TRUE(ShieldOf(1).IsGrantedCopiedMitigationShield());
    // The copy has to be up with durability of its own before the process starts, or there would
    // be nothing for it to take away.
    ASSERT_TRUE(StepUntil([&] { return ShieldOf(1).GetCurrentMitigationShieldDurability() > 0; }, 30));

    Skills().SetAttackSkillLevel(SkillKind::MitigationShield, 1);
    Host()->BeginProcessorsSync();
    auto* process = static_cast<ShieldProcess*>(Process(SkillKind::MitigationShield));
    ASSERT_NE(process, nullptr);
    // -1 means not seen yet. The loop ends at the step the own shield appears, or after 60 steps.
    int copyGone = -1, ownUp = -1;
    for (int step = 0; step < 60 && ownUp < 0; ++step) {
        Step();
        // Only the first step without the copy is checked: the owner id and the durability are
        // already cleared, and the own shield isn't there yet.
        if (copyGone < 0 && !Copies().GeneratedCopy(1)) {
            copyGone = step;
            EXPECT_FALSE(ShieldOf(1).IsGrantedCopiedMitigationShield());
            EXPECT_EQ(ShieldOf(1).GetCurrentMitigationShieldDurability(), 0);
            EXPECT_EQ(process->OriginalMitigationShield(), nullptr);
        }
        if (process->OriginalMitigationShield()) ownUp = step;
    }
    // Needed before the difference: a copy never seen to go (-1) and an own shield at step 0 would
    // also differ by 1.
    ASSERT_GE(copyGone, 0);
    EXPECT_EQ(ownUp - copyGone, 1);
    EXPECT_FALSE(ShieldOf(1).IsPossibleCopyMitigationShield) << "no copies while its own shield is up";
    EXPECT_EQ(Host()->GetTally(SkillKind::MitigationShield).lent, 1);
    partner->Disappear();
}

TEST_F(MitigationShieldTest,
       TheBearersHitsTakenOutOfTheShieldAreTalliedForItsOwnerAndAnEvolvedOneStrikesBackOncePerCoolTime) {
    AddEnemy(Center() + Vector3(0.0f, 8.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::EvolvedMitigationShield, 1);
    Host()->BeginProcessorsSync();
    auto* process = static_cast<ShieldProcess*>(Process(SkillKind::EvolvedMitigationShield));
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] {
            return process->OriginalMitigationShield() &&
                   process->OriginalMitigationShield()->IsEnableUpdateDurability();
        },
        60));
    const int before = ShieldOf(1).GetCurrentMitigationShieldDurability();
    // Shockwaves come from a pool, so the drop in idle ones between here and the end is the number
    // that were started.
    const int shockwaves = Idle(Kind::AttackSkillEvolvedMitigationShieldDamagedShockwave);
    // Three hits within the shockwave's cool time.
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_TRUE(PlayerOf(1)->Damage(nullptr, 40, 0.0f, 1.0f, DamageDefs::Player::Direct,
                                        ElementDefs::Type::None, 900 + hit, InGameBuffDefs::Kind{}, 1.0f,
                                        std::nullopt, false));
        Step();
    }
    // Without this check the next one would also hold if the shield had taken nothing, as 0 equals
    // 0.
    EXPECT_LT(ShieldOf(1).GetCurrentMitigationShieldDurability(), before);
    EXPECT_EQ(Host()->GetTally(SkillKind::EvolvedMitigationShield).absorbed,
              before - ShieldOf(1).GetCurrentMitigationShieldDurability());
    EXPECT_EQ(shockwaves - Idle(Kind::AttackSkillEvolvedMitigationShieldDamagedShockwave), 1)
        << "one shockwave";
}

// The copy effect, lent without a set-up at the copied shield's scale, goes back to its pool when
// its animation (the template's half second, not looping) or its life, whichever is shorter, ends.
TEST_F(MitigationShieldTest, TheCopyEffectReturnsToItsPoolWhenItsAnimationOrItsLifeEnds) {
    struct Case {
        const char* name;
        SkillKind kind;
        float lifeFrame;
        float scale;
        int least;
        int most;
    };
    // Half a second is 30 steps, so a life of 60 leaves the end to the animation, at 29 to 32
    // steps, while a life of 12 cuts it short at 12 or 13.
    const Case cases[] = {
        {"its animation ends first", SkillKind::MitigationShield, 60.0f, 1.3f, 29, 32},
        {"its life ends first", SkillKind::MitigationShield, 12.0f, 1.3f, 12, 13},
        {"an evolved shield's copy", SkillKind::EvolvedMitigationShield, 60.0f, 1.5f, 29, 32},
    };
    const Kind kind = Kind::AttackSkillMitigationShieldCopyEffect;
    const int idle = Idle(kind);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShieldProcess::GenerateMitigationShieldCopyEffect(Center(2), Params(c.kind, 1));
        ASSERT_EQ(Idle(kind), idle - 1);
        AttackSkillMitigationShieldCopyEffect* effect = nullptr;
        for (AttackSkillMitigationShieldCopyEffect* lent :
             engine::FindObjectsByType<AttackSkillMitigationShieldCopyEffect>())
            if (!lent->IsReleased()) effect = lent;
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->transform()->localScale().x, c.scale) << "the copied shield's ScaleRate";
        EXPECT_LT(Vector3::Distance(effect->transform()->position(), Center(2)), 0.01f);
        // Written straight to the effect, since no set-up gives it the case's life.
        effect->lifeFrame = c.lifeFrame;
        int steps = 0;
        // The limit of 100 lets an effect that doesn't end fail the upper bound below instead of
        // hanging the test.
        while (!effect->IsReleased() && steps < 100) {
            Step();
            ++steps;
        }
        EXPECT_GE(steps, c.least);
        EXPECT_LE(steps, c.most);
        // The idle count was taken once before the loop, so the next case also relies on the
        // effect being back.
        EXPECT_EQ(Idle(kind), idle);
    }
}

TEST_F(MitigationShieldTest, APeersShieldFedInShowsAReplicaOnItsTargetAndACopyWithTheCopyRows) {
    // Both players own the skill; with no enemy on the map neither makes a shield itself.
    for (int id : {1, 2}) {
        Skills(id).SetAttackSkillLevel(SkillKind::MitigationShield, 1);
        Host(id)->BeginProcessorsSync();
        ASSERT_NE(Process(SkillKind::MitigationShield, id), nullptr);
    }
    Step();
    struct Case {
        const char* name;
        int copiedOwner;
        int row;
    };
    for (const Case& c : {Case{"its own shield", 0, 12901}, Case{"a copy of player 2's shield", 2, 12950}}) {
        SCOPED_TRACE(c.name);
        // The owner id has to be set before the shield is fed in, because it decides the row: 0
        // gives the player's own 12901, 2 gives the copy's 12950.
        PlayerOf(1)->statuses.UpdateCopiedMitigationShieldOwnerPlayerId(c.copiedOwner);
        ShieldOf(1).ReflectRPCGenerateMitigationShield(50);
        Step();
        const std::vector<MitigationShield*> shown = ShieldsOn(1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front()->StartDurability(), 50);
        EXPECT_FALSE(shown.front()->IsCopyShield()) << "a replica reads the bearer's status";
        EXPECT_EQ(shown.front()->levelParams->Master().id, c.row);
        // Taken away so that the next case again finds exactly one shield, and the last check
        // finds none.
        shown.front()->Disappear();
    }
    PlayerOf(1)->statuses.UpdateCopiedMitigationShieldOwnerPlayerId(9);
    ShieldOf(1).ReflectRPCGenerateMitigationShield(50);
    Step();
    EXPECT_TRUE(ShieldsOn(1).empty()) << "an owner id no player has shows nothing";
}

}  // namespace
}  // namespace skillprocesstest
