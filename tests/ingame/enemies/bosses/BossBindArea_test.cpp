// The bind attack (kind 30) of the sample boss 301, row 140 (action 6): a circle of 3 units at the
// hate player for the row's 1 s sign, then the ivy area there for 2 s. A caught player is taken as bound
// (this device is the host), the area shrinks onto it, the binding sits on the player for its 2 s
// and the finishing hit follows at the player's centre; then AIMove. An area that catches no one
// ends by its life; a bound player's death ends the bind without the finishing hit; the boss losing
// a fifth of its HP is stunned. The host answers the first catch report only; a guest leaves the
// pick to the host.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "BossFixture.h"
#include "EnemyHitFixture.h"
#include "LogCapture.h"
#include "core/singletons/Installed.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBindArea.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/bosses/attacks/BindArea/EnemyAttackProcessBindArea.h"
#include "ingame/enemies/core/EnemyPeerRecords.h"
#include "ingame/player/Player.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"

namespace bosstest {
namespace {

using Bind = EnemyAttackProcessBindArea;
using Result = Bind::BindAttackObserverResult;
using Loaded = IngameManagerDefs::LoadedObjects;
constexpr std::int16_t kBindAction = 6;

class BossBindAreaTest : public BossTest {
  protected:
    // The boss standing 5 above the player, its bind attack entered.
    std::shared_ptr<Bind> StartBind() {
        boss = BossInAIMove(Above(5.0f));
        if (!boss) return nullptr;
        boss->coolTime = 100000.0f;
        Step();
        boss->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
        boss->ChangeAttackState(kBindAction);
        Step();
        return std::dynamic_pointer_cast<Bind>(boss->ActionProcesser());
    }
    // The player can take the bind's hits for as long as the test runs.
    void Sturdy() { player->statuses.SetCurrentHp(std::numeric_limits<std::int32_t>::max() / 2); }
    static EnemyAttackBindArea* LiveArea() {
        for (EnemyAttackBindArea* area : engine::FindObjectsByType<EnemyAttackBindArea>())
            if (!area->IsReleased()) return area;
        return nullptr;
    }
    // Steps until the process has a bound player (at most `limit`); true when it has.
    bool StepUntilBound(const Bind& bind, int limit = 200) {
        for (int i = 0; i < limit && !bind.TargetPlayer(); ++i)
            Step();
        return bind.TargetPlayer() != nullptr;
    }

    EnemySpineMiddleBossObject* boss = nullptr;
};

TEST_F(BossBindAreaTest, ACaughtPlayerIsBoundThenFinishedAndTheBossGoesBackToAIMove) {
    testsupport::LogCapture log;
    Sturdy();
    const engine::Vector3 aim = player->GetCenterPosition();
    std::shared_ptr<Bind> bind = StartBind();
    ASSERT_NE(bind, nullptr);
    EXPECT_FLOAT_EQ(bind->BindCancelHpRate(), 0.2f);
    EXPECT_EQ(bind->StartRestraintSound(), Bind::Sound::DryadStartRestraintAttack) << "the defaults";
    EXPECT_EQ(bind->RestraintSound(), Bind::Sound::DryadRestraintAttack);
    EXPECT_EQ(bind->RestraintFinishAttackSound(), Bind::Sound::DryadAfterRestraintAttack);
    ASSERT_EQ(bind->Signs().CircleCount(), 1);
    const auto circles = engine::FindObjectsByType<EnemyAttackAreaCircle>();
    ASSERT_FALSE(circles.empty());
    EXPECT_EQ(LiveArea(), nullptr) << "no area during the sign";

    int signSteps = 0;
    while (bind->Signs().CircleCount() > 0 && signSteps < 200) {
        Step();
        ++signSteps;
    }
    EXPECT_NEAR(signSteps, 60, 1) << "the row's 1 s sign";
    EXPECT_NEAR(boss->LastAttackAngle(), -90.0f, 1.0f) << "aimed at the player below";
    ASSERT_TRUE(StepUntilBound(*bind));
    EXPECT_EQ(bind->TargetPlayer(), player);
    EnemyAttackBindArea* area = LiveArea();
    ASSERT_NE(area, nullptr);
    EXPECT_LT((area->transform()->position() - aim).magnitude(), 0.5f) << "raised where the player stood";
    Step();
    EXPECT_FALSE(area->myCollider->enabled()) << "erased onto the player";
    EnemyAttackSimpleBulletBaseObject* binding = bind->BindingObject();
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->transform()->parent(), player->transform()) << "it sits on the player";
    EXPECT_EQ(binding->specifiedTargetPlayer(), player);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBinding), 1);

    int bindSteps = 0;
    while (LentAttacks(Loaded::EnemyAttackBindFinish) == 0 && bindSteps < 400) {
        Step();
        ++bindSteps;
    }
    EXPECT_NEAR(bindSteps, 120, 2) << "the binding's 2 s";
    EXPECT_EQ(bind->Result(), Result::FinishedBindAttack);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBinding), 0);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 120));
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBindFinish), 0) << "the finishing hit ended first";
    EXPECT_LT(player->statuses.CurrentHp(), std::numeric_limits<std::int32_t>::max() / 2);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBindArea), 0) << "the area ended by its life";
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(BossBindAreaTest, AnAreaThatCatchesNoOneEndsByItsLifeWithoutABinding) {
    std::shared_ptr<Bind> bind = StartBind();
    ASSERT_NE(bind, nullptr);
    Steps(30);
    PlacePlayer(player, Above(12.0f));
    for (int i = 0; i < 100 && !LiveArea(); ++i)
        Step();
    ASSERT_NE(LiveArea(), nullptr);
    EXPECT_TRUE(bind->AliveBindAreaObject());
    int steps = 0;
    while (!boss->IsMoving() && steps < 400) {
        Step();
        ++steps;
    }
    EXPECT_TRUE(boss->IsMoving());
    EXPECT_NEAR(steps, 120, 3) << "the area's 2 s";
    EXPECT_FALSE(bind->AliveBindAreaObject());
    EXPECT_EQ(bind->TargetPlayer(), nullptr);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBinding), 0);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBindArea), 0);
}

