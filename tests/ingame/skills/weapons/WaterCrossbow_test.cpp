// The water crossbow's process and objects for player 1 on the sample rows (76: fish formations of
// versatile 0; 77: two sunfish a cycle, a shark after every 3, its biting shark; the whale 2 above
// the owner under the gods-rare buff 1382, its blow 3 high at ScaleRate 2) against sample enemies
// on quest 10002's first map.
#include <optional>
#include <set>
#include <utility>

#include "FireWandBuffs.h"
#include "SkillProcessFixture.h"
#include "SkillTestAudio.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowBiteShark.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowSharkBullet.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhale.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhalesBlow.h"
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillWaterCrossbow.h"
#include "ingame/skills/weapons/WaterCrossbow/PlayerSkillProcessWaterCrossbow.h"

namespace skillprocesstest {
namespace {

using Crossbow = PlayerSkillProcessWaterCrossbow;
using Fish = EquipmentSkillWaterCrossbow;
using Shark = EquipmentSkillEvolvedWaterCrossbowSharkBullet;
using BiteShark = EquipmentSkillEvolvedWaterCrossbowBiteShark;
using Whale = EquipmentSkillEvolvedWaterCrossbowWhale;
using Blow = EquipmentSkillEvolvedWaterCrossbowWhalesBlow;

// The sample buff skills of the crossbow's rabid-shark (67) and gods-rare (109) modes.
constexpr int kCrossbowLegendBuff = 1381;
constexpr int kCrossbowGodsBuff = 1382;

class WaterCrossbowTest : public SkillProcessTest {
  protected:
    // The buffs are given before the level is set and the host synced, so the process starts with
    // them in force. The result is null when the process is missing or of another class.
    Crossbow* Follow(SkillKind kind, int level, const std::vector<int>& buffs = {}) {
        firewandtest::OwnBuffs(*PlayerOf(), buffs, players->PartyBuffParams());
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
        return dynamic_cast<Crossbow*>(Process(kind));
    }
    // Counts only objects in use: a released one may still be found by its type, and would
    // otherwise be counted as a live fish or blow.
    template <class T>
    static int ActiveCount() {
        int live = 0;
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased()) ++live;
        return live;
    }
    // Counts every lend of the kind so far, unlike the live count above, which falls as objects
    // are released.
    int Lent(SkillKind kind) const { return Host()->GetTally(kind).lent; }
};

// Offsets are scaled after they are put together. The middle fish stands at (1 + 0.5) * 2 = 3
// ahead, and the outer two at 1 * 2 = 2 ahead and 0.5 * 2 = 1 to either side. Patterns of 0 and
// below give no fish.
TEST_F(WaterCrossbowTest, AFormationsFishStandAtTheirOffsetsTheMiddleOneHalfAUnitAhead) {
    struct Case {
        int pattern;
        std::vector<Vector3> offsets;
    };
    // Forward offset 1, spacing 0.5, scale 2.
    for (const Case& c : {Case{1, {{3.0f, 0.0f, 0.0f}}}, Case{2, {{2.0f, -1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}}},
                          Case{3, {{2.0f, -1.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}}}, Case{0, {}},
                          Case{-1, {}}}) {
        SCOPED_TRACE(c.pattern);
        Vector3 offsets[3];
        const int count = Crossbow::FishOffsets(c.pattern, 1.0f, 0.5f, 2.0f, offsets);
        // Fatal, because the loop below indexes the expected offsets by the returned count.
        ASSERT_EQ(count, static_cast<int>(c.offsets.size()));
        for (int i = 0; i < count; ++i)
            EXPECT_NEAR((offsets[i] - c.offsets[static_cast<std::size_t>(i)]).magnitude(), 0.0f, 1e-5f);
    }
}

// The level-1 row with the fish count of the case, and the shot sound on the null device.
class WaterCrossbowFishCountTest : public WaterCrossbowTest,
                                   public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

    // The first number of the versatile value is the fish count, and the second stays at 5000 in
    // all cases. Row 7601 is the one read at level 1.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET versatile_string_value = '" +
               std::to_string(GetParam().first) + ":5000' WHERE id = 7601;";
    }
    void SetUp() override {
        WaterCrossbowTest::SetUp();
        // Stops here when the base set-up failed fatally, since that failure ends only the base
        // function and not this one.
        if (HasFatalFailure()) return;
        audio_.emplace();
        audio_->Register(Sound::EquipmentSkill_CrossBow_ShootFish);
    }
    // The base goes first so that the audio manager outlives the objects that may still play
    // through it.
    void TearDown() override {
        WaterCrossbowTest::TearDown();
        audio_.reset();
    }

    // Optional so that it can be made after the base set-up and ended after the base tear-down,
    // instead of living as long as the fixture.
    std::optional<SkillTestAudio> audio_;
};

