// The enemy target queries of a map object and its per-frame cache, over enemies of the sample
// templates registered on quest 10002's first map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyShield.h"
#include "ingame/field/MapObject.h"

namespace {

using Kind = EnemyDefs::Kind;
using Category = EnemyDefs::Category;
using Race = EnemyDefs::EnemyRace;
using engine::Vector3;

// Runs on a quest started with the sample templates. Enemies are placed relative to the map's
// start position, which most queries also use as their centre, so the distances a test expects can
// be read straight from its offsets.
class Targets : public enemytest::EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the code would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        map = StartQuestWithTemplates();
        ASSERT_NE(map, nullptr);
        start = maps->GetMapStartPosition(map->GetMapId());
    }

    // An enemy of the row at start + offset, registered under (spawner, id).
    EnemyObject* Add(int enemyId, Vector3 offset, int spawnerId, std::uint16_t id, int level = 1) {
        // The kind is looked up from the enemy's row, so the object that is made matches the id
        // that Setup receives.
        const Kind kind = enemies->GetEnemyData(enemyId).EnemyKind();
        EnemyObject* enemy = MakeEnemy(kind, start + offset);
        // A fatal assert cannot be used in a function that returns a value, so a failed setup is
        // reported here and the enemy is registered all the same.
        EXPECT_TRUE(enemy->Setup(Param(enemyId, map, level, spawnerId))) << enemyId;
        // The queries walk this dictionary. An enemy that is made but not registered would be
        // invisible to them.
        map->GetEnemyDictionary().GetOrAdd(spawnerId).Set(id, enemy);
        return enemy;
    }
    static void SwitchOffHitCollider(EnemyObject* enemy) {
        // Makes an enemy untargetable while it stays alive and registered, which keeps this case
        // apart from a dead enemy.
        enemy->GetComponent<engine::Collider2D>()->SetEnabled(false);
    }

    MapObject* map = nullptr;
    Vector3 start;
};

// Five enemies around the start: two at planar distance 5 (first a slime, then an elite cobra), a
// slave boss right above the start (z 7), a dead bird and a rabbit without its hit collider near by.
class Nearest : public Targets {
  protected:
    void SetUp() override {
        Targets::SetUp();
        if (HasFatalFailure()) return;
        // The order of registration is part of the setup: slime, cobra and boss are met in this
        // order, and the tie checks rely on it. The offset (3, 4) gives the cobra a planar
        // distance of exactly 5, the same as the slime's.
        slime = Add(101, {5, 0, 0}, 2, 1);
        cobra = Add(104, {3, 4, 0}, 2, 2);
        boss = Add(192, {0, 0, 7}, 3, 1);
        // The bird at 0.5 and the rabbit at 1 are nearer than the slime and the cobra. A query
        // that forgot to leave out either of them would return it as soon as the boss is ignored.
        Add(102, {0.5f, 0, 0}, 3, 2)->isDead = true;
        SwitchOffHitCollider(Add(103, {1, 0, 0}, 3, 3));
    }
    EnemyObject* slime = nullptr;
    EnemyObject* cobra = nullptr;
    EnemyObject* boss = nullptr;
};

