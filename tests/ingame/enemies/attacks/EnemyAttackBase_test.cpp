// The enemy shot base on the real parts: its row view, power, life, walls, player hits, erasure,
// area clear and collision layers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/attacks/framework/IEnemyAttackCollisionVisualizable.h"
#include "ingame/player/PlayerInvincibleController.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Base = EnemyAttackSimpleBulletBaseObject;
using Loaded = IngameManagerDefs::LoadedObjects;

// A parameter object wraps the row by address, so the row has to outlive it. Integer columns hold
// ten-thousandths where a rate is meant: Versatile1 returns the raw 40000, while VersatileRate1
// returns the same column as 4.0.
TEST_F(EnemyAttackTest, AttackParamReadsTheCobrasRowAndItsSubAttack) {
    const KorvoMasterData::MasterEnemyAttack& row = CobraAttack();
    const Base::AttackParam param(row);
    EXPECT_EQ(param.Master(), &row);
    EXPECT_FLOAT_EQ(param.AttackRate(), 1.0f);
    EXPECT_FLOAT_EQ(param.HitRepeatSec(), 0.5f);
    EXPECT_FLOAT_EQ(param.speed(), 5.0f);
    EXPECT_FLOAT_EQ(param.lifeFrame(), 180.0f);
    EXPECT_FLOAT_EQ(param.signFrame(), 30.0f);
    EXPECT_EQ(param.WallAction(), KorvoMasterData::MasterEnemyAttack::WallAction::Destroy);
    EXPECT_FALSE(param.CanPenetrate());
    EXPECT_EQ(param.Versatile1(), 40000);
    EXPECT_FLOAT_EQ(param.VersatileRate1(), 4.0f);
    EXPECT_FLOAT_EQ(param.VersatileRate2(), 0.3f);
    EXPECT_FLOAT_EQ(param.VersatileRate3(), 1.0f);
    EXPECT_EQ(param.AttackAssetId(), Loaded::EnemyAttackPoisonCobraBullet);
    ASSERT_TRUE(param.VersatileParser().has_value());
    EXPECT_FLOAT_EQ(param.VersatileParser()->GetFloatRate(0), 0.3f);
    EXPECT_FLOAT_EQ(param.VersatileParser()->GetFloatRate(1), 0.5f);

    // The lookups by sub-attack index differ in how they treat an index without a row:
    // GetSubAttackMaster returns null, GetSubAttackParamOrNull an empty optional, and
    // GetSubAttackParam throws std::out_of_range. The cobra's row has one sub-attack, so index 0
    // succeeds and index 1 takes the failing path in all three.
    const KorvoMasterData::MasterEnemyAttack* explosion = Base::GetSubAttackMaster(row, 0);
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->id, 7);
    EXPECT_EQ(explosion->is_sub_attack, 1);
    EXPECT_EQ(explosion->AttackAssetId(), Loaded::EnemyAttackPoisonCobraExplosion);
    EXPECT_FLOAT_EQ(explosion->LifeFrame(), 30.0f);
    EXPECT_EQ(explosion->InGameBuffId(), static_cast<InGameBuffDefs::Kind>(5));
    EXPECT_EQ(Base::GetSubAttackParam(row, 0).Master(), explosion);
    EXPECT_FALSE(explosion->VersatileParser().has_value()) << "an empty text has no parser";
    EXPECT_EQ(Base::GetSubAttackMaster(row, 1), nullptr);
    EXPECT_FALSE(Base::GetSubAttackParamOrNull(row, 1).has_value());
    EXPECT_THROW(Base::GetSubAttackParam(row, 1), std::out_of_range);

    // The asset id is a text that Initialize resolves to a kind, so the copy is initialized again
    // after the edit. A name without a kind ends as None and does not throw.
    KorvoMasterData::MasterEnemyAttack unknown = row;
    unknown.attack_asset_id = "NoSuchObject";
    unknown.Initialize(AttackIndex());
    EXPECT_EQ(Base::AttackParam(unknown).AttackAssetId(), Loaded::None);
}

// Seconds become frames at 60 per second, so 0.5 gives 30. Zero gives no override at all, which is
// different from an override of 0 frames.
TEST(EnemyAttackRules, TheRehitCooldownOfARow) {
    const std::pair<float, std::optional<float>> cases[] = {
        {0.0f, std::nullopt}, {0.5f, 30.0f}, {1.0f, 60.0f}};
    for (const auto& [seconds, frames] : cases)
        EXPECT_EQ(Base::CalcOverridePlayerMutekiFrame(seconds), frames) << seconds;
}

