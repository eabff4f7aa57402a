#include "ingame/enemies/core/EnemySpriteSmallObject.h"

#include <gtest/gtest.h>

#include <list>

#include "TestTornadoes.h"
#include "ZakoFixture.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/services/Installed.h"
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/IEnemyTatsumakiRegistry.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using Kind = EnemyDefs::Kind;
using Type = DamageDefs::Enemy;

class EnemySpriteSmallObjectTest : public enemytest::ZakoTest {
  protected:
    // A fire slime (row 101) started on the map with a recording behaviour, one step taken.
    EnemySpriteSmallObject* Started(engine::Vector3 offset = {}, std::optional<AreaBoundsInt> bounds = {}) {
        EnemySpriteSmallObject* monster = Lend(101, start + offset, 12, 1, bounds);
        if (!monster) return nullptr;
        behaviour = Record(*monster);
        monster->Play();
        Step();
        return monster;
    }
    void RecordHitStop(EnemyObject& monster, float frames) {
        monster.actionByDamageType = monster.referenceActionByDamageType = Type::Direct;
        monster.HitStopFrame = frames;
    }
    std::shared_ptr<enemytest::RecordingBehaviour> behaviour;
};

// A common monster without walk-in or wake-up starts in the action phase and enters and updates
// its behaviour in its first step.
TEST_F(EnemySpriteSmallObjectTest, EntersTheActionPhaseAndItsBehaviourInItsFirstStep) {
    EnemySpriteSmallObject* monster = Lend(101, start);
    ASSERT_NE(monster, nullptr);
    ASSERT_FALSE(monster->IsWaitWakeUp());
    ASSERT_FALSE(monster->NeedForceMove());
    EXPECT_TRUE(monster->WaitDeadAnim);
    behaviour = Record(*monster);
    monster->Play();
    EXPECT_EQ(monster->GetPhase(), ActionPhase);
    EXPECT_EQ(behaviour->enters, 0);
    Step();
    EXPECT_EQ(behaviour->enters, 1);
    EXPECT_EQ(behaviour->updates, 1);
    EXPECT_TRUE(behaviour->firstEntrySeen);
    EXPECT_TRUE(behaviour->IsProcessing);
    EXPECT_EQ(behaviour->EnterCount, 1);
    Step();
    EXPECT_EQ(behaviour->enters, 1) << "entered once while it stays in the action phase";
    EXPECT_EQ(behaviour->updates, 2);
}

// The appearances: a monster of a boss category fades in as an elite one does (150 enemy frames)
// with its collider off and comes to its action phase when the fade ends; a walk-in placed on open
// ground finds the ground ahead in its first step and its back edge in the second; a sleeping
// monster waits in phase 3 until a player comes within its wake-up distance.
TEST_F(EnemySpriteSmallObjectTest, AppearsByFadeInWalkInOrAfterWakingUp) {
    EnemySpriteSmallObject* elite = Lend(192, start + engine::Vector3(-3.0f, 0.0f, 0.0f), 12, 1);
    ASSERT_NE(elite, nullptr);
    ASSERT_TRUE(elite->GetIsBossKind());
    elite->Play();
    EXPECT_EQ(elite->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::Appear));
    EXPECT_TRUE(elite->GetIsAppearing());
    EXPECT_FALSE(elite->MyCollider()->enabled());
    EXPECT_FALSE(elite->IsSkillTarget());
    int fadeSteps = 0;
    while (elite->GetPhase() == static_cast<int>(EnemySpriteSmallObject::Phase::Appear) && fadeSteps < 300) {
        Step();
        ++fadeSteps;
    }
    EXPECT_EQ(fadeSteps, 150);
    EXPECT_EQ(elite->GetPhase(), ActionPhase);
    EXPECT_FALSE(elite->GetIsAppearing());
    EXPECT_TRUE(elite->MyCollider()->enabled());

    KorvoMasterData::MasterEnemySpawner walkIn = *Param(101, map, 1, 12).spawnerMaster;
    walkIn.appear_direction = static_cast<int>(EnemyForceMoveAppearProcesserDefs::DirectionKind::Down);
    EnemySpriteSmallObject* walker = Lend(101, start, 12, 2, std::nullopt, &walkIn);
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(walker->NeedForceMove());
    auto walking = Record(*walker);
    walker->Play();
    EXPECT_EQ(walker->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::ForceMoveAppearing));
    EXPECT_FALSE(walker->MyCollider()->enabled());
    Step();
    EXPECT_TRUE(walker->MyCollider()->enabled()) << "open ground ahead: collidable from the first step";
    EXPECT_EQ(walker->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::ForceMoveAppearing));
    Step();
    EXPECT_EQ(walker->GetPhase(), ActionPhase);
    EXPECT_TRUE(walker->MyCollider()->enabled());
    EXPECT_EQ(walking->enters, 0) << "entered from the first step that starts in the action phase";
    Step();
    EXPECT_EQ(walking->enters, 1);

    KorvoMasterData::MasterEnemySpawner sleeping = *Param(101, map, 1, 12).spawnerMaster;
    sleeping.enemy_wake_up_distance = 30000;
    sleeping.Initialize();
    EnemySpriteSmallObject* sleeper =
        Lend(101, start + engine::Vector3(0.0f, 6.0f, 0.0f), 12, 3, std::nullopt, &sleeping);
    ASSERT_NE(sleeper, nullptr);
    auto dreaming = Record(*sleeper);
    Player* player = AddPlayer(1, start + engine::Vector3(0.0f, -4.0f, 0.0f));
    sleeper->Play();
    EXPECT_EQ(sleeper->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::WaitWakeUp));
    Steps(5);
    EXPECT_EQ(sleeper->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::WaitWakeUp));
    EXPECT_EQ(dreaming->enters, 0);
    player->transform()->SetPosition(start + engine::Vector3(0.0f, 4.0f, 0.0f));
    Steps(2);
    EXPECT_EQ(sleeper->GetPhase(), ActionPhase) << "a player within 3 units wakes it";
    Step();
    EXPECT_EQ(dreaming->enters, 1);
}