TEST_F(Nearest, FiltersInOrderAndTiesGoToTheFirstMet) {
    const MapObject::EnemyRaceSet slimeRace{Race::Slime};
    const MapObject::EnemyRaceSet cobraRace{Race::PoisonCobra};
    const MapObject::EnemyCategorySet none;
    const MapObject::EnemyCategorySet elite{Category::EliteZako};
    // The boss is a fire slime as well, of the slime race. That is why the kind filter returns it,
    // and why ignoring the slime race leads past it to the cobra.
    const MapObject::EnemyKindSet fireSlime{Kind::FireSlime};
    const MapObject::EnemyIdSet row101{101};
    // A case sets only the filters it is about. A null set means no filter, whereas an empty set
    // lets no enemy through.
    struct Case {
        std::string name;
        const EnemyObject* ignore = nullptr;
        const MapObject::EnemyRaceSet* ignoreRaces = nullptr;
        const MapObject::EnemyCategorySet* categories = nullptr;
        const MapObject::EnemyRaceSet* races = nullptr;
        const MapObject::EnemyKindSet* kinds = nullptr;
        const MapObject::EnemyIdSet* ids = nullptr;
        float radius = 0.0f;
        EnemyObject* expected = nullptr;
    };
    // The radius includes its boundary: at 5 the squares are 25 against 25 and the slime stays, at
    // 4.99 the limit is about 24.9 and both enemies at distance 5 drop out.
    const std::vector<Case> cases = {
        {.name = "no filter: the boss above the start is at planar distance 0", .expected = boss},
        {.name = "the boss ignored: the slime, met before the cobra at the same distance",
         .ignore = boss,
         .expected = slime},
        {.name = "slimes ignored", .ignoreRaces = &slimeRace, .expected = cobra},
        {.name = "an empty category set", .categories = &none, .expected = nullptr},
        {.name = "elites only", .categories = &elite, .expected = cobra},
        {.name = "cobras only", .races = &cobraRace, .expected = cobra},
        {.name = "fire slimes only", .kinds = &fireSlime, .expected = boss},
        {.name = "row 101 only", .ids = &row101, .expected = slime},
        {.name = "radius 5 holds distance 5", .ignore = boss, .radius = 5.0f, .expected = slime},
        {.name = "radius 4.99 does not", .ignore = boss, .radius = 4.99f, .expected = nullptr},
        {.name = "radius 0 is no limit", .ignore = boss, .radius = 0.0f, .expected = slime},
        {.name = "a negative radius is no limit", .ignore = boss, .radius = -1.0f, .expected = slime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first false asks for enemies with or without an active shield, the last one also
        // admits enemies outside the map.
        EXPECT_EQ(map->GetMostNearObject(c.ignore, c.ignoreRaces, c.categories, c.races, c.kinds, c.ids,
                                         false, start, c.radius, false),
                  c.expected);
    }
}

TEST_F(Nearest, FarthestLowestAndHighestFollowTheRegistryOnTies) {
    EXPECT_EQ(map->GetMostFarObject(start, nullptr, 0.0f, false), slime) << "tie with the cobra";
    // With the slime ignored the cobra is the only one left at distance 5, so it wins although it
    // is met later.
    EXPECT_EQ(map->GetMostFarObject(start, slime, 0.0f, false), cobra);
    // The radius caps how far the farthest may be. Within 4 only the boss at planar distance 0
    // remains, and with the boss ignored as well there is no answer.
    EXPECT_EQ(map->GetMostFarObject(start, nullptr, 4.0f, false), boss);
    EXPECT_EQ(map->GetMostFarObject(start, boss, 4.99f, false), nullptr);
    // HP: slime 120, cobra 400, boss 120 (the dead bird and the rabbit are not candidates).
    EXPECT_EQ(map->GetHighestCurrentHPObject(nullptr, false), cobra);
    // The slime and the boss tie at 120 HP and the slime is registered first. Ignoring it on the
    // next line hands the answer to the boss.
    EXPECT_EQ(map->GetLowestCurrentHPObject(nullptr, false), slime);
    EXPECT_EQ(map->GetLowestCurrentHPObject(slime, false), boss);
    // A tenth of 400 is about 40, now below the 120 of the other two. The maximum HP checks that
    // follow must still see the 400.
    cobra->SetHpWithRate(0.1f);
    EXPECT_EQ(map->GetLowestCurrentHPObject(nullptr, false), cobra);
    EXPECT_EQ(map->GetHighestMaxHPObject(nullptr, false), cobra) << "maximum HP unchanged";
    EXPECT_EQ(map->GetLowestMaxHPObject(nullptr, false), slime);
}

// A freed registry slot is refilled by the next enemy of its spawner, which then comes first.
TEST_F(Nearest, AnEnemyInAFreedSlotWinsTheTie) {
    // This takes the slime out and frees the first slot of spawner 2. The newcomer has id 9, above
    // the cobra's 2, and is still met first, so the walk goes by slot and not by id.
    map->GetEnemyDictionary().Find(2)->Remove(1);
    // Five units straight down, which ties with the cobra at distance 5.
    EnemyObject* late = Add(103, {0, -5, 0}, 2, 9);
    EXPECT_EQ(
        map->GetMostNearObject(boss, nullptr, nullptr, nullptr, nullptr, nullptr, false, start, 0, false),
        late);
    // The list shows the same order: the refilled slot, the cobra after it, then the boss of the
    // next spawner.
    EXPECT_EQ(map->GetAliveEnemyList(start, 0.0f, nullptr), (std::vector<EnemyObject*>{late, cobra, boss}));
}

// Two squared distances that differ can have the same root: the enemy met first at that distance
// is the nearest, and when it is not targetable, the other one.
TEST_F(Targets, EqualRootsOfUnequalSquaresGoToTheFirstMetTargetable) {
    // The squares 1 + 3 and 1 + 2 units in the last place both have the root 1 + 1 unit.
    EnemyObject* first = Add(101, {1, 0.000598f, 0}, 2, 1);
    // Near 1 a float moves in steps of about 1.2e-7. The square of 0.000488 is about 2.4e-7, or
    // two steps, and that of 0.000598 about 3.6e-7, or three.
    EnemyObject* nearer = Add(101, {1, 0.000488f, 0}, 2, 2);
    // Kept in float on purpose. In double the two roots would differ and the premise checked below
    // would not hold.
    const auto sqr = [&](const EnemyObject* enemy) {
        const float dx = start.x - enemy->GetCenterPosition().x;
        const float dy = start.y - enemy->GetCenterPosition().y;
        return dx * dx + dy * dy;
    };
    // These two asserts guard the premise. If the start position or the rounding changed, the test
    // would stop here and not pass for a wrong reason.
    ASSERT_LT(sqr(nearer), sqr(first));
    ASSERT_EQ(std::sqrt(sqr(nearer)), std::sqrt(sqr(first)));
    const auto nearest = [&](const EnemyObject* ignore) {
        return map->GetMostNearObject(ignore, nullptr, nullptr, nullptr, nullptr, nullptr, false, start, 0,
                                      false);
    };
    // A comparison of squares would choose the second enemy. By their roots the two tie, so the
    // one met first stays.
    EXPECT_EQ(nearest(nullptr), first);
    EXPECT_EQ(nearest(first), nearer);
    // The first enemy is still registered at the same distance but no longer targetable, and the
    // tie with it must not hide the other one.
    SwitchOffHitCollider(first);
    EXPECT_EQ(nearest(nullptr), nearer);
}

// The query against the walk it is specified as, over a crowd of enemies on a coarse grid (many
// equal distances), some of them not targetable, for random probes, radii and ignored enemies.
TEST_F(Targets, TheNearestIsTheRegistryWalksAnswerForEveryProbe) {
    // A fixed seed gives the same crowd and the same probes on each run, so a failure can be
    // repeated.
    engine::Random::InitState(11);
    std::vector<EnemyObject*> crowd;
    for (int i = 0; i < 48; ++i) {
        // Whole steps from -8 to 8, halved, give a grid from -4 to 4 with 17 points a side. With
        // 48 enemies on it, many are equally far from a probe.
        const Vector3 offset(static_cast<float>(engine::Random::Range(-8, 9)) * 0.5f,
                             static_cast<float>(engine::Random::Range(-8, 9)) * 0.5f, 0.0f);
        // Every third enemy is an elite. The spawner runs through 2 to 5 and the id goes up after
        // each round of four, so no key repeats: i = 13 becomes spawner 3, id 4.
        EnemyObject* enemy =
            Add(i % 3 == 0 ? 104 : 101, offset, 2 + i % 4, static_cast<std::uint16_t>(1 + i / 4));
        // Roughly one in five loses its collider and one in seven dies. One enemy can draw both.
        if (engine::Random::Range(0, 5) == 0) SwitchOffHitCollider(enemy);
        if (engine::Random::Range(0, 7) == 0) enemy->isDead = true;
        crowd.push_back(enemy);
    }
    const MapObject::EnemyCategorySet elite{Category::EliteZako};
    // The walk: a passing enemy whose distance is strictly below the best's replaces it.
    const auto walk = [&](const EnemyObject* ignore, const MapObject::EnemyCategorySet* categories,
                          Vector3 pos, float radius) {
        EnemyObject* best = nullptr;
        // Starts at the largest float, so the first passing enemy is taken whatever its distance.
        float bestDistance = std::numeric_limits<float>::max();
        for (const auto& [spawnerId, enemies] : map->GetEnemyDictionary())
            for (const auto& [enemyId, entry] : enemies) {
                EnemyObject* enemy = entry.Get();
                // IsSkillTarget stands for being targetable, which the dead and those without a
                // hit collider must fail. The null check comes first because the entry is
                // dereferenced right after it.
                if (!enemy || !enemy->IsSkillTarget() || enemy == ignore) continue;
                if (categories && !categories->contains(enemy->Category())) continue;
                const float dx = pos.x - enemy->GetCenterPosition().x;
                const float dy = pos.y - enemy->GetCenterPosition().y;
                const float sqr = dx * dx + dy * dy;
                // The radius is tested on squares and keeps the boundary, while the choice below
                // compares roots. The two must not be unified: unequal squares can share a root,
                // and then the enemy met first has to win.
                if (radius > 0.0f && sqr > radius * radius) continue;
                if (std::sqrt(sqr) < bestDistance) {
                    bestDistance = std::sqrt(sqr);
                    best = enemy;
                }
            }
        return best;
    };
    int found = 0;
    for (int q = 0; q < 300; ++q) {
        // Probes reach 5 units from the start on each axis, one more than the crowd, so some of
        // them lie outside it.
        const Vector3 pos = start + Vector3(static_cast<float>(engine::Random::Range(-10, 11)) * 0.5f,
                                            static_cast<float>(engine::Random::Range(-10, 11)) * 0.5f, 0.0f);
        // Whole radii from 0 to 4, where 0 means no limit. On the half-unit grid an enemy can lie
        // exactly on the boundary.
        const float radius = static_cast<float>(engine::Random::Range(0, 5));
        // The ignored enemy may itself be dead or untargetable, in which case ignoring it must
        // change nothing.
        const EnemyObject* ignore = crowd[static_cast<std::size_t>(engine::Random::Range(0, 48))];
        // One probe in four is limited to elites, so the filter is tested together with ties and
        // radii.
        const MapObject::EnemyCategorySet* categories = q % 4 == 0 ? &elite : nullptr;
        SCOPED_TRACE("query " + std::to_string(q));
        const EnemyObject* expected = walk(ignore, categories, pos, radius);
        EXPECT_EQ(map->GetMostNearObject(ignore, nullptr, categories, nullptr, nullptr, nullptr, false, pos,
                                         radius, false),
                  expected);
        found += expected ? 1 : 0;
    }
    // If nearly all answers were null on both sides, the loop would pass and prove little. Hence
    // more than half of the 300 probes must find someone.
    EXPECT_GT(found, 150) << "most probes find an enemy";
}

TEST_F(Nearest, ListsLeaveTheRadiusBoundaryOut) {
    // The list drops an enemy at exactly the radius, whereas the nearest query keeps it. So 5
    // leaves only the boss at planar distance 0, and 5.01 admits all three.
    EXPECT_EQ(map->GetAliveEnemyList(start, 5.0f, nullptr), std::vector<EnemyObject*>{boss});
    EXPECT_EQ(map->GetAliveEnemyList(start, 5.01f, nullptr), (std::vector<EnemyObject*>{slime, cobra, boss}));
    // A radius of 0 is no limit here either.
    EXPECT_EQ(map->GetAliveEnemyList(start, 0.0f, slime), (std::vector<EnemyObject*>{cobra, boss}));
    EXPECT_EQ(map->GetEnemyPositions(start, 0.0f, cobra),
              (std::vector<Vector3>{slime->GetCenterPosition(), boss->GetCenterPosition()}));
    // The appending form adds the same centres, in the same order, to what the list holds.
    std::vector<Vector3> centres = {Vector3(9.0f, 9.0f, 0.0f)};
    map->AppendAliveEnemyCenters(start, 5.01f, nullptr, centres);
    EXPECT_EQ(centres, (std::vector<Vector3>{Vector3(9.0f, 9.0f, 0.0f), slime->GetCenterPosition(),
                                             cobra->GetCenterPosition(), boss->GetCenterPosition()}));
    // The call adds to what the list holds, so without clearing it the earlier centres would still
    // be there.
    centres.clear();
    map->AppendAliveEnemyCenters(start, 5.0f, nullptr, centres);
    EXPECT_EQ(centres, std::vector<Vector3>{boss->GetCenterPosition()});
}

TEST_F(Nearest, OnScreenBoxesAreStrictAndTheRadiusFormCountsHeight) {
    // The slime is exactly 5 to the side, the cobra 3 and 4 away.
    EXPECT_EQ(map->GetOnScreenEnemyPositions(start, 5.0f, 5.0f, false),
              (std::vector<Vector3>{cobra->GetCenterPosition(), boss->GetCenterPosition()}));
    // The cobra is 3 to the side, which is not below the half width of 3, so it drops out although
    // its 4 up is within 5.
    EXPECT_EQ(map->GetOnScreenEnemyPositions(start, 3.0f, 5.0f, false),
              std::vector<Vector3>{boss->GetCenterPosition()});
    // The last argument swaps the centre for the floor position in the result. The same enemy is
    // chosen as above.
    EXPECT_EQ(map->GetOnScreenEnemyPositions(start, 3.0f, 5.0f, true),
              std::vector<Vector3>{boss->GetFloorPosition()});
    // This form measures in three dimensions and includes the boundary: the slime and the cobra at
    // exactly 5 stay, and at radius 7 the boss joins them.
    EXPECT_EQ(map->GetOnScreenEnemyPositions(start, 5.0f),
              (std::vector<Vector3>{slime->GetCenterPosition(), cobra->GetCenterPosition()}))
        << "the boss is 7 up";
    EXPECT_EQ(map->GetOnScreenEnemyPositions(start, 7.0f).size(), 3u);
    // Here 0 is a real radius and not a missing limit. From height 6.5 the boss is half a unit
    // away and nothing is found, from height 7 the distance is 0 and it is.
    EXPECT_TRUE(map->GetOnScreenEnemyPositions(start + Vector3(0, 0, 6.5f), 0.0f).empty());
    EXPECT_EQ(map->GetOnScreenEnemyPositions(start + Vector3(0, 0, 7), 0.0f),
              std::vector<Vector3>{boss->GetCenterPosition()});
}

// Asked for active shields only, the query passes over an enemy without a shield, one whose shield
// is not up yet and one whose shield is broken, for a farther one whose shield is up.
TEST_F(Targets, ActiveShieldsOnlyPassesOverEnemiesWithoutAnActiveShield) {
    EnemyShield up;
    up.elementType = Element::Type::Fire;
    up.level = 1;
    up.appearType = EnemyShield::AppearType::Beginning;
    up.durationTime = 600.0f;
    // A copy of the first shield that differs only in when it appears, so its being passed over
    // can be due to nothing but the timing.
    EnemyShield later = up;
    later.appearType = EnemyShield::AppearType::SpecifiedTime;
    later.appearTime = 600.0f;
    EnemyObject* broken = Add(101, {0.5f, 0, 0}, 2, 1);
    // The shield is set up first and then broken. This enemy therefore has a shield state, unlike
    // the bare one, and must fail on the state of its shield.
    broken->SetupShield(&up);
    broken->GetShieldState()->SetShieldBreakStatus(false);
    EnemyObject* bare = Add(101, {1, 0, 0}, 2, 2);
    EnemyObject* waiting = Add(101, {2, 0, 0}, 2, 3);
    waiting->SetupShield(&later);
    EnemyObject* shielded = Add(104, {3, 0, 0}, 2, 4);
    shielded->SetupShield(&up);
    // Exactly one of the four may have an effective shield. Without these asserts a wrong setup
    // could look like a wrong answer of the query.
    ASSERT_TRUE(shielded->IsShieldEffective());
    ASSERT_FALSE(waiting->IsShieldEffective());
    ASSERT_FALSE(broken->IsShieldEffective());
    ASSERT_FALSE(bare->IsShieldEffective());
    struct Case {
        std::string name;
        bool activeShieldsOnly;
        const EnemyObject* ignore;
        float radius;
        EnemyObject* expected;
    };
    // The shielded enemy stands at distance 3, behind the other three. Radius 3 still holds it and
    // 2.99 does not.
    const std::vector<Case> cases = {
        {"any enemy: the broken shield is nearest", false, nullptr, 0.0f, broken},
        {"any enemy but the broken one: the unshielded", false, broken, 0.0f, bare},
        {"active shields: the farther shielded one", true, nullptr, 0.0f, shielded},
        {"active shields within 3", true, nullptr, 3.0f, shielded},
        {"active shields within 2.99: none", true, nullptr, 2.99f, nullptr},
        {"active shields, the shielded one ignored: none", true, shielded, 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(map->GetMostNearObject(c.ignore, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         c.activeShieldsOnly, start, c.radius, false),
                  c.expected);
    }
}

TEST_F(Targets, OnlyEnemiesInsideTheMapWhenAsked) {
    EnemyObject* outside = Add(101, {-500, -500, 0}, 2, 1);
    EnemyObject* inside = Add(101, {2, 0, 0}, 2, 2);
    ASSERT_TRUE(outside->CheckOutsideOfMap());
    ASSERT_FALSE(inside->CheckOutsideOfMap());
    // The probe lies on the outside enemy itself. At distance 0 it wins unless the inside-only
    // flag rules it out.
    const Vector3 far = start + Vector3(-500, -500, 0);
    EXPECT_EQ(
        map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, far, 0, false),
        outside);
    EXPECT_EQ(
        map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, far, 0, true),
        inside);
    // Measured from the inside enemy, the outside one is by far the farthest, so again only the
    // flag can turn the answer around.
    EXPECT_EQ(map->GetMostFarObject(start + Vector3(2, 0, 0), nullptr, 0, true), inside);
    // Both enemies share row and level and so their HP, and the outside one is registered first.
    // Without the flag the tie would go to it.
    EXPECT_EQ(map->GetHighestCurrentHPObject(nullptr, true), inside);
    EXPECT_EQ(map->GetRandomTargetEnemy(nullptr, true), inside);
}

