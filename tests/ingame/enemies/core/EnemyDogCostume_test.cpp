// The dog costume on the regular monsters of the sample rows against the sample player, with the
// Dogify effect of the developer buff 90: one costume per enemy, none without the flag, the end with its
// smoke and the enemy's look given back, the death, the session's end, and the costume following
// and animating as its enemy moves.
#include <gtest/gtest.h>

#include "ZakoKindFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/services/Installed.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/enemies/core/EnemyDogifyBuffViewer.h"
#include "ingame/enemies/core/EnemyDogifyVisualManager.h"
#include "ingame/enemies/core/IEnemyDogifyRequests.h"
#include "ingame/enemies/core/TapSkillPetRifySmokeEffect.h"
#include "masterdata/tables/BuffTables.h"

namespace zakokinds {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;

class DogCostumeTest : public ZakoKindTest {
  protected:
    void SetUp() override {
        ZakoKindTest::SetUp();
        if (HasFatalFailure()) return;
        costumes.Initialize();
        Step();
    }
    void TearDown() override {
        costumes.Dispose();
        ZakoKindTest::TearDown();
    }

    // The enemy carries buff 90 (its Dogify effect), or no longer.
    // (The buff keeps pointers to its rows: they live as long as the test.)
    void Dogify(EnemyObject& enemy) {
        const auto& lists = Sample().Tables();
        const KorvoMasterData::MasterInGameBuff* buff = nullptr;
        for (const auto& row : *lists.masterInGameBuffs)
            if (row.id == 90) buff = &row;
        for (const auto& row : *lists.masterInGameBuffEffectSets)
            if (row.in_game_buff_id == 90) dogEffect = row;
        ASSERT_NE(buff, nullptr) << "buff 90 in the sample rows";
        ASSERT_EQ(dogEffect.id, 9001);
        dogEffect.Initialize();
        enemy.BuffProcesser().AddInGameBuffEffect(nullptr, *buff, dogEffect, false, nullptr);
    }
    static void EndDogify(EnemyObject& enemy) {
        enemy.BuffProcesser().ClearInGameBuff(kDogified, InGameBuffEffectDetailDefs::Kind::Dogify);
    }

    // The game paused (the enemies stand) or running.
    void Pause(bool pause) {
        GameManager::Instance()->RequestPauseStatus(pause);
        Step();
    }

    static bool Dogified(EnemyObject& enemy) { return enemy.BuffProcesser().GetCalcParams().Dogify; }

    int Idle(Loaded kind) const { return catalogue->Pool()->loadedObjectPools().CountInactive(kind); }
    // Smoke puffs out of their pool.
    static int Smokes() {
        int out = 0;
        for (const TapSkillPetRifySmokeEffect* smoke :
             engine::FindObjectsByType<TapSkillPetRifySmokeEffect>())
            out += smoke->gameObject()->activeSelf() && !smoke->IsReleasedObject() ? 1 : 0;
        return out;
    }

    // The costume lent last (the one object of the pool that is active).
    static EnemyDogifyBuffViewer* Costume() {
        for (EnemyDogifyBuffViewer* costume : engine::FindObjectsByType<EnemyDogifyBuffViewer>())
            if (!costume->IsReleased()) return costume;
        return nullptr;
    }

    static std::string Motion(const EnemyDogifyBuffViewer& costume) {
        return costume.costumeSpriteAnimator->GetCurrentAnimatorStateInfo(0).name;
    }

    // Dogifies the enemy and asks for its costume: the costume once it is on, null if none came.
    EnemyDogifyBuffViewer* Dress(EnemyObject& enemy) {
        Dogify(enemy);
        if (HasFatalFailure()) return nullptr;
        costumes.RequestCheckDogfiEnemy(player->PlayerId, enemy, nullptr);
        return StepUntil([&] { return Costume() != nullptr; }, 5) ? Costume() : nullptr;
    }

    // A slime 3 units right of the player.
    EnemySpriteSmallObject* Slime() {
        PlacePlayer(player, start() + Vec(4, 5, 0));
        Step();
        return Spawn(101, player->GetCenterPosition() + Vec(3, 0, 0));
    }

