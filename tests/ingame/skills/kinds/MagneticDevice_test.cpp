// The magnetic devices on their sample rows (13501 to 13505: SkillNum 2, 2, 3, 3, 4 devices 30
// frames apart, a LifeTime of 360 frames, a CoolTime of 180, ExplosionStartDelaySecond 2.5; their
// currents 13550 to 13558 drawn for 180 frames, 120 apart) and the evolved 13601 (4 devices, its
// waves 13652 a second after a device's start, growing to ScaleRate 4 over 60 steps).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/kinds/MagneticDevice/AttackSkillMagneticDevice.h"
#include "ingame/skills/kinds/MagneticDevice/PlayerSkillProcessMagneticDevice.h"

namespace skillprocesstest {
namespace {

class MagneticDeviceTest : public SkillProcessTest {
  protected:
    PlayerSkillProcessMagneticDevice* Devices(SkillKind kind = SkillKind::MagneticDevice) const {
        return static_cast<PlayerSkillProcessMagneticDevice*>(Process(kind));
    }
    void StartAtLevel(SkillKind kind, int level) {
        if (!enemy) enemy = AddEnemy(Center() + Vector3(3.0f, 3.0f, 0.0f));
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
    }
    // The objects of the class in play (lent, not yet back).
    template <class T>
    static std::vector<T*> InPlayOf(Kind kind) {
        std::vector<T*> found;
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased() && object->gameObject()->activeSelf() &&
                object->LoadedObjects() == kind)
                found.push_back(object);
        return found;
    }

