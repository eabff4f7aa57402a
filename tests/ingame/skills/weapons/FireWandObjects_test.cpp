// The fire wand's objects from their content templates on the sample rows 7401-7405 (FireWand) and
// 7501 (EvolvedFireWand) with their explosion sub-effects, against sample enemies; the explosion's
// choice by the owner's buffs.
#include <cmath>
#include <map>

#include "AttackFixture.h"
#include "FireWandBuffs.h"
#include "engine/object/Transform.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWand.h"
#include "masterdata/tables/CharacterTables.h"

namespace attacktest {
namespace {

using FireWand = PlayerSkillProcessFireWand;
using SubEffect = FireWand::SubEffectIndex;

// One sample row, given as skill kind and level. The sweeping tests look up everything else about
// a row from this pair through Params.
struct RowCase {
    SkillDefs::Kind skill;
    int level;
};

// The five plain levels come first and the single evolved row last. Tests that loop over this
// table must hold for both kinds, so anything that differs between them is chosen through Evolved.
constexpr RowCase kRows[] = {{SkillDefs::Kind::FireWand, 1}, {SkillDefs::Kind::FireWand, 2},
                             {SkillDefs::Kind::FireWand, 3}, {SkillDefs::Kind::FireWand, 4},
                             {SkillDefs::Kind::FireWand, 5}, {SkillDefs::Kind::EvolvedFireWand, 1}};

// The kind appears as its enum number, not its name. The text goes into SCOPED_TRACE so that a
// failed expectation inside a loop tells which row it came from.
std::string CaseName(const RowCase& c) {
    return std::to_string(static_cast<int>(c.skill)) + " level " + std::to_string(c.level);
}

class FireWandObjectsTest : public AttackTest {
  protected:
    static bool Evolved(const RowCase& c) { return c.skill == SkillDefs::Kind::EvolvedFireWand; }

    // Lends a fireball of the row's kind and sets it up with an end callback that writes through
    // the two pointers. Both targets must outlive the fireball, so the tests keep them as locals
    // declared before the call. Returns null, with nothing written, when no object could be lent.
    AttackSkillCommonBullet* Fireball(const RowCase& c, engine::Vector3 at, float angle, int* disappeared,
                                      engine::Vector3* endedAt) {
        auto* fireball = Lend<AttackSkillCommonBullet>(FireWand::BulletAssetId(Evolved(c)), at);
        if (!fireball) return nullptr;
        // The 10.0f passed here is the base of the damage the tests expect: ceil(10 *
        // EffectiveRate).
        FireWand::SetupFireball(*fireball, 1, Params(c.skill, c.level), 10.0f, 1.0f, angle,
                                [disappeared, endedAt](AttackSkillObject& self) {
                                    // A count instead of a flag, so that a callback run twice
                                    // would show as 2. The position is taken inside the callback
                                    // because the tests look at it only after the fireball has
                                    // been released.
                                    ++*disappeared;
                                    *endedAt = self.transform()->position();
                                });
        return fireball;
    }

    // Destroys the enemies and empties the vector so that no pointer to them remains, then runs a
    // step before the caller goes on. The next row makes enemies with the same ids at the same
    // places, so the old ones have to be gone by then.
    void Clear(std::vector<EnemyObject*>& enemies) {
        for (EnemyObject* enemy : enemies)
            engine::Destroy(enemy->gameObject());
        enemies.clear();
        Step();
    }
};

TEST_F(FireWandObjectsTest, TheSampleRowsGiveTheSpawnDistanceAndNoSpin) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(CaseName(c));
        const FireWand::ExtraParam extra =
            FireWand::CreateExtraParam(Params(c.skill, c.level).VersatileParams());
        // The evolved row spawns its shot 0.1 further out than the plain ones. The spin is 0 on
        // every row.
        EXPECT_FLOAT_EQ(extra.ShotSpawnerFrontDistance, Evolved(c) ? 0.6f : 0.5f);
        EXPECT_FLOAT_EQ(extra.RotationDegreePerFrame, 0.0f);
    }
    // A row without versatile parameters arrives as null, which must give a zero distance.
    EXPECT_FLOAT_EQ(FireWand::CreateExtraParam(nullptr).ShotSpawnerFrontDistance, 0.0f);
}

