// The thunder's process on sample player 1 with the sample rows 501-505 (box 3.5 x 6 around the
// owner) and 17201 with its four small strikes.
#include <algorithm>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/kinds/Thunder/AttackSkillThunder.h"
#include "ingame/skills/kinds/Thunder/PlayerSkillProcessThunder.h"

namespace skillprocesstest {
namespace {

class ThunderProcessTest : public SkillProcessTest {
  protected:
    // The level is set before BeginProcessorsSync, so the process starts with the skill already
    // owned and is looked up after that. The cast gives null when the process is of another class,
    // which is why callers assert the result before using it.
    PlayerSkillProcessThunder* Own(SkillKind kind, int level, int id = 1) {
        Skills(id).SetAttackSkillLevel(kind, level);
        Host(id)->BeginProcessorsSync();
        return dynamic_cast<PlayerSkillProcessThunder*>(Process(kind, id));
    }
    template <class T>
    static std::vector<T*> Active() {
        // Strikes already released are dropped, so front() and size() in the tests speak of
        // strikes still in play.
        std::vector<T*> live;
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased()) live.push_back(object);
        return live;
    }
    int Lent(SkillKind kind, int id = 1) const { return Host(id)->GetTally(kind).lent; }
};

TEST_F(ThunderProcessTest, ABreakableInTheBoxIsStruckBeforeNearerEnemiesAndNothingOutsideTheBox) {
    const Vector3 center = Center();
    AddEnemy(center + Vector3(5.0f, 0.0f, 0.0f));  // outside the box
    ASSERT_NE(Own(SkillKind::Thunder, 1), nullptr);
    Steps(120);
    // The box reaches 3.5 to each side and 6 up and down. The enemy 5 to the right is beyond 3.5,
    // so two seconds of steps must lend nothing.
    EXPECT_EQ(Lent(SkillKind::Thunder), 0);
    AddBreakable(center + Vector3(3.0f, 5.0f, 0.0f));
    AddBreakable(center + Vector3(3.0f, 7.0f, 0.0f));  // outside the box
    // This enemy is 1 away and the breakable at (3, 5) about 5.8, both inside the box. A choice by
    // distance would strike the enemy, so a hit at (3, 5) shows that the breakable goes first.
    AddEnemy(center + Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return !Active<AttackSkillThunder>().empty(); }, 60));
    const Vector3 struck = Active<AttackSkillThunder>().front()->transform()->position();
    EXPECT_NEAR(struck.x, center.x + 3.0f, 1e-4f);
    EXPECT_NEAR(struck.y, center.y + 5.0f, 1e-4f);
}

// One mega strike a cycle, so that the small strikes of one are told apart.
class ThunderAssistTest : public ThunderProcessTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET skill_num = 1 WHERE id = 17201;";
    }
};

TEST_F(ThunderAssistTest, TheMegaStrikeThenEachMiniAtItsOffsetAQuarterSecondPlusItsDelayLater) {
    AddEnemy(Center() + Vector3(2.0f, 1.0f, 0.0f));
    ASSERT_NE(Own(SkillKind::AssistEvolvedThunder, 1), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Lent(SkillKind::AssistEvolvedThunder) == 1; }, 120));
    // The lent strike plays in this step, so frame 1 of the loop below is the first frame after
    // its play.
    Step();
    const auto strikes = Active<AttackAssistSkillEvolvedThunder>();
    ASSERT_EQ(strikes.size(), 1u);
    ASSERT_EQ(strikes.front()->LoadedObjects(), Kind::AttackAssistSkillEvolvedThunderMegaThunder);
    const Vector3 mega = strikes.front()->transform()->position();
    // (x offset, y offset, frames after the mega strike's play) of rows 17251-17254.
    struct Mini {
        float x, y;
        int frame;
    };
    // At 60 frames a second the quarter second is 15 frames, and the rows' delays add 0, 6, 12 and
    // 18: the second comes at 15 + 6 = 21.
    const std::vector<Mini> expected = {
        {1.5f, 0.0f, 15}, {-1.5f, 0.0f, 21}, {0.0f, 1.5f, 27}, {0.0f, -1.5f, 33}};
    std::vector<std::pair<const AttackAssistSkillEvolvedThunder*, int>> seen;
    for (int frame = 1; frame <= 40; ++frame) {
        Step();
        for (const AttackAssistSkillEvolvedThunder* strike : Active<AttackAssistSkillEvolvedThunder>()) {
            if (strike->LoadedObjects() != Kind::AttackAssistSkillEvolvedThunderMiniThunder) continue;
            // A strike stays live over several frames, so it is noted at first sight. The strikes
            // appear at different frames, which puts seen in order of appearance and lets index i
            // be compared with expected[i].
            const bool known =
                std::any_of(seen.begin(), seen.end(), [&](const auto& s) { return s.first == strike; });
            if (!known) seen.emplace_back(strike, frame);
        }
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("small strike " + std::to_string(i));
        const Vector3 at = seen[i].first->transform()->position();
        EXPECT_NEAR(at.x, mega.x + expected[i].x, 1e-4f);
        EXPECT_NEAR(at.y, mega.y + expected[i].y, 1e-4f);
        EXPECT_NEAR(seen[i].second, expected[i].frame, 1);
    }
    // The tally counts both kinds of strike under the one skill: 1 mega + 4 small = 5.
    EXPECT_EQ(Lent(SkillKind::AssistEvolvedThunder), 5);
}

TEST_F(ThunderProcessTest, OnADeviceThatDoesNotRunTheOwnerTheLoopEnds) {
    PlayerOf(2)->PhotonActorId = 2;  // the actor of another device
    ASSERT_FALSE(PlayerOf(2)->IsLocalPlayer());
    AddEnemy(Center() + Vector3(1.0f, 1.5f, 0.0f));
    PlayerSkillProcessThunder* remote = Own(SkillKind::Thunder, 4, 2);
    // The local process is the control: with the same level and the same 60 steps it lends its 4
    // strikes, so the zero of the remote one is not for want of time.
    PlayerSkillProcessThunder* local = Own(SkillKind::Thunder, 4, 1);
    ASSERT_NE(remote, nullptr);
    ASSERT_NE(local, nullptr);
    Steps(60);
    EXPECT_FALSE(remote->IsLoopRunning());
    EXPECT_EQ(Lent(SkillKind::Thunder, 2), 0);
    EXPECT_TRUE(local->IsLoopRunning());
    EXPECT_EQ(Lent(SkillKind::Thunder, 1), 4);
}

}  // namespace
}  // namespace skillprocesstest