TEST_P(WaterCrossbowFishCountTest, AShotFiresItsFormationAndPlaysTheShotSoundEvenWithoutFish) {
    const auto [fishSetCount, fishPerShot] = GetParam();
    // Counts up to 3 are used as the pattern itself, 0 included, and a larger one falls back to a
    // single fish: 5 gives pattern 1.
    EXPECT_EQ(Crossbow::CreateExtraParam(Params(SkillKind::WaterCrossbow, 1)).shotPattern,
              fishSetCount <= 3 ? fishSetCount : 1);
    AddEnemyCentredAt(Vector3(5.0f, 0.0f, 0.0f));
    ASSERT_TRUE(PlayerOf()->IsCurrentPlayer());
    ASSERT_NE(Follow(SkillKind::WaterCrossbow, 1), nullptr);
    // The sound marks the shot here, because the case without fish has no object to wait for.
    ASSERT_TRUE(
        StepUntil([&] { return audio_->PlayingSounds(Sound::EquipmentSkill_CrossBow_ShootFish) > 0; }, 60));
    // Gives the shot one further step before its fish are counted.
    Step();
    EXPECT_EQ(Lent(SkillKind::WaterCrossbow), fishPerShot);
    EXPECT_EQ(ActiveCount<Fish>(), fishPerShot);
}

// Each pair is the fish count in the row and the fish expected from one shot. The pair 5 and 1
// covers the fallback, and 0 and 0 a shot that is only heard.
INSTANTIATE_TEST_SUITE_P(FishSetCounts, WaterCrossbowFishCountTest,
                         ::testing::Values(std::pair{1, 1}, std::pair{3, 3}, std::pair{5, 1},
                                           std::pair{0, 0}));

// Two shots a cycle bring the count to 2 after the first cycle, which is below 3, and to 4 after
// the second. That is enough for a shark, and the count goes back to 0. The limit is thus checked
// between cycles, not at the third fish.
TEST_F(WaterCrossbowTest, WithThreeSunfishBeforeASharkAndTwoShotsTheSharkComesEverySecondCycle) {
    const Skill::LevelParams& evolved = Params(SkillKind::EvolvedWaterCrossbow, 1);
    // The expected sequence below holds only for these two sample values, so a change in the rows
    // stops the test here.
    ASSERT_EQ(evolved.SkillNum(), 2);
    ASSERT_EQ(Crossbow::CreateExtraParam(evolved).NunOfTimeBeforeSharkAppear, 3);
    // Out of the sunfish's reach, so that it lives through the run.
    AddEnemyCentredAt(Vector3(25.0f, 0.0f, 0.0f));
    Crossbow* crossbow = Follow(SkillKind::EvolvedWaterCrossbow, 1);
    ASSERT_NE(crossbow, nullptr);
    std::vector<int> counts;
    std::vector<int> countsAtSharks;
    // A pooled shark can return at the same address, so the attack's uid is part of the key and
    // each use counts as a new shark.
    std::set<std::pair<Shark*, int>> sharks;
    // Ends after eleven recorded values, two full rounds and the start of a third, or after 1000
    // frames if the count stalls.
    for (int frame = 0; frame < 1000 && counts.size() < 11; ++frame) {
        Step();
        const int count = crossbow->SunFishShotCount();
        // The count is read after the step, so a shark is stored with the value that the count has
        // once that step is over.
        for (Shark* shark : engine::FindObjectsByType<Shark>())
            if (!shark->IsReleased() && sharks.emplace(shark, shark->attackInstanceUid).second)
                countsAtSharks.push_back(count);
        // Zeros before the first shot are passed over, and later only a change is recorded. The 0
        // of a restart therefore shows up in the list while the idle start does not.
        if (counts.empty() ? count != 0 : count != counts.back()) counts.push_back(count);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1})) << "restarted from 0, not from 1";
    EXPECT_EQ(countsAtSharks, (std::vector<int>{0, 0})) << "a shark only as the count restarts";
}

