// The registry of the pooled boss bullets: one pool per (boss kind, attack kind, bullet kind), the
// first registration kept, the pools owned (destroyed when unloaded or with the manager), and the
// bullets of a boss kind released pool by pool in registration order.
#include "ingame/enemies/core/EnemyBulletManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "masterdata/MasterDataManager.h"

namespace {

using Enemy = EnemyDefs::Kind;
using Attack = EnemyAttackDefs::Kind;

// A pool that writes what happens to it into the test's journal.
class JournalPool final : public IEnemyBulletPool {
  public:
    JournalPool(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    // The entry marks the moment the pool's owner lets go of it, which is how the tests observe
    // ownership.
    ~JournalPool() override { journal_.push_back(name_ + " destroyed"); }
    // The tests follow pools, not bullets, so this one has none to lend and its counts stay at
    // zero.
    engine::GameObject* GetBullet() override { return nullptr; }
    void ReleseAllBullets() override { journal_.push_back(name_ + " released"); }
    int GetActiveBulletCount() const override { return 0; }
    int GetTakenBulletCount() const override { return 0; }
    int GetReturnedBulletCount() const override { return 0; }

  private:
    std::string name_;
    // Held by reference and written to by the destructor, so the journal must outlive every pool
    // that uses it.
    std::vector<std::string>& journal_;
};

// Gives each test a fresh manager and an empty journal; pools built here write to that journal
// under the name they were given.
class EnemyBulletManagerTest : public looptest::LoopTest {
  protected:
    std::unique_ptr<IEnemyBulletPool> Pool(const std::string& name) {
        return std::make_unique<JournalPool>(name, journal);
    }
    void SetUp() override {
        LoopTest::SetUp();
        bullets = engine::GameObject::Create("EnemyBulletManager")->AddComponent<EnemyBulletManager>();
    }
    EnemyBulletManager* bullets = nullptr;
    std::vector<std::string> journal;
};

// Stable only once master data is, at the next frame: a start of the battle before that changes
// nothing.
TEST_F(EnemyBulletManagerTest, ItIsStableOnceMasterDataIsAndOnlyThenStartsTheBattle) {
    using Status = EnemyRunStatus::Status;
    Frames(3);
    EXPECT_FALSE(bullets->IsStable()) << "no master data";
    // Asked for while still loading, so the status must stay at Loading instead of jumping to
    // InGameRunning.
    bullets->StartIngame();
    EXPECT_EQ(bullets->GetStatus(), Status::Loading);
    auto* master = engine::GameObject::Create("Master")->AddComponent<MasterDataManager>();
    master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    int frames = 0;
    // Loading may take several frames; the limit of 100 turns a load that never finishes into a
    // failed assertion instead of an endless loop.
    while (frames < 100 && !master->IsStable()) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(master->IsStable());
    // The manager may notice the stable master data in the same frame or only in the next, so it
    // gets one more frame if it needs it.
    if (!bullets->IsStable()) Frame();
    EXPECT_EQ(bullets->GetStatus(), Status::Stable);
    bullets->StartIngame();
    EXPECT_EQ(bullets->GetStatus(), Status::InGameRunning);
    bullets->StopIngame();
    EXPECT_EQ(bullets->GetStatus(), Status::Stopped);
}

TEST_F(EnemyBulletManagerTest, APoolIsFoundByItsThreeKeysAndTheFirstRegistrationIsKept) {
    ASSERT_TRUE(
        bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1, Pool("a")));
    // Kept only to compare identity later; the manager still owns the pool.
    IEnemyBulletPool* first = bullets->GetBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(
        bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1, Pool("b")));
    // The refused pool is already destroyed when the call's statement ends, and no entry for "a"
    // shows that the registered one was not replaced.
    EXPECT_EQ(journal, (std::vector<std::string>{"b destroyed"}));
    EXPECT_EQ(bullets->GetBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1), first);
    struct Case {
        Enemy enemy;
        Attack attack;
        int bullet;
    };
    // Each case differs from the registered key in exactly one part, so a lookup that ignored the
    // boss, the attack or the bullet kind would wrongly find pool "a".
    for (const Case& c : {Case{Enemy::BossFireRedCap, Attack::StraightBullet, 1},
                          Case{Enemy::BossFireGunner, Attack::StraightBeam, 1},
                          Case{Enemy::BossFireGunner, Attack::StraightBullet, 2}}) {
        EXPECT_EQ(bullets->GetBulletPool(c.enemy, c.attack, c.bullet), nullptr);
        EXPECT_FALSE(bullets->IsExistEnemyBulletPool(c.enemy, c.attack, c.bullet));
    }
    EXPECT_TRUE(bullets->IsExistEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1));
}

TEST_F(EnemyBulletManagerTest, ABossKindsBulletsGoBackPoolByPoolInRegistrationOrder) {
    // Bullet 2 is registered before bullet 1, so releasing in order of bullet number would give a
    // different journal. The other boss's pool sits between them to show that it is skipped
    // without breaking the order.
    bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBeam, 1, Pool("beam"));
    bullets->RegisterEnemyBulletPool(Enemy::BossFireRedCap, Attack::StraightBullet, 1, Pool("other boss"));
    bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 2, Pool("bullet 2"));
    bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1, Pool("bullet 1"));
    bullets->ReleseAllBullets(Enemy::BossFireGunner);
    EXPECT_EQ(journal, (std::vector<std::string>{"beam released", "bullet 2 released", "bullet 1 released"}));
}

TEST_F(EnemyBulletManagerTest, UnloadedPoolsAreDestroyedAndForgottenAndTheRestGoWithTheManager) {
    bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1, Pool("a"));
    bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 2, Pool("b"));
    bullets->RegisterEnemyBulletPool(Enemy::BossFireRedCap, Attack::StraightBullet, 1, Pool("c"));
    bullets->UnlaodEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a destroyed"}));
    EXPECT_EQ(bullets->GetBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1), nullptr);
    bullets->UnlaodEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1);
    EXPECT_EQ(journal.size(), 1u) << "unloading a missing pool does nothing";
    // Unloading freed the key, so the same three values that would be refused as a duplicate are
    // accepted again.
    EXPECT_TRUE(
        bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1, Pool("a again")));
    bullets->UnloadAll();
    // One entry from the single unload plus three from "b", "c" and "a again" makes four; only the
    // number is checked, not the order in which they went.
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(bullets->GetBulletPool(Enemy::BossFireRedCap, Attack::StraightBullet, 1), nullptr);
    // The registry still takes pools after being emptied, and this one is left in place so that
    // only the manager's own end can destroy it.
    bullets->RegisterEnemyBulletPool(Enemy::BossFireGunner, Attack::StraightBullet, 1, Pool("last"));
    engine::Destroy(bullets->gameObject());
    // The journal is read after a further frame, by which time the destroyed manager must have
    // taken its remaining pool with it.
    Frame();
    EXPECT_EQ(journal.back(), "last destroyed");
}

}  // namespace