// Owner attack 1200 and attack_rate 15000 give 1800; the row's values reach the shot.
TEST_F(EnemyAttackTest, TheRowSetupTakesPowerFromTheOwnerAndTheRow) {
    EnemySpriteSmallObject* cobra = Spawn(106, Ground() + Vec(6, 0, 0));
    ASSERT_NE(cobra, nullptr);
    // The shot keeps the address of this local copy, as the Master() check shows, so the copy must
    // stay in scope for as long as the shot uses it. Numeric columns such as attack_rate are read
    // directly and need no new Initialize.
    KorvoMasterData::MasterEnemyAttack row = CobraAttack();
    row.attack_rate = 15000;
    StraightShot* shot = MakeShot(Ground());
    shot->Setup(0.0f, cobra, row);
    // The expected power is computed from the spawned owner's own value, with the same float
    // product and truncation towards zero. The literal 1200 case further down only pins the
    // arithmetic.
    EXPECT_EQ(shot->AttackPower(), static_cast<int>(static_cast<float>(cobra->AttackPower()) * 1.5f));
    EXPECT_EQ(shot->Owner(), cobra);
    EXPECT_EQ(shot->Master(), &row);
    EXPECT_FLOAT_EQ(shot->LifeTime(), 180.0f);
    EXPECT_EQ(shot->OverridePlayerMutekiFrame(), std::optional<float>(30.0f));
    EXPECT_TRUE(shot->UseStayingHit());
    // The arithmetic of the rule on the round case.
    EXPECT_EQ(static_cast<int>(1200.0f * row.AttackRate()), 1800);
    // The id is stored before the second set-up because that call, here through the AttackParam
    // overload, replaces it on the same object.
    const int first = shot->EnemyAttackId();
    shot->Setup(0.0f, cobra, Base::AttackParam(row));
    EXPECT_NE(shot->EnemyAttackId(), first) << "a fresh attack id at every set-up";
    // The row is edited in place and the shot set up again. A repeat time of 0 must also clear the
    // 30-frame override left by the earlier set-up, not merely leave it standing.
    row.hit_repeat_sec = 0;
    shot->Setup(0.0f, cobra, row);
    EXPECT_EQ(shot->OverridePlayerMutekiFrame(), std::nullopt) << "the player's default";
}

// Life on the enemy clock; without the automatic end the shot outlives its life but stands.
TEST_F(EnemyAttackTest, TheLifeEndsTheShotOrOnlyItsMotion) {
    for (bool autoLife : {true, false}) {
        SCOPED_TRACE(autoLife);
        StraightShot* shot = MakeShot(Ground());
        int destroyed = 0;
        // The life is 10 frames at 6 units per second. The first 9 steps stay just inside it and
        // cover about 0.9 units, more than the 0.5 asked for below. The next 4 steps bring the
        // total to 13, past the end.
        shot->Setup(0.0f, 100, 1.0f, 1.0f, 6.0f, 10.0f, ElementDefs::Type::None, WallAction::None, false,
                    InGameBuffDefs::Kind::None, 1.0f, 0, false, std::nullopt, autoLife,
                    [&](Vec) { ++destroyed; }, {});
        // The reference turns null once the shot is destroyed, which the raw pointer cannot show.
        // The raw pointer may be used only where the reference or the case says that the shot
        // still stands.
        const engine::ObjectRef<StraightShot> ref(shot);
        Steps(9);
        ASSERT_TRUE(ref.Get());
        EXPECT_NE(dynamic_cast<EnemyAttackCollisionVisualizerNull*>(shot->attackCollisionVisualizer()),
                  nullptr)
            << "its start made the debug view that shows nothing";
        const float x = shot->transform()->position().x;
        EXPECT_GT(x, Ground().x + 0.5f) << "it moves";
        Steps(4);
        EXPECT_EQ(destroyed, autoLife ? 1 : 0);
        EXPECT_EQ(ref.Get() == nullptr, autoLife);
        if (!autoLife) {
            const float stopped = shot->transform()->position().x;
            Steps(5);
            EXPECT_FLOAT_EQ(shot->transform()->position().x, stopped) << "no motion after its life";
            // A negative value leaves the life of 10 as it was, while an accepted one also
            // restarts the timer. The timer had run past 10 by now, so reading 0 proves the
            // restart.
            shot->SetLifeFrame(-1.0f);
            EXPECT_FLOAT_EQ(shot->LifeTime(), 10.0f) << "a negative life is ignored";
            shot->SetLifeFrame(30.0f);
            EXPECT_FLOAT_EQ(shot->Timer(), 0.0f);
            engine::Destroy(shot->gameObject());
            Step();
        }
    }
}

