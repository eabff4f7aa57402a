// The partner controller's own rules, without a battle: the variant an area's groups give, the
// waypoint's reach and the quest flow's reports.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ai/NPCPlayerProcesser.h"

namespace {

using Variant = NpcProcesserChoice::Variant;

// Only groupNo 1 without forceNormal gives Solo; the other rows give Normal. Without forceNormal a
// negative groupNo becomes 0 and does not fall back to the auto-play group: {-1, 2} gives 0, not
// 2. With forceNormal groupNo plays no part, so {1, 2} gives Normal with 2 and {-1, 4} gives 4.
TEST(NpcProcesserChoiceTest, TheAreaGroupsAndForceNormalDecideTheVariant) {
    const struct {
        bool forceNormal;
        NpcAreaGroups groups;
        Variant variant;
        int groupNo;
    } cases[] = {
        {false, {0, 0}, Variant::Normal, 0},  // no map and no rows
        {false, {1, 2}, Variant::Solo, 1},
        {true, {1, 2}, Variant::Normal, 2},  // the user's own character: the auto-play group
        {true, {3, 0}, Variant::Normal, 0},
        {false, {-1, 2}, Variant::Normal, 0},
        {false, {-7, 0}, Variant::Normal, 0},
        {false, {2, 0}, Variant::Normal, 2},
        {false, {3, 2}, Variant::Normal, 3},
        {true, {-1, 4}, Variant::Normal, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forceNormal << " group " << c.groups.groupNo << " auto play "
                                        << c.groups.autoPlayGroupNo);
        const NpcProcesserChoice choice = ChooseNpcProcesser(c.forceNormal, c.groups);
        EXPECT_EQ(choice.variant, c.variant);
        EXPECT_EQ(choice.groupNo, c.groupNo);
    }
}

// No quest is started here, so the one-argument ChooseNpcProcesser has to end at the same result
// as the {0, 0} row of the table above: Normal with group 0.
TEST(NpcProcesserChoiceTest, WithoutAMapOrABattleBothGroupsAreZero) {
    const NpcAreaGroups groups = CurrentNpcAreaGroups();
    EXPECT_EQ(groups.groupNo, 0);
    EXPECT_EQ(groups.autoPlayGroupNo, 0);
    const NpcProcesserChoice choice = ChooseNpcProcesser(false);
    EXPECT_EQ(choice.variant, Variant::Normal);
    EXPECT_EQ(choice.groupNo, 0);
}

TEST(WaypointReachTest, ASquaredDistanceOfExactly0_0036CountsAsReached) {
    // At the origin, so that the offsets are the differences exactly.
    const engine::Vector3 waypoint(0.0f, 0.0f, 0.0f);
    // The rows sit on both sides of the limit. 0.036 and 0.048 give 0.001296 + 0.002304 = 0.0036,
    // still reached; 0.05 and 0.05 give 0.005, not reached although each axis alone is under 0.06.
    const struct {
        engine::Vector3 offset;
        bool reached;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},     {{0.06f, 0.0f, 0.0f}, true},  // 0.06² is 0.0036 in floats
        {{0.0f, -0.06f, 0.0f}, true},   {{0.036f, 0.048f, 0.0f}, true},
        {{0.0f, 0.0f, 0.06f}, true},     // the distance is taken in three dimensions
        {{0.0f, 0.0f, 0.0601f}, false},  // z counts too
        {{0.0601f, 0.0f, 0.0f}, false}, {{0.05f, 0.05f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y << ", " << c.offset.z);
        EXPECT_EQ(NPCPlayerProcesser_Normal::IsWaypointReached(waypoint, waypoint - c.offset), c.reached);
    }
    // Compared without tolerance on purpose: if the constant were another float than 0.06f *
    // 0.06f, the 0.06 rows would no longer test the boundary itself.
    EXPECT_EQ(0.06f * 0.06f, NPCPlayerProcesser_Normal::WayPointGoalRadiusSqr) << "the boundary is exact";
}

TEST(QuestFlowEventsTest, OneQuestStartPerQuestAndOneAreaClearPerArea) {
    using State = QuestStateEventId;
    // The steps are one running sequence, not separate cases: each expectation depends on the rows
    // before it, so reordering or inserting a row changes what the later ones must expect.
    const struct {
        State state;
        std::optional<ActorEvent> event;
        int areaClears;
    } steps[] = {
        {State::Opening, std::nullopt, 0},
        {State::Gaming, ActorEvent::QuestStart, 0},
        {State::AreaClear, ActorEvent::AreaClear, 1},
        {State::Opening, std::nullopt, 1},
        {State::Gaming, std::nullopt, 1},  // the second area's Gaming starts no quest
        {State::AreaClear, ActorEvent::AreaClear, 2},
        {State::Gaming, std::nullopt, 2},
        {State::AreaClear, ActorEvent::AreaClear, 3},
        {State::QuestClear, std::nullopt, 3},
        {State::GameOver, std::nullopt, 3},
    };
    // One object lives through the whole table, since it has to remember that the quest start was
    // already reported and how many areas were cleared.
    QuestFlowEvents events;
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.state));
        // The state change goes first, because the count read after it must already include this
        // step's area clear.
        EXPECT_EQ(events.OnStateChanged(step.state), step.event);
        EXPECT_EQ(events.AreaClearCount(), step.areaClears);
    }
}

}  // namespace
