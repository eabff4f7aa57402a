// The room gateway's connection flows on both room services (support/RoomContract.h): connecting,
// the lobby and its list, creating and joining with their failures as "code : message", the
// quick-match choice, the server time of a created room, and the property traffic of a room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "support/RoomContract.h"

namespace {

using namespace roomtest;
using Result = NetworkManager::ConnectResult;
using Error = KorvoPhotonManager::ErrorType;
using Phase = KorvoPhotonManager::RoomPhase;
using Kind = KorvoPhotonManager::QuestKind;

using Backends = testing::Types<TestRoomBackend, RealRoomBackend>;
// The alias gives the shared fixture a suite name of its own while leaving the backend as its
// parameter.
template <class Backend>
using RoomContractTest = GatewayContractTest<Backend>;
// Runs each TYPED_TEST below once per backend. The fixture is a template there, which is why its
// helpers are reached through this->.
TYPED_TEST_SUITE(RoomContractTest, Backends);

// Gives null for a missing table, a missing key or a value of another type, so a wait can poll it
// before the property has arrived. The pointer leads into the table itself, so read it at once and
// do not keep it across frames.
const std::int32_t* IntOf(const PropertyTable* table, const std::string& key) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : std::get_if<std::int32_t>(&found->second);
}

TYPED_TEST(RoomContractTest, ConnectingWhileConnectedDisconnectsFirstAndClearsTheRoomStatus) {
    ContractGateway* device = this->Device();
    auto first = device->ConnectPhotonNetworkAsync();
    ASSERT_TRUE(this->Finish(first));
    ASSERT_EQ(first.GetResult(), Result::OK);
    EXPECT_TRUE(device->IsConnectedServer());
    // Fills the status with values other than zero, so that the zeros at the end of the test point
    // to the reset made by the second connection.
    device->UpdateHostRoomStatus(Phase::Matching, Kind::Solo, 1, 3, 1, 10003, 2, 2, 77);

    auto second = device->ConnectPhotonNetworkAsync();
    // The first connection ends before the second is asked for.
    ASSERT_TRUE(this->Until([&] { return device->CallbackObject().connectResult == Result::Disconnected; }));
    EXPECT_EQ(device->CallbackObject().GetDisconnectCause(), RoomDisconnectCause::DisconnectByClient);
    // The Disconnected result above belongs to the first connection and is replaced once the
    // second succeeds, so it has to be caught before this wait runs on to the end.
    ASSERT_TRUE(this->Finish(second));
    EXPECT_EQ(second.GetResult(), Result::OK);
    const RoomStatusNetworkObject status = device->GetRoomStatus();
    EXPECT_EQ(status.QuestId, 0);
    EXPECT_EQ(status.AreaId, 0);
    EXPECT_EQ(status.RandomSeed, 0);
    EXPECT_EQ(status.QuestKind, Kind::None);
}

// A lobby join without a connection is answered with a plain false and leaves no error behind. The
// list is then absent, which differs from a lobby that has no rooms.
TYPED_TEST(RoomContractTest, JoiningTheLobbyUnconnectedAnswersFalseAndRecordsNothing) {
    ContractGateway* device = this->Device();
    auto joined = device->JoinLobbyAsync();
    ASSERT_TRUE(this->Finish(joined));
    EXPECT_FALSE(joined.GetResult());
    EXPECT_EQ(device->GetErrorType(), Error::None);
    EXPECT_EQ(device->GetErrorString(), "");
    EXPECT_FALSE(device->GetRoomInfoListInLobby().has_value());
}

