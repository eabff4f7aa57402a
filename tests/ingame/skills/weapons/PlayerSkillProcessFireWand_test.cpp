// The fire wand's process for player 1 on the sample rows (74: fireballs 0.5 in front of the owner,
// RepeatTime 12 frames, CoolTime 120 to 96 frames; 75 with the burning explosion of two bursts)
// against sample enemies on quest 10002's first map.
#include <algorithm>
#include <cmath>
#include <set>

#include "FireWandBuffs.h"
#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/weapons/FireWand/EquipmentSkillEvolvedFireWandRadialShockwave.h"
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWand.h"
#include "masterdata/tables/CharacterTables.h"
#include "support/LogCapture.h"

namespace skillprocesstest {
namespace {

using FireWand = PlayerSkillProcessFireWand;
using SubEffect = FireWand::SubEffectIndex;

// An object of the kinds as it first shows, with the frame it showed at.
template <class T>
struct Seen {
    // Identifies the pooled object only. It can be in a later use by the time a test reads it,
    // which is why the values below are copied at the sighting.
    T* object;
    int frame;
    Vector3 position;
    // The row itself, so tests can check by address which row was chosen.
    const Skill::LevelParams* params;
};

// Watch keeps its frame count and the uses already seen in the fixture, so several calls in one
// test continue one timeline and add to the same list.
class PlayerSkillProcessFireWandTest : public SkillProcessTest {
  protected:
    std::string Patch() const override { return firewandtest::kFireWandBuffRows; }

    // Sets the level, then syncs the host's processors so that the process can be fetched without
    // stepping a frame. The result is null when there is no process of the kind or it is not a
    // fire wand, so callers assert before they use it.
    FireWand* Follow(SkillKind kind, int level) {
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
        return dynamic_cast<FireWand*>(Process(kind));
    }

    // Steps `frames` frames, collecting the uses of T of the kinds as they show.
    template <class T>
    void Watch(int frames, std::initializer_list<Kind> kinds, std::vector<Seen<T>>& seen) {
        for (int i = 0; i < frames; ++i) {
            Step();
            ++frame;
            // The search is by class and several kinds share one class, so the kind is compared
            // afterwards. Released objects are skipped, as they still exist in the pool.
            for (T* object : engine::FindObjectsByType<T>()) {
                if (object->IsReleased() ||
                    std::find(kinds.begin(), kinds.end(), object->LoadedObjects()) == kinds.end())
                    continue;
                // The key is the object together with its attack uid. The same use seen again on
                // the next frame is rejected, while a pooled object lent again under another uid
                // counts as a new use.
                if (!uses.emplace(object, object->attackInstanceUid).second) continue;
                seen.push_back({object, frame, object->transform()->position(), object->levelParams});
            }
        }
    }

