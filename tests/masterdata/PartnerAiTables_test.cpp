/*
 * Checks how raw integer columns of the AI script and automatic stamp tables turn into typed
 * values. Script lines are first gathered into one ordered script per group number, then a single
 * line is read through its accessors. Stamp rows are checked for the scaling of their times and
 * the narrowing of their stamp ids.
 */
#include "masterdata/tables/PartnerAiTables.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KorvoMasterData;

namespace {

// Columns not set here keep their defaults. The accessor test relies on this when it reads
// InequalitySign4 as None without having assigned it.
MasterActorAIScript Line(int id, int groupNo) {
    MasterActorAIScript line;
    line.id = id;
    line.enable = 1;
    line.group_no = groupNo;
    return line;
}

std::vector<int> Ids(const std::vector<const MasterActorAIScript*>& lines) {
    std::vector<int> ids;
    for (const MasterActorAIScript* line : lines)
        ids.push_back(line->ID());
    return ids;
}

}  // namespace

// Group 7 must come out as 5 then 3, the order of the rows and not of the ids. A group number that
// no row uses gets no entry, and an empty table gives an empty map.
TEST(MasterActorAIScript, LinesFormOneScriptPerGroupInTableOrder) {
    const MasterList<MasterActorAIScript> rows = {Line(5, 7), Line(2, 9), Line(3, 7)};
    const auto scripts = MasterActorAIScript::GroupByGroupNo(rows);
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(Ids(scripts.at(7)), (std::vector<int>{5, 3}));
    EXPECT_EQ(Ids(scripts.at(9)), (std::vector<int>{2}));
    EXPECT_EQ(scripts.count(8), 0u);
    EXPECT_TRUE(MasterActorAIScript::GroupByGroupNo({}).empty());
}

// The columns are signed but the parameters are returned as 32-bit unsigned values, so negative
// numbers wrap: -1 becomes 4294967295 and -2 becomes 4294967294. Values from 0 to 2147483647 come
// through unchanged.
TEST(MasterActorAIScript, ParametersReadUnsignedAndCodesAsTheirEnumerations) {
    MasterActorAIScript line = Line(1, 1);
    line.action_id = 5;
    line.action_parameter = -1;
    line.action_parameter2 = 300;
    line.condition_id1 = 2;
    line.cond_parameter1 = 50;
    line.cond_inequality_sign1 = 2;
    line.condition_id2 = 15;
    line.cond_parameter2 = -2;
    line.cond_inequality_sign2 = 6;
    line.condition_id3 = 32;
    line.cond_inequality_sign3 = 3;
    line.condition_id4 = 0;
    line.cond_parameter4 = 2147483647;
    EXPECT_TRUE(line.IsEanble());
    EXPECT_EQ(line.ActionID(), ActorAIScriptDefs::ActionID::Attack);
    EXPECT_EQ(line.ActionParameter1(), 4294967295u);
    EXPECT_EQ(line.ActionParameter2(), 300u);
    EXPECT_EQ(line.ConditionID1(), ActorAIScriptDefs::ConditionID::RemainRatio_CurrentHP);
    EXPECT_EQ(line.ConditionParameter1(), 50u);
    EXPECT_EQ(line.InequalitySign1(), ActorAIScriptDefs::InequalitySign::OrLess);
    EXPECT_EQ(line.ConditionID2(), ActorAIScriptDefs::ConditionID::DistanceFromPlayer);
    EXPECT_EQ(line.ConditionParameter2(), 4294967294u);
    EXPECT_EQ(line.InequalitySign2(), ActorAIScriptDefs::InequalitySign::GreaterThan);
    EXPECT_EQ(line.ConditionID3(), ActorAIScriptDefs::ConditionID::IsActivateImmediatelyTapSkill);
    EXPECT_EQ(line.InequalitySign3(), ActorAIScriptDefs::InequalitySign::Equal);
    EXPECT_EQ(line.ConditionID4(), ActorAIScriptDefs::ConditionID::None);
    EXPECT_EQ(line.ConditionParameter4(), 2147483647u);
    EXPECT_EQ(line.InequalitySign4(), ActorAIScriptDefs::InequalitySign::None);

    line.enable = 0;
    EXPECT_FALSE(line.IsEanble());
}

// Times are stored in ten-thousandths of a second, so 15000 is 1.5 and 45000 is 4.5. Stamp ids
// keep only their low byte: 257 is 256 + 1 and reads as the same stamp as 1.
TEST(MasterNpcAutoStamp, DelaysAreSecondsAndStampsTheLowByte) {
    struct Case {
        int delay;
        int coolTime;
        int stampA;
        int stampB;
        float delaySec;
        float coolTimeSec;
        InGameStampDefs::Id a;
        InGameStampDefs::Id b;
    };
    const Case cases[] = {
        {15000, 0, 1, 12, 1.5f, 0.0f, InGameStampDefs::Id::Elsk_Greeting, InGameStampDefs::Id::Tavri_Victory},
        {0, 45000, 257, 0, 0.0f, 4.5f, InGameStampDefs::Id::Elsk_Greeting, InGameStampDefs::Id::None},
    };
    for (const Case& c : cases) {
        MasterNpcAutoStamp stamp;
        // Both cases share this id and set no timing column, so id 3 alone must lead to
        // DefeatedBoss.
        stamp.id = 3;
        stamp.stamp_start_delay = c.delay;
        stamp.cool_time = c.coolTime;
        stamp.stamp_id_a = c.stampA;
        stamp.stamp_id_b = c.stampB;
        EXPECT_EQ(stamp.AutoStampTiming(), ActorAIDefs::AutoStampTiming::DefeatedBoss);
        EXPECT_FLOAT_EQ(stamp.StampStartDelaySec(), c.delaySec);
        EXPECT_FLOAT_EQ(stamp.CoolTime(), c.coolTimeSec);
        EXPECT_EQ(stamp.StampId_PatternA(), c.a);
        EXPECT_EQ(stamp.StampId_PatternB(), c.b);
    }
}