TEST_F(WaterCrossbowTest, ASharkThroughThreeEnemiesCallsBackOnceAtTheFirst) {
    const Skill::LevelParams& sharkRow = *Crossbow::SubEffect(Params(SkillKind::EvolvedWaterCrossbow, 1), 0);
    // The shark has to be able to pass through all three enemies, or the third hit could not
    // happen.
    ASSERT_GE(sharkRow.PenetrationCount(), 3);
    std::vector<EnemyObject*> enemies;
    // Kept in order from left to right, so that enemies[1] is the one at 5.
    for (float x : {3.0f, 5.0f, 7.0f})
        enemies.push_back(AddEnemyCentredAt(Vector3(x, 0.0f, 0.0f)));
    Step();
    auto* shark = Lend<Shark>(Kind::ESEWaterCrossbowShark, Center() + Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_NE(shark, nullptr);
    std::vector<Vector3> calls;
    // The callback stores each position, so the size of the list is the number of calls. The shark
    // starts 2 units short of the first enemy and flies at them from the left.
    shark->Setup(1, &sharkRow, 10.0f, 1.0f, 0.0f, false, [&](Vector3 position, float angle, bool reverse) {
        calls.push_back(position);
        EXPECT_FLOAT_EQ(angle, shark->damageHitAngle);
        EXPECT_FALSE(reverse);
    });
    int hits = 0;
    // A copy of the handler that is already set. The replacement below has to call it, or the
    // counting would cut off the work it does on a hit.
    const auto counted = shark->onDamage;
    shark->onDamage = [&](AttackSkillObject& self, EnemyObject& enemy) {
        ++hits;
        counted(self, enemy);
    };
    // Also ends on release, so a shark that vanishes early fails on its number of hits instead of
    // running out of steps.
    ASSERT_TRUE(StepUntil([&] { return hits >= 3 || shark->IsReleased(); }, 120));
    EXPECT_EQ(hits, 3);
    ASSERT_EQ(calls.size(), 1u);
    // Left of the second enemy means that the call came from the first one.
    EXPECT_LT(calls.front().x, enemies[1]->GetCenterPosition().x) << "called back at the first enemy";
}

TEST_F(WaterCrossbowTest, TheLegendRareBuffTakesTheRedSharkAndItsRedBitingSharkWithMoreBiteSets) {
    AddEnemyCentredAt(Vector3(6.0f, 0.0f, 0.0f));
    AddEnemyCentredAt(Vector3(-6.0f, 0.0f, 0.0f));
    Crossbow* crossbow = Follow(SkillKind::EvolvedWaterCrossbow, 1, {kCrossbowLegendBuff});
    ASSERT_NE(crossbow, nullptr);
    ASSERT_TRUE(crossbow->IsEffectiveRarityBuff_LegendRare());
    EXPECT_FALSE(crossbow->IsEffectiveRarityBuff_GodsRare());
    // Both idle counts are taken before any shark is lent. Afterwards the red one has to be lower
    // and the plain one unchanged, which shows the pool that the shark came from.
    const int redSharks = Idle(Kind::ESEWaterCrossbowRedShark);
    const int sharks = Idle(Kind::ESEWaterCrossbowShark);
    BiteShark* bite = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Keeps the last live one found. The pointer stays set for the checks that follow.
            for (BiteShark* found : engine::FindObjectsByType<BiteShark>())
                if (!found->IsReleased()) bite = found;
            return bite != nullptr;
        },
        600));
    EXPECT_EQ(bite->LoadedObjects(), Kind::ESEWaterCrossbowBiteRedShark);
    EXPECT_TRUE(bite->IsEnableChaseTargetMode());
    EXPECT_LT(Idle(Kind::ESEWaterCrossbowRedShark), redSharks);
    EXPECT_EQ(Idle(Kind::ESEWaterCrossbowShark), sharks) << "no plain shark";
    // The red biting shark has its own row at index 3 of the sub effects, apart from the plain one
    // at index 2. It allows three sets, so the shark has to go on after the first.
    EXPECT_EQ(
        crossbow->CreateExtraParam(*Crossbow::SubEffect(*crossbow->LevelParams(), 3)).BiteAttackSetTotalCount,
        3);
    ASSERT_TRUE(StepUntil([&] { return bite->BiteAttackSetCount() >= 1; }, 400));
    EXPECT_FALSE(bite->IsReleased()) << "a second set with an enemy left";
    // Either state shows the second set under way: the shark may still be moving to its next enemy
    // or may already have bitten again.
    EXPECT_TRUE(
        StepUntil([&] { return bite->ChasingNextTargetEnemy() || bite->BiteAttackSetCount() >= 2; }, 5));
}