    // Counts only the frames stepped inside Watch. A test that also calls Step, Steps or StepUntil
    // and then compares frames has to add those frames itself, as the ring test does.
    int frame = 0;
    // Kept across Watch calls, so an object still in use when a second call begins is not recorded
    // twice.
    std::set<std::pair<AttackSkillObject*, int>> uses;
};

TEST_F(PlayerSkillProcessFireWandTest, AFireballLeavesInFrontOfTheOwnerTowardTheNearestTarget) {
    for (const auto& [kind, bullet] : {std::pair{SkillKind::FireWand, Kind::ESFireWandFireball},
                                       std::pair{SkillKind::EvolvedFireWand, Kind::ESEFireWandFireball}}) {
        SCOPED_TRACE(NameOf(kind));
        // The near enemy is 4 units up and the far one 6 units to the right, so the angle shows
        // which was chosen: 90 degrees for the near one, 0 for the far one.
        EnemyObject* near = AddEnemy(Center() + Vector3(0.0f, 4.0f, 0.0f));
        EnemyObject* far = AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
        FireWand* wand = Follow(kind, 1);
        ASSERT_NE(wand, nullptr);
        const Skill::LevelParams& params = *wand->LevelParams();
        // The distance in the row's versatile params is multiplied by the row's scale, so a larger
        // wand also fires from further out.
        const float front = FireWand::CreateExtraParam(params.VersatileParams()).ShotSpawnerFrontDistance *
                            params.ScaleRate();
        // Taken before the watch, so the start position is compared with where the owner stood
        // when the shot was due.
        const Vector3 center = Center();
        std::vector<Seen<AttackSkillCommonBullet>> fireballs;
        Watch<AttackSkillCommonBullet>(4, {bullet}, fireballs);
        ASSERT_EQ(fireballs.size(), 1u);
        AttackSkillCommonBullet* fireball = fireballs.front().object;
        EXPECT_NEAR(fireball->damageHitAngle, 90.0f, 0.5f);
        EXPECT_NEAR(fireballs.front().position.x, center.x, 0.05f);
        EXPECT_NEAR(fireballs.front().position.y, center.y + front, 0.2f) << "at most a step of flight";
        // The fireball carries the wand's main row itself; the sub effect rows belong to the
        // explosions.
        EXPECT_EQ(fireballs.front().params, &params);
        EXPECT_TRUE(fireball->canDestroyByWall);
        EXPECT_FALSE(fireball->useStayingHit);
        EXPECT_FALSE(fireball->canSelfDisappearByPlayerDie);
        Steps(2);
        // With the target straight up, the whole speed has to be in y.
        EXPECT_NEAR(fireball->rig->velocity().y, params.SpeedRate(), 1e-3f);
        // It ends on the near enemy, which it hits, and explodes there.
        ASSERT_TRUE(StepUntil([&] { return fireball->IsReleased(); }, 90));
        EXPECT_GT(Host()->GetTally(kind).hits, 0);
        EXPECT_LT(near->GetHp(), kEnemyHp);
        // The state passes through AreaClear for two frames and is back at Gaming before the next
        // wand is set up.
        game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
        Steps(2);
        game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        // Both enemies are destroyed along with the process, as the next case adds its own pair at
        // the same places.
        Skills().AttackSkills().Remove(kind);
        engine::Destroy(near->gameObject());
        engine::Destroy(far->gameObject());
        Step();
    }
}

TEST_F(PlayerSkillProcessFireWandTest, ATargetGoneBetweenShotsEndsTheCycleAndTheCoolTimeBegins) {
    EnemyObject* enemy = AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    FireWand* wand = Follow(SkillKind::FireWand, 5);
    ASSERT_NE(wand, nullptr);
    const Skill::LevelParams& params = *wand->LevelParams();
    // These asserts pin the sample numbers that the timing below is built on, so a changed row
    // fails here and not as a puzzling frame difference. Three shots per cycle matter: with only
    // one, no second shot would be left to lose its target.
    ASSERT_EQ(params.SkillNum(), 3);
    ASSERT_FLOAT_EQ(params.RepeatTime(), 12.0f);
    ASSERT_FLOAT_EQ(params.CoolTime(), 96.0f);
    std::vector<Seen<AttackSkillCommonBullet>> fireballs;
    // Three frames are fewer than the repeat wait of 12, so just the first of the three shots can
    // have appeared.
    Watch<AttackSkillCommonBullet>(3, {Kind::ESFireWandFireball}, fireballs);
    ASSERT_EQ(fireballs.size(), 1u);
    const int first = fireballs.front().frame;
    engine::Destroy(enemy->gameObject());
    // Back before the cycle's second shot would have found it gone: with the cycle still waiting
    // for a target it would fire now.
    Watch<AttackSkillCommonBullet>(20, {Kind::ESFireWandFireball}, fireballs);
    // The enemy returns some 20 frames after the first shot: later than the second shot's turn at
    // 12, but far ahead of the cycle's end at 108.
    AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    // The 120 frames reach past the latest accepted shot. The first shot came by frame 3, and 3 +
    // 20 + 120 = 143, while the next is due by 3 + 112 = 115.
    Watch<AttackSkillCommonBullet>(120, {Kind::ESFireWandFireball}, fireballs);
    ASSERT_GE(fireballs.size(), 2u);
    // A cycle that kept waiting for a target would fire soon after the enemy's return, at a
    // difference of a little over 20. The accepted range is 108 to 112.
    const int next = fireballs[1].frame - first;
    EXPECT_GE(next, 12 + 96) << "the repeat wait, then the whole cool time";
    EXPECT_LE(next, 12 + 96 + 4);
}

TEST_F(PlayerSkillProcessFireWandTest, TheOwnersBuffsChooseTheExplosionWhenTheFireballEnds) {
    struct Case {
        SkillKind kind;
        std::vector<int> buffs;
        SubEffect expected;
        Kind bomb;
    };
    // Owning both buffs gives the burning explosion only to the evolved wand; the normal wand
    // stops at the larger one. With 1301 alone the evolved wand also gets the larger one.
    const Case cases[] = {
        {SkillKind::FireWand, {}, SubEffect::Explosion, Kind::ESFireWandBomb},
        {SkillKind::FireWand, {1301, 1302}, SubEffect::SizeUpExplosion, Kind::ESFireWandBomb},
        {SkillKind::EvolvedFireWand, {1301}, SubEffect::SizeUpExplosion, Kind::ESEFireWandBomb},
        {SkillKind::EvolvedFireWand, {1301, 1302}, SubEffect::BurningExplosion, Kind::ESEFireWandBomb},
    };
    // One enemy serves all four cases, so it has to survive the damage of each.
    EnemyObject* enemy = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind) + " with " + std::to_string(c.buffs.size()) + " buffs");
        // Sets the case's own buff list on the player before the process is made, so no case
        // depends on the buffs of the one before it.
        firewandtest::OwnBuffs(*PlayerOf(), c.buffs, players->PartyBuffParams());
        FireWand* wand = Follow(c.kind, 1);
        ASSERT_NE(wand, nullptr);
        // Looked up from the wand's current row, as each wand has its own list of sub effects. The
        // result can be null, hence the assert before it is read.
        const Skill::LevelParams* expected =
            FireWand::SubEffect(*wand->LevelParams(), static_cast<int>(c.expected));
        ASSERT_NE(expected, nullptr);
        std::vector<Seen<AttackSkillCommonStational>> explosions;
        Watch<AttackSkillCommonStational>(40, {c.bomb}, explosions);
        // A minimum, because 40 frames may bring further explosions. Only the first SkillNum are
        // examined, and this assert keeps the indexes below inside the list.
        ASSERT_GE(explosions.size(), static_cast<std::size_t>(expected->SkillNum()));
        for (int i = 0; i < expected->SkillNum(); ++i) {
            EXPECT_EQ(explosions[i].params, expected) << "explosion " << i;
            // The enemy was placed 2 units from the owner, so an explosion set off at the owner
            // instead of at the fireball's end would miss this limit of 1.
            EXPECT_LT(std::hypot(explosions[i].position.x - enemy->GetCenterPosition().x,
                                 explosions[i].position.y - enemy->GetCenterPosition().y),
                      1.0f)
                << "where the fireball ended";
        }
        if (c.expected == SubEffect::BurningExplosion) {
            EXPECT_EQ(explosions[0].params->DamageType(), DamageDefs::Enemy::Flames);
            // An exact difference: both frames come from the same Watch call, so no slack is
            // needed. A second burst in the same frame as the first would give 0.
            EXPECT_EQ(explosions[1].frame - explosions[0].frame, 6) << "RepeatTime between the bursts";
        }
        game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
        Steps(2);
        game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        Skills().AttackSkills().Remove(c.kind);
        // All five bombs are back, so the next case cannot record an explosion that belongs to
        // this one.
        EXPECT_EQ(Idle(c.bomb), 5);
    }
    // The burned enemy goes while the master data it reads is alive (the scene's teardown may end
    // the master data first).
    engine::Destroy(enemy->gameObject());
    Step();
}