    EnemyObject* enemy = nullptr;
};

// SkillNum 3: three devices are active; the fourth, placed after the CoolTime, tells the first to
// count down and leaves the second and third alone.
TEST_F(MagneticDeviceTest, TheFourthDeviceOfSkillNumThreeTellsTheFirstToExplode) {
    StartAtLevel(SkillKind::MagneticDevice, 3);
    ASSERT_TRUE(StepUntil([&] { return Devices() && Devices()->ActiveDeviceUIds().size() == 3; }, 120));
    AttackSkillMagneticDevice* first = Devices()->RegisteredDevice(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsCountingDown());
    ASSERT_TRUE(StepUntil([&] { return Devices()->RegisteredDevice(4) != nullptr; }, 300));
    EXPECT_TRUE(first->IsCountingDown());
    EXPECT_FALSE(Devices()->RegisteredDevice(2)->IsCountingDown());
    EXPECT_FALSE(Devices()->RegisteredDevice(3)->IsCountingDown());
    EXPECT_EQ(Devices()->ActiveDeviceUIds(), (std::vector<int>{2, 3, 4}));
    const engine::ObjectRef<AttackSkillMagneticDevice> firstRef(first);
    ASSERT_TRUE(StepUntil([&] { return Devices()->RegisteredDevice(1) == nullptr; }, 200))
        << "the brink's 3 s, then the explosion";
    EXPECT_TRUE(!firstRef.Get() || firstRef.Get()->IsReleased());
}

// The second device is dropped 6 units from the first: their current starts at the first device's
// emitter, points at the second and spans it with an x scale of 6 / 5.
TEST_F(MagneticDeviceTest, ACurrentBetweenDevicesSixApartHasAnXScaleOfOnePointTwo) {
    StartAtLevel(SkillKind::MagneticDevice, 1);
    ASSERT_TRUE(StepUntil([&] { return Devices() && Devices()->RegisteredDevice(1); }, 10));
    PlayerOf()->transform()->SetPosition(PlayerOf()->transform()->position() + Vector3(6.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil(
        [&] {
            return !InPlayOf<AttackSkillMagneticDeviceCurrent>(Kind::AttackSkillMagneticDeviceCurrent)
                        .empty();
        },
        60));
    AttackSkillMagneticDevice* first = Devices()->RegisteredDevice(1);
    AttackSkillMagneticDevice* second = Devices()->RegisteredDevice(2);
    ASSERT_NE(second, nullptr);
    ASSERT_NEAR((second->GetCenterPosition() - first->GetCenterPosition()).magnitude(), 6.0f, 1e-4f);
    const auto currents = InPlayOf<AttackSkillMagneticDeviceCurrent>(Kind::AttackSkillMagneticDeviceCurrent);
    ASSERT_EQ(currents.size(), 1u);
    EXPECT_NEAR(currents[0]->transform()->localScale().x, 1.2f, 1e-4f);
    EXPECT_EQ(currents[0]->transform()->position(), first->GetCenterPosition());
    EXPECT_TRUE(first->MagneticCurrentUIds().test(1)) << "recorded on the source device";
    EXPECT_TRUE(first->ConnectdDeviceUIds().test(2));
    EXPECT_TRUE(second->MagneticCurrentUIds().none());
}

// The current's visual hides while its owner has no enemy near (it cannot attack) and shows again
// when one comes, on the same current.
TEST_F(MagneticDeviceTest, ACurrentHidesWhileItsOwnerCannotAttackAndShowsAgain) {
    StartAtLevel(SkillKind::MagneticDevice, 1);
    ASSERT_TRUE(StepUntil(
        [&] {
            return !InPlayOf<AttackSkillMagneticDeviceCurrent>(Kind::AttackSkillMagneticDeviceCurrent)
                        .empty();
        },
        60));
    AttackSkillMagneticDeviceCurrent* current =
        InPlayOf<AttackSkillMagneticDeviceCurrent>(Kind::AttackSkillMagneticDeviceCurrent).front();
    engine::GameObject* visual = current->currentEffectRoot.Get();
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(visual->activeSelf());
    enemy->isDead = true;
    ASSERT_TRUE(StepUntil([&] { return !visual->activeSelf(); }, 10));
    EXPECT_FALSE(current->IsReleased());
    AddEnemy(Center() + Vector3(3.0f, -3.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return visual->activeSelf(); }, 10));
    EXPECT_FALSE(current->IsReleased());
}

// One owner runs both forms: each process links its own devices only, every pair once.
TEST_F(MagneticDeviceTest, NormalAndEvolvedDevicesNeverLink) {
    StartAtLevel(SkillKind::MagneticDevice, 1);
    StartAtLevel(SkillKind::EvolvedMagneticDevice, 1);
    ASSERT_TRUE(StepUntil(
        [&] {
            return Devices() && Devices(SkillKind::EvolvedMagneticDevice) &&
                   Devices()->RegisteredDeviceCount() == 2 &&
                   Devices(SkillKind::EvolvedMagneticDevice)->RegisteredDeviceCount() == 4;
        },
        150));
    // The last device comes into play a fixed step after its placing.
    Steps(2);
    EXPECT_EQ(Devices()->CurrentCount(), 1);
    EXPECT_EQ(Devices(SkillKind::EvolvedMagneticDevice)->CurrentCount(), 6);
    EXPECT_EQ(InPlayOf<AttackSkillMagneticDeviceCurrent>(Kind::AttackSkillMagneticDeviceCurrent).size(), 1u);
    EXPECT_EQ(
        InPlayOf<AttackSkillMagneticDeviceCurrent>(Kind::AttackSkillEvolvedMagneticDeviceCurrent).size(), 6u);
}

// A level-up replaces the process: every device of the old one counts down and explodes where it
// stands, with the old level's explosion, though its process is gone.
TEST_F(MagneticDeviceTest, DestroyingTheProcessMakesEveryDeviceCountDownAndExplode) {
    StartAtLevel(SkillKind::MagneticDevice, 3);
    ASSERT_TRUE(StepUntil([&] { return Devices() && Devices()->RegisteredDeviceCount() == 3; }, 120));
    std::vector<engine::ObjectRef<AttackSkillMagneticDevice>> old;
    std::vector<Vector3> spots;
    for (int uid = 1; uid <= 3; ++uid) {
        old.emplace_back(Devices()->RegisteredDevice(uid));
        spots.push_back(old.back().Get()->transform()->position());
    }
    const Skill::LevelParams* explosionParams =
        PlayerSkillProcessBase::SubEffect(*Devices()->LevelParams(), 1);
    const engine::ObjectRef<PlayerSkillProcessMagneticDevice> process(Devices());
    Skills().SetAttackSkillLevel(SkillKind::MagneticDevice, 4);
    // The old process goes at the end of the frame.
    ASSERT_TRUE(StepUntil(
        [&] {
            return !process.Get() && std::all_of(old.begin(), old.end(),
                                                 [](const auto& ref) { return ref.Get()->IsCountingDown(); });
        },
        3));
    std::set<std::pair<AttackSkillObject*, int>> explosions;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (auto* explosion :
                 InPlayOf<AttackSkillCommonStational>(Kind::AttackSkillMagneticDeviceExplosion)) {
                if (explosion->levelParams != explosionParams) continue;
                EXPECT_NE(std::find(spots.begin(), spots.end(), explosion->transform()->position()),
                          spots.end());
                explosions.emplace(explosion, explosion->attackInstanceUid);
            }
            return explosions.size() == 3;
        },
        200));
    Step();
    for (const auto& ref : old)
        EXPECT_TRUE(!ref.Get() || ref.Get()->IsReleased());
}

// One evolved device a volley here: it sends its first wave a second after it starts, then one
// every 120 frames; a wave grows linearly from 1 to ScaleRate 4 over its 60 steps.
class MagneticDeviceWaveTest : public MagneticDeviceTest {
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET skill_num = 1 WHERE id = 13601;";
    }
};