// A recorded Direct hit of 6 frames: 6 enemy frames in phase 9 (the move speed held at 0), the
// behaviour exited in the first of them and entered again in the first step back in phase 4.
TEST_F(EnemySpriteSmallObjectTest, HitStopHoldsSixFramesAndReentersTheBehaviourAfter) {
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    const float speed = monster->MoveSpeed;
    ASSERT_GT(speed, 0.0f);
    RecordHitStop(*monster, 6.0f);
    for (int frame = 1; frame <= 5; ++frame) {
        Step();
        SCOPED_TRACE(frame);
        EXPECT_EQ(monster->GetPhase(), EnemySpriteSmallObject::HitStopPhase);
        EXPECT_TRUE(monster->IsAcitveHitStop);
        EXPECT_EQ(monster->MoveSpeed, 0.0f);
        EXPECT_EQ(behaviour->exits, 1) << "exited in the first step of the hit stop";
        EXPECT_FALSE(behaviour->IsProcessing);
        EXPECT_EQ(behaviour->updates, 1);
    }
    Step();
    EXPECT_EQ(monster->GetPhase(), ActionPhase) << "the sixth frame ends it";
    EXPECT_EQ(monster->actionByDamageType, Type::None);
    EXPECT_FALSE(monster->IsAcitveHitStop);
    EXPECT_EQ(monster->MoveSpeed, speed);
    EXPECT_EQ(behaviour->enters, 1);
    Step();
    EXPECT_EQ(behaviour->enters, 2) << "entered again in the first step back in the action phase";
    EXPECT_EQ(behaviour->exits, 1);
    EXPECT_EQ(behaviour->updates, 2);
}

// A hit stop ended by another reaction (a blow-up) leaves the move speed restored, also after
// the blow-up ends.
TEST_F(EnemySpriteSmallObjectTest, HitStopEndedByABlowUpRestoresTheMoveSpeed) {
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    const float speed = monster->MoveSpeed;
    RecordHitStop(*monster, 30.0f);
    Steps(2);
    ASSERT_EQ(monster->MoveSpeed, 0.0f);
    // What the blow-up dispatch does: its types recorded, then the processer's start hook.
    monster->actionByDamageType = monster->referenceActionByDamageType = Type::BlowUpByBomb;
    monster->OnStartBlowup();
    EXPECT_EQ(monster->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::BlownUp));
    EXPECT_FALSE(monster->IsAcitveHitStop);
    EXPECT_EQ(monster->MoveSpeed, speed);
    EXPECT_FALSE(monster->IsEnableContactDamage());
    EXPECT_EQ(behaviour->blowUpStarts, 1);
    Steps(2);
    EXPECT_EQ(monster->MoveSpeed, speed) << "the enemy base no longer holds it at 0";
    monster->OnFinishBlowup();
    EXPECT_EQ(monster->GetPhase(), ActionPhase);
    EXPECT_EQ(monster->actionByDamageType, Type::None);
    EXPECT_TRUE(monster->IsEnableContactDamage());
    EXPECT_EQ(behaviour->blowUpFinishes, 1);
    Steps(2);
    EXPECT_EQ(monster->MoveSpeed, speed);
    EXPECT_TRUE(behaviour->IsProcessing);
}