    static constexpr auto kDogified = static_cast<InGameBuffDefs::Kind>(90);
    KorvoMasterData::MasterInGameBuffEffectSet dogEffect;
    EnemyDogifyVisualManager costumes;
};

// Two requests for one dogified enemy: one costume, the enemy hidden behind it, locked and still
// colliding.
TEST_F(DogCostumeTest, TwoRequestsGiveOneCostume) {
    EnemySpriteSmallObject* slime = Slime();
    ASSERT_NE(slime, nullptr);
    Dogify(*slime);
    const int idle = Idle(Loaded::TapSkillPetRifyDogCostume);
    // The petrify's explosion reaches the running manager through the installed seam.
    IEnemyDogifyRequests* requests = engine::Installed<IEnemyDogifyRequests>::Get();
    ASSERT_EQ(requests, &costumes);
    requests->RequestCheckDogfiEnemy(player->PlayerId, *slime, nullptr);
    requests->RequestCheckDogfiEnemy(player->PlayerId, *slime, nullptr);
    Steps(4);
    EXPECT_EQ(costumes.QueuedCount(), 0u);
    EXPECT_EQ(costumes.DressedCount(), 1u);
    EXPECT_EQ(Idle(Loaded::TapSkillPetRifyDogCostume), idle - 1);
    EnemyDogifyBuffViewer* costume = Costume();
    ASSERT_NE(costume, nullptr);
    EXPECT_TRUE(costume->costumeSpriteAnimator->gameObject()->activeSelf());
    EXPECT_FALSE(slime->IsVisible());
    EXPECT_TRUE(slime->LockVisibleStateChange);
    slime->SetVisible(true);
    EXPECT_FALSE(slime->IsVisible()) << "locked";
    EXPECT_TRUE(slime->GetColliderStatus()) << "still colliding";
}

// Without the flag when its request is handled: no costume, and a later request gives one.
TEST_F(DogCostumeTest, WithoutTheFlagNoneAndLaterOne) {
    EnemySpriteSmallObject* slime = Slime();
    ASSERT_NE(slime, nullptr);
    costumes.RequestCheckDogfiEnemy(player->PlayerId, *slime, nullptr);
    Steps(3);
    EXPECT_EQ(costumes.QueuedCount(), 0u) << "dropped";
    EXPECT_EQ(costumes.DressedCount(), 0u);
    EXPECT_EQ(Costume(), nullptr);
    EXPECT_TRUE(slime->IsVisible());
    Dogify(*slime);
    costumes.RequestCheckDogfiEnemy(player->PlayerId, *slime, nullptr);
    Steps(3);
    EXPECT_EQ(costumes.DressedCount(), 1u);
    EXPECT_NE(Costume(), nullptr);
}

// At the buff's end (cleared): smoke at once, the costume art hidden at once, the costume back in its pool
// 0.5 s later and free for a new one, the enemy as visible as it was (shown or hidden).
TEST_F(DogCostumeTest, TheBuffsEndSmokesAndGivesTheLookBack) {
    for (bool visibleBefore : {true, false}) {
        SCOPED_TRACE(visibleBefore);
        EnemySpriteSmallObject* slime = Slime();
        ASSERT_NE(slime, nullptr);
        slime->SetVisible(visibleBefore);
        Dogify(*slime);
        costumes.RequestCheckDogfiEnemy(player->PlayerId, *slime, nullptr);
        const int idleCostumes = Idle(Loaded::TapSkillPetRifyDogCostume);
        const int smokes = Smokes();
        ASSERT_TRUE(StepUntil([&] { return Costume() != nullptr; }, 5));
        EnemyDogifyBuffViewer* costume = Costume();
        Steps(30);
        ASSERT_TRUE(Dogified(*slime));
        EXPECT_TRUE(costume->costumeSpriteAnimator->gameObject()->activeSelf());
        EndDogify(*slime);
        ASSERT_FALSE(Dogified(*slime));
        Step();
        EXPECT_EQ(Smokes(), smokes + 1) << "the smoke";
        EXPECT_FALSE(costume->costumeSpriteAnimator->gameObject()->activeSelf()) << "the art hidden";
        EXPECT_FALSE(costume->IsReleased());
        int frames = 1;
        for (; frames < 60 && !costume->IsReleased(); ++frames)
            Step();
        EXPECT_NEAR(frames, 30, 1) << "0.5 s later";
        EXPECT_EQ(Idle(Loaded::TapSkillPetRifyDogCostume), idleCostumes);
        EXPECT_EQ(costumes.DressedCount(), 0u) << "free for a new one";
        EXPECT_FALSE(slime->LockVisibleStateChange);
        EXPECT_EQ(slime->IsVisible(), visibleBefore);
        Steps(60);
        EXPECT_EQ(Smokes(), smokes) << "the smoke goes back";
        map->DisappearEnemy(kSpawnerId, 1);
        Step();
    }
}

// A costume back in its pool stays where it was while its former enemy walks on.
TEST_F(DogCostumeTest, ACostumeBackInItsPoolNoLongerFollowsItsFormerEnemy) {
    EnemySpriteSmallObject* slime = Slime();
    ASSERT_NE(slime, nullptr);
    EnemyDogifyBuffViewer* costume = Dress(*slime);
    ASSERT_NE(costume, nullptr);
    EndDogify(*slime);
    ASSERT_TRUE(StepUntil([&] { return costume->IsReleased(); }, 60));
    const Vec parked = costume->transform()->position();
    const Vec from = slime->GetCenterPosition();
    Steps(20);
    ASSERT_GT((slime->GetCenterPosition() - from).magnitude(), 0.05f) << "the slime walked on";
    EXPECT_LT((costume->transform()->position() - parked).magnitude(), 1e-4f);
}

// An enemy dying dogified: the costume goes at the next step, without smoke.
TEST_F(DogCostumeTest, ADeathEndsTheCostumeWithoutSmoke) {
    EnemySpriteSmallObject* slime = Slime();
    ASSERT_NE(slime, nullptr);
    EnemyDogifyBuffViewer* costume = Dress(*slime);
    ASSERT_NE(costume, nullptr);
    const int smokes = Smokes();
    slime->KillWithoutCount();
    Step();
    EXPECT_TRUE(costume->IsReleased());
    EXPECT_EQ(costumes.DressedCount(), 0u);
    Steps(5);
    EXPECT_EQ(Smokes(), smokes);
}

// Requests after Dispose are never handled; the next Initialize starts empty.
TEST_F(DogCostumeTest, RequestsAfterDisposeAreNeverHandled) {
    EnemySpriteSmallObject* slime = Slime();
    ASSERT_NE(slime, nullptr);
    Dogify(*slime);
    costumes.Dispose();
    EXPECT_FALSE(costumes.IsRunning());
    EXPECT_EQ(engine::Installed<IEnemyDogifyRequests>::Get(), nullptr);
    costumes.RequestCheckDogfiEnemy(player->PlayerId, *slime, nullptr);
    Steps(5);
    EXPECT_EQ(Costume(), nullptr);
    costumes.Initialize();
    EXPECT_EQ(engine::Installed<IEnemyDogifyRequests>::Get(), &costumes);
    EXPECT_EQ(costumes.QueuedCount(), 0u);
    Steps(5);
    EXPECT_EQ(Costume(), nullptr);
    costumes.RequestCheckDogfiEnemy(player->PlayerId, *slime, nullptr);
    Steps(3);
    EXPECT_NE(Costume(), nullptr);
}

// The costume keeps the enemy's centre, walks while it moves facing its way, idles when it stands;
// on the lucky slime (a walk trigger and no idle one) it keeps walking while standing.
TEST_F(DogCostumeTest, TheCostumeFollowsAndAnimatesAsItsEnemyMoves) {
    EnemySpriteSmallObject* slime = Slime();
    ASSERT_NE(slime, nullptr);
    EnemyDogifyBuffViewer* costume = Dress(*slime);
    ASSERT_NE(costume, nullptr);
    Steps(20);
    EXPECT_LT((costume->transform()->position() - slime->GetCenterPosition()).magnitude(), 0.1f);
    EXPECT_EQ(costume->LastAnimation(), EnemyDogifyBuffViewer::EnemyAnimationKind::Walk)
        << "it walks at the player";
    EXPECT_EQ(Motion(*costume), "Walk");
    const float turned = costume->offsetTransform->localRotation().eulerAngles().y;
    EXPECT_NEAR(turned, 0.0f, 1e-3f) << "towards negative x unturned";
    Pause(true);
    Steps(5);
    EXPECT_EQ(costume->LastAnimation(), EnemyDogifyBuffViewer::EnemyAnimationKind::Idle);
    EXPECT_EQ(Motion(*costume), "Idle");
    Pause(false);
    map->DisappearEnemy(kSpawnerId, 1);
    Step();
    EXPECT_TRUE(costume->IsReleased()) << "the release ends it";

    PlacePlayer(player, start() + Vec(4, 5, 0));
    Step();
    EnemySpriteSmallObject* lucky = Spawn(147, player->GetCenterPosition() + Vec(-3, 0, 0), 1, 2);
    ASSERT_NE(lucky, nullptr);
    costume = Dress(*lucky);
    ASSERT_NE(costume, nullptr);
    Pause(true);
    Steps(5);
    EXPECT_EQ(costume->LastAnimation(), EnemyDogifyBuffViewer::EnemyAnimationKind::Idle);
    EXPECT_EQ(Motion(*costume), "Walk") << "its idle is the walk";
    Pause(false);
}

}  // namespace
}  // namespace zakokinds