TEST_F(FireWandObjectsTest, AFireballFliesAlongItsAngleHitsTheFirstEnemyOnceAndEndsThere) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(CaseName(c));
        const Kind kind = FireWand::BulletAssetId(Evolved(c));
        // Counted before the fireball is lent, so that the same number at the end proves it went
        // back to the pool.
        const int idle = Idle(kind);
        // Both enemies stand on the line x = 15 that the fireball climbs from y = 15 at 90
        // degrees. The second is 2 units behind the first, so a fireball that went on after its
        // first hit would reach it.
        std::vector<EnemyObject*> targets = {MakeEnemy(engine::Vector3(15.0f, 20.0f, 0.0f), 1),
                                             MakeEnemy(engine::Vector3(15.0f, 22.0f, 0.0f), 2)};
        int disappeared = 0;
        engine::Vector3 endedAt;
        AttackSkillCommonBullet* fireball =
            Fireball(c, engine::Vector3(15.0f, 15.0f, 0.0f), 90.0f, &disappeared, &endedAt);
        ASSERT_NE(fireball, nullptr);
        std::map<std::uint16_t, int> damages;
        int hits = 0;
        // Counts all hits together and also keeps the damage by enemy id. The total catches a
        // second hit on the same enemy, which the map alone would overwrite.
        fireball->onDamage = [&](AttackSkillObject& self, EnemyObject& enemy) {
            ++hits;
            damages[enemy.GetEnemyId()] = self.damage;
        };
        const Skill::LevelParams& params = Params(c.skill, c.level);
        Steps(2);
        // At 90 degrees the whole speed lies in y and nothing in x.
        EXPECT_NEAR(fireball->rig->velocity().y, params.SpeedRate(), 1e-4f);
        EXPECT_NEAR(fireball->rig->velocity().x, 0.0f, 1e-4f);
        ASSERT_TRUE(StepUntil([&] { return fireball->IsReleased(); }, 120));
        EXPECT_EQ(disappeared, 1);
        EXPECT_EQ(hits, 1);
        // The damage is rounded up: a rate of 1.25 would give 12.5 and so 13. The [] lookup adds
        // enemy 1 with 0 if it was never hit, which fails here, while enemy 2 is asked with
        // contains so that the question adds no entry.
        EXPECT_EQ(damages[1], static_cast<int>(std::ceil(10.0f * params.EffectiveRate())));
        EXPECT_FALSE(damages.contains(2)) << "one hit ends it";
        EXPECT_NEAR(endedAt.x, 15.0f, 0.05f);
        // The fireball ends on contact, not at the enemy's centre at y = 20, so the end point is
        // given a range that leaves room for the size of both bodies.
        EXPECT_GT(endedAt.y, 18.0f);
        EXPECT_LT(endedAt.y, 20.5f);
        EXPECT_EQ(Idle(kind), idle);
        Clear(targets);
    }
}

TEST_F(FireWandObjectsTest, AFireballEndsAtAWallOrAfterItsLifeTime) {
    const RowCase c{SkillDefs::Kind::FireWand, 1};
    const Skill::LevelParams& params = Params(c.skill, c.level);
    // An ASSERT, because the step counts of the second half (88, then at most 4 more) make sense
    // only for a life of 90 frames.
    ASSERT_FLOAT_EQ(params.LifeTime(), 90.0f);
    {
        // The wall is 2 units above the start, on the fireball's path. Ending below y = 12 shows
        // that it stopped at the near side.
        engine::GameObject* wall = MakeWall(engine::Vector3(10.0f, 12.0f, 0.0f));
        int disappeared = 0;
        engine::Vector3 endedAt;
        AttackSkillCommonBullet* fireball =
            Fireball(c, engine::Vector3(10.0f, 10.0f, 0.0f), 90.0f, &disappeared, &endedAt);
        ASSERT_TRUE(StepUntil([&] { return fireball->IsReleased(); }, 60));
        EXPECT_EQ(disappeared, 1);
        EXPECT_LT(endedAt.y, 12.0f);
        engine::Destroy(wall);
        Step();
    }
    // The second flight goes right from another spot with neither wall nor enemy placed in its
    // way, so only its life time can end it.
    int disappeared = 0;
    engine::Vector3 endedAt;
    AttackSkillCommonBullet* fireball =
        Fireball(c, engine::Vector3(5.0f, 5.0f, 0.0f), 0.0f, &disappeared, &endedAt);
    // The flags that SetupFireball must leave behind: the player's death does not end it, a wall
    // does, and staying in contact does not hit again.
    EXPECT_FALSE(fireball->canSelfDisappearByPlayerDie);
    EXPECT_TRUE(fireball->canDestroyByWall);
    EXPECT_FALSE(fireball->useStayingHit);
    // Still flying after 88 steps and gone within 4 more puts the end at step 89 to 92, a small
    // margin around the 90 frames.
    Steps(88);
    EXPECT_FALSE(fireball->IsReleased());
    ASSERT_TRUE(StepUntil([&] { return fireball->IsReleased(); }, 4));
    EXPECT_EQ(disappeared, 1);
    // 90 frames at 60 a second are 1.5 seconds, so a speed of 4 would end it 6 units to the right,
    // at x = 11.
    EXPECT_NEAR(endedAt.x, 5.0f + params.SpeedRate() * 1.5f, 0.3f) << "90 frames at SpeedRate";
}