TEST_F(Targets, TenEqualEnemiesGiveTheFirstForEveryHpRank) {
    // Spawners 200 and 201 have no spawner row: all ten stand in wave 1 with the same HP.
    std::vector<EnemyObject*> ten;
    // Even indexes go to spawner 200 and odd ones to 201, with ids from 1 to 5 in each: i = 3
    // becomes spawner 201, id 2.
    for (std::uint16_t i = 0; i < 10; ++i)
        ten.push_back(
            Add(101, {static_cast<float>(i), 1, 0}, 200 + i % 2, static_cast<std::uint16_t>(1 + i / 2)));
    ASSERT_EQ(ten[1]->GetHp(), ten[0]->GetHp());
    // The registry walks spawner 200 (even ones) before spawner 201.
    EXPECT_EQ(map->GetHighestCurrentHPObject(nullptr, false), ten[0]);
    EXPECT_EQ(map->GetLowestCurrentHPObject(nullptr, false), ten[0]);
    // With the first enemy ignored the answer is index 2 and not 1, because index 1 sits under the
    // later spawner.
    EXPECT_EQ(map->GetHighestMaxHPObject(ten[0], false), ten[2]);
    EXPECT_EQ(map->GetLowestMaxHPObject(nullptr, false), ten[0]);
    // Now indexes 0 and 2 are both out, one ignored and one dead, and the next of spawner 200 is
    // index 4.
    ten[2]->isDead = true;
    EXPECT_EQ(map->GetLowestMaxHPObject(ten[0], false), ten[4]);
}

