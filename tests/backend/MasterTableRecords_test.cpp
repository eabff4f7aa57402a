/*
 * Checks the generated master table records, some tests over the whole record list and some on
 * single records by name. ForEachRecord unpacks that list at compile time and calls a generic
 * lambda per record type, so the tests for defaults, the leading id and the round trip need no
 * edit when a record joins the list, apart from the expected count. SampleRecord builds the JSON
 * that the round trip reads and compares. The later tests fix column spellings, member types, the
 * gacha interfaces and how a buff skill finds its effect mode. The dictionary kModes is shared
 * between tests, and none of them changes it or its entries.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "backend/records/RecordCodec.h"
#include "backend/records/master/MasterTableRecords.h"
#include "core/errors/StandardErrors.h"
#include "support/Refusal.h"

using namespace KorvoFunctionApp;
using namespace KorvoFunctionApp::AzureFunction::Model::MasterTable;
using testsupport::RefusalOf;

namespace {

// Calls visit.template operator()<R>() for every generated record R.
template <class Visit>
void ForEachRecord(Visit&& visit) {
    // The inner lambda is there to deduce R... from the RecordList argument. The comma fold then
    // runs the visits one after another in list order, which the comparison of seenWithoutId
    // relies on. The visitor takes no arguments, so R cannot be deduced and has to be given
    // through the explicit operator() call.
    [&]<class... R>(RecordList<R...>) { (visit.template operator()<R>(), ...); }(AllMasterTableRecords{});
}

// The field names of R in order.
template <class R>
std::vector<std::string> FieldNames() {
    // R::Fields() yields a tuple of field descriptions, and apply spreads it into the braces of
    // one vector. Braced elements are evaluated left to right, so the first name is the record's
    // first column.
    return std::apply(
        [](const auto&... field) { return std::vector<std::string>{std::string(field.name)...}; },
        R::Fields());
}

// A value of each column kind that no constructor gives, different for each column index.
template <class Member>
Json SampleValue(std::size_t index) {
    // The index is mixed into numbers and texts so that two columns sharing a member by mistake
    // show up. At index 2 an int32 column gets -1002 and an int64 column 5'000'000'002, which does
    // not fit 32 bits and would come back changed if it were narrowed on the way. A bool has only
    // one value besides its default, so bool columns get true.
    const auto n = static_cast<std::int64_t>(index);
    if constexpr (std::is_same_v<Member, bool>)
        return true;
    else if constexpr (std::is_same_v<Member, std::int32_t>)
        return -1000 - n;
    else if constexpr (std::is_same_v<Member, std::int64_t>)
        return std::int64_t{5'000'000'000} + n;
    else
        return "text " + std::to_string(index);
}

template <class R>
Json SampleRecord() {
    Json json = Json::object();
    std::size_t index = 0;
    // Member is deduced from each field description, so the sample follows the declared C++ type
    // of the member. The comma fold is sequenced, which gives the first column index 0, the second
    // index 1 and so on.
    std::apply(
        [&]<class... Owner, class... Member>(const Field<Owner, Member>&... field) {
            ((json[std::string(field.name)] = SampleValue<Member>(index++)), ...);
        },
        R::Fields());
    return json;
}

// Each key has its own mode object, so comparing pointers tells whether a skill holds entry 3 or
// entry 4.
const EffectModeDictionary kModes = {
    {3, std::make_shared<MasterBuffSkillEffectMode>()},
    {4, std::make_shared<MasterBuffSkillEffectMode>()},
};

// Returns a skill on which Initialize has not run yet, so its EffectMode is still null. The
// refusal test searches its messages for the id 7 set here.
MasterBuffSkill SkillWithMode(std::int32_t effectMode) {
    MasterBuffSkill skill;
    skill.id = 7;
    skill.effect_mode = effectMode;
    return skill;
}

}  // namespace

TEST(MasterTableRecords, EveryNewRecordHoldsZeroFalseAndNullInEveryColumn) {
    // Counted so that a record dropped from the list is noticed. The other tests built on
    // ForEachRecord would just skip it and still pass.
    int records = 0;
    ForEachRecord([&]<class R>() {
        ++records;
        SCOPED_TRACE(std::string(RecordName<R>()));
        const Json written = WriteRecord(R{});
        // A JSON object keeps one entry per key, so two columns under the same name leave fewer
        // members than R::Fields() has entries.
        EXPECT_EQ(written.size(), std::tuple_size_v<decltype(R::Fields())>) << "a column written twice";
        for (auto member = written.begin(); member != written.end(); ++member) {
            SCOPED_TRACE(member.key());
            // The three cases are separate because JSON keeps false and 0 apart. A text column
            // must come out as null: an empty string would match none of them.
            EXPECT_TRUE(member->is_null() || *member == false || *member == 0) << *member;
        }
    });
    EXPECT_EQ(records, 128);
}

TEST(MasterTableRecords, EveryRecordStartsWithIdButTheThreeWithout) {
    // Vectors compare element by element, so these names have to stand in the order in which the
    // record list reaches them.
    const std::vector<std::string> withoutId = {"MasterDailyShopDetailGroup", "MasterMissionReward",
                                                "MasterShopGroupTemporary"};
    std::vector<std::string> seenWithoutId;
    ForEachRecord([&]<class R>() {
        const std::vector<std::string> names = FieldNames<R>();
        const bool hasId = std::find(names.begin(), names.end(), "id") != names.end();
        // A record without an id is only noted here and judged by the final comparison, so a
        // further one fails the test until it is added to withoutId. A record that has an id
        // further back fails the check on the first name instead.
        if (!hasId) {
            seenWithoutId.emplace_back(RecordName<R>());
            return;
        }
        EXPECT_EQ(names.front(), "id") << RecordName<R>();
    });
    EXPECT_EQ(seenWithoutId, withoutId);
}

// The names are the JSON keys under which records are read and written, so odd spellings such as
// return_rerity are expected letter for letter. Tidying one up in the record would stop it from
// matching the data.
TEST(MasterTableRecords, ColumnsKeepTheirOwnSpellingAndOrder) {
    const struct {
        std::vector<std::string> names;
        std::vector<std::string> expected;
    } cases[] = {
        {FieldNames<MasterNGWord>(), {"id", "ngWord"}},
        {FieldNames<MasterEquipmentGradeDown>(),
         {"id", "enable", "generation", "del_flg", "equipment_type", "rarity", "awakened", "class_type",
          "unit_type", "unit_id", "num", "return_rerity", "ex_type"}},
        {FieldNames<MasterTresusureBox>(), {"id", "patrol_time", "remaining_num", "equipments_id", "amount"}},
        {FieldNames<MasterMissionReward>(),
         {"mission_id", "reward_group_id", "unit_type", "item_id", "amount", "rarity"}},
        {FieldNames<MasterEquipment>(),
         {"id", "enable", "name", "is_lock", "equipment_type", "element", "class_type", "is_ex", "hp",
          "attack", "description", "in_game_skill_kind", "in_game_weapon_type", "is_synthetic_material",
          "series_type"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.names, c.expected);
    // For these records a single column is looked up instead of the full list, so their column
    // order is not checked here.
    const auto has = [](const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_TRUE(has(FieldNames<MasterCharacter>(), "ingame_shiled_attack_rate"));
    EXPECT_TRUE(has(FieldNames<MasterQuestAreaResource>(), "skill_select_condtion"));
    EXPECT_TRUE(has(FieldNames<MasterEventDamageRanking>(), "disable_supprt_skill_kinds"));
}

TEST(MasterTableRecords, EveryRecordReadsAndWritesBackEachColumnUnderItsNameAndKind) {
    ForEachRecord([&]<class R>() {
        SCOPED_TRACE(std::string(RecordName<R>()));
        const Json sample = SampleRecord<R>();
        R record;
        // The distinct sample values make this more than a check of the names. If two columns were
        // stored in one member, the later value would overwrite the earlier one and both would be
        // written back alike. A bool written as a number fails as well, since JSON true does not
        // equal 1.
        ReadRecord(sample, record);
        EXPECT_EQ(WriteRecord(record), sample);
    });
}

TEST(MasterTableRecords, CompensationEnableIsABoolAndTheEventScheduleHoldsInt32s) {
    // These checks run at compile time, so a changed member type stops the build of this test
    // before any test can run.
    static_assert(std::is_same_v<decltype(MasterCompensation::enable), bool>);
    static_assert(std::is_same_v<decltype(MasterCompensationReward::enable), bool>);
    static_assert(std::is_same_v<decltype(MasterCompensation::register_datetime), std::int64_t>);
    static_assert(std::is_same_v<decltype(MasterEventMissionSchedule::name), std::int32_t>);
    static_assert(std::is_same_v<decltype(MasterEventMissionSchedule::start_time), std::int32_t>);
    static_assert(std::is_same_v<decltype(MasterEventMissionSchedule::end_time), std::int32_t>);

    const struct {
        const char* name;
        // The read is wrapped in a function so that it runs inside the try block of the loop below
        // and not while the table is being built.
        std::function<void()> read;
        const char* member;
    } refusals[] = {
        {"enable as a number",
         [] {
             MasterCompensation r;
             ReadRecord(Json{{"enable", 1}}, r);
         },
         "enable"},
        {"a schedule name as a text",
         [] {
             MasterEventMissionSchedule r;
             ReadRecord(Json{{"name", "spring"}}, r);
         },
         "name"},
        {"a schedule start past 32 bits",
         [] {
             MasterEventMissionSchedule r;
             // The largest int32 is 2'147'483'647, so this value must be refused, not cut down to
             // its low 32 bits.
             ReadRecord(Json{{"start_time", 1'700'000'000'000}}, r);
         },
         "start_time"},
        {"an assist rarity as a text",
         [] {
             MasterAssistCharacter r;
             ReadRecord(Json{{"rarity", "3"}}, r);
         },
         "rarity"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            // Reached only when the read returns normally. An exception of another type is not
            // caught by this handler and fails the test through the framework.
            ADD_FAILURE() << "read";
        } catch (const RecordReadError& error) {
            EXPECT_EQ(error.Member(), c.member);
        }
    }
    MasterCompensation compensation;
    // The counterpart to the refusals: a real bool is accepted, and the number that was too large
    // for start_time fits the int64 end_datetime. The JSON names just two columns, so a read does
    // not demand the others.
    ReadRecord(Json{{"enable", true}, {"end_datetime", 1'700'000'000'000}}, compensation);
    EXPECT_TRUE(compensation.enable);
    EXPECT_EQ(compensation.end_datetime, 1'700'000'000'000);
}

TEST(MasterTableRecords, AnAssistCharacterIsExOnlyAtRarityThreeAndStartsAsEquipmentTypeOne) {
    MasterAssistCharacter fresh;
    EXPECT_EQ(fresh.equipment_type, 1);
    EXPECT_EQ(fresh.GetIsEx(), 0);
    EXPECT_FALSE(WriteRecord(fresh).contains("is_ex")) << "is_ex and equipment_type are no columns";
    EXPECT_FALSE(WriteRecord(fresh).contains("equipment_type"));

    const struct {
        std::int32_t rarity;
        std::int32_t assigned;
        // The result follows rarity alone. Rarity 3 gives 1 even after 0 was assigned, and rarity
        // 2 gives 0 even after 1 was assigned. Rarity 4 shows that the test is for equality, not
        // for a minimum.
        std::int32_t isEx;
    } cases[] = {{3, 0, 1}, {3, 1, 1}, {2, 1, 0}, {4, 1, 0}, {0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        MasterAssistCharacter character;
        character.rarity = c.rarity;
        IGachaContent& content = character;
        content.SetIsEx(c.assigned);
        EXPECT_EQ(content.GetIsEx(), c.isEx);
    }
    MasterAssistCharacter character;
    IGachaContent& content = character;
    // Unlike SetIsEx, whose value leaves GetIsEx unchanged, these setters must reach the members
    // of the record.
    content.SetEquipmentType(4);
    content.SetId(12);
    EXPECT_EQ(character.equipment_type, 4);
    EXPECT_EQ(character.id, 12);
}

TEST(MasterTableRecords, EquipmentServesBothGachaInterfacesThroughItsColumns) {
    MasterEquipment equipment;
    IGachaContentEquipment& content = equipment;
    content.SetId(10000);
    content.SetIsEx(1);
    content.SetEquipmentType(2);
    content.SetSeriesType(5);
    // The expected record is filled through its members and the two are compared as written JSON.
    // A setter that also touched another column would therefore fail, not just one that missed its
    // own.
    EXPECT_EQ(WriteRecord(equipment), WriteRecord([] {
                  MasterEquipment e;
                  e.id = 10000;
                  e.is_ex = 1;
                  e.equipment_type = 2;
                  e.series_type = 5;
                  return e;
              }()));
    EXPECT_EQ(content.GetId(), 10000);
    EXPECT_EQ(content.GetIsEx(), 1);
    EXPECT_EQ(content.GetEquipmentType(), 2);
    EXPECT_EQ(content.GetSeriesType(), 5);
}

TEST(MasterTableRecords, EffectGainTypeTakesTheValueFormatOfTheEffectParamIndex) {
    const struct {
        std::int32_t paramIndex;
        // Parameter index 2 selects value_format2 and 3 selects value_format3. Other values,
        // negative ones included, fall back to value_format1, so index 4 gives 11.
        std::int32_t expected;
    } cases[] = {{0, 11}, {1, 11}, {4, 11}, {-1, 11}, {2, 22}, {3, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paramIndex);
        // A dictionary of its own for each case, because the next line changes the entry. Doing
        // that to kModes would reach the other tests through the shared pointer.
        EffectModeDictionary modes = {{3, std::make_shared<MasterBuffSkillEffectMode>()}};
        modes[3]->effect_param_index = c.paramIndex;
        MasterBuffSkill skill = SkillWithMode(3);
        skill.value_format1 = 11;
        skill.value_format2 = 22;
        skill.value_format3 = 33;
        skill.Initialize(&modes);
        EXPECT_EQ(static_cast<int>(skill.EffectGainType()), c.expected);
    }
}

TEST(MasterTableRecords, TargetIsTheTargetColumnUnchecked) {
    // The values 9 and -3 are there to show that the column is passed through as it is, with no
    // range check or fallback.
    for (const std::int32_t target : {0, 2, 5, 9, -3}) {
        MasterBuffSkill skill;
        skill.target = target;
        EXPECT_EQ(static_cast<int>(skill.Target()), target);
    }
    EXPECT_EQ(SkillWithMode(3).Target(), BuffSkillTarget::None);
}

TEST(MasterTableRecords, InitializeSharesTheDictionaryEntryAndReplacesItOnASecondCall) {
    MasterBuffSkill skill = SkillWithMode(3);
    EXPECT_EQ(skill.EffectMode, nullptr);
    skill.Initialize(&kModes);
    EXPECT_EQ(skill.EffectMode, kModes.at(3));
    // Initialize looks up the value that effect_mode has at the time of the call, so the column
    // has to change before the second call.
    skill.effect_mode = 4;
    skill.Initialize(&kModes);
    EXPECT_EQ(skill.EffectMode, kModes.at(4));
}

TEST(MasterTableRecords, InitializeWithoutDictionaryOrEntryNamesIdAndModeAndKeepsTheEffectMode) {
    const EffectModeDictionary withoutThree = {{4, kModes.at(4)}};
    const struct {
        const char* name;
        std::string refusal;
    } cases[] = {
        {"no dictionary", RefusalOf<ArgumentNullException>([] { SkillWithMode(3).Initialize(nullptr); })},
        {"no entry", RefusalOf<KeyNotFoundException>([&] { SkillWithMode(3).Initialize(&withoutThree); })},
        {"EffectGainType first",
         RefusalOf<InvalidOperationException>([] { (void)SkillWithMode(3).EffectGainType(); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.refusal.find("buff skill 7"), std::string::npos) << c.refusal;
        EXPECT_NE(c.refusal.find("effect mode 3"), std::string::npos) << c.refusal;
    }
    // The cast gives both list elements the same pointer type. A bare nullptr beside &withoutThree
    // would leave the element type of the list impossible to deduce.
    for (const EffectModeDictionary* dictionary :
         {static_cast<const EffectModeDictionary*>(nullptr), &withoutThree}) {
        MasterBuffSkill skill = SkillWithMode(4);
        skill.Initialize(&kModes);
        // The skill already holds entry 4 when the lookup for mode 3 fails. A failing call must
        // leave that pointer in place and not reset it to null.
        skill.effect_mode = 3;
        EXPECT_ANY_THROW(skill.Initialize(dictionary));
        EXPECT_EQ(skill.EffectMode, kModes.at(4));
    }
}