TEST_F(FireWandObjectsTest, AnExplosionStaysHitsEveryEnemyInsideOnceAndEndsAfterItsLifeTime) {
    for (const RowCase& c : kRows) {
        // Only the two explosions that plain and evolved rows share. The burning one exists on the
        // evolved row alone and is checked with the buffs below.
        for (SubEffect index : {SubEffect::Explosion, SubEffect::SizeUpExplosion}) {
            SCOPED_TRACE(CaseName(c) + " sub-effect " + std::to_string(static_cast<int>(index)));
            const Skill::LevelParams* params =
                FireWand::SubEffect(Params(c.skill, c.level), static_cast<int>(index));
            ASSERT_NE(params, nullptr);
            const engine::Vector3 at(20.0f, 20.0f, 0.0f);
            // Enemies 1 to 3 stand 0.2 apart at x = 20, 20.2 and 20.4, inside the explosion. Enemy
            // 4 at x = 24 is outside and must stay unhit.
            std::vector<EnemyObject*> targets;
            for (std::uint16_t i = 0; i < 3; ++i)
                targets.push_back(
                    MakeEnemy(at + engine::Vector3(0.2f * i, 0.0f, 0.0f), static_cast<std::uint16_t>(i + 1)));
            targets.push_back(MakeEnemy(at + engine::Vector3(4.0f, 0.0f, 0.0f), 4));
            const Kind kind = FireWand::ExplosionAssetId(Evolved(c));
            const int idle = Idle(kind);
            auto* explosion = Lend<AttackSkillCommonStational>(kind, at);
            ASSERT_NE(explosion, nullptr);
            FireWand::SetupExplosion(*explosion, 1, *params, 10.0f, 1.0f);
            std::map<std::uint16_t, int> hits;
            explosion->onDamage = [&](AttackSkillObject& self, EnemyObject& enemy) {
                ++hits[enemy.GetEnemyId()];
                EXPECT_EQ(self.damage, static_cast<int>(std::ceil(10.0f * params->EffectiveRate())));
            };
            // The wall stands right at the explosion's centre, and the trigger handler is also
            // called by hand below, so the result does not depend on whether the physics reports
            // this contact.
            engine::GameObject* wall = MakeWall(at);
            Steps(2);
            AttackSkillObject::OnTriggerCommon(*wall->GetComponent<engine::Collider2D>(), *explosion);
            EXPECT_FALSE(explosion->IsReleased()) << "walls do not end it";
            EXPECT_FLOAT_EQ(explosion->transform()->localScale().x, params->ScaleRate());
            // Hold the enemies where they stand for the whole life.
            for (int frame = 0; frame < 27; ++frame) {
                // Positions are set again after every step, so that whatever moved the enemies
                // during the step cannot carry them out of the explosion or back into it for a new
                // contact.
                Step();
                for (std::size_t i = 0; i < 3; ++i)
                    targets[i]->transform()->SetPosition(at + engine::Vector3(0.2f * i, 0.0f, 0.0f));
            }
            // 2 + 27 = 29 steps have passed, one short of the life of 30 frames, so it must still
            // be there. The wait below allows up to 4 more.
            EXPECT_FALSE(explosion->IsReleased());
            ASSERT_TRUE(StepUntil([&] { return explosion->IsReleased(); }, 4)) << "a life of 30 frames";
            for (std::uint16_t id = 1; id <= 3; ++id)
                EXPECT_EQ(hits[id], 1) << "enemy " << id;
            EXPECT_FALSE(hits.contains(4));
            EXPECT_EQ(Idle(kind), idle);
            engine::Destroy(wall);
            Clear(targets);
        }
    }
}