// With nothing registered each of these queries has a neutral answer: null for a single enemy, an
// empty list, or a count of 0.
TEST_F(Targets, EmptyRegistryAnswersNoneEmptyAndZero) {
    EXPECT_EQ(
        map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, start, 0, false),
        nullptr);
    EXPECT_EQ(map->GetMostFarObject(start, nullptr, 0, false), nullptr);
    EXPECT_EQ(map->GetLowestMaxHPObject(nullptr, false), nullptr);
    EXPECT_EQ(map->GetRandomTargetEnemy(nullptr, false), nullptr);
    EXPECT_TRUE(map->GetAliveEnemyList(start, 0, nullptr).empty());
    EXPECT_TRUE(map->GetOnScreenEnemyPositions(start, 10, 10, false).empty());
    EXPECT_EQ(map->GetEnemyObjectCount(), 0);
    EXPECT_EQ(map->GetEnemyKindCount(Kind::FireSlime), 0);
}

TEST_F(Targets, RandomTargetsAreTargetableAndNotTheIgnoredOne) {
    EnemyObject* a = Add(101, {1, 0, 0}, 2, 1);
    EnemyObject* b = Add(103, {2, 0, 0}, 2, 2);
    Add(102, {3, 0, 0}, 2, 3)->isDead = true;
    // With one enemy ignored and the bird dead a single candidate is left, so one draw settles it
    // without a seed.
    EXPECT_EQ(map->GetRandomTargetEnemy(a, false), b);
    engine::Random::InitState(5);
    std::vector<EnemyObject*> drawn;
    // Forty draws between two candidates, from a fixed seed, make it certain enough that both turn
    // up.
    for (int i = 0; i < 40; ++i)
        drawn.push_back(map->GetRandomTargetEnemy(nullptr, false));
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), a), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), b), drawn.end());
    // The two counts must add up to all 40 draws, which rules out a null or the dead bird among
    // them.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), a) + std::count(drawn.begin(), drawn.end(), b), 40);
}

