// The fireworks on their sample rows (4201 to 4205, 4301): the evolved chain (its rocket 4350
// launched after 0.5 s, its fires 4351 and 4352 lending the next after 0.3 s each) and the
// process's eviction of its oldest firework; lent and set up as the process does.
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/kinds/Firework/AttackSkillFirework.h"
#include "ingame/skills/kinds/Firework/PlayerSkillProcessFirework.h"

namespace skillprocesstest {
namespace {

class FireworkTest : public SkillProcessTest {
  protected:
    // The step and position at which an object of the kind first showed.
    struct Shown {
        int frame = -1;
        Vector3 at;
    };
    template <class T>
    void Watch(Shown& shown, int frame) {
        if (shown.frame >= 0) return;
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased() && object->gameObject()->activeSelf()) {
                shown = {frame, object->transform()->position()};
                return;
            }
    }
};

// Set at frame 0 with no enemy about: the rocket comes 30 frames on, rises and bursts 30 frames
// after its own setting; the second and third bursts follow 18 and 36 frames after the first,
// all at the point of the first.
TEST_F(FireworkTest, AnEvolvedRocketLaunched30FramesOnBurstsThreeTimes18And36FramesApartAtOnePoint) {
    auto* firework = Lend<AttackSkillEvolvedFirework>(Kind::AttackSkillEvolvedFirework,
                                                      Center() + Vector3(0.0f, -2.0f, 0.0f));
    ASSERT_NE(firework, nullptr);
    firework->Setup(1, &Params(SkillKind::EvolvedFirework, 1), 10.0f, 1.0f, nullptr);
    const int rocketsIdle = Idle(Kind::AttackSkillEvolvedFireworkBullet);
    int rocketLent = -1;
    Shown first, second, third;
    for (int frame = 1; frame <= 120; ++frame) {
        Step();
        if (rocketLent < 0 && Idle(Kind::AttackSkillEvolvedFireworkBullet) < rocketsIdle) rocketLent = frame;
        Watch<AttackSkillEvolvedFireworkHit1>(first, frame);
        Watch<AttackSkillEvolvedFireworkHit2>(second, frame);
        Watch<AttackSkillEvolvedFireworkHit3>(third, frame);
    }
    EXPECT_EQ(rocketLent, 30);
    EXPECT_EQ(first.frame - rocketLent, 30 + 1) << "lent at its LaunchTime, shown a step later";
    EXPECT_EQ(second.frame - first.frame, 18);
    EXPECT_EQ(third.frame - first.frame, 36);
    EXPECT_GT(first.at.y, Center().y - 2.0f) << "the rocket rose";
    EXPECT_EQ(second.at, first.at);
    EXPECT_EQ(third.at, first.at);
}

// Level 5 sets 3 fireworks a cycle with MaxSkillNum 2 here: the third evicts the first, whose
// rocket is lent in that step; two stand after each setting.
class FireworkEvictionTest : public FireworkTest {
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET versatile_string_value = '2' WHERE id = 4205;";
    }
};

TEST_F(FireworkEvictionTest, MaxSkillNum2WithSkillNum3EvictsTheFirstLaunchingItsRocketAtOnce) {
    AddEnemy(Center() + Vector3(0.0f, 20.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::Firework, 5);
    Host()->BeginProcessorsSync();
    const int rocketsIdle = Idle(Kind::AttackSkillFireworkBullet);
    std::vector<int> setAt;
    int rocketAt = -1;
    for (int frame = 0; frame < 80 && setAt.size() < 3; ++frame) {
        const int lent = Host()->GetTally(SkillKind::Firework).lent;
        Step();
        if (Host()->GetTally(SkillKind::Firework).lent > lent) setAt.push_back(frame);
        if (rocketAt < 0 && Idle(Kind::AttackSkillFireworkBullet) < rocketsIdle) rocketAt = frame;
        const auto* process = static_cast<PlayerSkillProcessFirework*>(Process(SkillKind::Firework));
        ASSERT_NE(process, nullptr);
        EXPECT_LE(process->Standing(), 2);
    }
    ASSERT_EQ(setAt.size(), 3u);
    EXPECT_EQ(rocketAt, setAt[2]) << "the evicted first firework's rocket";
    EXPECT_EQ(setAt[1] - setAt[0], 18);
    EXPECT_EQ(setAt[2] - setAt[1], 18);
}

}  // namespace
}  // namespace skillprocesstest
