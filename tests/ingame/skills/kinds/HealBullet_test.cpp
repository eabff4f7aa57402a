// The diffusion heal's bullet on the real parts: whom it heals, how often, and what it passes.
#include <vector>

#include "SkillProcessFixture.h"
#include "SkillTestAudio.h"
#include "ingame/skills/kinds/HealBullet/PlayerHealBullet.h"

namespace skillprocesstest {
namespace {

using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

// Lends one heal bullet at a time and checks which players gain HP, how often, and what ends the
// bullet. Each test builds its own variant of a sample row, lowers the HP of the players
// concerned, sets the bullet up for player 1 and steps the scene. HP gains are compared with the
// amount the player's own heal calculation gives, so the tests pin down who is healed and when,
// not the formula. Bullets that do not end by a hit are told to disappear by the test.
class HealBulletTest : public SkillProcessTest {
  protected:
    // The sample row with the speed (x 10000 units a second), re-hit time (x 10000 seconds) and
    // player penetration count.
    const Skill::LevelParams& BulletRow(int speed10000, int rehit10000 = 10000, int penetration = 0) {
        // A changed copy, so the sample row itself stays as it is for other tests.
        KorvoMasterData::MasterSkillEffect row = SampleRow(8701);
        row.speed_rate = speed10000;
        row.hit_repeat_sec = rehit10000;
        row.penetration_count = penetration;
        // A long life, so that age does not end the bullet first: the longest case below steps it
        // more than 500 times.
        row.life_time = 100000;
        return RowParams(row, SkillKind::TapSkillDiffusionHeal);
    }

    PlayerHealBullet* Bullet(const Skill::LevelParams& params, Vector3 from, float angle) {
        auto* bullet = Lend<PlayerHealBullet>(Kind::TapSkillDiffusionHealBullet, from);
        bullet->Setup(1, 10.0f, 0.0f, from, angle, &params, true);
        return bullet;
    }