// While a player's level-up stops the enemies a monster in phase 4 neither updates, exits nor
// has its position clipped into its movement area; afterwards it does.
TEST_F(EnemySpriteSmallObjectTest, LevelUpStopNeitherUpdatesExitsNorClips) {
    EnemySpriteSmallObject* monster = Started({}, AreaBoundsInt(0, 0, 2, 2));
    ASSERT_NE(monster, nullptr);
    const int updates = behaviour->updates;
    enemies->StopEnemyByPlayerLevelUp(1.0f, 10.0f, 1.0f);
    monster->transform()->SetLocalPosition(engine::Vector3(-5.0f, -5.0f, 0.0f));
    Steps(5);
    EXPECT_EQ(behaviour->updates, updates);
    EXPECT_EQ(behaviour->exits, 0);
    EXPECT_TRUE(behaviour->IsProcessing);
    EXPECT_LT(monster->transform()->localPosition().x, -4.0f) << "not clipped";
    ASSERT_TRUE(StepUntil([&] { return !enemies->IsEnemyStoppedByPlayerLevelUp(); }, 60));
    Step();
    EXPECT_GT(behaviour->updates, updates);
    EXPECT_GE(monster->transform()->localPosition().x, 0.0f) << "clipped into the area";
    EXPECT_GE(monster->transform()->localPosition().y, 0.0f);
}

// Killed while blown up: phase 14 at its next step, OnDead, no further Exit (the blow-up already
// exited it), then back to its pool with the death sound's path.
TEST_F(EnemySpriteSmallObjectTest, KilledWhileBlownUpDiesWithoutAFurtherExit) {
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    const int lent = Lent(Kind::FireSlime);
    monster->OnStartBlowup();
    Step();
    ASSERT_EQ(behaviour->exits, 1);
    monster->KillWithoutCount();
    Step();
    EXPECT_EQ(behaviour->deaths, 1);
    EXPECT_EQ(behaviour->exits, 1);
    EXPECT_TRUE(monster->IsReleased());
    EXPECT_EQ(Lent(Kind::FireSlime), lent - 1);
    EXPECT_EQ(monster->ActionProcesser(), nullptr);
}

// Released while its behaviour runs: Exit exactly once, then the behaviour is dropped.
TEST_F(EnemySpriteSmallObjectTest, ReleaseWhileProcessingExitsOnce) {
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(behaviour->IsProcessing);
    ASSERT_TRUE(map->DisappearEnemy(12, 1));
    EXPECT_EQ(behaviour->exits, 1);
    EXPECT_FALSE(behaviour->IsProcessing);
    EXPECT_EQ(monster->ActionProcesser(), nullptr);
    Steps(2);
    EXPECT_EQ(behaviour->exits, 1);
}

// A behaviour that owns its death: the monster stays, returns to phase 0 each step and OnDead
// runs again in every step.
TEST_F(EnemySpriteSmallObjectTest, UniqueDeadAnimationRepeatsOnDeadEveryStep) {
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    monster->DisableDefaultDeadAnimation();
    EXPECT_FALSE(monster->WaitDeadAnim);
    monster->KillWithoutCount();
    Steps(3);
    EXPECT_EQ(behaviour->deaths, 3);
    EXPECT_EQ(behaviour->exits, 1);
    EXPECT_EQ(monster->GetPhase(), 0);
    EXPECT_FALSE(monster->IsReleased());
    ASSERT_TRUE(map->DisappearEnemy(12, 1));
    EXPECT_EQ(behaviour->exits, 1) << "no second exit at the release";
}

