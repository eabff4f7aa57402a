// Partners of the full AI in the real battle: quest 10003 with its first area's script group
// patched to 9 (rows that pick the nearest enemy, attack it and follow the user), frame-stepped.
#include <gtest/gtest.h>

#include <set>

#include "QuestFixture.h"
#include "ai/NPCPlayerProcesser.h"
#include "ai/script/ActorAIScript.h"
#include "ai/solo/NpcPlayerWanderingManager.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/IAutoStampTaskManager.h"
#include "masterdata/tables/PartnerAiTables.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

class PartnerBattleTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        InstallPartnerAI();
    }
    void TearDown() override {
        INPCPlayerProcesser::SetFactory(nullptr);
        IPartnerWandering::SetFactory(nullptr);
        IAutoStampTaskManager::SetFactory(nullptr);
        QuestTest::TearDown();
    }
    std::string Patch() const override {
        return "UPDATE master_quest_area_resources SET ai_group_no = " + std::to_string(group_) +
               " WHERE quest_id = 10003;"
               "INSERT INTO master_actor_ai_scripts (id, enable, generation, group_no, action_id, "
               "action_parameter,"
               " action_parameter2, condition_id1, cond_parameter1, cond_inequality_sign1, condition_id2,"
               " cond_parameter2, cond_inequality_sign2, condition_id3, cond_parameter3, "
               "cond_inequality_sign3,"
               " condition_id4, cond_parameter4, cond_inequality_sign4) VALUES"
               " (31, 1, 'g1', 9, 14, 30000, 0, 15, 60000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
               " (32, 1, 'g1', 9, 3, 1, 0, 11, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
               " (33, 1, 'g1', 9, 5, 20000, 0, 11, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
               " (34, 1, 'g1', 9, 14, 20000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);";
    }
    std::vector<Player*> Partners() const {
        std::vector<Player*> partners;
        for (const auto& [id, ref] : PlayerManager::Instance()->Players())
            if (Player* p = ref.Get(); p && p->IsFixedNpc()) partners.push_back(p);
        return partners;
    }
    // Every partner has taken control (the players enter after the opening).
    bool StepUntilPartnersInControl() {
        return StepUntil(
            [this] {
                const auto partners = Partners();
                return !partners.empty() && std::all_of(partners.begin(), partners.end(), [](Player* p) {
                    return p->GetCurrentStateEventId() == Player::StateEventId::Control;
                });
            },
            3000);
    }
    // The player's centre put at the point, body and rigid body alike.
    static void Teleport(Player& player, engine::Vector3 centre) {
        const engine::Vector3 body = player.transform()->position() + (centre - player.GetCenterPosition());
        player.transform()->SetPosition(body);
        if (auto* rigidbody = player.gameObject()->GetComponent<engine::Rigidbody2D>())
            rigidbody->SetPosition(engine::Vector2(body.x, body.y));
    }
    static NPCPlayerProcesser_Normal* Normal(const Player& player) {
        return dynamic_cast<NPCPlayerProcesser_Normal*>(player.NpcProcesser());
    }
    int group_ = 9;
};

TEST_F(PartnerBattleTest, PartnersOfThePatchedGroupFollowFightAndRunTheirSequences) {
    ASSERT_TRUE(StartQuest(10003, 3, 1));
    ASSERT_TRUE(StepUntilPartnersInControl());
    for (Player* partner : Partners()) {
        NPCPlayerProcesser_Normal* ai = Normal(*partner);
        ASSERT_NE(ai, nullptr) << partner->PlayerId;
        EXPECT_EQ(ai->GroupNo(), 9);
        EXPECT_EQ(ai->ScriptRecords().size(), 4u);
    }
    // Twenty seconds of battle, one frame at a time: the partners pick the nearest enemy and
    // attack it (they stand in range of the drill's enemies, 6 to 10 units from the start).
    bool focused = false;
    for (int frame = 0; frame < 1200; ++frame) {
        Step();
        for (Player* partner : Partners())
            if (NPCPlayerProcesser_Normal* ai = Normal(*partner); ai && !ai->GetCurrentFocus().IsLost())
                focused = true;
    }
    EXPECT_TRUE(focused) << "a partner focused an enemy";
    for (Player* partner : Partners()) {
        const std::string summary = Normal(*partner)->Component()->ActionSummary();
        EXPECT_NE(summary.find("SetTargetEnemy"), std::string::npos) << partner->PlayerId << ": " << summary;
        EXPECT_NE(summary.find("Attack"), std::string::npos) << partner->PlayerId << ": " << summary;
    }
}