TEST_F(PlayerSkillProcessFireWandTest, AFireballEndingAfterItsProcessWasReplacedSetsOffNothing) {
    // Capturing begins before the process exists, so an error logged at any point of the
    // replacement fails the last check.
    testsupport::LogCapture log;
    // At 8 units the fireball is still on its way when its process is replaced a few frames later.
    EnemyObject* enemy = AddEnemy(Center() + Vector3(8.0f, 0.0f, 0.0f));
    // Kept to compare with the new process by address; it is not read through after the level-up.
    FireWand* old = Follow(SkillKind::FireWand, 3);
    ASSERT_NE(old, nullptr);
    std::vector<Seen<AttackSkillCommonBullet>> fireballs;
    Watch<AttackSkillCommonBullet>(3, {Kind::ESFireWandFireball}, fireballs);
    ASSERT_EQ(fireballs.size(), 1u);
    // With the target gone neither process fires again; the level-up replaces the process.
    engine::Destroy(enemy->gameObject());
    Steps(2);
    // The single lending so far is the fireball. The count is the reference for the end of the
    // test, where any further fireball or explosion would raise it.
    const int lent = Host()->GetTally(SkillKind::FireWand).lent;
    EXPECT_EQ(lent, 1);
    // Here the replacement is left to the next frame's step, unlike in Follow, which syncs by
    // hand.
    Skills().SetAttackSkillLevel(SkillKind::FireWand, 4);
    Step();
    ASSERT_NE(Process(SkillKind::FireWand), nullptr);
    EXPECT_NE(Process(SkillKind::FireWand), old);
    // The level is a second sign, besides the address, that the process was made anew for level 4.
    EXPECT_EQ(Process(SkillKind::FireWand)->Level(), 4);
    AttackSkillCommonBullet* fireball = fireballs.front().object;
    ASSERT_TRUE(StepUntil([&] { return fireball->IsReleased(); }, 100)) << "its life time or a wall ends it";
    // Gives an explosion three more frames to appear before its absence is checked.
    Steps(3);
    EXPECT_EQ(Host()->GetTally(SkillKind::FireWand).lent, lent) << "no explosion";
    // Idle bombs confirm the count from the pool's side, and idle fireballs show that the orphaned
    // one found its way back without its process.
    EXPECT_EQ(Idle(Kind::ESFireWandBomb), 5);
    EXPECT_EQ(Idle(Kind::ESFireWandFireball), 5);
    EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
}