// A recorded reaction waits while its damage-type row is missing (the request stays, the monster
// acts on); with its row it starts in the next step: phase 7 for a push-up, the behaviour exited,
// back in phase 4 with both types and the inhale record cleared and the behaviour entered again
// once it ends (31 frames of rise and fall, then the row's 10 frames).
TEST_F(EnemySpriteSmallObjectTest, ARecordedReactionWaitsForItsRowThenRunsAndEnds) {
    static std::list<fieldtest::WrittenTables> kept;
    fieldtest::WrittenTables& tables = kept.emplace_back();
    CopySampleEnemyTables(tables);
    std::erase_if(*tables.lists.masterEnemyDamageTypes,
                  [](const KorvoMasterData::MasterEnemyDamageType& row) { return row.id == 6; });
    enemies->SetupMasterTables(tables);
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    monster->actionByDamageType = monster->referenceActionByDamageType = Type::PushUp;
    monster->enemyInhaleParams = std::make_unique<EnemyPushUpStateParams>(7);
    Steps(2);
    EXPECT_EQ(monster->actionByDamageType, Type::PushUp) << "it waits for its row";
    EXPECT_EQ(monster->GetPhase(), ActionPhase);
    EXPECT_EQ(monster->currentDamageReactionProcesser, nullptr);
    enemies->SetupMasterTables(Sample());
    Step();
    EXPECT_EQ(monster->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::PushUp));
    ASSERT_NE(monster->currentDamageReactionProcesser, nullptr);
    EXPECT_TRUE(monster->currentDamageReactionProcesser->IsActive());
    EXPECT_EQ(behaviour->exits, 1);
    const int enters = behaviour->enters;
    ASSERT_TRUE(StepUntil([&] { return monster->GetPhase() == ActionPhase; }, 120));
    EXPECT_EQ(monster->actionByDamageType, Type::None);
    EXPECT_EQ(monster->referenceActionByDamageType, Type::None);
    EXPECT_EQ(monster->enemyInhaleParams, nullptr);
    EXPECT_EQ(monster->currentDamageReactionProcesser, nullptr);
    Step();
    EXPECT_EQ(behaviour->enters, enters + 1) << "entered again in the first step back";
}

// A tornado record waits while its tornado is not registered; with it the lift starts: phase 6 on
// the flying layer without contact damage and the behaviour told; when it ends (the monster pulled
// in, spun, thrown and 120 frames after) the layer, the contact damage and the behaviour are back.
TEST_F(EnemySpriteSmallObjectTest, ATornadoRecordWaitsForItsTornadoThenLiftsTheMonster) {
    EnemySpriteSmallObject* monster = Started();
    ASSERT_NE(monster, nullptr);
    monster->actionByDamageType = monster->referenceActionByDamageType = Type::Tatsumaki;
    monster->enemyInhaleParams = std::make_unique<EnemyTatsumakiInhaleStateParams>(5);
    Steps(2);
    EXPECT_EQ(monster->actionByDamageType, Type::Tatsumaki) << "no tornado registry: it waits";
    EXPECT_EQ(monster->GetPhase(), ActionPhase);
    enemytest::TestTornadoes tornadoes;
    tornadoes.tornadoes[5].position = monster->GetCenterPosition() + engine::Vector3(0.5f, 0.0f, 0.0f);
    engine::Installed<IEnemyTatsumakiRegistry>::Scope installed(tornadoes);
    Step();
    EXPECT_EQ(monster->GetPhase(), static_cast<int>(EnemySpriteSmallObject::Phase::Tatsumaki));
    EXPECT_EQ(monster->CurrentInGameLayer(), InGameLayer::Value::FlyingEnemy);
    EXPECT_FALSE(monster->IsEnableContactDamage());
    EXPECT_EQ(behaviour->blowUpStarts, 1);
    ASSERT_TRUE(StepUntil([&] { return monster->GetPhase() == ActionPhase; }, 600));
    EXPECT_EQ(monster->CurrentInGameLayer(), InGameLayer::Value::Enemy);
    EXPECT_TRUE(monster->IsEnableContactDamage());
    EXPECT_EQ(behaviour->blowUpFinishes, 1);
    EXPECT_EQ(monster->actionByDamageType, Type::None);
    EXPECT_EQ(monster->enemyInhaleParams, nullptr);
}

}  // namespace

