// The sweep of the skill-process family over every sample level row of its kinds: each fires,
// hits, levels up, stands still in the action pause, gives its objects back at AreaClear and logs
// nothing. A kind joins with one line of kSweepKinds.
#include <algorithm>
#include <cmath>
#include <set>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/skills/kinds/Rock/AttackSkillRock.h"
#include "support/LogCapture.h"

namespace skillprocesstest {
namespace {

struct SweepKind {
    SkillKind kind;
    // The kind's sample level rows are 1 to maxLevel.
    int maxLevel;
    // The pooled kinds the process lends (5 each in the fixture's pools).
    std::vector<Kind> objects;
    // Those of them set up from the level row, counted in the first cycle; every object when
    // empty (a fireball's explosions come of the fireballs).
    std::vector<Kind> shots = {};
    // The objects the first cycle lends at once (SkillNum, one at a time, when not given).
    int (*firstCycle)(const Skill::LevelParams& params) = nullptr;
};

// The thrust and the balls of the Ball sub-effect.
int SpearFirstCycle(const Skill::LevelParams& params) {
    return 1 + (params.CanUseSubEffectIndex(0) ? params.SubEffectParams()->front().SkillNum() : 0);
}

const std::vector<Kind> kRocks = {Kind::AttackSkillRock, Kind::AttackSkillBigRock};
const std::vector<Kind> kFireballs = {Kind::ESFireWandFireball, Kind::ESEFireWandFireball};
const std::vector<Kind> kFireWandObjects = {Kind::ESFireWandFireball, Kind::ESEFireWandFireball,
                                            Kind::ESFireWandBomb, Kind::ESEFireWandBomb};

const std::vector<SweepKind> kSweepKinds = {
    {SkillKind::Rock, 5, kRocks},
    {SkillKind::EvolvedBigRock, 1, kRocks},
    {SkillKind::FireWand, 5, kFireWandObjects, kFireballs},
    {SkillKind::EvolvedFireWand, 1, kFireWandObjects, kFireballs},
    {SkillKind::ExSpear, 5, {Kind::ESSpearSlash, Kind::ESSpearBall}, {}, SpearFirstCycle},
    {SkillKind::ExEvolvedSpear, 1, {Kind::ESESpearSlash, Kind::ESESpearBall}, {}, SpearFirstCycle},
    {SkillKind::Thunder, 5, {Kind::AttackSkillThunder}},
    {SkillKind::ThunderStorm, 1, {Kind::AttackSkillThunderStorm}},
    {SkillKind::AssistEvolvedThunder, 1, {Kind::AttackAssistSkillEvolvedThunderMegaThunder}},
};

struct SweepCase {
    SweepKind sweep;
    int level;
};

std::vector<SweepCase> SweepCases() {
    std::vector<SweepCase> cases;
    for (const SweepKind& sweep : kSweepKinds)
        for (int level = 1; level <= sweep.maxLevel; ++level)
            cases.push_back({sweep, level});
    return cases;
}

class SkillProcessFamilyTest : public SkillProcessTest, public testing::WithParamInterface<SweepCase> {
  protected:
    // The attack objects in play now.
    static std::set<AttackSkillObject*> InPlay() {
        std::set<AttackSkillObject*> objects;
        for (AttackSkillObject* object : engine::FindObjectsByType<AttackSkillObject>())
            if (!object->IsReleased()) objects.insert(object);
        return objects;
    }
};

TEST_P(SkillProcessFamilyTest, FiresHitsLevelsUpPausesAndGivesItsObjectsBack) {
    const SweepCase c = GetParam();
    testsupport::LogCapture log;
    ASSERT_EQ(skills->GetSkillMaxLevel(c.sweep.kind), c.sweep.maxLevel);
    EnemyObject* enemy = AddEnemy(Center() + Vector3(2.0f, 0.0f, 0.0f));
    const std::int64_t hp = enemy->GetHp();
    Skills().SetAttackSkillLevel(c.sweep.kind, c.level);
    Host()->BeginProcessorsSync();
    PlayerSkillProcessBase* process = Process(c.sweep.kind);
    ASSERT_NE(process, nullptr);
    const Skill::LevelParams& params = *process->LevelParams();
    EXPECT_EQ(params.Level(), c.level);

    // It fires within the possibility wait (the next step's refresh) and RepeatTime per object;
    // each shot's damage is the rule's for its own row when it shows (a sub-effect object's is its
    // sub-effect row).
    const int skillNum = c.sweep.firstCycle ? c.sweep.firstCycle(params) : params.SkillNum();
    const int bound = 2 + skillNum * (static_cast<int>(std::ceil(params.RepeatTime())) + 2);
    const auto isShot = [&](const AttackSkillObject& object) {
        return c.sweep.shots.empty() || std::find(c.sweep.shots.begin(), c.sweep.shots.end(),
                                                  object.LoadedObjects()) != c.sweep.shots.end();
    };
    std::set<std::pair<AttackSkillObject*, int>> shots;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (AttackSkillObject* object : InPlay()) {
                if (!isShot(*object) || !shots.emplace(object, object->attackInstanceUid).second) continue;
                EXPECT_EQ(object->damage,
                          std::max(1, static_cast<int>(std::ceil(Host()->GetPlayerAttackPower() *
                                                                 object->levelParams->EffectiveRate()))));
            }
            return static_cast<int>(shots.size()) == skillNum;
        },
        bound));

    // It hits the sample enemy.
    ASSERT_TRUE(StepUntil([&] { return Host()->GetTally(c.sweep.kind).hits > 0; }, 30));
    EXPECT_LT(enemy->GetHp(), hp);

    // It stands still in the action pause, then runs on.
    const int lent = Host()->GetTally(c.sweep.kind).lent;
    game->RequestPauseStatus(true);
    Steps(2);
    const std::set<AttackSkillObject*> paused = InPlay();
    Steps(400);
    EXPECT_EQ(Host()->GetTally(c.sweep.kind).lent, lent);
    EXPECT_EQ(InPlay(), paused);
    game->RequestPauseStatus(false);
    EXPECT_TRUE(StepUntil([&] { return Host()->GetTally(c.sweep.kind).lent > lent; }, 400));

    // Its objects are back in their pools after AreaClear.
    game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
    EXPECT_EQ(Host()->ProcessCount(), 0);
    Steps(2);
    for (Kind kind : c.sweep.objects)
        EXPECT_EQ(Idle(kind), 5) << static_cast<int>(kind);

    // It levels up.
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    if (c.level < skills->GetSkillMaxLevel(c.sweep.kind)) {
        Skills().SetAttackSkillLevel(c.sweep.kind, c.level + 1);
        ASSERT_NE(Process(c.sweep.kind), nullptr);
        EXPECT_EQ(Process(c.sweep.kind)->Level(), c.level + 1);
    }
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
    EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(SampleRows, SkillProcessFamilyTest, testing::ValuesIn(SweepCases()),
                         [](const testing::TestParamInfo<SweepCase>& info) {
                             return NameOf(info.param.sweep.kind) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace skillprocesstest
