// The friendly-fire base on the real pools, the sample players' hurt boxes and Box2D triggers: its
// player penetration and histories, the owner's self hit, breakables, heals and the pause.
#include <vector>

#include "AttackFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/skills/framework/AttackSkillFriendlyFireBulletBase.h"

namespace attacktest {
namespace {

using engine::Vector3;

// A friendly-fire object that records its hooks; it moves only where the test puts it.
class FriendlyFireProbe final : public AttackSkillFriendlyFireBulletBase {
  public:
    // Clears the records together with the base's state, so that a probe the pool lends out again
    // does not carry an earlier case's hits into the exact comparisons below.
    void Reset() override {
        AttackSkillFriendlyFireBulletBase::Reset();
        hits.clear();
        updates = moves = 0;
    }
    // Keeps order and repeats: a player hit twice appears twice, so a test can compare the whole
    // sequence of hits and not just their number.
    void OnHitPlayer(::Player& hitPlayer) override { hits.push_back(hitPlayer.PlayerId); }
    void OnUpdate(float) override { ++updates; }
    void MoveProgress(float) override { ++moves; }

    std::vector<int> hits;
    int updates = 0;
    int moves = 0;
};

constexpr Kind kProbeKind = Kind::ESEExWaterSpiritSacredStaffHealBullet;
// Far from the two players at (0, 0) and (8, 0) and from the crate at (0, 8), so a probe of radius
// 0.5 parked here touches none of them.
const Vector3 kAway(-30.0f, -30.0f, 0.0f);

class FriendlyFireTest : public AttackTest {
  protected:
    void SetUp() override {
        AttackTest::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function. Without this check
        // the lines below would go on with a fixture that is only partly built.
        if (HasFatalFailure()) return;
        // The name given here is the one the template text uses for its component, and the
        // template's asset name is that of the pool's kind, so the three registrations have to
        // agree.
        registry_.Register<FriendlyFireProbe>("FriendlyFireProbe");
        RegisterTemplate(AssetName(kProbeKind),
                         R"({"root": {"name": ")" + AssetName(kProbeKind) + R"(", "layer": 24, "components": [
                             {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
                             {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
                             {"type": "FriendlyFireProbe"}]}})");
        ingame->Pool()->RegisterAttackPool(kProbeKind, 2);
        owner()->transform()->SetPosition(Vector3(0.0f, 0.0f, 0.0f));
        partner()->transform()->SetPosition(Vector3(8.0f, 0.0f, 0.0f));
        Step();
    }

    ::Player* owner() const { return players->GetPlayerById(1); }
    ::Player* partner() const { return players->GetPlayerById(2); }

    // Rock's first row with the re-hit time (x 10000 seconds) and self-hit setting.
    const Skill::LevelParams& Row(int hitRepeatSec10000 = 0, int canSelfHit = 0) {
        // Works on a copy of the sample row, so one case's settings do not leak into the next. A
        // value of 10000 is one second, which the re-hit test sees as 60 frames.
        KorvoMasterData::MasterSkillEffect row = SampleRow();
        row.hit_repeat_sec = hitRepeatSec10000;
        row.can_self_hit = canSelfHit;
        row.life_time = 1000000;
        return RowParams(row);
    }

    // A probe of player 1, away from everyone, playing; `players` < 0 leaves the count unset.
    FriendlyFireProbe* Probe(const Skill::LevelParams& params, int playerCount, bool stayingHit = false,
                             bool breakable = true) {
        auto* probe = Lend<FriendlyFireProbe>(kProbeKind, kAway);
        probe->Setup(1, 10.0f, 1.0f, kAway, 0.0f, &params, false, stayingHit, breakable, false);
        // The flag and the count are written after Setup. The two steps then run while the probe
        // is still away from everyone, so the first contact is the one a test makes by moving it.
        probe->canHitPlayer = true;
        if (playerCount >= 0) probe->SetPlayerPenetrationCount(playerCount);
        Steps(2);
        return probe;
    }

