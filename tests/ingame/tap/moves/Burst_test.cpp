// The burst on the real parts: player 1 (Elsk, burst row 1: radius 5) bursting among the arena's
// slimes, the echo of player 2's burst from a peer, and the indirect burst object carried by an
// enemy.
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/render/MeshRenderer.h"
#include "ingame/core/InGameTimeLimitObject.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/skills/kinds/BurstAttack/PlayerBurstAttack.h"
#include "support/EnemyArena.h"
#include "support/LogCapture.h"

namespace {

using movestest::Kind;
using movestest::Vector3;

// Triggers bursts among enemies and follows them through the stock, the caster's state, the lent
// hit object, the ids queued for the peers and the enemies' hit points. A burst starts in one of
// two ways: OnTapBurstAttackButton makes a real one, which needs a filled stock, and
// ReflectRPCBurstAttackPlayer shows the echo of a peer's. The last two tests set up the indirect
// object and the damage effect directly, without any push. Enemies start at kEnemyHp, and a hit is
// read from the loss of hit points.
class BurstTest : public movestest::MovesTest {
  protected:
    Player& Caster() const { return *PlayerOf(1); }
    void StockBurst() { ASSERT_NO_FATAL_FAILURE(FillStock(*Caster().GetBurstChargeStocker())); }
    // Any loss counts, so this cannot tell one hit from two; a test that needs that compares the
    // hit points at two moments.
    bool Hit(const EnemyObject& enemy) const { return enemy.GetHp() < kEnemyHp; }

