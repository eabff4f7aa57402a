// The bot choice of co-op rooms over quest-bot rows and the first characters of the room's decks,
// and the count-down arithmetic on the room service's 32-bit clock.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "masterdata/tables/BotTables.h"
#include "outgame/multi/OutGameRoomManager.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// A row with only the fields these tests set; the others keep their defaults.
KorvoMasterData::MasterQuestBot Bot(int id, int questId, ClassType type) {
    KorvoMasterData::MasterQuestBot row;
    row.id = id;
    row.enable = 1;
    row.quest_id = questId;
    row.ClassType = type;
    return row;
}

// Characters 1 Tank, 2 Attacker, 3 Support; any other has no row.
ClassType ClassOf(int characterId) {
    // Passed to SelectBotUsers as its class lookup, so the tests need no character table. Common
    // plays the part of a missing row, as for character 999.
    switch (characterId) {
        case 1:
            return ClassType::Tank;
        case 2:
            return ClassType::Attacker;
        case 3:
            return ClassType::Support;
        default:
            return ClassType::Common;
    }
}

// Actor number to the character of its first slot.
std::map<int, PlayerSlotArray> Decks(const std::vector<std::pair<int, int>>& firstCharacters) {
    // Each actor gets a deck of one slot. The actor number is the key, so a repeated actor would
    // replace the earlier deck.
    std::map<int, PlayerSlotArray> decks;
    for (const auto& [actor, character] : firstCharacters) {
        InitialPlayerParamNetworkObject slot;
        slot.PlayerName = "player" + std::to_string(actor);
        slot.CharacterId = character;
        decks[actor] = {slot};
    }
    return decks;
}

Pairs PairsOf(const KorvoPhotonManager::QuickMatchingBotUser& chosen) {
    Pairs pairs;
    // The two lists run in parallel: entry i of one is the actor that carries the bot at entry i
    // of the other.
    for (std::size_t i = 0; i < chosen.actorIdList.size(); ++i)
        pairs.emplace_back(chosen.actorIdList[i], chosen.botUserIdList[i]);
    return pairs;
}

// The ids are out of order on purpose, so a choice in id order cannot come from the order of the
// rows. The last row belongs to another quest and must never be chosen for 20001.
const std::vector<KorvoMasterData::MasterQuestBot> kMeadowBots = {
    Bot(14, 20001, ClassType::Attacker), Bot(12, 20001, ClassType::Support), Bot(11, 20001, ClassType::Tank),
    Bot(13, 20001, ClassType::Attacker), Bot(3, 10002, ClassType::Attacker)};

// One room and the bots it should get. The expected pairs are actor number, then bot id, in the
// order chosen.
struct BotCase {
    const char* name;
    int roomPlayerCount;
    std::vector<std::pair<int, int>> firstCharacters;
    std::vector<KorvoMasterData::MasterQuestBot> rows;
    Pairs expected;
};

// A party has four places, so two counted humans leave two bots, and these are dealt to the actors
// in turn. With the missing character only one human counts: three bots go to actors 1, 2 and 1,
// so actor 2 still carries one although its character has no row.
TEST(SelectBotUsers, ChoosesTheUncoveredRowsInIdOrderAndSettles) {
    const std::vector<BotCase> cases = {
        // Attacker and Tank cover 11 and 13; Support 12 and Attacker 14 are needed, the first
        // remaining of each class taken.
        {"worked example", 2, {{1, 2}, {2, 1}}, kMeadowBots, {{1, 12}, {2, 13}}},
        {"four players", 4, {{1, 2}, {2, 1}, {3, 3}, {4, 2}}, kMeadowBots, {}},
        {"no rows: ids 1 to 3 on the human", 1, {{7, 2}}, {}, {{7, 1}, {7, 2}, {7, 3}}},
        // The second human has no character row: not counted, so three bots are sought.
        {"a missing character", 2, {{1, 2}, {2, 999}}, kMeadowBots, {{1, 11}, {2, 12}, {1, 13}}},
        // The Tank row is covered once; the second Tank still counts as a member.
        {"one class twice",
         2,
         {{1, 1}, {2, 1}},
         {Bot(11, 20001, ClassType::Tank), Bot(12, 20001, ClassType::Support),
          Bot(13, 20001, ClassType::Attacker)},
         {{1, 12}, {2, 13}}},
        // Candidates run out before the party is four.
        {"candidates exhausted", 1, {{1, 2}}, {Bot(11, 20001, ClassType::Tank)}, {{1, 11}}},
        {"rows of another quest only",
         1,
         {{5, 1}},
         {Bot(3, 10002, ClassType::Attacker)},
         {{5, 1}, {5, 2}, {5, 3}}},
    };
    for (const BotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The quest is 20001 in every case, so a table holding only rows of 10002 gives the same
        // fallback ids 1 to 3 as an empty table.
        const auto chosen = OutGameRoomManager::SelectBotUsers(20001, c.roomPlayerCount,
                                                               Decks(c.firstCharacters), c.rows, ClassOf);
        // The choice is settled even when it has fewer bots than free places, or none.
        EXPECT_TRUE(chosen.Stabled);
        EXPECT_EQ(PairsOf(chosen), c.expected);
    }
}

