// The straight beam's axis in network play: the host and a guest of one test room, given the same
// state-change stamp, draw the same axis for the red cap's special attack.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>

#include "BossFixture.h"
#include "ingame/enemies/bosses/attacks/StraightBeam/EnemyAttackProcessStraightBeam.h"

namespace bosstest {
namespace {

using Kind = EnemyDefs::Kind;
constexpr int kPeersRedCap = 105;
// The red cap's special attack: the straight beams.
constexpr std::int16_t kRedCapSpecialAction = 4;
constexpr int kHostActor = 1;
constexpr int kThisDeviceActor = 2;

// This device joins the room as actor 2; the test hands the master client to it (the host's view)
// or to actor 1 (a guest's view) and lets a red cap draw its axis in each.
class BeamAxisPeersTest : public BossGuestTest {
  protected:
    void SetUp() override {
        BossGuestTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Task<void> load = enemies->LoadEnemyKindsAsync({Kind::BossFireRedCap});
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(Kind::BossFireRedCap),
                                                 Kind::BossFireRedCap, 1);
    }

    EnemySpineMiddleBossObject* RedCap() {
        EnemyObject::SetupParam param = Param(kPeersRedCap, map, 1, 2);
        param.spawnerMaster = nullptr;
        param.newEnemyId = nextId_++;
        auto* redCap = dynamic_cast<EnemySpineMiddleBossObject*>(map->InstanceMapEnemy(param));
        if (!redCap) return nullptr;
        redCap->transform()->SetPosition(maps->GetMapStartPosition(1) + engine::Vector3(-4.0f, 8.0f, 0.0f));
        redCap->SkipAppearState = true;
        redCap->Play();
        Step();
        return redCap;
    }

    // The axis the red cap draws entering its special attack at the stamp; -1 when it does not.
    // As the host it changes state itself; as a guest it follows the host's record of the stamp.
    int AxisAt(std::int32_t stamp, bool asHost) {
        room->SetMasterClient(asHost ? kThisDeviceActor : kHostActor);
        room->SetServerTime(stamp);
        EnemySpineMiddleBossObject* redCap = RedCap();
        if (!redCap) return -1;
        EXPECT_EQ(redCap->IsHostDevice(), asHost);
        if (asHost) {
            redCap->ChangeAttackState(kRedCapSpecialAction);
        } else {
            RPCBossEnemyStateNetworkObject record = redCap->GetBossEnemyRPCState();
            record.StateEventId = BossEnemyObject::Id(Event::Attack);
            record.EventStateSequenceId = static_cast<std::uint16_t>(redCap->EventStateSequenceId() + 1);
            record.StateTimeStamp = stamp;
            record.ActionId = kRedCapSpecialAction;
            EXPECT_TRUE(redCap->ReflectRPCBossState(record));
        }
        Step();
        EXPECT_EQ(redCap->StateChangeTimeStamp(), stamp);
        const auto beam =
            std::dynamic_pointer_cast<EnemyAttackProcessStraightBeam>(redCap->ActionProcesser());
        const int axis = beam ? beam->BeamDirection() : -1;
        redCap->Disappear();
        Step();
        Step();
        return axis;
    }

    std::uint16_t nextId_ = 200;
};

// Over a table of stamps the host's axis and the guest's agree each time, and both axes occur:
// the draw follows the stamp, not the device.
TEST_F(BeamAxisPeersTest, TheHostAndAGuestWithOneStampPickTheSameAxis) {
    std::set<int> axes;
    for (std::int32_t stamp : {100000, 100017, 250333, 987654, 1234567, 2000001, 31415926, 77777777}) {
        SCOPED_TRACE(stamp);
        const int onHost = AxisAt(stamp, true);
        const int onGuest = AxisAt(stamp, false);
        ASSERT_NE(onHost, -1);
        EXPECT_EQ(onGuest, onHost);
        axes.insert(onHost);
    }
    EXPECT_EQ(axes, (std::set<int>{0, 1})) << "both axes among the stamps";
}

}  // namespace
}  // namespace bosstest