namespace {

class TargetChoiceTest : public EnemySpriteSmallObjectTest {
  protected:
    // The player list is cached at the start of each frame: one frame after adding players.
    EnemySpriteSmallObject* StartedAmongPlayers(engine::Vector3 offset = {}) {
        Step();
        return Started(offset);
    }
    int Target(const EnemySpriteSmallObject& monster) const {
        const Player* target = monster.GetTargetPlayer();
        return target ? target->PlayerId : 0;
    }
};

// The nearest targetable player, searched again only every 8 frames.
TEST_F(TargetChoiceTest, NearestPlayerIsSearchedEveryEightFrames) {
    AddPlayer(1, start + engine::Vector3(2.0f, 0.0f, 0.0f));
    Player* second = AddPlayer(2, start + engine::Vector3(6.0f, 0.0f, 0.0f));
    EnemySpriteSmallObject* monster = StartedAmongPlayers();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(Target(*monster), 1);
    EXPECT_EQ(monster->CheckNearPlayerTimer(), EnemySpriteSmallObject::NearPlayerSearchIntervalFrame);
    second->transform()->SetPosition(start + engine::Vector3(1.0f, 0.0f, 0.0f));
    Steps(7);
    EXPECT_EQ(Target(*monster), 1) << "the timer still runs";
    Step();
    EXPECT_EQ(Target(*monster), 2);
}

// Two players at the same distance: the first of the targetable list.
TEST_F(TargetChoiceTest, EqualDistancesGoToTheFirstTargetable) {
    AddPlayer(2, start + engine::Vector3(-3.0f, 0.0f, 0.0f));
    AddPlayer(1, start + engine::Vector3(3.0f, 0.0f, 0.0f));
    EnemySpriteSmallObject* monster = StartedAmongPlayers();
    ASSERT_NE(monster, nullptr);
    ASSERT_EQ(players->TargetablePlayers().size(), 2u);
    EXPECT_EQ(Target(*monster), players->TargetablePlayers().front()->PlayerId);
}

// A forced hate holds while its timer runs and the player is targetable; when that player dies
// the monster falls back to the nearest player (at the next search).
TEST_F(TargetChoiceTest, ForcedHateHoldsThenFallsBackToTheNearest) {
    AddPlayer(1, start + engine::Vector3(2.0f, 0.0f, 0.0f));
    Player* far = AddPlayer(2, start + engine::Vector3(6.0f, 0.0f, 0.0f));
    EnemySpriteSmallObject* monster = StartedAmongPlayers();
    ASSERT_NE(monster, nullptr);
    monster->SetForceHatePlayer(2, 120.0f);
    Steps(20);
    EXPECT_EQ(Target(*monster), 2);
    EXPECT_EQ(monster->ForceHatePlayerId(), 2);
    far->statuses.SetCurrentHp(0);
    Step();
    EXPECT_EQ(monster->ForceHatePlayerId(), 0);
    EXPECT_EQ(monster->HateTimer(), 0.0f);
    Steps(8);
    EXPECT_EQ(Target(*monster), 1);
}

// The parent enemy's target comes before the spawner's and the nearest; the spawner's target
// before the nearest; each only while it can be targeted.
TEST_F(TargetChoiceTest, ParentEnemyThenSpawnerTargetThenNearest) {
    Player* first = AddPlayer(1, start + engine::Vector3(-4.0f, 0.0f, 0.0f));
    Player* second = AddPlayer(2, start + engine::Vector3(4.0f, 0.0f, 0.0f));
    Step();
    EnemySpriteSmallObject* parent = Lend(101, start + engine::Vector3(-3.0f, 0.0f, 0.0f), 13, 1);
    ASSERT_NE(parent, nullptr);
    Record(*parent);
    parent->Play();
    EnemySpriteSmallObject* child = Started(engine::Vector3(3.0f, 0.0f, 0.0f));
    ASSERT_NE(child, nullptr);
    child->SetParentEnemyInfo({13, 1, {}, 1.0f});
    child->SetupTargetPlayer(second);
    Step();
    EXPECT_EQ(Target(*parent), 1);
    EXPECT_EQ(Target(*child), 1) << "the parent's target, not the nearer player";
    ASSERT_TRUE(map->DisappearEnemy(13, 1));
    Step();
    EXPECT_EQ(Target(*child), 2) << "the spawner's target";
    child->SetupTargetPlayer(first);
    first->statuses.SetCurrentHp(0);
    Steps(9);
    EXPECT_EQ(Target(*child), 2) << "the nearest targetable";
}

}  // namespace