TYPED_TEST(RoomContractTest, ACreatedRoomIsJoinedWithTheServerTimeInItsStatusAndItsLobbyKeys) {
    ContractGateway* host = this->Host();
    EXPECT_TRUE(host->IsJoinedRoom());
    EXPECT_TRUE(host->IsThisHostDevice());
    EXPECT_EQ(host->GetActorIdList(), (std::vector<int>{1}));
    // A zero here would mean that the time has not arrived. Creation waits for it, so it is set by
    // the time the host is ready.
    EXPECT_NE(host->GetRoomStatus().ServerTime, 0);
    const PropertyTable* room = host->GetRoomCustomProperties();
    ASSERT_NE(room, nullptr);
    // The room's quest is under lkq and its number under lkn. The lobby search further down finds
    // the room by that same 1234.
    EXPECT_EQ(*IntOf(room, "lkq"), 10003);
    EXPECT_EQ(*IntOf(room, "lkn"), 1234);
    EXPECT_EQ(*IntOf(room, "pcdat"), -1);
    EXPECT_EQ(std::get<std::string>(room->at("lkp")), "host");
    EXPECT_EQ(std::get<std::string>(room->at("klst")), "");

    // A second device finds the room by its number in the lobby and joins it.
    ContractGateway* guest = this->Device();
    auto found = guest->GetRoomInfoListInLobbyAsync(1234);
    ASSERT_TRUE(this->Finish(found));
    const std::optional<std::vector<RoomListEntry>> rooms = found.GetResult();
    ASSERT_TRUE(rooms.has_value());
    // Must hold before front() is used below, and shows that the number singles out one room.
    ASSERT_EQ(rooms->size(), 1u);
    EXPECT_EQ(*IntOf(&rooms->front().customProperties, "lkq"), 10003);
    auto joined = guest->JoinRoomAsync(rooms->front().name);
    ASSERT_TRUE(this->Finish(joined));
    ASSERT_TRUE(joined.GetResult());
    EXPECT_EQ(guest->GetErrorType(), Error::None);
    // The guest's own join is complete, but the host hears of it through the service, possibly
    // some frames later, so its actor list is polled.
    ASSERT_TRUE(this->Until([&] { return host->GetActorIdList().size() == 2; }));
    EXPECT_EQ(guest->GetActorIdList(), (std::vector<int>{1, 2}));
    // Actor ids follow the order of joining: the creator has 1 and the guest 2, and the host stays
    // the creator.
    EXPECT_EQ(guest->GetHostActorId(), 1);
    EXPECT_FALSE(guest->IsThisHostDevice());
    // Left for the room, the lobby still answers its list.
    EXPECT_TRUE(guest->GetRoomInfoListInLobby().has_value());
}

TYPED_TEST(RoomContractTest, AJoinTheServiceRefusesRecordsCodeAndMessageAndDisconnectsFirst) {
    ContractGateway* device = this->Device();
    // The join is refused by the service itself here, so the connection has to stand first.
    auto connected = device->ConnectPhotonNetworkAsync();
    ASSERT_TRUE(this->Finish(connected));
    ASSERT_EQ(connected.GetResult(), Result::OK);
    auto joined = device->JoinRoomAsync("no-such-room");
    ASSERT_TRUE(this->Finish(joined));
    EXPECT_FALSE(joined.GetResult());
    EXPECT_EQ(device->GetErrorType(), Error::ErrorJoinRoom);
    const NetworkManager& callbacks = device->CallbackObject();
    // The expected text is put together from the callback object's own code and message, so the
    // test does not depend on how either service words its refusal.
    EXPECT_EQ(device->GetErrorString(),
              std::to_string(callbacks.GetJoinRoomFailCode()) + " : " + callbacks.GetJoinRoomFailMessage());
    EXPECT_NE(callbacks.GetJoinRoomFailMessage(), "");
    // The refused join also ends the connection, and the cause checked below shows that the client
    // closed it. A new attempt therefore has to connect again.
    EXPECT_FALSE(device->IsConnectedServer());
    EXPECT_EQ(callbacks.GetDisconnectCause(), RoomDisconnectCause::DisconnectByClient);
}