TEST(SelectBotUsers, AnEmptyRoomIsSettledWithoutBotsAndOneWarning) {
    testsupport::LogCapture log;
    // The player count says 1 but there are no decks, so there is no actor to carry a bot. The
    // usable rows in kMeadowBots must not change that.
    const auto chosen = OutGameRoomManager::SelectBotUsers(20001, 1, {}, kMeadowBots, ClassOf);
    EXPECT_TRUE(chosen.Stabled);
    EXPECT_TRUE(chosen.actorIdList.empty());
    EXPECT_EQ(chosen.Serialize(), std::vector<std::int32_t>{});
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

TEST(OtherPartyMembers, ListsEveryBotAndEachOtherUserOnce) {
    std::array<InitialPlayerParamNetworkObject, 4> slots;
    // The rank is 10 plus the slot index, so a rank in the result tells which slot an entry was
    // taken from.
    const auto seat = [&slots](int index, const std::string& name, const std::string& userId, int character) {
        slots[index].PlayerName = name;
        slots[index].UserId = userId;
        slots[index].CharacterId = character;
        slots[index].Rank = 10 + index;
    };
    seat(0, "me", "u-me", 2);
    seat(1, "friend", "u-friend", 1);
    seat(2, "bot", "", 3);
    // The same user as slot 1 with another character, to show which of the two seats is kept.
    seat(3, "friend", "u-friend", 3);
    const auto others = OutGameRoomManager::OtherPartyMembers(slots, "u-me");
    // Four seats give two entries: the player's own is left out and the friend's two become one.
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(*others[0].userID, "u-friend");
    EXPECT_EQ(*others[0].userName, "friend");
    // Rank 11 and character 1 come from slot 1, so the first seat of a repeated user wins.
    EXPECT_EQ(others[0].userRank, 11);
    EXPECT_EQ(others[0].characterId, 1);
    EXPECT_EQ(*others[1].userID, "");
    EXPECT_EQ(others[1].characterId, 3);

    // Slot 3 now holds a second bot with the same name and user id as the one in slot 2. Bots are
    // not merged as users are, so the friend and two bots make three.
    seat(3, "bot", "", 2);
    EXPECT_EQ(OutGameRoomManager::OtherPartyMembers(slots, "u-me").size(), 3u);
}

// The count-down is in seconds, the clock in milliseconds. A second that has begun still counts as
// remaining: 2500 ms into a count of 3 leaves 1, and 59999 ms into 60 leaves 1. At 60000 ms it is
// 0, and it stays 0 later instead of going negative.
TEST(RemainSecond, CountsWholeSecondsDownToZeroAcrossTheClockWrap) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        int countDown;
        std::int32_t start;
        std::int32_t now;
        int expected;
    };
    // In the last case the start is 500 steps before the clock jumps from max to min, and now is
    // 500 steps after it. That makes 1000 ms elapsed and 59 seconds left, although now is the
    // smaller number.
    const std::vector<Case> cases = {
        {60, 1000, 1000 + 59999, 1},
        {60, 1000, 1000 + 60000, 0},
        {60, 1000, 1000 + 61000, 0},
        {60, 1000, 1000, 60},
        {15, 5000, 5000 + 14999, 1},
        {3, 5000, 5000 + 2500, 1},
        // 1 000 ms after a start 500 ms before the wrap.
        {60, max - 499, min + 500, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.countDown) + " from " + std::to_string(c.start) + " at " +
                     std::to_string(c.now));
        // The current time is an argument, so the result does not depend on a running clock.
        EXPECT_EQ(OutGameRoomManager::RemainSecondAt(c.countDown, c.start, c.now), c.expected);
    }
}

}  // namespace