    // An enemy of the master row (the fire slime's body) of the spawner, standing at the position,
    // registered on the map.
    EnemyObject* AddEnemyOf(int spawnerId, std::uint16_t enemyId, Vector3 position, int row = 101) {
        // Loaded on the first call and shared by all later ones.
        static const engine::ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        EnemyObject* enemy =
            enemyarena::SetUpSampleEnemy(shape, registry_, *arena, row, position, spawnerId, enemyId);
        // A failed setup is passed on as null, and the caller has to check it.
        if (!enemy) return nullptr;
        stand->Hold(*enemy, position);
        // Set after the setup, so that Hit can compare with the same starting value whichever
        // master row was used.
        enemy->Hp = kEnemyHp;
        // The spawner and the enemy id together identify an enemy, so the same id may be used
        // again under another spawner.
        map->GetEnemyDictionary().GetOrAdd(spawnerId).Set(enemyId, enemy);
        return enemy;
    }
};

TEST_F(BurstTest, WithoutAStockAPushDoesNothing) {
    Player& caster = Caster();
    ASSERT_NE(caster.GetBurstChargeStocker(), nullptr);
    ASSERT_EQ(caster.GetBurstChargeStocker()->CurrentStock(), 0) << "row 1 starts at 60 of 100";
    // The slime stands 1 unit away, inside the radius of 5, so a burst that started anyway would
    // show on it.
    EnemyObject* slime = AddEnemy(Center() + Vector3(1.0f, 0.0f, 0.0f));
    caster.OnTapBurstAttackButton(false);
    Steps(5);
    EXPECT_EQ(caster.BurstCount, 0);
    EXPECT_FALSE(caster.nowBurstAttack);
    EXPECT_EQ(LentOf({Kind::PlayerBurstAttack}), 0);
    EXPECT_TRUE(players->PullOutBurstAttackPlayerIdArray().empty());
    EXPECT_FALSE(Hit(*slime));
}

TEST_F(BurstTest, TheCasterIsHiddenAndInvincibleUntilTheEffectEndsAndThePeersAreTold) {
    StockBurst();
    Player& caster = Caster();
    ASSERT_NE(caster.meshRenderer, nullptr);
    // The capture has to exist before the push in order to hold the burst's log lines.
    testsupport::LogCapture log;
    caster.OnTapBurstAttackButton(false);
    // No step has run since the push, so spending the stock, counting, queueing the id and lending
    // the hit object all happen within the push itself.
    EXPECT_EQ(caster.GetBurstChargeStocker()->CurrentStock(), 0);
    EXPECT_EQ(caster.BurstCount, 1);
    EXPECT_EQ(players->PullOutBurstAttackPlayerIdArray(), std::vector<std::int32_t>{1});
    EXPECT_EQ(LentOf({Kind::PlayerBurstAttack}), 1);
    int frames = 0;
    // The state is checked before each step, so frame 0 is the moment right after the push. The
    // limit of 400 ends the loop if the effect never does.
    for (; frames < 400 && caster.nowBurstAttack; ++frames) {
        ASSERT_FALSE(caster.meshRenderer->enabled()) << "frame " << frames;
        ASSERT_TRUE(caster.InvincibleController()->IsInvincible()) << "frame " << frames;
        Step();
    }
    ASSERT_FALSE(caster.nowBurstAttack) << "the character effect never ended";
    // 1.6 s are about 96 steps; the bound of 60 only rules out an effect that is cut short.
    EXPECT_GT(frames, 60) << "the effect lives 1.6 s";
    EXPECT_TRUE(caster.meshRenderer->enabled());
    EXPECT_FALSE(caster.InvincibleController()->IsInvincible());
    // The hit object is waited for separately, because its return is not tied to the caster
    // becoming visible again.
    EXPECT_TRUE(StepUntil([&] { return LentOf({Kind::PlayerBurstAttack}) == 0; }, 120))
        << "the hit object goes back to its pool";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[BurstAttack] Player 1 burst at frame "));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, ": hits 0"));
}

TEST_F(BurstTest, EnemiesInsideAreHitOnceWithOneSoundAndOneEnteringAfterTenFramesIsNot) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(KorvoAudioDefinition::InGameCommonSound::Kind::Player_IndirectBurstHit);
    StockBurst();
    EnemyObject* near = AddEnemy(Center() + Vector3(1.5f, 0.0f, 0.0f));
    EnemyObject* other = AddEnemy(Center() + Vector3(-2.0f, 1.0f, 0.0f));
    // 25 units away is far outside the radius of 5, while the other two stand about 1.5 and 2.2
    // from the centre.
    EnemyObject* late = AddEnemy(Center() + Vector3(25.0f, 0.0f, 0.0f));
    Step();
    Caster().OnTapBurstAttackButton(false);
    // Twelve steps go past the ten frames in which the burst hits, so the slime moved in below
    // arrives too late.
    Steps(12);
    EXPECT_TRUE(Hit(*near));
    EXPECT_TRUE(Hit(*other));
    EXPECT_EQ(audio.PlayingSounds(), 1) << "one hit sound per burst";
    // Kept for the comparison after 30 more steps, where a second hit would show as a further
    // loss.
    const std::int64_t afterFirstHit = near->GetHp();
    MoveEnemy(*late, Center() + Vector3(0.0f, 1.5f, 0.0f));
    Steps(30);
    EXPECT_FALSE(Hit(*late)) << "the circle is still shown but no longer hits";
    EXPECT_EQ(near->GetHp(), afterFirstHit) << "hit once";
}

TEST_F(BurstTest, APeersBurstShownHereHitsNothingAndSpendsNothing) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(KorvoAudioDefinition::InGameCommonSound::Kind::Player_IndirectBurstHit);
    Player& peer = *PlayerOf(2);
    // The peer gets a stock so that spending it would be seen: it has to be still 1 at the end.
    ASSERT_NO_FATAL_FAILURE(FillStock(*peer.GetBurstChargeStocker()));
    EnemyObject* slime = AddEnemy(Center(2) + Vector3(1.0f, 0.0f, 0.0f));
    Step();
    players->ReflectRPCBurstAttackPlayer(std::vector<std::int32_t>{2});
    Step();
    const std::vector<PlayerBurstAttack*> shown = engine::FindObjectsByType<PlayerBurstAttack>();
    ASSERT_EQ(shown.size(), 1u) << "the echo is shown";
    EXPECT_LT((shown.front()->transform()->position() - Center(2)).magnitude(), 0.01f) << "on the peer";
    ASSERT_NE(peer.GetBurstAttackParams(), nullptr);
    // The scale is the circle's diameter, and the master radius is stored times 10000: a radius of
    // 5 is 50000 in the row and gives a scale of 10.
    EXPECT_FLOAT_EQ(shown.front()->transform()->localScale().x,
                    2.0f * static_cast<float>(peer.GetBurstAttackParams()->radius) / 10000.0f)
        << "the peer's circle";
    // With the step after the echo's start this makes 15, more than the ten frames in which a real
    // burst hits.
    Steps(14);
    EXPECT_FALSE(Hit(*slime));
    EXPECT_EQ(audio.PlayingSounds(), 0);
    EXPECT_EQ(peer.GetBurstChargeStocker()->CurrentStock(), 1);
    EXPECT_EQ(peer.BurstCount, 0);
    EXPECT_FALSE(peer.nowBurstAttack);
    EXPECT_TRUE(players->PullOutBurstAttackPlayerIdArray().empty()) << "an echo is not sent back";
    EXPECT_TRUE(StepUntil([] { return engine::FindObjectsByType<PlayerBurstAttack>().empty(); }, 120))
        << "the echo removes itself";
}