// Blaze Wand's ring (7553): LifeTime 60 frames, ScaleRate 3, CoolTime 180 frames.
TEST_F(PlayerSkillProcessFireWandTest, TheGodsRareRingGrowsToItsScaleAndPulsesWithNoEnemy) {
    // The ring is meant to need no target, so an enemy on the map would make the test prove
    // nothing.
    ASSERT_EQ(map->GetEnemyDictionary().GetOrAdd(4).Count(), 0) << "no enemy on the map";
    firewandtest::OwnBuffs(*PlayerOf(), {1303}, players->PartyBuffParams());
    ASSERT_NE(Follow(SkillKind::EvolvedFireWand, 1), nullptr);
    using Ring = EquipmentSkillEvolvedFireWandRadialShockwave;
    std::vector<Seen<Ring>> rings;
    Watch<Ring>(3, {Kind::ESEFireWandRadialShockwave}, rings);
    ASSERT_EQ(rings.size(), 1u);
    Ring* ring = rings.front().object;
    const Skill::LevelParams& params = *ring->levelParams;
    // The step counts below follow from these two values: 3 / 60 is a growth of 0.05 a frame, so
    // half the scale, 1.5, takes 30 frames.
    ASSERT_FLOAT_EQ(params.LifeTime(), 60.0f);
    ASSERT_FLOAT_EQ(params.ScaleRate(), 3.0f);
    // It grows by ScaleRate / LifeTime a step: the first step at half the scale is exactly half.
    int growing = 0;
    // The 1e-4 of slack stops the loop when summed floats end just under 1.5; without it one extra
    // step would overshoot to 1.55. The limit of 40 ends the loop if the ring does not grow.
    while (ring->transform()->localScale().x < 1.5f - 1e-4f && growing < 40) {
        Step();
        ++growing;
    }
    EXPECT_NEAR(ring->transform()->localScale().x, 1.5f, 1e-4f) << "half the scale at half the life";
    // The loop used Step directly, which leaves frame unchanged, so its steps are added here by
    // hand.
    const int sinceLent = frame + growing - rings.front().frame;
    EXPECT_NEAR(sinceLent, 30, 1) << "half the life time after its lending";
    EXPECT_TRUE(ring->shockwaveCollider->IsEnableCollider());
    // Thirty frames after the lending, 31 more lead just past the life time of 60, into the close.
    Steps(31);
    // Brings the count up to date with the steps taken outside Watch; otherwise the second ring
    // would seem to come about 60 frames too early.
    frame += growing + 31;
    EXPECT_FLOAT_EQ(ring->transform()->localScale().x, 3.0f);
    EXPECT_FALSE(ring->shockwaveCollider->IsEnableCollider()) << "the close hits nothing";
    EXPECT_FALSE(ring->IsReleased());
    // The close's second, then the cool time, then the next ring.
    Watch<Ring>(60 + 180 + 8, {Kind::ESEFireWandRadialShockwave}, rings);
    ASSERT_EQ(rings.size(), 2u);
    // Counted from lending to lending: 60 of life, 60 of closing and 180 of cool time make at
    // least 300.
    EXPECT_GE(rings[1].frame - rings[0].frame, 60 + 60 + 180);
    // The two rings account for both lendings, so nothing is left over for a fireball.
    EXPECT_EQ(Host()->GetTally(SkillKind::EvolvedFireWand).lent, 2) << "no fireball without a target";
}

TEST_F(PlayerSkillProcessFireWandTest, NoRingWithoutTheGodsRareBuffOrForTheNormalWand) {
    // Each case leaves out one of the two conditions: the evolved wand without the buff, then the
    // normal wand with it.
    for (const auto& [kind, buffs] : {std::pair{SkillKind::EvolvedFireWand, std::vector<int>{}},
                                      std::pair{SkillKind::FireWand, std::vector<int>{1303}}}) {
        SCOPED_TRACE(NameOf(kind));
        firewandtest::OwnBuffs(*PlayerOf(), buffs, players->PartyBuffParams());
        ASSERT_NE(Follow(kind, 1), nullptr);
        // Ten frames are enough to tell, since with both conditions met the ring appears within
        // three.
        Steps(10);
        EXPECT_EQ(Idle(Kind::ESEFireWandRadialShockwave), 5);
        Skills().AttackSkills().Remove(kind);
        Step();
    }
}

}  // namespace
}  // namespace skillprocesstest