// The quick-match choice over the lobby's list: the first open public room of the quest, in list
// order; none of them: a new public room. Each case has a quest of its own (Q, another one Q + 1),
// so the rooms of the cases before do not fit it.
TYPED_TEST(RoomContractTest, QuickMatchJoinsTheFirstOpenPublicRoomOfTheQuestOrCreatesOne) {
    constexpr int Q = 0;
    constexpr int Other = 1;
    struct Case {
        const char* name;
        // Rooms with quest offsets from the case's quest.
        std::vector<ListedRoom> rooms;
        // The index of the room joined; -1: a room created.
        int joined;
    };
    // A listed room gives its quest offset, its room number and whether it is open. The number -1
    // marks a public room, another number a private one, and nullopt leaves the key out, in which
    // case the room is not matched.
    const std::vector<Case> cases = {
        {"an empty lobby", {}, -1},
        {"one public room of the quest", {{Q, -1, true}}, 0},
        {"a closed room first", {{Q, -1, false}, {Q, -1, true}}, 1},
        {"another quest first", {{Other, -1, true}, {Q, -1, true}}, 1},
        {"a private room first", {{Q, 1234, true}, {Q, -1, true}}, 1},
        {"a room without the lobby keys", {{std::nullopt, std::nullopt, true}}, -1},
        {"a room without a number", {{Q, std::nullopt, true}}, -1},
        {"two that fit: the first", {{Q, -1, true}, {Q, -1, true}}, 0},
        {"only rooms that do not fit", {{Other, -1, true}, {Q, 7, true}, {Q, -1, false}}, -1},
    };
    // The counter moves by two before each case, so the first case uses 30002 and 30003 and the
    // second 30004 and 30005. With a step of one, a room listed for another quest would fit the
    // next case.
    int quest = 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quest += 2;
        std::vector<std::string> names;
        // The room is copied because the offset is turned into a real quest id here, while the
        // case table is const. A room without a quest keeps nullopt.
        for (ListedRoom room : c.rooms) {
            if (room.questId) *room.questId += quest;
            names.push_back(this->ListRoom(room));
        }
        ContractGateway* device = this->Device();
        auto matched = device->StartQuickMachingAsync("quick", quest, 610007, 0);
        ASSERT_TRUE(this->Finish(matched));
        // Checked before the room is looked at, because a match can also end with an exception
        // instead of a result.
        ASSERT_FALSE(matched.IsFaulted());
        ASSERT_TRUE(device->InRoom());
        if (c.joined >= 0) {
            // The position in names equals the position in the case's room list, so c.joined picks
            // the expected room directly.
            EXPECT_EQ(device->CurrentRoom()->name, names[static_cast<std::size_t>(c.joined)]);
            EXPECT_FALSE(device->IsThisHostDevice());
        } else {
            // A room with a name not listed before must be a new one, and its maker is the host.
            // Its number of -1 makes it public, so a later quick match for the same quest could
            // join it.
            EXPECT_TRUE(std::find(names.begin(), names.end(), device->CurrentRoom()->name) == names.end());
            EXPECT_TRUE(device->IsThisHostDevice());
            EXPECT_EQ(*IntOf(device->GetRoomCustomProperties(), "lkq"), quest);
            EXPECT_EQ(*IntOf(device->GetRoomCustomProperties(), "lkn"), -1);
            EXPECT_EQ(*IntOf(device->GetRoomCustomProperties(), "ipr"), 0);
        }
    }
}

TYPED_TEST(RoomContractTest, AFramesWritesReachEveryMemberMergedPerKeyAndNullDeletes) {
    ContractGateway* host = this->Host();
    ContractGateway* guest = this->Guest(host);

    host->SetRoomCustomProperties({{"tds", 1}});
    // No frame is run by the test between the two calls. The later tds replaces the earlier one,
    // while igs is added beside it, so members end up with tds 2 and igs 3.
    host->SetRoomCustomProperties({{"tds", 2}, {"igs", 3}});
    guest->SetPlayerCustomProperties({{"smid", 7}});
    // Waits for both directions at once: the room properties reach the guest, and the guest's
    // player property reaches the host under actor id 2. The host's own igs is awaited as well.
    ASSERT_TRUE(this->Until([&] {
        const std::int32_t* tds = IntOf(guest->GetRoomCustomProperties(), "tds");
        const std::int32_t* smid = IntOf(host->GetPLayerCustomProperties(2), "smid");
        return tds && *tds == 2 && smid && *smid == 7 && IntOf(host->GetRoomCustomProperties(), "igs");
    }));
    // A monostate value removes the key for the members instead of storing an empty value. Keys
    // not named in the write stay, which the igs check below confirms.
    host->SetRoomCustomProperties({{"tds", std::monostate{}}});
    ASSERT_TRUE(this->Until([&] { return !IntOf(guest->GetRoomCustomProperties(), "tds"); }));
    EXPECT_EQ(*IntOf(guest->GetRoomCustomProperties(), "igs"), 3);

    // The host's status travels to the guest as well. The last argument, 1234, is the random seed,
    // and the wait below uses it to tell that the new status has arrived.
    host->UpdateHostRoomStatus(Phase::InitializeInGame, Kind::Multi, 2, 3, 1, 10003, 1, 1, 1234);
    ASSERT_TRUE(this->Until([&] { return guest->GetRoomStatus().RandomSeed == 1234; }));
    EXPECT_EQ(guest->GetRoomStatus().QuestKind, Kind::Multi);
    EXPECT_NE(guest->GetPhotonServerTimeStamp(), 0);
}