// The action pause: the full partners' clocks stand, no sequence begins and nobody is moved by
// them; after it they go on.
TEST_F(PartnerBattleTest, TheActionPauseHoldsTheFullPartnersClocksAndSequences) {
    ASSERT_TRUE(StartQuest(10003, 3, 1));
    ASSERT_TRUE(StepUntilPartnersInControl());
    for (int frame = 0; frame < 300; ++frame)
        Step();
    GameManager* game = GameManager::Instance();
    game->requestActionPause = true;
    Step();
    Step();
    ASSERT_TRUE(game->IsActionPause());
    std::map<int, std::string> summaries;
    std::map<int, engine::Vector3> positions;
    for (Player* partner : Partners()) {
        summaries[partner->PlayerId] = Normal(*partner)->Component()->ActionSummary();
        positions[partner->PlayerId] = partner->GetCenterPosition();
    }
    for (int frame = 0; frame < 240; ++frame)
        Step();
    for (Player* partner : Partners()) {
        EXPECT_EQ(Normal(*partner)->Component()->ActionSummary(), summaries[partner->PlayerId]);
        EXPECT_EQ(partner->GetCenterPosition().x, positions[partner->PlayerId].x) << partner->PlayerId;
        EXPECT_EQ(partner->GetCenterPosition().y, positions[partner->PlayerId].y) << partner->PlayerId;
    }
    game->requestActionPause = false;
    bool went = false;
    for (int frame = 0; frame < 600 && !went; ++frame) {
        Step();
        for (Player* partner : Partners())
            went = went || Normal(*partner)->Component()->ActionSummary() != summaries[partner->PlayerId];
    }
    EXPECT_TRUE(went) << "a sequence begun after the pause";
}

TEST_F(PartnerBattleTest, PartnersWalkAfterTheUserAlongTheMapsRoute) {
    ASSERT_TRUE(StartQuest(10003, 3, 0));
    ASSERT_TRUE(StepUntilPartnersInControl());
    Player* user = PlayerManager::Instance()->CurrentPlayer();
    const MapAnalyzer* analyzer = MapManager::Instance()->GetCurrentMapObject()->GetMapAnalyzer();
    // The user steps to a walkable point 7 units away.
    const engine::Vector3 from = user->GetCenterPosition();
    std::optional<engine::Vector3> to;
    for (const engine::Vector3 offset : {engine::Vector3(7, 0, 0), engine::Vector3(-7, 0, 0),
                                         engine::Vector3(0, 7, 0), engine::Vector3(0, -7, 0)})
        if (!to && analyzer->IsWalkablePosition(from + offset, MapAnalyzer::WallKind::WallAndDitch))
            to = from + offset;
    ASSERT_TRUE(to.has_value());
    Teleport(*user, *to);
    std::map<int, engine::Vector3> start;
    for (Player* partner : Partners())
        start[partner->PlayerId] = partner->GetCenterPosition();
    const bool followed = StepUntil(
        [&] {
            const auto partners = Partners();
            return std::all_of(partners.begin(), partners.end(), [&](Player* p) {
                return (p->GetCenterPosition() - user->GetCenterPosition()).magnitude() < 4.0f;
            });
        },
        900);
    for (Player* partner : Partners()) {
        EXPECT_GT((partner->GetCenterPosition() - start[partner->PlayerId]).magnitude(), 2.0f)
            << partner->PlayerId;
        EXPECT_NE(Normal(*partner)->Component()->ActionSummary().find("FollowPlayer"), std::string::npos);
    }
    EXPECT_TRUE(followed) << "every partner within 4 units of the user";
}

TEST_F(PartnerBattleTest, APartnerOffTheGridIsNudgedTwoUnitsAtMostWithOneWarningAndStays) {
    ASSERT_TRUE(StartQuest(10003, 3, 0));
    ASSERT_TRUE(StepUntilPartnersInControl());
    Player* partner = Partners().front();
    const engine::Vector3 outside(-500.0f, -500.0f, partner->transform()->position().z);
    partner->transform()->SetPosition(outside);
    testsupport::LogCapture log;
    partner->NpcProcesser()->ResetAndActivate();
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().message.find("is not walkable"), std::string::npos)
        << warnings.front().message;
    EXPECT_EQ(partner->transform()->position().x, outside.x);
    EXPECT_EQ(partner->transform()->position().y, outside.y) << "the partner stays where it was";
}

