// The assist strip's rules: how many slots are open, how the strip is filled and ordered, and the
// icon data's marks shared between copies.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "backend/cache/PlayerDataManager.h"
#include "outgame/characters/AssistIcon.h"
#include "outgame/characters/OutGameAssistUtility.h"

namespace {

using State = AssistIcon::IconState;
using Mark = AssistIcon::MarkIcon;

// Wraps a record that has only its unique id filled in. The tests below expect such icon data to
// start with State::show and Index 0.
std::shared_ptr<AssistIconData> SetAssist(int uniqueId) {
    auto record = std::make_shared<KorvoFunctionApp::AssistCharacterData>();
    record->uniqueId = uniqueId;
    return AssistIconData::CreateData(record, {}, {}, 0);
}

}  // namespace

// Runs the strip through a table of opened features, then once with a list that is already full.
// In the row with feature 18 and two set assists, four slots are open: positions 0 and 1 show
// assists, 2 and 3 are empty, 4 and 5 are locked.
TEST(AssistSlotsTest, TheStripIsFilledToSixWithEmptySlotsBelowTheOpenCountThenLockedOnesAfterTheSetAssists) {
    int taps = 0;
    const AssistIconData::Action tap = [&taps](const std::shared_ptr<AssistIconData>&) { ++taps; };
    const struct {
        const char* what;
        std::vector<std::int32_t> features;
        int set;
        int open;
        std::vector<State> states;
        std::vector<int> indexes;
    } cases[] = {
        {"nothing open", {}, 0, 0, std::vector<State>(6, State::locked), {0, 1, 2, 3, 4, 5}},
        {"slot 4 open, two set",
         {18},
         2,
         4,
         {State::show, State::show, State::empty, State::empty, State::locked, State::locked},
         {0, 0, 2, 3, 4, 5}},
        {"slot 3 open alone",
         {17},
         0,
         3,
         {State::empty, State::empty, State::empty, State::locked, State::locked, State::locked},
         {0, 1, 2, 3, 4, 5}},
        {"six set", {20}, 6, 6, std::vector<State>(6, State::show), {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager is a shared instance, so every row sets its own features before the utility
        // is asked anything.
        PlayerDataManager::Instance()->SetOpenedFeatures(c.features);
        EXPECT_EQ(OutGameAssistUtility::AvailableSlot(), c.open);
        std::vector<std::shared_ptr<AssistIconData>> list;
        for (int i = 0; i < c.set; ++i)
            list.push_back(SetAssist(100 + i));
        // The call has two results: list itself grows to six, and the returned vector holds the
        // strip order checked below.
        const std::vector<std::shared_ptr<AssistIconData>> ordered =
            OutGameAssistUtility::AddEmptyAndLockSlot(list, tap);
        EXPECT_EQ(list.size(), 6u) << "filled in place";
        ASSERT_EQ(ordered.size(), 6u);
        std::vector<State> states;
        std::vector<int> indexes;
        for (const auto& slot : ordered) {
            states.push_back(slot->iconState);
            indexes.push_back(slot->Index);
        }
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(indexes, c.indexes);
        for (int i = 0; i < c.set; ++i)
            EXPECT_EQ(ordered[static_cast<std::size_t>(i)]->UniqueId(), 100 + i)
                << "set assists keep their order";
        // Starts behind the set assists, so the count must come to the added slots alone: 4 when
        // two are set, 0 when six are.
        for (std::size_t i = static_cast<std::size_t>(c.set); i < 6; ++i)
            ordered[i]->onClick(ordered[i]);
        EXPECT_EQ(taps, 6 - c.set) << "the added slots tap the given action";
        taps = 0;
    }
    // A full list is only reordered: a set assist given after an empty slot moves before it.
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{20});
    // The empty slot comes first, since a list already in order could not show that anything
    // moved.
    std::vector<std::shared_ptr<AssistIconData>> list(6);
    for (int i = 0; i < 6; ++i) {
        list[static_cast<std::size_t>(i)] = i == 0 ? std::make_shared<AssistIconData>() : SetAssist(i);
        if (i == 0) list[0]->iconState = State::empty;
    }
    const auto ordered = OutGameAssistUtility::AddEmptyAndLockSlot(list, tap);
    // Compares pointers: the same object has moved to the end of the result, while list still
    // starts with it.
    EXPECT_EQ(ordered.back(), list.front());
    EXPECT_EQ(ordered.front()->UniqueId(), 1);
}

TEST(AssistSlotsTest, AClonesMarksAreTheSourcesUntilItDropsThemAllAndAMarkIsHeldOnce) {
    const std::shared_ptr<AssistIconData> source = SetAssist(7);
    source->Index = 3;
    source->AddMark(Mark::Alert);
    source->AddMark(Mark::Alert);
    EXPECT_EQ(source->showMarks->size(), 1u);
    const std::shared_ptr<AssistIconData> copy = AssistIconData::Clone(*source);
    // Index is not carried over, although the source has 3.
    EXPECT_EQ(copy->Index, 0);
    EXPECT_EQ(copy->UniqueId(), 7);
    copy->AddMark(Mark::Glowing);
    EXPECT_TRUE(source->HasMark(Mark::Glowing)) << "the same list";
    // The copy has to get a list of its own here. Were the shared one emptied instead, the source
    // would lose Alert and gain Selecting.
    copy->RemoveAllMark();
    copy->AddMark(Mark::Selecting);
    EXPECT_FALSE(source->HasMark(Mark::Selecting));
    EXPECT_TRUE(source->HasMark(Mark::Alert));
    // Goes round AddMark, which would not add a second Alert, so that RemoveMark faces a
    // duplicate.
    source->showMarks->push_back(Mark::Alert);
    source->RemoveMark(Mark::Alert);
    EXPECT_FALSE(source->HasMark(Mark::Alert)) << "every occurrence";
    EXPECT_TRUE(source->HasMark(Mark::Glowing));
    // Without a record or a row: zeros.
    const AssistIconData placeholder;
    EXPECT_EQ(placeholder.AssistId(), 0);
    EXPECT_EQ(placeholder.Level(), 0);
    EXPECT_EQ(placeholder.Rarity(), 0);
    EXPECT_EQ(placeholder.Name(), "");
}