TYPED_TEST(RoomContractTest, APlayersSkillLevelsTravelAsAnIntegerMapInTheirOrder) {
    ContractGateway* host = this->Host();
    ContractGateway* guest = this->Guest(host);
    // The keys 10000, 5 and 30 are in neither rising nor falling order, so the order put in
    // differs from a sorted one.
    const PropertyIntMap levels{{10000, 3}, {5, 2}, {30, 1}};
    guest->SetPlayerCustomProperties({{"2atkS", levels}, {"2supS", PropertyIntMap{}}});
    // Yields null while the player's table or the key is missing, or while the value is not an
    // integer map. Without a table the iterator is a default one, and the test of table in the
    // return keeps it from being compared or dereferenced.
    const auto levelsOf = [&](const char* key) -> const PropertyIntMap* {
        const PropertyTable* table = host->GetPLayerCustomProperties(2);
        const auto found = table ? table->find(key) : PropertyTable::const_iterator{};
        return table && found != table->end() ? std::get_if<PropertyIntMap>(&found->second) : nullptr;
    };
    ASSERT_TRUE(this->Until([&] { return levelsOf("2atkS") && levelsOf("2supS"); }));
    EXPECT_EQ(*levelsOf("2atkS"), levels);
    // An empty map arrives as a present but empty value, so it can be told from a key that was
    // never set.
    EXPECT_TRUE(levelsOf("2supS")->empty());
}

TYPED_TEST(RoomContractTest, TheRoomStampManagerAndTheRemoteCallManagerAreMadeOnlyInARoom) {
    ContractGateway* device = this->Device();
    // Outside a room both calls pass without an error and create nothing, so they have to be made
    // again after a room is joined.
    device->StartRPCManager();
    device->StartRoomStampManager();
    EXPECT_TRUE(device->RoomService()->NetworkObjects().empty());
    ContractGateway* host = this->Host();
    host->StartRPCManager();
    host->StartRoomStampManager();
    ASSERT_TRUE(this->Until([&] { return host->RoomService()->NetworkObjects().size() == 2; }));
    // The objects are listed in the order in which they were started, and the first belongs to
    // actor 1, the host that started it.
    const std::vector<NetworkObjectInfo> objects = host->RoomService()->NetworkObjects();
    EXPECT_EQ(objects[0].path, "Manager/RPCManager");
    EXPECT_EQ(objects[1].path, "Manager/RoomStampManager");
    EXPECT_EQ(objects[0].owner, 1);
}

// Only the test room shows what the gateway asks for: the authentication it sends.
class TestRoomGatewayTest : public GatewayContractTest<TestRoomBackend> {};

TEST_F(TestRoomGatewayTest, WithoutASessionTokenTheConnectionCarriesNoCustomAuthentication) {
    ContractGateway* device = Device();
    // The credentials go in before the connect call, since the settings checked below are the ones
    // captured from that connect.
    device->SetCredentials({"user", ""});
    auto connected = device->ConnectPhotonNetworkAsync();
    ASSERT_TRUE(Finish(connected));
    // The settings are optional until a connect has reached the server, so their presence is
    // asserted before they are read.
    ASSERT_TRUE(backend_.Server().LastConnectSettings().has_value());
    EXPECT_FALSE(backend_.Server().LastConnectSettings()->customAuthentication);
    EXPECT_EQ(backend_.Server().LastConnectSettings()->appId, "korvo-room-test");
    // The service asks for it: the connection ends so.
    EXPECT_EQ(connected.GetResult(), Result::Disconnected);
    EXPECT_EQ(device->CallbackObject().GetDisconnectCause(), RoomDisconnectCause::CustomAuthenticationFailed);
}