// An area whose script group has no rows: one warning for the battle, and the partners run on
// their reflex layer with no script.
class EmptyGroupTest : public PartnerBattleTest {
  protected:
    EmptyGroupTest() { group_ = 77; }
};

TEST_F(EmptyGroupTest, AGroupWithoutRowsWarnsOnceAndThePartnersRunWithoutAScript) {
    testsupport::LogCapture log;
    ASSERT_TRUE(StartQuest(10003, 3, 1));
    ASSERT_TRUE(StepUntilPartnersInControl());
    const std::string warning =
        "[NPCPlayerProcesser] master_actor_ai_scripts: group 77 has no rows; the partner acts on its reflex "
        "layer";
    int warnings = 0;
    for (const auto& entry : log.OfType(engine::LogType::Warning))
        warnings += entry.message == warning ? 1 : 0;
    EXPECT_EQ(warnings, 1) << "one warning for the partners of the group";
    for (int frame = 0; frame < 600; ++frame)
        Step();
    for (Player* partner : Partners()) {
        ASSERT_NE(Normal(*partner), nullptr) << partner->PlayerId;
        EXPECT_EQ(Normal(*partner)->GroupNo(), 77);
        EXPECT_TRUE(Normal(*partner)->ScriptRecords().empty());
        EXPECT_TRUE(Normal(*partner)->Component()->IsActiveAcotrAI()) << partner->PlayerId;
    }
}

// Meadow Party's script (group 3 of the sample rows): every action a row can run and every
// condition, all of them values the tables run; its area selects the group.
class MeadowPartyRowsTest : public QuestTest {};

TEST_F(MeadowPartyRowsTest, GroupThreeUsesEveryScriptedActionAndConditionAndPassesTheRowCheck) {
    const auto* rows = master_->GetActorAIScript(3);
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(ActorAIScriptParser::CheckRows(*rows).empty());
    std::set<int> actions, conditions;
    for (const auto* row : *rows) {
        actions.insert(row->action_id);
        for (const int id : {row->condition_id1, row->condition_id2, row->condition_id3, row->condition_id4})
            if (id != 0) conditions.insert(id);
    }
    // 23 to 25 run no script sequence (the reflex layer's avoid, rescue and heal field).
    for (int id = 1; id <= 26; ++id)
        if (id < 23 || id > 25) {
            EXPECT_TRUE(actions.contains(id)) << "action " << id;
        }
    for (int id = 1; id <= 32; ++id)
        EXPECT_TRUE(conditions.contains(id)) << "condition " << id;
    ASSERT_TRUE(StartQuest(10004, 3, 0));
    ASSERT_TRUE(StepUntil([] { return PlayerManager::Instance()->CurrentPlayer() != nullptr; }));
    const NpcProcesserChoice partner = ChooseNpcProcesser(false);
    EXPECT_EQ(partner.variant, NpcProcesserChoice::Variant::Normal);
    EXPECT_EQ(partner.groupNo, 3);
    EXPECT_EQ(ChooseNpcProcesser(true).groupNo, 2) << "auto play";
}

// The sample's own first area: script group 1, auto-play group 2.
class PartnerChoiceTest : public PartnerBattleTest {
  protected:
    PartnerChoiceTest() { group_ = 1; }
};