TEST_F(WaterCrossbowTest, TheWhaleSpoutsOnlyWithAnEnemyNearItsColumnThreeUnitsHighAtScaleTwo) {
    Crossbow* crossbow = Follow(SkillKind::EvolvedWaterCrossbow, 1, {kCrossbowGodsBuff});
    ASSERT_NE(crossbow, nullptr);
    // Two seconds without an enemy, in which no whale may appear.
    Steps(120);
    EXPECT_EQ(crossbow->GeneratedWhale(), nullptr) << "summoned when an attack is first possible";
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(25.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return crossbow->GeneratedWhale() != nullptr; }, 10));
    Whale* whale = crossbow->GeneratedWhale();
    Steps(2);
    // Compared as a distance, so one check covers all three axes.
    EXPECT_NEAR((whale->OffsetPosition() - Vector3(0.0f, 2.0f, 0.0f)).magnitude(), 0.0f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return whale->GeneratedWhalesBlow() != nullptr; }, 10));
    Blow* blow = whale->GeneratedWhalesBlow();
    ASSERT_NE(whale->GeneratedWhalesBlowTop(), nullptr);
    Steps(2);
    // The rate ties local sizes to world sizes. The column is 1.5 high in local units, and 1.5 * 2
    // gives 3 in the world. Its collider is centred at 0.75, half of 1.5, so it stands on the
    // blow's position and grows upwards.
    const float scaleRate = blow->levelParams->ScaleRate();
    ASSERT_FLOAT_EQ(scaleRate, 2.0f);
    EXPECT_FLOAT_EQ(blow->ActualWhalesBlowHeight(), 1.5f);
    const engine::BoxCollider2D* pillar = blow->attackCollier.Get();
    ASSERT_NE(pillar, nullptr);
    EXPECT_FLOAT_EQ(pillar->size().x, 0.5f);
    EXPECT_FLOAT_EQ(pillar->size().y * blow->transform()->localScale().y, 3.0f) << "3 units in the world";
    EXPECT_FLOAT_EQ(pillar->offset().y, 0.75f);
    EXPECT_NEAR((whale->GeneratedWhalesBlowTop()->transform()->position() - blow->transform()->position())
                    .magnitude(),
                3.0f, 1e-4f)
        << "the top at the column's top";
    // The enemy gone: the whale follows and spouts no more once its blow has ended.
    engine::Destroy(enemy->gameObject());
    // The blow that is already running may finish after the enemy has gone, so it is waited for
    // before the long check that no other follows.
    ASSERT_TRUE(StepUntil([&] { return whale->GeneratedWhalesBlow() == nullptr; }, 200));
    Steps(300);
    EXPECT_EQ(whale->GeneratedWhalesBlow(), nullptr);
    EXPECT_EQ(ActiveCount<Blow>(), 0);
    // Without an enemy the whale is still held 2 units above the owner's centre.
    EXPECT_NEAR((whale->transform()->position() - (Center() + Vector3(0.0f, 2.0f, 0.0f))).magnitude(), 0.0f,
                1e-4f);
    // The process destroyed (as by a level change) takes the whale away.
    engine::Object::Destroy(crossbow);
    Steps(2);
    EXPECT_TRUE(whale->IsReleased());
}