    // Puts the probe on the player's centre for `frames` steps, then away for two.
    void Visit(FriendlyFireProbe& probe, const ::Player& player, int frames = 2) {
        probe.transform()->SetPosition(player.GetCenterPosition());
        Steps(frames);
        // A probe that reached its limit during the visit has gone back to the pool and must not
        // be moved any more. One that is still in use leaves for two steps, so that the next visit
        // is a new contact start.
        if (probe.IsReleased()) return;
        probe.transform()->SetPosition(kAway);
        Steps(2);
    }
};

TEST_F(FriendlyFireTest, PlayerPenetrationDecidesWhomItHitsAndWhenItEnds) {
    struct Case {
        const char* name;
        int count;  // -1: no SetPlayerPenetrationCount
        bool stayingHit;
        // The players visited in turn (two steps on each); the owner may be hit (can_self_hit 1).
        std::vector<int> visits;
        std::vector<int> hits;
        // The visit after which the object is gone; -1: it stays.
        int endsAt;
    };
    // With staying hits, count 0 gives two hits per visit, one for each step, so two visits make
    // four. With count 2 the visits to 2 and 1 use up the limit, the probe ends at visit index 1
    // and the third visit is not made.
    const std::vector<Case> cases = {
        {"a default set-up hits no player", -1, true, {2, 1, 2}, {}, -1},
        {"count 0 hits at every contact start", 0, false, {2, 2, 2}, {2, 2, 2}, -1},
        {"count 0 with staying hits hits at every step of a contact", 0, true, {2, 2}, {2, 2, 2, 2}, -1},
        {"count 2 goes at the second player hit", 2, false, {2, 1, 2}, {2, 1}, 1},
        {"count 1 goes at the first", 1, true, {2, 1}, {2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FriendlyFireProbe* probe = Probe(Row(0, 1), c.count, c.stayingHit);
        int endedAt = -1;
        for (std::size_t visit = 0; visit < c.visits.size() && !probe->IsReleased(); ++visit) {
            Visit(*probe, *players->GetPlayerById(c.visits[visit]));
            if (probe->IsReleased()) endedAt = static_cast<int>(visit);
        }
        EXPECT_EQ(probe->hits, c.hits);
        EXPECT_EQ(endedAt, c.endsAt);
        // A probe that was never given a count has -1 here and is expected to keep histories as
        // well; only an explicit 0 goes without. The check also runs on probes that are already
        // released.
        EXPECT_EQ(probe->HasPlayerHitHistories(), c.count != 0) << "histories only for a limited count";
        if (!probe->IsReleased()) probe->Disappear();
    }
}

TEST_F(FriendlyFireTest, ALimitedCountHitsTheSamePlayerAgainAfterItsReHitFramesCappedAt255) {
    struct Case {
        int hitRepeatSec10000;
        int frames;
    };
    // One second is 60 frames. Five seconds would be 300 and is held at 255. A row value of 0 does
    // not mean a hit at every step: it still gives a window, of 32 frames.
    for (const Case& c : {Case{0, 32}, Case{10000, 60}, Case{50000, 255}}) {
        SCOPED_TRACE(c.hitRepeatSec10000);
        // The limit of 9 leaves room for the three hits measured here, so the probe is not ended
        // by its count before the loop is over.
        FriendlyFireProbe* probe = Probe(Row(c.hitRepeatSec10000), 9, true);
        probe->transform()->SetPosition(partner()->GetCenterPosition());
        std::vector<int> hitSteps;
        // Long enough for the first hit and two full windows, too short for a third window. With
        // 32 frames the loop runs 74 steps: hits at s, s + 32 and s + 64 fit, s + 96 does not.
        for (int step = 0; step < 2 * c.frames + 10; ++step) {
            const std::size_t before = probe->hits.size();
            Step();
            if (probe->hits.size() > before) hitSteps.push_back(step);
        }
        ASSERT_EQ(hitSteps.size(), 3u);
        // Compares distances between hits, so the result does not depend on the step at which the
        // first contact is noticed.
        EXPECT_EQ(hitSteps[1] - hitSteps[0], c.frames);
        EXPECT_EQ(hitSteps[2] - hitSteps[1], c.frames);
        probe->Disappear();
    }
}

TEST_F(FriendlyFireTest, TheOwnerIsHitOnlyWhenTheRowAllowsSelfHits) {
    for (const int canSelfHit : {0, 1}) {
        SCOPED_TRACE(canSelfHit);
        FriendlyFireProbe* probe = Probe(Row(0, canSelfHit), 0);
        Visit(*probe, *owner());
        // The partner is visited in both cases as a control: a probe that hits nobody at all would
        // fail the case without self hits too.
        Visit(*probe, *partner());
        const std::vector<int> expected = canSelfHit ? std::vector<int>{1, 2} : std::vector<int>{2};
        EXPECT_EQ(probe->hits, expected);
        probe->Disappear();
    }
}

TEST_F(FriendlyFireTest, ABreakableObjectBreaksOnlyOnTheOwnersDeviceAndOnlyWhenItMay) {
    struct Case {
        const char* name;
        int ownerActor;
        bool breakable;
        bool broken;
    };
    const Case cases[] = {
        {"the owner is this device's player", 0, true, true},
        {"the owner is run by another device", 7, true, false},
        {"the object may not break breakables", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* crate = engine::GameObject::Create("Crate");
        crate->SetTag("BreakableObject");
        // Eight units from either player, so the crate is the only thing the probe meets there.
        crate->transform()->SetPosition(Vector3(0.0f, 8.0f, 0.0f));
        crate->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        auto* breakable = crate->AddComponent<BreakableObject>();
        FriendlyFireProbe* probe = Probe(Row(), 0, false, c.breakable);
        int told = 0;
        probe->onHitBreakableObjecct = [&told](AttackSkillFriendlyFireBulletBase&, ::Player& by) {
            EXPECT_EQ(by.PlayerId, 1);
            ++told;
        };
        // The owner belongs to another device only during the two steps of contact. The id is put
        // back before the checks and the release, so that the next case starts from a local owner.
        owner()->PhotonActorId = c.ownerActor;
        probe->transform()->SetPosition(Vector3(0.0f, 8.0f, 0.0f));
        Steps(2);
        owner()->PhotonActorId = 0;
        EXPECT_EQ(breakable->IsBroken(), c.broken);
        EXPECT_EQ(told, c.broken ? 1 : 0);
        probe->Disappear();
        engine::Destroy(crate);
        Step();
    }
}

TEST_F(FriendlyFireTest, HealLocalPlayerHealsOnlyAPlayerThisDeviceRuns) {
    FriendlyFireProbe* probe = Probe(Row(), 0);
    // Starting from 10, a heal of 5 gives 15 for actor 0 and leaves 10 for actor 7. The partner's
    // id is put back before the result is read.
    for (const int actor : {7, 0}) {
        SCOPED_TRACE(actor);
        partner()->PhotonActorId = actor;
        partner()->statuses.SetCurrentHp(10);
        probe->HealLocalPlayer(partner(), 5);
        partner()->PhotonActorId = 0;
        EXPECT_EQ(partner()->statuses.CurrentHp(), actor == 0 ? 15 : 10);
    }
    // A null player has to be accepted without effect; the test passes here simply by getting past
    // the call.
    probe->HealLocalPlayer(nullptr, 5);
    probe->Disappear();
}

TEST_F(FriendlyFireTest, DamageToPlayerIsTheOwnersShotHitRecordedUnderItsEnemyAttackId) {
    // A re-hit time of one second, with no step between the calls below, keeps the second real hit
    // inside the window opened by the first.
    FriendlyFireProbe* probe = Probe(Row(10000), 0);
    const int hp = partner()->statuses.CurrentHp();
    EXPECT_FALSE(probe->DamageToPlayer(nullptr, 30));
    EXPECT_TRUE(probe->DamageToPlayer(partner(), 30));
    // Checks only that hit points went down, since the amount actually lost need not equal the 30
    // passed in.
    EXPECT_LT(partner()->statuses.CurrentHp(), hp);
    EXPECT_FALSE(partner()->damageHistory.IsPossibleDamage(probe->enemyAttackId));
    EXPECT_FALSE(probe->DamageToPlayer(partner(), 30)) << "the same attack within its re-hit frames";
    probe->Disappear();
}

TEST_F(FriendlyFireTest, NothingRunsInTheActionPause) {
    FriendlyFireProbe* probe = Probe(Row(), 0, true);
    const int updates = probe->updates;
    // Without this, the comparison of moves with updates would also hold for a probe that never
    // ran.
    EXPECT_GT(updates, 0);
    EXPECT_EQ(probe->moves, updates) << "MoveProgress follows OnUpdate at each step";
    game->RequestPauseStatus(true);
    Steps(2);
    // Read two steps after the request, so the test does not depend on the exact step at which the
    // pause takes hold. From here on the counter has to stand still.
    const int paused = probe->updates;
    Visit(*probe, *partner(), 5);
    EXPECT_EQ(probe->updates, paused);
    EXPECT_EQ(probe->moves, paused);
    EXPECT_TRUE(probe->hits.empty());
    game->RequestPauseStatus(false);
    Steps(2);
    EXPECT_GT(probe->updates, paused);
    // The same visit after the pause does hit, which shows that the empty list before came from
    // the pause and not from a misplaced probe.
    Visit(*probe, *partner());
    EXPECT_FALSE(probe->hits.empty());
    probe->Disappear();
}

}  // namespace
}  // namespace attacktest