TEST_F(PartnerChoiceTest, SoloPartnersWanderAroundTheUserAndTheirComponentDecidesEveryThirtyUnits) {
    testsupport::LogCapture log;
    ASSERT_TRUE(StartQuest(10003, 3, 1));
    ASSERT_TRUE(StepUntilPartnersInControl());
    const Player* user = PlayerManager::Instance()->CurrentPlayer();
    std::map<int, engine::Vector3> start;
    for (Player* partner : Partners()) {
        ASSERT_NE(dynamic_cast<NPCPlayerProcesser_Solo*>(partner->NpcProcesser()), nullptr)
            << partner->PlayerId;
        start[partner->PlayerId] = partner->GetCenterPosition();
    }
    // The component's count-down restarts at 30 after each decision; the pause stops it.
    ActorAIComponent_Solo* component =
        dynamic_cast<NPCPlayerProcesser_Solo*>(Partners().front()->NpcProcesser())->Component();
    GameManager* game = GameManager::Instance();
    game->requestActionPause = true;
    Step();
    Step();
    const float before = component->DecisionRemain();
    const float burstBefore = component->BurstCheckRemain();
    const int fired = component->TapSkillsFired() + component->BurstsFired();
    for (int frame = 0; frame < 120; ++frame)
        Step();
    EXPECT_EQ(component->DecisionRemain(), before) << "no time counted in the pause";
    EXPECT_EQ(component->BurstCheckRemain(), burstBefore);
    EXPECT_EQ(component->TapSkillsFired() + component->BurstsFired(), fired);
    game->requestActionPause = false;
    float highest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        highest = std::max(highest, component->DecisionRemain());
        EXPECT_LE(component->DecisionRemain(), 30.0f);
    }
    EXPECT_EQ(highest, 30.0f) << "a decision restarts the count-down at 30";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[NPCPlayerProcesser] Player 2: Solo"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[NpcPlayerWanderingManager] Started for " +
                                                       std::to_string(Partners().size()) + " partners"));
    // Ten seconds: each partner walks to points around the user.
    float farthest = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        for (Player* partner : Partners())
            farthest =
                std::max(farthest, (partner->GetCenterPosition() - user->GetCenterPosition()).magnitude());
    }
    for (Player* partner : Partners())
        EXPECT_GT((partner->GetCenterPosition() - start[partner->PlayerId]).magnitude(), 0.5f)
            << partner->PlayerId;
    EXPECT_LT(farthest, 6.0f) << "goals lie 3-3.5 units from the standing user";
}

TEST_F(PartnerChoiceTest, AreaGroupOneGivesSoloAndAutoPlayTheAreasAutoPlayGroup) {
    ASSERT_TRUE(StartQuest(10003, 3, 0));
    ASSERT_TRUE(StepUntil([] { return PlayerManager::Instance()->CurrentPlayer() != nullptr; }));
    const NpcProcesserChoice partner = ChooseNpcProcesser(false);
    EXPECT_EQ(partner.variant, NpcProcesserChoice::Variant::Solo);
    const NpcProcesserChoice autoPlay = ChooseNpcProcesser(true);
    EXPECT_EQ(autoPlay.variant, NpcProcesserChoice::Variant::Normal);
    EXPECT_EQ(autoPlay.groupNo, 2);
}