TEST_F(WaterCrossbowTest, ABitingSharkBitesOneSetInItsPhasesAndAPooledOneStartsFromItsFirstRadius) {
    const Skill::LevelParams& biteRow = *Crossbow::SubEffect(Params(SkillKind::EvolvedWaterCrossbow, 1), 2);
    struct Case {
        float radiusRatio;
        float radiusFactor;
    };
    // Taken from the first shark before its set-up, so it is the radius without any ratio. The
    // second case compares with the same value: a radius left over from the first use would be
    // twice as large and fail.
    std::optional<float> templateRadius;
    // Ratio 2 doubles the area; the next use with ratio 0 keeps the radius of the first creation.
    for (const Case& c : {Case{2.0f, 2.0f}, Case{0.0f, 1.0f}}) {
        SCOPED_TRACE(c.radiusRatio);
        auto* bite = Lend<BiteShark>(Kind::ESEWaterCrossbowBiteShark, Center() + Vector3(3.0f, 0.0f, 0.0f));
        ASSERT_NE(bite, nullptr);
        if (!templateRadius) templateRadius = bite->hitCollider.Get()->radius();
        // One set: the first bite's phase 18 frames, 30 frames of repeated biting every 6.
        bite->Setup(1, &biteRow, 10.0f, 1.0f, 0.0f, false, 1, 30.0f, 6.0f, 18, c.radiusRatio, 2.0f, false,
                    nullptr, nullptr, nullptr);
        // The frames at which the collision changes. It counts as off at the start, so entry 0 is
        // the first bite going on, entry 1 going off, and entry 2 the repeated biting going on.
        std::vector<int> switches;
        bool enabled = false;
        int frame = 0;
        for (; frame < 200 && !bite->IsReleased(); ++frame) {
            Step();
            // Checked a few steps in, after the set-up has had time to take effect.
            if (frame == 2) {
                EXPECT_FLOAT_EQ(bite->hitCollider.Get()->radius(), *templateRadius * c.radiusFactor);
            }
            if (bite->IsEnableAttackCollision() != enabled) {
                enabled = bite->IsEnableAttackCollision();
                switches.push_back(frame);
            }
        }
        ASSERT_TRUE(bite->IsReleased()) << "gone after its single set";
        // Fatal, because the next checks read the first three entries. More switches are allowed.
        ASSERT_GE(switches.size(), 3u);
        EXPECT_NEAR(switches[1] - switches[0], 10, 1) << "the first bite hits for 10 frames";
        // The first bite hits for 10 of its 18 frames, which leaves 8, and a pause of 18 follows:
        // 26 frames in all, with 2 allowed either way.
        EXPECT_NEAR(switches[2] - switches[1], 18 - 10 + 18, 2) << "the phase's tail and the pause";
        // The loop leaves frame just after the release, so this spans from the start of the
        // repeated biting to the shark's end.
        EXPECT_NEAR(frame - switches[2], 30, 2) << "the repeated biting";
        EXPECT_EQ(bite->BiteAttackSetCount(), 1) << "a single set without the legend-rare buff";
    }
}

TEST_F(WaterCrossbowTest, OneBitingSharkOfAProcessHoldsTheBiteSoundTheNextTakesItWhenTheFirstVanishes) {
    Crossbow* crossbow = Follow(SkillKind::EvolvedWaterCrossbow, 1);
    ASSERT_NE(crossbow, nullptr);
    // Finds a live biting shark other than the given one. With null nothing is left out, which is
    // how the first one is fetched.
    const auto newest = [](BiteShark* other) {
        BiteShark* found = nullptr;
        for (BiteShark* bite : engine::FindObjectsByType<BiteShark>())
            if (!bite->IsReleased() && bite != other) found = bite;
        return found;
    };
    // Called directly in place of a shark's hit, so the test sets the place and time of each
    // biting shark.
    crossbow->OnHitSharkBullet(Center() + Vector3(3.0f, 0.0f, 0.0f), 0.0f, false);
    Steps(2);
    BiteShark* first = newest(nullptr);
    ASSERT_NE(first, nullptr);
    // The gap keeps the first shark ahead of the second, so that it claims the sound first and is
    // gone while the second still bites.
    Steps(30);
    crossbow->OnHitSharkBullet(Center() + Vector3(-3.0f, 0.0f, 0.0f), 180.0f, true);
    Steps(2);
    // Made beyond its pool of 1: destroyed when it is given back.
    const engine::ObjectRef<BiteShark> second(newest(first));
    ASSERT_NE(second.Get(), nullptr);
    // The reference is tested before it is used: it reads as null once the object is destroyed,
    // and an object that is only released also counts as gone.
    const auto secondGone = [&] { return !second.Get() || second->IsReleased(); };
    EXPECT_TRUE(second->RequireReverseTexture());
    EXPECT_FALSE(crossbow->GetIsPlayContinuousBiteSe()) << "nobody bites repeatedly yet";
    ASSERT_TRUE(StepUntil([&] { return crossbow->GetIsPlayContinuousBiteSe(); }, 200))
        << "the first claims it";
    ASSERT_TRUE(StepUntil([&] { return first->IsReleased(); }, 300));
    // The second has to be alive here, or nobody would be left to take the sound over.
    EXPECT_FALSE(secondGone());
    // The takeover is looked for one step after the first has vanished.
    Step();
    EXPECT_TRUE(crossbow->GetIsPlayContinuousBiteSe()) << "the second takes it over";
    ASSERT_TRUE(StepUntil(secondGone, 300));
    EXPECT_FALSE(crossbow->GetIsPlayContinuousBiteSe()) << "freed as the last one vanishes";
}

}  // namespace
}  // namespace skillprocesstest
