// The party deck's slots, flag, actor positions and production log; the flat buff and assist
// lists and their reading from another device's player properties on the test room.
#include <gtest/gtest.h>

#include <memory>

#include "core/errors/StandardErrors.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "multiplayer/buffs/InGameBattlePowerUtility.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/slot/PlayerDeck.h"
#include "support/LogCapture.h"
#include "support/TestRoom.h"

namespace {

// Fills ActorId from the first slot on, one per value given; slots past the list keep what
// Initialize set, and the list must not be longer than initParams, since the index is not checked
// here.
PlayerDeck Deck(std::initializer_list<int> actors) {
    PlayerDeck deck;
    deck.Initialize();
    int i = 0;
    for (int actor : actors)
        deck.initParams[static_cast<std::size_t>(i++)].ActorId = actor;
    return deck;
}

TEST(PlayerDeck, AnIdOutsideOneToFourIsRefusedNamingIt) {
    PlayerDeck deck;
    deck.Initialize();
    // 0 and 5 are the nearest ids outside the range, and -1 stands for the negative ones.
    for (int id : {0, 5, -1}) {
        InitialPlayerParamNetworkObject record;
        record.PlayerId = id;
        try {
            deck.SetParams(record);
            ADD_FAILURE() << id;
        } catch (const ArgumentOutOfRangeException& error) {
            // For id 5 the text has to hold "no slot 5", so the log shows which id was asked for.
            EXPECT_NE(std::string(error.what()).find("no slot " + std::to_string(id)), std::string::npos);
        }
        EXPECT_THROW(deck.GetOneParam(id), ArgumentOutOfRangeException);
    }
    // A refused write must not count as a change, so the flag is still down after all three ids.
    EXPECT_FALSE(deck.ChangeFlag());
}

TEST(PlayerDeck, TheFlagRisesOnceAndTheLookupByIdFindsNoneAsAnEmptyRecord) {
    PlayerDeck deck;
    deck.Initialize();
    deck.SetParams(deck.GetOneParam(2));
    EXPECT_FALSE(deck.ChangeFlag()) << "an equal record";
    InitialPlayerParamNetworkObject changed = deck.GetOneParam(2);
    // Copied before the edit, so that the slot can be put back to exactly its first values.
    const InitialPlayerParamNetworkObject old = changed;
    changed.CharacterId = 3;
    deck.SetParams(changed);
    // The slot now equals its starting record again, yet the flag must stay up: it tells that a
    // write changed something, not that the deck differs from before.
    deck.SetParams(old);
    EXPECT_TRUE(deck.ChangeFlag()) << "stays up until reset";
    deck.ResetChangeFlag();
    EXPECT_FALSE(deck.ChangeFlag());
    // Written straight into the slot, so the lookup below has to match the PlayerId field and not
    // the position: id 9 is found in the first slot.
    deck.initParams[0].PlayerId = 9;
    EXPECT_EQ(deck.GetOneParamByPlayerId(7).CharacterId, 0);
    // The test never sets this slot's character id; 101001 is what stands there after Initialize.
    EXPECT_EQ(deck.GetOneParamByPlayerId(9).CharacterId, 101001);
}

TEST(PlayerDeck, ActorPositionsAndTheLeaderSlot) {
    const PlayerDeck deck = Deck({5, -1, 8, 5});
    // Indexes 1 to 4 are the slots; 0 and 5 lie outside and give 0. Slot 2 holds -1 and gives 0.
    // Slot 3 gives 2, because the -1 before it is not counted. Slot 4 repeats actor 5 and gets the
    // position of slot 1.
    const int expected[] = {0, 1, 0, 2, 1, 0};  // indexes 0 to 5
    for (int index = 0; index <= 5; ++index)
        EXPECT_EQ(deck.CalcPNumber(index), expected[index]) << index;
    // Actor 5 stands in slots 1 and 4, and only the first of them counts as its leader slot.
    EXPECT_TRUE(deck.IsLeaderPlayerByActorId(5, 1));
    EXPECT_FALSE(deck.IsLeaderPlayerByActorId(5, 4));
    EXPECT_TRUE(deck.IsLeaderPlayerByActorId(8, 3));
    EXPECT_FALSE(deck.IsLeaderPlayerByActorId(3, 1));
}

TEST(PlayerDeck, TheProductionLogHashesUserIdsAndNames) {
    PlayerDeck deck;
    deck.Initialize();
    deck.initParams[1].PlayerName = "Alice Secret";
    deck.initParams[1].UserId = "user-4711-private";
    deck.initParams[1].CharacterId = 1;
    const std::string text = deck.ProductionLogText("room status");
    // With 0 as its start position rfind can match only at the very beginning, so this checks the
    // prefix. The deck index counts from 0 and pid from 1.
    EXPECT_EQ(text.rfind("room status\n deck 0 pid 1 n ", 0), 0u) << text;
    EXPECT_EQ(text.find("Alice"), std::string::npos) << text;
    EXPECT_EQ(text.find("4711"), std::string::npos) << text;
    EXPECT_NE(text.find(" deck 1 pid 2 n "), std::string::npos);
    EXPECT_EQ(text.find(" cid 1 "), std::string::npos) << "the character id is masked";
    PlayerDeck other = deck;
    // Only one digit of one user id differs between the copies, so the texts can differ only
    // through that id's hash.
    other.initParams[1].UserId = "user-4712-private";
    EXPECT_NE(other.ProductionLogText("room status"), text) << "different ids, different hashes";
}

TEST(FlatLists, BuffAndAssistFormsWithRemainders) {
    const std::vector<BuffInfo> buffs = {BuffInfo(1, 2, 3, 4, 5, 6), BuffInfo(7, 8, 9, 10, 11, 12)};
    std::vector<std::int32_t> flat = InGameBattlePowerUtility::SerializeBuffInfoList(buffs);
    // Each buff takes six ints: 13 / 6 gives 2 buffs, and the odd 99 is dropped.
    flat.push_back(99);
    EXPECT_EQ(InGameBattlePowerUtility::DeserializeBuffInfoList(flat).size(), 2u) << "13 ints read 2 buffs";
    EXPECT_TRUE(InGameBattlePowerUtility::SerializeBuffInfoList({}).empty());
    const std::vector<AssistCharacterInfo> assists = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    std::vector<std::int32_t> assistFlat =
        InGameBattlePowerUtility::SerializeAssistCharacterInfoList(assists, 100, 20);
    ASSERT_EQ(assistFlat.size(), 10u);
    // Two totals and four ints per assist make 10; the three added ints are too few for another
    // assist and are left out.
    assistFlat.insert(assistFlat.end(), {1, 2, 3});
    const InGameBattlePowerUtility::AssistList read =
        InGameBattlePowerUtility::DeserializeAssistCharacterInfoList(assistFlat);
    EXPECT_EQ(read.list, assists) << "13 ints read 2 assists";
    EXPECT_EQ(read.totalHp, 100);
    EXPECT_EQ(read.totalAttack, 20);
    // A single int cannot hold both totals, so the 5 is not taken as the HP.
    const InGameBattlePowerUtility::AssistList shortList =
        InGameBattlePowerUtility::DeserializeAssistCharacterInfoList({5});
    EXPECT_EQ(shortList.totalHp, 0);
    EXPECT_TRUE(shortList.list.empty());
}

class PeerLists : public looptest::LoopTest {};

TEST_F(PeerLists, AListOfAnotherTypeReadsEmptyWithOneWarningNamingActorAndKey) {
    auto room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* gateway =
        engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    gateway->SetRoomService(room->Join(1));
    room->Join(2);
    room->PlayerProperties(2)["tbl"] = std::string("not a list");
    room->PlayerProperties(2)["asl"] =
        InGameBattlePowerUtility::SerializeAssistCharacterInfoList({{3, 4, 5, 6}}, 7, 8);
    Frame();
    // Made after the set-up and its frame, so that only warnings from the reads below are counted.
    testsupport::LogCapture log;
    EXPECT_TRUE(InGameBattlePowerUtility::GetTreasureBuffListByPhotonManager(2).empty());
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("actor 2: \"tbl\""), std::string::npos) << warnings[0].message;
    EXPECT_TRUE(InGameBattlePowerUtility::GetAllCharaBuffListByPhotonManager(2).empty()) << "missing key";
    const InGameBattlePowerUtility::AssistList assists =
        InGameBattlePowerUtility::GetAssistCharacterInfoListByPhotonManager(2);
    EXPECT_EQ(assists.totalHp, 7);
    ASSERT_EQ(assists.list.size(), 1u);
    EXPECT_EQ(assists.list[0].Id, 3);
    // Counted over the whole capture: neither the missing key nor the well-formed list added a
    // warning.
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

}  // namespace