// How a bind ends early: the bound player's death (no finishing hit), or the boss losing a fifth
// of its HP (stunned, the stun's chance taking hold; the binding goes with the attack state).
TEST_F(BossBindAreaTest, ABindEndsEarlyAtThePlayersDeathOrAtTheBosssLoss) {
    enemytest::LoadedSkillResources resources;
    const Installed<ISkillCommonResources>::Scope resourcesScope(resources);
    engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    Step();
    for (const Result ending : {Result::DryadStun, Result::PlayerDead}) {
        SCOPED_TRACE(static_cast<int>(ending));
        Sturdy();
        PlacePlayer(player, start());
        std::shared_ptr<Bind> bind = StartBind();
        ASSERT_NE(bind, nullptr);
        // The second case takes the area the first one erased back from its pool.
        ASSERT_TRUE(StepUntilBound(*bind));
        Steps(10);
        ASSERT_NE(bind->BindingObject(), nullptr);
        if (ending == Result::PlayerDead) {
            player->statuses.SetCurrentHp(0);
        } else {
            boss->Hp -= boss->GetMaxHp() / 5;
            engine::Random::InitState(SeedForDrawBelow(2500));
        }
        Steps(2);
        EXPECT_EQ(bind->Result(), ending);
        if (ending == Result::PlayerDead) {
            EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 10));
            EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBindFinish), 0) << "no finishing hit";
        } else {
            EXPECT_TRUE(StepUntilEvent(*boss, Event::Incapacitated, 10));
        }
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBinding), 0) << "the binding went";
        boss->Disappear();
        Steps(200);
    }
}

// The three objects the attack lends are warmed in pools at the quest's preload.
TEST_F(BossBindAreaTest, ItsAreaBindingAndFinishingHitArePooledAtThePreload) {
    std::vector<Loaded> lent;
    for (const EnemyZakoLentKind& kind : EnemyAttack::LentKinds(BossAttack(kBindAction)))
        lent.push_back(kind.kind);
    const std::vector<Loaded> expected = {Loaded::EnemyAttackBindArea, Loaded::EnemyAttackBinding,
                                          Loaded::EnemyAttackBindFinish};
    EXPECT_EQ(lent, expected);
}

// In a room, the host answers the first catch report with one bind record of the same player and
// the boss's sequence; a second report is dropped; a bind record names the bound player.
TEST_F(BossBindAreaTest, TheHostAnswersTheFirstCatchReportOnly) {
    players->SetMultiPlayFlag(true, true, 0);
    PlacePlayer(player, Above(12.0f));
    std::shared_ptr<Bind> bind = StartBind();
    ASSERT_NE(bind, nullptr);
    enemies->PulloutRPCEnemyAttackProcessInfos();
    const int firstHit = static_cast<int>(Bind::RPCParameterKind::FirstPlayerHit);
    bind->OnRPCPlayerAction(0, player->PlayerId, firstHit);
    bind->OnRPCPlayerAction(0, player->PlayerId + 1, firstHit);
    const std::vector<EnemyAttackProcessInfo> sent = enemies->PulloutRPCEnemyAttackProcessInfos();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, static_cast<int>(Bind::RPCParameterKind::BindPlayerByHost));
    EXPECT_EQ(sent[0].versatileId, player->PlayerId);
    EXPECT_EQ(sent[0].sequenceId, boss->EventStateSequenceId());
    EXPECT_EQ(sent[0].enemyId, boss->GetEnemyId());
    EXPECT_EQ(bind->TargetPlayer(), player) << "applied here at once";
    players->SetMultiPlayFlag(false, false, 0);
}

// A guest plays the attack from the host's record: it ignores a catch report (only the host picks),
// waits for the host's pick after its area is gone, and the host's next state ends the wait.
TEST_F(BossGuestTest, AGuestLeavesThePickToTheHostAndWaitsForIt) {
    room->SetServerTime(100000);
    RPCBossEnemyStateNetworkObject attack = Record(Event::Attack, 1, 100000);
    attack.ActionId = kBindAction;
    ASSERT_TRUE(boss->ReflectRPCBossState(attack));
    Step();
    auto bind = std::dynamic_pointer_cast<Bind>(boss->ActionProcesser());
    ASSERT_NE(bind, nullptr);
    enemies->PulloutRPCEnemyAttackProcessInfos();
    bind->OnRPCPlayerAction(0, 1, static_cast<int>(Bind::RPCParameterKind::FirstPlayerHit));
    EXPECT_TRUE(enemies->PulloutRPCEnemyAttackProcessInfos().empty()) << "not the host's";
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBindArea), 1);
    for (int i = 0; i < 130; ++i)
        Step();
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBindArea), 0) << "gone by its life";
    EXPECT_EQ(boss->CurrentStateName(), "EnemySpineMiddleBossObject::AttackState") << "waiting for the pick";
    EXPECT_EQ(bind->TargetPlayer(), nullptr);
    ASSERT_TRUE(boss->ReflectRPCBossState(Record(Event::Move, 2, 100100)));
    Step();
    EXPECT_TRUE(bind->IsExited());
    EXPECT_TRUE(boss->IsMoving());
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBinding), 0);
}

}  // namespace
}  // namespace bosstest