// The carrier is the sample middle boss (row 105, the one a burst knocks away) or a slime, the
// object over it (not its child, so that its trigger meets the carrier's collider). Its twin of the
// same id on another spawner and its neighbour are hit, the carrier never.
TEST_F(BurstTest, TheIndirectObjectNeverHitsItsCarrierButAnEnemyOfTheSameIdOnAnotherSpawner) {
    const KorvoMasterData::MasterBurstAttack* row = Caster().GetBurstAttackParams();
    ASSERT_NE(row, nullptr);
    for (const int carrierRow : {105, 101}) {
        SCOPED_TRACE(carrierRow);
        const bool boss = carrierRow == 105;
        // Both rounds share one scene, so their places are 12 units apart and their ids differ: 50
        // and 51, then 40 and 41.
        const Vector3 spot = Center() + Vector3(8.0f, boss ? 6.0f : -6.0f, 0.0f);
        const std::uint16_t id = boss ? 50 : 40;
        EnemyObject* carrier = AddEnemyOf(4, id, spot, carrierRow);
        // The twin shares the carrier's id but not its spawner, so it would be spared if the
        // carrier were recognised by id alone. The neighbour below has the same spawner and the
        // next id, which covers the opposite mix-up.
        EnemyObject* twin = AddEnemyOf(5, id, spot + Vector3(0.3f, 0.0f, 0.0f), carrierRow);
        EnemyObject* neighbour = AddEnemyOf(4, id + 1, spot + Vector3(-0.3f, 0.0f, 0.0f));
        ASSERT_TRUE(carrier && twin && neighbour);
        // Makes sure that row 105 really is a middle boss and row 101 is not, so that the two
        // rounds test different carriers.
        EXPECT_EQ(carrier->IsMiddleBoss(), boss);
        Step();
        auto* indirect = Lend<PlayerBurstAttackIndirect>(Kind::PlayerBurstAttackIndirect, spot);
        ASSERT_NE(indirect, nullptr);
        indirect->Setup(
            &Params(static_cast<SkillDefs::Kind>(row->skill_id), row->indirect_skill_effect_level), *carrier,
            30.0f);
        Steps(10);
        EXPECT_FALSE(Hit(*carrier));
        EXPECT_TRUE(Hit(*twin));
        EXPECT_TRUE(Hit(*neighbour));
    }
}

// The effect of content that a middle boss knocked by a burst lends at its centre (scaled 8) plays
// for its life and removes itself.
TEST_F(BurstTest, TheBurstDamageEffectOfContentRemovesItselfAfterItsLife) {
    RegisterContentTemplate(Kind::BurstDamageEffect);
    engine::GameObject* lent =
        EnemyLending::LendAt(Kind::BurstDamageEffect, Center(), Vector3(8.0f, 8.0f, 8.0f));
    ASSERT_NE(lent, nullptr);
    auto* limit = lent->GetComponent<InGameTimeLimitObject>();
    ASSERT_NE(limit, nullptr) << "a stand-in would stay";
    const engine::ObjectRef<InGameTimeLimitObject> effect(limit);
    // An effect already destroyed and one marked for destruction both count as gone. The reference
    // is checked first, so a destroyed effect is not touched.
    const auto gone = [&] { return !effect.Get() || effect.Get()->gameObject()->IsDestroyPending(); };
    Steps(30);
    EXPECT_FALSE(gone()) << "shown for its life";
    // Together with the 30 steps before, the effect has to end between 30 and 90 steps after it
    // was lent.
    EXPECT_TRUE(StepUntil(gone, 60));
}

}  // namespace