    // The HP has to be low enough for the full heal to fit under the maximum, or the gain would be
    // smaller than HealOf says.
    void Hurt(int id, int hp) { PlayerOf(id)->statuses.SetCurrentHp(hp); }
    int Hp(int id) const { return PlayerOf(id)->statuses.CurrentHp(); }
    int HealOf(int id, const Skill::LevelParams& params) const {
        // Calculated by player 1, the bullet's owner, but from the maximum HP of the player being
        // healed.
        return PlayerOf(1)->CalcHealHpFromMaxHp(Player::HealType::TapSkill, PlayerOf(id)->statuses.MaxHp,
                                                params.EffectiveRate(), 0, true);
    }
};

TEST_F(HealBulletTest, ABulletTouchingAPlayerAgainAndAgainHealsItOncePerRepeatHitFrame) {
    struct Case {
        int rehit10000;
        int frames;
    };
    // The repeat time turns into frames at 60 a second: 1 s gives 60 and 0.5 s gives 30. For 5 s
    // that would be 300, but the expected wait is 255, the cap on the repeat time.
    for (const Case& c : {Case{10000, 60}, Case{5000, 30}, Case{50000, 255}}) {
        SCOPED_TRACE(c.rehit10000);
        const Skill::LevelParams& params = BulletRow(0, c.rehit10000);
        Hurt(2, 10);
        const int heal = HealOf(2, params);
        ASSERT_GT(heal, 0);
        PlayerHealBullet* bullet = Bullet(params, Center(2), 0.0f);
        Step();
        ASSERT_TRUE(StepUntil([&] { return Hp(2) > 10; }, 3)) << "it heals as it comes";
        // The first heal came just before step 0 of the loop, so it is entered as step -1.
        std::vector<int> heals = {-1};
        // On the player for two steps, off for two: a contact start every fourth step.
        int hp = Hp(2);
        // Two more heals fit and a third does not: with 60 frames they fall from step 59 and from
        // step 119 on, the next could not come before step 179, and the loop ends after 132 steps.
        for (int step = 0; step < 2 * c.frames + 12; ++step) {
            bullet->transform()->SetPosition(step % 4 < 2 ? Center(2)
                                                          : Center(2) + Vector3(0.0f, 5.0f, 0.0f));
            Step();
            if (Hp(2) > hp) {
                EXPECT_EQ(Hp(2) - hp, heal);
                heals.push_back(step);
                hp = Hp(2);
            }
        }
        ASSERT_EQ(heals.size(), 3u);
        for (std::size_t i = 1; i < heals.size(); ++i) {
            EXPECT_GE(heals[i] - heals[i - 1], c.frames);
            // A contact starts every fourth step, so the first one after the wait is at most three
            // steps late.
            EXPECT_LT(heals[i] - heals[i - 1], c.frames + 4) << "at the first contact after them";
        }
        bullet->Disappear();
    }
}

TEST_F(HealBulletTest, WithoutAPenetrationLimitItHealsEachPlayerItCrossesAndPassesWallsAndEnemies) {
    // From beyond player 2 across player 2 and the owner, through a wall and an enemy between them.
    const Vector3 from = Center(2) + Vector3(0.0f, 2.0f, 0.0f);
    const Vector3 middle = (Center(1) + Center(2)) * 0.5f;
    MakeWall(middle + Vector3(0.6f, 0.0f, 0.0f));
    EnemyObject* enemy = AddEnemy(middle - Vector3(0.6f, 0.0f, 0.0f));
    const std::int64_t enemyHp = enemy->GetHp();
    // 60000 is 6 units a second, or 0.1 a step, so the 120 steps allowed below cover 12 units.
    const Skill::LevelParams& params = BulletRow(60000);
    // The heal of player 1 expected below depends on the row allowing the bullet to hit its owner.
    ASSERT_TRUE(params.Master().CanSelfHit());
    Hurt(1, 10);
    Hurt(2, 10);
    PlayerHealBullet* bullet = Bullet(params, from, -90.0f);
    ASSERT_TRUE(StepUntil([&] { return bullet->transform()->position().y < Center(1).y - 2.0f; }, 120));
    EXPECT_FALSE(bullet->IsReleased()) << "walls and players do not end it";
    EXPECT_EQ(Hp(2), 10 + HealOf(2, params));
    EXPECT_EQ(Hp(1), 10 + HealOf(1, params)) << "the owner, whom its row allows";
    EXPECT_EQ(enemy->GetHp(), enemyHp) << "enemies are not touched";
    bullet->Disappear();
}

TEST_F(HealBulletTest, APenetrationCountOf1EndsItAtTheFirstPlayerItHeals) {
    // Speed 0 keeps the bullet on player 2. A count of 1 is used up by the first heal, whereas the
    // 0 of the other tests sets no limit.
    const Skill::LevelParams& params = BulletRow(0, 10000, 1);
    Hurt(2, 10);
    PlayerHealBullet* bullet = Bullet(params, Center(2), 0.0f);
    ASSERT_TRUE(StepUntil([&] { return bullet->IsReleased(); }, 5));
    EXPECT_EQ(Hp(2), 10 + HealOf(2, params));
}

TEST_F(HealBulletTest, APlayerAnotherDeviceRunsKeepsItsHpWhileTheHitSoundPlaysHere) {
    SkillTestAudio audio;
    audio.Register(Sound::TapSkill_HealBuleltHit);
    const Skill::LevelParams& params = BulletRow(0);
    Hurt(2, 10);
    // A different actor id makes player 2 count as run by another device. It is set back to 0 once
    // the steps are done, before the checks.
    PlayerOf(2)->PhotonActorId = 7;
    PlayerHealBullet* bullet = Bullet(params, Center(2), 0.0f);
    Steps(5);
    PlayerOf(2)->PhotonActorId = 0;
    EXPECT_EQ(Hp(2), 10);
    EXPECT_EQ(audio.PlayingSounds(), 1);
    bullet->Disappear();
}

}  // namespace
}  // namespace skillprocesstest