// None passes, Destroy: wall callback, OnDetroyByHit, destroy callback; Bound: wall callback and
// the shot flies on mirrored.
TEST_F(EnemyAttackTest, WallActionsWithTheirCallbackOrder) {
    struct Case {
        WallAction action;
        // The exact order of the entries is compared, so an extra, missing or swapped callback
        // fails the case. An empty journal means that no callback or hook ran.
        std::vector<std::string> journal;
        bool survives;
    };
    const Case cases[] = {
        {WallAction::None, {}, true},
        {WallAction::Destroy, {"wall", "break", "destroy"}, false},
        {WallAction::Bound, {"wall"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        journal.clear();
        // The wall is 0.4 wide around x = 1, so its near face lies at 0.8. At 6 units per second,
        // 20 steps cover about 2 units: enough to come out beyond the far face at 1.2, or to reach
        // the near face and travel well back.
        engine::GameObject* wall = MakeWall(Ground() + Vec(1.0f, 0, 0), {0.4f, 4.0f});
        StraightShot* shot = MakeShot(Ground());
        SetupPlain(
            *shot, 0.0f, 6.0f, c.action, false, 0, false, [&](Vec) { journal.push_back("destroy"); },
            [&](Vec) { journal.push_back("wall"); });
        const engine::ObjectRef<StraightShot> ref(shot);
        Steps(20);
        EXPECT_EQ(journal, c.journal);
        // This has to be an assertion that stops the test, because the checks below read the shot
        // through its raw pointer and the None and Bound cases rely on it being alive.
        ASSERT_EQ(ref.Get() != nullptr, c.survives);
        if (c.action == WallAction::None) {
            EXPECT_GT(shot->transform()->position().x, Ground().x + 1.5f);
        }
        if (c.action == WallAction::Bound) {
            EXPECT_NEAR(Wrapped(shot->Angle()), 180.0f, 1e-3f);
            EXPECT_LT(shot->transform()->position().x, Ground().x + 0.6f);
        }
        if (ref.Get()) engine::Destroy(shot->gameObject());
        engine::Destroy(wall);
        Step();
    }
}

// A 30-degree shot mirrored off a wall above (-30) or to its right (150), and out of the wall's
// reach for 30 further steps without flipping back.
TEST_F(EnemyAttackTest, BounceMirrorsByTheNearestSideAndStaysOut) {
    struct Case {
        const char* name;
        Vec wallCentre;
        engine::Vector2 wallSize;
        // Expected angles are given in the wrapped range, so -30 is written as 330. A horizontal
        // face reverses the vertical part of the flight (30 becomes -30), a vertical face the
        // horizontal part (180 - 30 = 150).
        float expected;
        bool vertical;
    };
    const Case cases[] = {
        {"above", {0.0f, 0.75f, 0.0f}, {6.0f, 1.0f}, 330.0f, true},
        {"right", {0.75f, 0.0f, 0.0f}, {1.0f, 6.0f}, 150.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Both walls have their near face 0.25 from the start. At 30 degrees and 3 units per
        // second, 10 steps cover 0.5 units, that is 0.25 upwards or about 0.43 to the right, so
        // the shot has touched either wall by then.
        engine::GameObject* wall = MakeWall(Ground() + c.wallCentre, c.wallSize);
        StraightShot* shot = MakeShot(Ground() + Vec(0.0f, 0.0f, 0.0f));
        SetupPlain(*shot, 30.0f, 3.0f, WallAction::Bound, false, 0, false, {},
                   [&](Vec) { journal.push_back("wall"); });
        Steps(10);
        ASSERT_FALSE(journal.empty()) << "it reached the wall";
        EXPECT_NEAR(Wrapped(shot->Angle()), c.expected, 1e-3f);
        // The angle is checked after each step because a second flip could be undone by a third,
        // and a single check at the end would then see the right angle again. The 30 steps cover
        // 1.5 units, enough to carry the shot back past its starting coordinate.
        for (int i = 0; i < 30; ++i) {
            Step();
            EXPECT_NEAR(Wrapped(shot->Angle()), c.expected, 1e-3f) << "step " << i;
        }
        const Vec at = shot->transform()->position() - Ground();
        EXPECT_LT(c.vertical ? at.y : at.x, 0.0f) << "back out on its side";
        engine::Destroy(shot->gameObject());
        engine::Destroy(wall);
        Step();
    }
}

// A shot on the player: hurt and gone; a penetrating one stays; an invincible player is not hurt,
// and the non-penetrating shot goes all the same, without OnPlayerHit.
TEST_F(EnemyAttackTest, PlayerHitsByPenetrationAndInvincibility) {
    struct Case {
        const char* name;
        bool penetration;
        bool invincible;
        int hits;
        bool survives;
    };
    const Case cases[] = {
        {"plain", false, false, 1, false},
        {"penetrating", true, false, 1, true},
        {"invincible", false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePlayer(player, Ground());
        // Health is refilled for each case, since the damage of the case before would otherwise
        // carry over. The reference value is read only after the step and the start of the
        // invincibility.
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        Step();
        if (c.invincible) player->InvincibleController()->StartInvincibleByAfterSkillSelect();
        const int hp = player->statuses.CurrentHp();
        // The shot starts 0.6 to the left of the player's centre and covers about 1 unit in 20
        // steps, so it crosses the centre within the case.
        StraightShot* shot = MakeShot(player->GetCenterPosition() + Vec(-0.6f, 0, 0));
        SetupPlain(*shot, 0.0f, 3.0f, WallAction::None, c.penetration);
        const engine::ObjectRef<StraightShot> ref(shot);
        Steps(20);
        // The hit counter is a member of the shot and can be read only while the shot exists, so
        // -1 stands for a shot that is gone. For those cases the health comparison below tells
        // whether the player was hurt.
        EXPECT_EQ(shot ? (ref.Get() ? ref.Get()->playerHits : -1) : -1, c.survives ? c.hits : -1);
        EXPECT_EQ(ref.Get() != nullptr, c.survives);
        EXPECT_EQ(player->statuses.CurrentHp() < hp, c.hits > 0);
        if (ref.Get()) engine::Destroy(shot->gameObject());
        Step();
        if (c.invincible) player->InvincibleController()->Dispose();
    }
}

// Hooks are counted on a surviving shot; a shot that goes is seen through its journal.
TEST_F(EnemyAttackTest, TheHitHookRunsOnlyForAcceptedHits) {
    PlacePlayer(player, Ground());
    Step();
    player->InvincibleController()->StartInvincibleByAfterSkillSelect();
    StraightShot* shot = MakeShot(player->GetCenterPosition() + Vec(-0.6f, 0, 0));
    SetupPlain(*shot, 0.0f, 3.0f, WallAction::None);
    Steps(20);
    EXPECT_TRUE(journal.empty()) << "no OnPlayerHit on an invincible player";
    player->InvincibleController()->Dispose();
    Step();
    StraightShot* second = MakeShot(player->GetCenterPosition() + Vec(-0.6f, 0, 0));
    SetupPlain(*second, 0.0f, 3.0f, WallAction::None);
    Steps(20);
    // The journal is not cleared between the halves, so this one entry also confirms that the
    // first shot added nothing. The absence of "break" shows that ending on a player does not run
    // the hook that a wall runs.
    EXPECT_EQ(journal, std::vector<std::string>{"hit"});
}

// With a specified target another player's contact neither hurts nor ends the shot.
TEST_F(EnemyAttackTest, ASpecifiedTargetLetsOtherPlayersBe) {
    engine::GameObject* other = engine::GameObject::Create("OtherPlayer");
    // The second player sits on an inactive object and serves only as a target with another id, so
    // the contacts in this test come from the real player.
    other->SetActive(false);
    Player* stranger = other->AddComponent<Player>();
    stranger->PlayerId = 2;
    PlacePlayer(player, Ground());
    Step();
    const int hp = player->statuses.CurrentHp();
    StraightShot* shot = MakeShot(player->GetCenterPosition() + Vec(-0.6f, 0, 0));
    SetupPlain(*shot, 0.0f, 3.0f, WallAction::None);
    shot->SetSpecifiedTargetPlayer(stranger);
    const engine::ObjectRef<StraightShot> ref(shot);
    Steps(20);
    EXPECT_TRUE(ref.Get()) << "not ended";
    EXPECT_EQ(player->statuses.CurrentHp(), hp) << "not hurt";
    // The same shot is given the real player as its target and put back on that player's centre,
    // which it had passed by about 0.4 units. Only the target differs from the contact it ignored
    // before.
    shot->SetSpecifiedTargetPlayer(player);
    shot->transform()->SetPosition(player->GetCenterPosition());
    Steps(2);
    EXPECT_FALSE(ref.Get()) << "its own target ends it";
    engine::Destroy(other);
    Step();
}

// The shot is lent from a pool, so the lent count falls from 1 to 0 when it is erased. The second
// call must change nothing: a repeated callback would raise the counter to 2.
TEST_F(EnemyAttackTest, EraseBulletIsServedOnce) {
    auto* shot = catalogue->LendOrInstantiate<Base>(Loaded::EnemyAttackPoisonCobraExplosion, Ground(),
                                                    engine::Quaternion::identity, nullptr);
    ASSERT_NE(shot, nullptr);
    int destroyed = 0;
    SetupPlain(*shot, 0.0f, 0.0f, WallAction::None, true, 2, true, [&](Vec) { ++destroyed; });
    EXPECT_EQ(shot->EraseEnemyBulletSetting(), 2);
    EXPECT_TRUE(shot->IsPossibleDisappearInBarrier());
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackPoisonCobraExplosion), 1);
    shot->EraseBullet();
    shot->EraseBullet();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackPoisonCobraExplosion), 0);
}

