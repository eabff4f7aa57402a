// The city boss's converging stars in network play: the host and a guest of one test room, given the
// same state-change stamp, turn the stars' spawn points by the same angle.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "BossFixture.h"
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossRandomBullet.h"
#include "ingame/enemies/core/EnemyBulletManager.h"

namespace bosstest {
namespace {

using Kind = EnemyDefs::Kind;
constexpr int kWaterCityBoss = 331;
// Its converging stars (row 180).
constexpr std::int16_t kRandomBulletAction = 5;
constexpr int kHostActor = 1;
constexpr int kThisDeviceActor = 2;

// This device joins the room as actor 2; the test hands the master client to it (the host's view)
// or to actor 1 (a guest's view) and lets a city boss start its stars in each.
class CityBossPeersTest : public BossGuestTest {
  protected:
    void SetUp() override {
        BossGuestTest::SetUp();
        if (HasFatalFailure()) return;
        bullets = engine::GameObject::Create("EnemyBulletManager")->AddComponent<EnemyBulletManager>();
        engine::Task<void> load = enemies->LoadEnemyKindsAsync({Kind::BossWaterCityBoss});
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(Kind::BossWaterCityBoss),
                                                 Kind::BossWaterCityBoss, 1);
        Step();
        enemies->InitializeEnemyBulletPoolOfKinds({Kind::BossWaterCityBoss});
    }

    EnemySpineMiddleBossObject* CityBoss() {
        EnemyObject::SetupParam param = Param(kWaterCityBoss, map, 1, 2);
        param.spawnerMaster = nullptr;
        param.newEnemyId = nextId_++;
        auto* city = dynamic_cast<EnemySpineMiddleBossObject*>(map->InstanceMapEnemy(param));
        if (!city) return nullptr;
        city->transform()->SetPosition(maps->GetMapStartPosition(1) + engine::Vector3(-4.0f, 8.0f, 0.0f));
        city->SkipAppearState = true;
        city->Play();
        Step();
        return city;
    }

    // The turn of the stars the boss places entering the attack at the stamp, with the number of
    // stars; -1 when it places none. As the host it changes state itself; as a guest it follows the
    // host's record of the stamp.
    std::pair<float, std::size_t> TurnAt(std::int32_t stamp, bool asHost) {
        room->SetMasterClient(asHost ? kThisDeviceActor : kHostActor);
        room->SetServerTime(stamp);
        EnemySpineMiddleBossObject* city = CityBoss();
        if (!city) return {-1.0f, 0};
        EXPECT_EQ(city->IsHostDevice(), asHost);
        if (asHost) {
            city->ChangeAttackState(kRandomBulletAction);
        } else {
            RPCBossEnemyStateNetworkObject record = city->GetBossEnemyRPCState();
            record.StateEventId = BossEnemyObject::Id(Event::Attack);
            record.EventStateSequenceId = static_cast<std::uint16_t>(city->EventStateSequenceId() + 1);
            record.StateTimeStamp = stamp;
            record.ActionId = kRandomBulletAction;
            EXPECT_TRUE(city->ReflectRPCBossState(record));
        }
        Step();
        Step();
        EXPECT_EQ(city->StateChangeTimeStamp(), stamp);
        const auto stars =
            std::dynamic_pointer_cast<EnemyAttackProcessCityBossRandomBullet>(city->ActionProcesser());
        const std::pair<float, std::size_t> turn =
            stars && !stars->RandomBulletList().empty()
                ? std::pair<float, std::size_t>(stars->RotationAngle(), stars->RandomBulletList().size())
                : std::pair<float, std::size_t>(-1.0f, 0);
        city->Disappear();
        for (int i = 0; i < 3; ++i)
            Step();
        return turn;
    }

    EnemyBulletManager* bullets = nullptr;
    std::uint16_t nextId_ = 200;
};

// Over a table of stamps the host's turn and the guest's agree each time, with the same stars, and
// the turns differ among the stamps: the draw follows the stamp, not the device.
TEST_F(CityBossPeersTest, TheHostAndAGuestWithOneStampTurnTheStarsAlike) {
    std::set<float> turns;
    for (std::int32_t stamp : {100000, 100017, 250333, 987654, 1234567, 31415926}) {
        SCOPED_TRACE(stamp);
        const auto onHost = TurnAt(stamp, true);
        const auto onGuest = TurnAt(stamp, false);
        ASSERT_GE(onHost.first, 0.0f);
        EXPECT_EQ(onHost.second, 12u) << "the row's twelve stars";
        EXPECT_EQ(onGuest, onHost);
        turns.insert(onHost.first);
    }
    EXPECT_GT(turns.size(), 3u) << "the turn follows the stamp";
}

}  // namespace
}  // namespace bosstest