TEST_F(MagneticDeviceWaveTest, AnEvolvedDeviceSendsGrowingWavesASecondOnAndEvery120Frames) {
    StartAtLevel(SkillKind::EvolvedMagneticDevice, 1);
    ASSERT_TRUE(StepUntil(
        [&] {
            return Devices(SkillKind::EvolvedMagneticDevice) &&
                   Devices(SkillKind::EvolvedMagneticDevice)->RegisteredDevice(1);
        },
        10));
    AttackSkillMagneticDevice* first = Devices(SkillKind::EvolvedMagneticDevice)->RegisteredDevice(1);
    ASSERT_TRUE(StepUntil([&] { return first->gameObject()->activeSelf(); }, 5));
    std::vector<int> sentAt;
    std::set<std::pair<AttackSkillEvolvedMagneticDeviceWave*, int>> seen;
    AttackSkillEvolvedMagneticDeviceWave* firstWave = nullptr;
    float halfway = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        for (auto* wave :
             InPlayOf<AttackSkillEvolvedMagneticDeviceWave>(Kind::AttackSkillEvolvedMagneticDeviceWave)) {
            EXPECT_EQ(wave->transform()->position(), first->transform()->position());
            if (seen.emplace(wave, wave->attackInstanceUid).second) {
                sentAt.push_back(frame);
                if (!firstWave) firstWave = wave;
            }
        }
        if (firstWave && frame == sentAt.front() + 30) halfway = firstWave->transform()->localScale().x;
    }
    ASSERT_EQ(sentAt.size(), 2u);
    EXPECT_NEAR(sentAt[0], 60, 1);
    EXPECT_EQ(sentAt[1] - sentAt[0], 120);
    EXPECT_NEAR(halfway, 2.5f, 0.1f);
}

// A device left under a reused uid (the 256th device takes uid 1 while the first still stands)
// leaves the registry, still explodes at the end of its life and goes back to its pool; its
// disappearance leaves the new device registered.
class MagneticDeviceUidReuseTest : public MagneticDeviceTest {
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET skill_num = 256, repeat_time = 0, life_time = 50000, "
               "cool_time = 100000000 WHERE id = 13501; "
               "UPDATE master_skill_effects SET life_time = 0, cool_time = 100000000 WHERE id = 13550;";
    }
};

TEST_F(MagneticDeviceUidReuseTest, AReplacedDeviceStillExplodesAndReturnsToItsPool) {
    StartAtLevel(SkillKind::MagneticDevice, 1);
    ASSERT_TRUE(StepUntil([&] { return Devices() && Devices()->RegisteredDevice(1); }, 10));
    const engine::ObjectRef<AttackSkillMagneticDevice> first(Devices()->RegisteredDevice(1));
    ASSERT_TRUE(StepUntil([&] { return Devices()->RegisteredDevice(1) != first.Get(); }, 300));
    AttackSkillMagneticDevice* reused = Devices()->RegisteredDevice(1);
    ASSERT_NE(reused, nullptr);
    ASSERT_FALSE(first.Get()->IsReleased()) << "still in its life";
    ASSERT_TRUE(StepUntil([&] { return first.Get()->IsCountingDown(); }, 100));
    // Back in its pool, the handle reads as none.
    ASSERT_TRUE(StepUntil([&] { return !first.Get() || first.Get()->IsReleased(); }, 200));
    EXPECT_EQ(Devices()->RegisteredDevice(1), reused);
}

// ExplosionStartDelaySecond in whole seconds of the brink: 2.5 counts down 3 s, 0 explodes on the
// brink's first step.
struct BrinkCase {
    const char* versatile;
    int framesToExplosion;
};
class MagneticDeviceBrinkTest : public MagneticDeviceTest, public testing::WithParamInterface<BrinkCase> {
    std::string Patch() const override {
        return std::string("UPDATE master_skill_effects SET versatile_string_value = '") +
               GetParam().versatile + "' WHERE id = 13501;";
    }
};

TEST_P(MagneticDeviceBrinkTest, TheBrinkLastsTheDelayRoundedUpToWholeSeconds) {
    StartAtLevel(SkillKind::MagneticDevice, 1);
    const int brinks = Idle(Kind::AttackSkillMagneticDeviceBrink);
    const int explosions = Idle(Kind::AttackSkillMagneticDeviceExplosion);
    int brinkAt = -1;
    int explosionAt = -1;
    for (int frame = 0; frame < 600 && explosionAt < 0; ++frame) {
        Step();
        if (brinkAt < 0 && Idle(Kind::AttackSkillMagneticDeviceBrink) < brinks) brinkAt = frame;
        if (Idle(Kind::AttackSkillMagneticDeviceExplosion) < explosions) explosionAt = frame;
    }
    ASSERT_GE(brinkAt, 0);
    ASSERT_GE(explosionAt, 0);
    EXPECT_EQ(explosionAt - brinkAt, GetParam().framesToExplosion) << "lent, played a step on, then counted";
}

INSTANTIATE_TEST_SUITE_P(Delays, MagneticDeviceBrinkTest,
                         testing::Values(BrinkCase{"25000:10000", 1 + 180}, BrinkCase{"0:10000", 1}));

}  // namespace
}  // namespace skillprocesstest