// Area clear ends the shots in flight (with their callbacks); the parked ones are not touched.
TEST_F(EnemyAttackTest, AreaClearEndsLiveShotsNotParkedOnes) {
    const Loaded kind = Loaded::EnemyAttackPoisonCobraExplosion;
    int parkedCalls = 0;
    auto* parked = catalogue->LendOrInstantiate<Base>(kind, Ground(), engine::Quaternion::identity, nullptr);
    SetupPlain(*parked, 0.0f, 0.0f, WallAction::None, true, 0, false, [&](Vec) { ++parkedCalls; });
    Steps(2);
    // Ending the first shot directly runs its callback once and parks it before the others are
    // lent. The counter belongs to the callback of that first loan, so it must still read 1 after
    // the clear.
    parked->OnRequestDestroyObject();
    ASSERT_EQ(parkedCalls, 1);
    std::vector<Vec> ended;
    for (int i = 0; i < 3; ++i) {
        auto* live = catalogue->LendOrInstantiate<Base>(kind, Ground() + Vec(static_cast<float>(i), 0, 0),
                                                        engine::Quaternion::identity, nullptr);
        SetupPlain(*live, 0.0f, 0.0f, WallAction::None, true, 0, false, [&](Vec at) { ended.push_back(at); });
    }
    Steps(2);
    ASSERT_EQ(LentAttacks(kind), 3);
    // Assigning the event is enough to end the shots: no step runs between this line and the
    // checks, so the callbacks and the return to the pool happen within the assignment.
    GameManager::Instance()->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    EXPECT_EQ(ended.size(), 3u);
    EXPECT_EQ(LentAttacks(kind), 0);
    EXPECT_EQ(parkedCalls, 1) << "the parked one is not served again";
    // The state is held by the shared GameManager instance, so it is set back here and does not
    // stay at AreaClear after the test.
    GameManager::Instance()->battleContext.currentStateEventId = QuestStateEventId::Gaming;
}