// The support check's target: the living player of the lowest HP rate when it is 70 % or less,
// the first in id order on a tie, none while every rate is above 70 %; never itself for the
// diffusion heal.
TEST_F(PartnerChoiceTest, TheSupportCheckPicksTheLowestPlayerAtSeventyPercentOrLess) {
    ASSERT_TRUE(StartQuest(10003, 3, 1));
    ASSERT_TRUE(StepUntilPartnersInControl());
    ASSERT_EQ(Partners().size(), 2u);
    PlayerManager* players = PlayerManager::Instance();
    const struct {
        const char* name;
        std::map<int, float> rates;
        int picked;
    } cases[] = {
        {"everyone full", {}, 0},
        {"player 3 at 50 %", {{3, 0.5f}}, 3},
        {"player 3 at 75 %", {{3, 0.75f}}, 0},
        {"player 2 at 70 %", {{2, 0.7f}}, 2},
        {"the user at 60 %, player 3 at 40 %", {{1, 0.6f}, {3, 0.4f}}, 3},
        {"players 2 and 3 at 50 %", {{2, 0.5f}, {3, 0.5f}}, 2},
        {"the user and player 2 at 50 %", {{1, 0.5f}, {2, 0.5f}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id = 1; id <= 3; ++id) {
            Player* player = players->GetPlayerById(id);
            ASSERT_NE(player, nullptr) << id;
            player->SetHpWithRate(c.rates.contains(id) ? c.rates.at(id) : 1.0f);
        }
        const Player* picked = ActorAIComponent_Solo::FindLowestHPRemainRatePlayer();
        EXPECT_EQ(picked ? picked->PlayerId : 0, c.picked);
    }
    // Player 2 lowest: its own support check is ready for a heal of another kind, not for the
    // diffusion heal, which would aim at itself; another partner's check takes it.
    players->GetPlayerById(2)->SetHpWithRate(0.5f);
    players->GetPlayerById(3)->SetHpWithRate(1.0f);
    players->GetPlayerById(1)->SetHpWithRate(1.0f);
    const auto check = [](Player& partner, SkillDefs::Kind kind) {
        ActorAIComponent_Solo* component =
            dynamic_cast<NPCPlayerProcesser_Solo*>(partner.NpcProcesser())->Component();
        Situation& situation = component->GetSituation();
        situation.actor.actorInfo.ActorPosition = partner.GetCenterPosition();
        situation.actor.skillInfo.tapSkillInfo.SkillKind = kind;
        return component->IsPossibleActivateTapSkill_Support();
    };
    Player& second = *players->GetPlayerById(2);
    Player& third = *players->GetPlayerById(3);
    EXPECT_FALSE(check(second, SkillDefs::Kind::TapSkillDiffusionHeal));
    EXPECT_TRUE(check(second, SkillDefs::Kind::None));
    EXPECT_TRUE(check(third, SkillDefs::Kind::TapSkillDiffusionHeal));
}

// Solo wandering with the walking time the test gives (the quest flow starts it with the first
// wave, and ends it with the area).
class SoloWanderingTest : public PartnerChoiceTest {
  protected:
    void Wander(float moveSecond) {
        IPartnerWandering::SetFactory([this, moveSecond](engine::CancellationToken cancellation) {
            auto manager = std::make_unique<NpcPlayerWanderingManager>();
            manager->Setup(cancellation, 3.0f, 3.5f, moveSecond, moveSecond, 0.5f, 1.5f, 0.5f, 2.0f, 5.0f);
            wandering = manager.get();
            return std::unique_ptr<IPartnerWandering>(std::move(manager));
        });
    }
    // The partners in control (the sample deck's two), each walking to its first goal.
    bool StartWandering() {
        if (!StartQuest(10003, 3, 1) || !StepUntilPartnersInControl()) return false;
        return StepUntil(
            [this] {
                if (!wandering || wandering->Partners().size() != Partners().size()) return false;
                for (const auto& [id, info] : wandering->Partners())
                    if (info->goals == 0) return false;
                return true;
            },
            3000);
    }
    std::map<int, int> Goals() const {
        std::map<int, int> goals;
        for (const auto& [id, info] : wandering->Partners())
            goals[id] = info->goals;
        return goals;
    }
    NpcPlayerWanderingManager* wandering = nullptr;
};

TEST_F(SoloWanderingTest, GoalsLieAroundTheUserAndEachLastsItsWalkingTime) {
    Wander(2.0f);
    ASSERT_TRUE(StartWandering());
    const Player* user = PlayerManager::Instance()->CurrentPlayer();
    const MapAnalyzer* analyzer = MapManager::Instance()->GetCurrentMapObject()->GetMapAnalyzer();
    const engine::Vector3 base = user->GetCenterPosition();
    const NpcPlayerWanderingManager::PlayerInfo& info = *wandering->Partners().begin()->second;
    for (int draw = 0; draw < 200; ++draw) {
        const engine::Vector3 goal = NpcPlayerWanderingManager::LotGoalPosition(base, info);
        const float distance = (goal - base).magnitude();
        SCOPED_TRACE(testing::Message() << draw << ": " << distance);
        // A point 3 to 3.5 away, then the first walkable point of the map's search around it: on
        // the open ground about the start that is on its first ring, 1 to 1.42 from it (the point
        // itself is never taken); the base itself when none is found.
        if (distance > 0.0f) {
            EXPECT_GE(distance, 3.0f - 1.4143f);
            EXPECT_LE(distance, 3.5f + 1.4143f);
            EXPECT_TRUE(analyzer->IsWalkablePosition(goal, MapAnalyzer::WallKind::WallAndDitch));
        }
    }
    // Ten seconds of a standing user: a new goal every 2 s of action time.
    const std::map<int, int> before = Goals();
    for (int frame = 0; frame < 600; ++frame)
        Step();
    for (const auto& [id, goals] : Goals()) {
        EXPECT_GE(goals - before.at(id), 4) << id;
        EXPECT_LE(goals - before.at(id), 5) << id;
    }
}

TEST_F(SoloWanderingTest, AUserWhoMovesFiveUnitsAwayMakesEveryPartnerPickAgain) {
    Wander(60.0f);
    ASSERT_TRUE(StartWandering());
    const std::map<int, int> first = Goals();
    for (int frame = 0; frame < 300; ++frame)
        Step();
    EXPECT_EQ(Goals(), first) << "a minute's walk: no new goal while the user stands";
    Player* user = PlayerManager::Instance()->CurrentPlayer();
    const MapAnalyzer* analyzer = MapManager::Instance()->GetCurrentMapObject()->GetMapAnalyzer();
    const engine::Vector3 from = user->GetCenterPosition();
    std::optional<engine::Vector3> to;
    for (const engine::Vector3 offset : {engine::Vector3(6, 0, 0), engine::Vector3(-6, 0, 0),
                                         engine::Vector3(0, 6, 0), engine::Vector3(0, -6, 0)})
        if (!to && analyzer->IsWalkablePosition(from + offset, MapAnalyzer::WallKind::WallAndDitch))
            to = from + offset;
    ASSERT_TRUE(to.has_value());
    Teleport(*user, *to);
    // The walk ends at once, or after a wait of 0.5-1.5 s when the partner had arrived.
    EXPECT_TRUE(StepUntil(
        [&] {
            for (const auto& [id, goals] : Goals())
                if (goals == first.at(id)) return false;
            return true;
        },
        100));
    for (int frame = 0; frame < 600; ++frame)
        Step();
    for (Player* partner : Partners())
        EXPECT_LT((partner->GetCenterPosition() - user->GetCenterPosition()).magnitude(), 6.0f)
            << partner->PlayerId << ": around the user where it stands now";
}

TEST_F(SoloWanderingTest, APartnerWithoutARouteStandsUntilItsWalkingTimeRunsOut) {
    Wander(2.0f);
    ASSERT_TRUE(StartWandering());
    Player* partner = Partners().front();
    const NpcPlayerWanderingManager::PlayerInfo& info = *wandering->Partners().at(partner->PlayerId);
    const MapAnalyzer* analyzer = MapManager::Instance()->GetCurrentMapObject()->GetMapAnalyzer();
    // A cell of the grid that is not walkable (a wall or a ditch), near the partner.
    const engine::Vector3 from = partner->GetCenterPosition();
    std::optional<engine::Vector3> blocked;
    for (int r = 1; r <= 12 && !blocked; ++r)
        for (int k = -r; k <= r && !blocked; ++k)
            for (const engine::Vector3 offset : {engine::Vector3(k, r, 0), engine::Vector3(k, -r, 0),
                                                 engine::Vector3(r, k, 0), engine::Vector3(-r, k, 0)})
                if (!blocked && analyzer->IsInBoundsByPosition(from + offset) &&
                    !analyzer->IsWalkablePosition(from + offset, MapAnalyzer::WallKind::WallAndDitch))
                    blocked = from + offset;
    ASSERT_TRUE(blocked.has_value());
    // Into it one frame before its next goal, whose route then starts off the walkable cells.
    const int goals = info.goals;
    ASSERT_TRUE(StepUntil([&] { return info.goals > goals; }, 200));
    for (int frame = 0; frame < 119; ++frame)
        Step();
    Teleport(*partner, *blocked);
    const int stranded = info.goals + 1;
    Step();
    ASSERT_EQ(info.goals, stranded) << "the next goal began";
    const engine::Vector3 start = partner->GetCenterPosition();
    for (int frame = 0; frame < 110; ++frame) {
        Step();
        ASSERT_EQ(info.goals, stranded) << "the walk without a route lasts its time: " << frame;
        ASSERT_TRUE(info.WayPointList.empty()) << frame;
    }
    // It stood: the physics may push it out of the cell (about one unit), while its walk of
    // 110 frames would have taken it several.
    const float walk = partner->GetMoveSpeed() * 110.0f;
    EXPECT_GT(walk, 3.0f);
    EXPECT_LT((partner->GetCenterPosition() - start).magnitude(), 1.5f) << "a walk would be " << walk;
    EXPECT_TRUE(StepUntil([&] { return info.goals > stranded; }, 20)) << "then the next goal";
}

}  // namespace
}  // namespace questtest