// Buff skills of the three wand modes, given to the owner as its own buffs.
class FireWandBuffsTest : public FireWandObjectsTest {
  protected:
    std::string Patch() const override { return firewandtest::kFireWandBuffRows; }
};

// Buff 1301 alone enlarges the explosion of both kinds. Buff 1302 alone changes only the evolved
// kind. With both, the evolved wand burns and the plain one still takes the larger explosion.
TEST_F(FireWandBuffsTest, TheBuffsChooseTheExplosionAndTheBurningOneWinsForTheEvolvedKind) {
    struct Case {
        std::vector<int> buffs;
        bool evolved;
        SubEffect expected;
    };
    const Case cases[] = {
        {{}, false, SubEffect::Explosion},
        {{}, true, SubEffect::Explosion},
        {{1301}, false, SubEffect::SizeUpExplosion},
        {{1301}, true, SubEffect::SizeUpExplosion},
        {{1302}, false, SubEffect::Explosion},
        {{1302}, true, SubEffect::BurningExplosion},
        {{1301, 1302}, false, SubEffect::SizeUpExplosion},
        {{1301, 1302}, true, SubEffect::BurningExplosion},
    };
    Player& owner = *players->GetPlayerById(1);
    ASSERT_NE(owner.buffParams, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buffs.size()) + " buffs, evolved " + std::to_string(c.evolved));
        // The cases share one owner, so each must replace the buffs of the one before: the plain
        // wand with 1302 alone comes after two cases with 1301 and still expects the ordinary
        // explosion.
        firewandtest::OwnBuffs(owner, c.buffs, players->PartyBuffParams());
        EXPECT_EQ(FireWand::ExplosionIndex(c.evolved, owner), c.expected);
    }
    // The burning explosion of the evolved row: Flames with the burn, two bursts 6 frames apart.
    const Skill::LevelParams* burning = FireWand::SubEffect(Params(SkillDefs::Kind::EvolvedFireWand, 1),
                                                            static_cast<int>(SubEffect::BurningExplosion));
    ASSERT_NE(burning, nullptr);
    EXPECT_EQ(burning->DamageType(), DamageDefs::Enemy::Flames);
    EXPECT_EQ(burning->SkillNum(), 2);
    EXPECT_FLOAT_EQ(burning->RepeatTime(), 6.0f);
    EXPECT_EQ(FireWand::SubEffect(Params(SkillDefs::Kind::FireWand, 5), 2), nullptr) << "74 has two";
}

// The process table's row check on a sample row of the wand cut short by the patch.
class FireWandShortRowTest : public FireWandObjectsTest,
                             public testing::WithParamInterface<std::pair<const char*, const char*>> {
  protected:
    std::string Patch() const override { return GetParam().first; }
};

TEST_P(FireWandShortRowTest, IsRefusedByTheProcessTableNamingRowClassAndPosition) {
    // Stays empty when the check throws nothing. The search below then finds no match, so an
    // accepted row fails the test as well.
    std::string refusal;
    try {
        SkillProcessTable::Default().CheckMasterRows(*skills);
    } catch (const SkillProcessTableError& e) {
        refusal = e.what();
    }
    EXPECT_NE(refusal.find(GetParam().second), std::string::npos) << refusal;
}

// Each pair is a patch and the refusal it must cause. The id list is split at colons and positions
// count from 0: '7550:7551' fills 0 and 1 and leaves 2 missing, '7450' fills only 0, and the
// versatile value '5000' likewise has no position 1.
INSTANTIATE_TEST_SUITE_P(
    SampleRows, FireWandShortRowTest,
    testing::Values(std::pair{"UPDATE master_skill_effects SET sub_effect_ids = '7550:7551' WHERE id = 7501;",
                              "master_skill_effects row 7501 (PlayerSkillProcessFireWand): sub-effect 2 "
                              "BurningExplosion is missing"},
                    std::pair{"UPDATE master_skill_effects SET sub_effect_ids = '7450' WHERE id = 7404;",
                              "master_skill_effects row 7404 (PlayerSkillProcessFireWand): sub-effect 1 "
                              "SizeUpExplosion is missing"},
                    std::pair{
                        "UPDATE master_skill_effects SET versatile_string_value = '5000' WHERE id = 7403;",
                        "master_skill_effects row 7403 (PlayerSkillProcessFireWand): versatile position 1 "
                        "RotationDegreePerFrame is missing"}));

}  // namespace
}  // namespace attacktest