// The categories and races the cache tells apart (the sample data has no middle or map boss with a
// sprite template), with a dead slime and a slime without its hit collider that it leaves out.
TEST_F(Targets, TheCacheCountsCategoriesRacesAndKindsOncePerFrame) {
    Add(101, {1, 0, 0}, 2, 1);                       // common
    Add(104, {2, 0, 0}, 2, 2);                       // elite
    Add(194, {3, 0, 0}, 2, 3);                       // common lich
    Add(191, {5, 0, 0}, 3, 2);                       // hidden admin boss
    Add(192, {6, 0, 0}, 3, 3);                       // slave boss
    EnemyObject* plant = Add(193, {7, 0, 0}, 4, 1);  // common blood plant
    Add(101, {8, 0, 0}, 4, 2)->isDead = true;
    SwitchOffHitCollider(Add(101, {9, 0, 0}, 4, 3));
    // This count only reads what the last rebuild stored, so it says 0 although enemies are
    // registered.
    EXPECT_EQ(map->GetCommonEnemyCount(), 0) << "before the first rebuild";
    EXPECT_FALSE(map->GetCacher().IsCached());
    // This count rebuilds the cache when the frame has none yet. It has to come before the counts
    // that only read, or they would report old numbers.
    EXPECT_EQ(map->GetBoosEnemyObjectCount(), 2) << "the elite and the slave boss";
    EXPECT_TRUE(map->GetCacher().IsCached());
    // Eight enemies are registered. The dead slime and the one without a collider are left out,
    // which leaves six.
    EXPECT_EQ(map->GetEnemyObjectCount(), 6) << "the admin boss counts here";
    EXPECT_EQ(map->GetFlowerEnemyObjectCount(), 1);
    // The slime, the lich and the blood plant: race does not take an enemy out of the common
    // category.
    EXPECT_EQ(map->GetCommonEnemyCount(), 3);
    EXPECT_EQ(map->GetEliteZakoCount(), 1);
    EXPECT_EQ(map->GetMiddleBossCount(), 0);
    EXPECT_EQ(map->GetMapBossCount(), 1) << "the slave boss";
    // All six but the cobra are of this kind, the lich and the blood plant included, so a count by
    // kind says nothing about race.
    EXPECT_EQ(map->GetEnemyKindCount(Kind::FireSlime), 5);
    EXPECT_EQ(map->GetEnemyKindCount(Kind::FirePoisonCobra), 1);
    EXPECT_EQ(map->GetEnemyKindCount(Kind::WaterBird), 0);
    const auto& flowers = map->GetCacher().GetCachedTargettableFlowerEnemies(map->GetEnemyDictionary());
    EXPECT_EQ(flowers, std::vector<EnemyObject*>{plant});
    // A death later in the frame is not seen until the next frame's first rebuilding count.
    plant->isDead = true;
    EXPECT_EQ(map->GetEnemyObjectCount(), 6);
    Step();
    // A new frame clears the flag but not the stored numbers, which is why the next count still
    // includes the dead plant.
    EXPECT_FALSE(map->GetCacher().IsCached());
    EXPECT_EQ(map->GetCommonEnemyCount(), 3) << "stale until a rebuilding count";
    // The flower count rebuilds, so from here the plant is gone from the others too: common goes
    // from 3 to 2 and the total from 6 to 5.
    EXPECT_EQ(map->GetFlowerEnemyObjectCount(), 0);
    EXPECT_EQ(map->GetCommonEnemyCount(), 2);
    EXPECT_EQ(map->GetEnemyObjectCount(), 5);
}