// The include layers of a shot on layer 29: the barrier with the barrier flag; the players'
// attack layers only while a player owns a skill of the erase setting (the sample player owns
// none of setting 7); another layer is left alone.
TEST_F(EnemyAttackTest, IncludeLayersByEraseSettingAndBarrierFlag) {
    struct Case {
        int layer;
        int erase;
        bool barrier;
        // The expected value is a bit mask with one bit per layer, so the barrier layer 19 appears
        // as 1u << 19 and an untouched collider as 0.
        std::uint32_t include;
    };
    const Case cases[] = {
        {29, 0, false, 0},       {29, 0, true, 1u << 19}, {29, 7, false, 0},
        {29, 7, true, 1u << 19}, {12, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << ", erase " << c.erase << ", barrier " << c.barrier);
        StraightShot* shot = MakeShot(Ground(), c.layer);
        SetupPlain(*shot, 0.0f, 0.0f, WallAction::None, true, c.erase, c.barrier);
        // The mask is read straight after the set-up, without a step, so it has to be written
        // during the set-up itself. A new shot is made for each case, so no mask from the case
        // before can be mistaken for a result.
        EXPECT_EQ(shot->GetComponent<engine::CircleCollider2D>()->includeLayers(), c.include);
        engine::Destroy(shot->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace enemyattacks