// Each case makes one step of a quick match fail and checks three traces of it: the type of the
// exception raised, the recorded error type and the recorded text. A creation that the server
// refuses at once and one that fails afterwards are reported alike.
TEST_F(TestRoomGatewayTest, RefusedRequestsAndFailedCreationsAreRecordedAndRaisedAsTheirExceptions) {
    struct Case {
        const char* name;
        TestRoomServer::Request refused;
        std::optional<std::pair<std::int16_t, std::string>> createFailure;
        Error error;
        std::string text;
        // Which exception the quick-match entry raises.
        std::function<bool(const std::exception&)> raised;
    };
    // Builds a check for one exception class. The null pointer passed in is never followed; it
    // just carries the type, which the dynamic_cast then tests for.
    const auto is = [](auto* witness) {
        return [](const std::exception& error) {
            return dynamic_cast<const std::remove_pointer_t<decltype(witness)>*>(&error) != nullptr;
        };
    };
    // The last case refuses JoinRoom, which the match does not need: with no room listed it goes
    // on to create one, and the prepared failure strikes there.
    const std::vector<Case> cases = {
        {"connect refused", TestRoomServer::Request::Connect, std::nullopt, Error::ErrorConnectServer,
         "ConnectUsingSettings request failed.", is((KorvoPhotonManager::ConnectException*)nullptr)},
        {"lobby refused", TestRoomServer::Request::JoinLobby, std::nullopt, Error::ErrorJoinLobby,
         "JoinLobbyProgress request failed.", is((KorvoPhotonManager::JoinLobbyException*)nullptr)},
        {"create refused", TestRoomServer::Request::CreateRoom, std::nullopt, Error::ErrorCreateRoom,
         "CreateRoom request failed.", is((KorvoPhotonManager::CreateRoomException*)nullptr)},
        {"creation failed", TestRoomServer::Request::JoinRoom,
         std::pair<std::int16_t, std::string>{32766, "Game exists"}, Error::ErrorCreateRoom,
         "CreateRoom request failed.", is((KorvoPhotonManager::CreateRoomException*)nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend_.Server().RefuseRequests(c.refused, true);
        if (c.createFailure)
            backend_.Server().FailNextCreate(c.createFailure->first, c.createFailure->second);
        ContractGateway* device = Device();
        auto matched = device->StartQuickMachingAsync("quick", 10003, 610007, 0);
        ASSERT_TRUE(Finish(matched));
        // Has to hold before the try block. If GetResult threw nothing, the catch would be skipped
        // and the exception type would go unchecked.
        ASSERT_TRUE(matched.IsFaulted());
        try {
            matched.GetResult();
        } catch (const std::exception& error) {
            EXPECT_TRUE(c.raised(error)) << typeid(error).name();
        }
        EXPECT_EQ(device->GetErrorType(), c.error);
        EXPECT_EQ(device->GetErrorString(), c.text);
        // The connection also ends after a failure, but that may take some frames, hence the wait.
        // For a refused connect it holds from the start.
        EXPECT_TRUE(Until([&] { return !device->IsConnectedServer(); }));
        // The server is shared by the cases, so the refusal is lifted again. Otherwise the refused
        // connect of the first case would stop the later ones before their own step.
        backend_.Server().RefuseRequests(c.refused, false);
    }
}

TEST_F(TestRoomGatewayTest, ACreatedRoomWaitsForTheServerTime) {
    // Zero stands for a time not yet known. It is set before the room is created, so the new room
    // starts without one.
    backend_.Server().SetServerTime(0);
    ContractGateway* device = Device();
    auto created = device->CreateRoomAsync("host", 10003, 0, 0, 1, true);
    ASSERT_TRUE(Until([&] { return device->InRoom(); }));
    // The device is already in the room, yet after five more frames the task is still open. Being
    // in the room is thus not enough; the creation ends once the room has a time other than zero.
    Frames(5);
    EXPECT_FALSE(created.IsCompleted());
    backend_.Server().Room(device->CurrentRoom()->name)->SetServerTime(4321);
    ASSERT_TRUE(Finish(created));
    EXPECT_TRUE(created.GetResult());
    EXPECT_EQ(device->GetRoomStatus().ServerTime, 4321);
}

// The callbacks are called directly on a component made here, without a server. Updates add to one
// list: a second entry named "a" is dropped, so its player count stays 1, and "b" remains although
// the second update does not mention it.
TEST_F(TestRoomGatewayTest, TheLobbyListKeepsTheFirstEntryOfANameAndDropsRemovedOnes) {
    NetworkManager& callbacks = *engine::GameObject::Create("Callbacks")->AddComponent<NetworkManager>();
    callbacks.OnJoinedLobby();
    RoomListEntry first{"a", 1, 4, true, true, false, {{"lkn", 1}}};
    RoomListEntry again{"a", 2, 4, false, true, false, {{"lkn", 2}}};
    RoomListEntry other{"b", 1, 4, true, true, false, {}};
    callbacks.OnRoomListUpdate({first, other});
    callbacks.OnRoomListUpdate({again});
    ASSERT_EQ(callbacks.GetRoomInfoList()->size(), 2u);
    EXPECT_EQ(callbacks.GetRoomInfoList()->front().playerCount, 1);
    // The entry marked as removed is matched by its name. It takes the stored "a" out and is not
    // listed itself, which leaves "b" alone.
    RoomListEntry removed{"a", 0, 0, false, false, true, {}};
    callbacks.OnRoomListUpdate({removed});
    ASSERT_EQ(callbacks.GetRoomInfoList()->size(), 1u);
    EXPECT_EQ(callbacks.GetRoomInfoList()->front().name, "b");
}

}  // namespace