// Wipe-out counting: a dying enemy with WithoutWipeoutCheck still counts, a lich never does, a dead
// enemy without the flag does not.
TEST_F(Targets, LiveCountKeepsFlaggedDeadEnemiesAndNeverALich) {
    struct Case {
        int enemy;
        bool dead;
        bool withoutWipeoutCheck;
        bool counted;
    };
    const std::vector<Case> cases = {
        {101, false, false, true},  {101, true, true, true},  {101, true, false, false},
        {194, false, false, false}, {194, true, true, false}, {104, false, true, true},
    };
    // The enemies of earlier cases stay registered, so the expected value is a running total: 1,
    // 2, 2, 2, 2, 3.
    int expected = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EnemyObject* enemy =
            Add(c.enemy, {static_cast<float>(i), 0, 0}, 2, static_cast<std::uint16_t>(i + 1));
        enemy->isDead = c.dead;
        enemy->WithoutWipeoutCheck = c.withoutWipeoutCheck;
        expected += c.counted ? 1 : 0;
        EXPECT_EQ(map->CountLiveEnemy(), expected) << "case " << i;
    }
    // Checks the table itself: three of its six rows are marked as counted.
    EXPECT_EQ(expected, 3);
}

TEST_F(Targets, MapEnemyIdsRunFromOneAndSkipZeroOnTheWrap) {
    EXPECT_EQ(map->GetNewMapEnemyId(), 1);
    EXPECT_EQ(map->GetNewMapEnemyId(), 2);
    // Draws the ids 3 to 65534. The fatal assert ends the loop at the first 0 instead of reporting
    // thousands of failures.
    for (int i = 3; i < 65535; ++i)
        ASSERT_NE(map->GetNewMapEnemyId(), 0);
    // The largest value of 16 bits, the width of the registry's enemy key. A plain increment would
    // wrap to 0 here, so the next id has to step over it to 1.
    EXPECT_EQ(map->GetNewMapEnemyId(), 65535);
    EXPECT_EQ(map->GetNewMapEnemyId(), 1) << "the 65536th id";
    EXPECT_EQ(map->GetNewMapEnemyId(), 2);
}

}  // namespace
