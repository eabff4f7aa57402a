// Peer sync of the players on the gateway over the test room: this device runs one player, the
// others are run by the devices of their actors, which publish their players' properties and
// announce positions, heals and stamps. The peers' values are checked; a refused one changes
// nothing and is warned once per key and sender. The record, the refusals, the lost connection and
// the leaver run over the real room service too, the other actors' devices as raw clients of it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "FramesUntil.h"
#include "PlayerFixture.h"
#include "RoomServiceProcess.h"
#include "core/singletons/Installed.h"
#include "ingame/player/IMitigationShieldGenerator.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/tables/SkillTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/KorvoRoomClient.h"
#include "support/LogCapture.h"
#include "support/RoomHolder.h"
#include "support/TestRoom.h"

namespace {

using Kind = Skill::Kind;
using Status = PlayerManager::GameOverState;
using Record = std::vector<std::int32_t>;

// Buff 42: a power-up drink's HP overwrite, which an automatic revive ends and a buff revive keeps.
constexpr const char* kDrinkPatch = R"(
-- Buff 42 is this test's own (the sample's drink buff goes).
DELETE FROM master_in_game_buff_effect_sets WHERE in_game_buff_id = 42;
DELETE FROM master_in_game_buffs WHERE id = 42;
INSERT INTO master_in_game_buffs (id, enable, generation, name_label, duration_time, cooltime_second, percentage, buff_debuff, override_interval_time, enable_popup_on_override) VALUES
    (42, 1, 'g1', 'Drink', 50000, 0, 10000, 1, 0, 0);
INSERT INTO master_in_game_buff_effect_sets (id, enable, generation, in_game_buff_id, buff_kind, effect_value, effect_value2, interval_time) VALUES
    (108, 1, 'g1', 42, 17, 3000, 0, 0);
)";

// Reports the common resources as loaded at every call, so nothing has to be loaded for the
// SkillManager that Start creates and expects to be Stable after one step.
struct PeerSyncResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// Counts the shields shown for peers.
struct PeerShields : IMitigationShieldGenerator {
    // Pairs of target player id and durability, in the order of the calls. Only
    // ReflectRPCGenerateMitigationShield adds to it; the other overrides do nothing or return an
    // empty result.
    std::vector<std::pair<int, int>> reflected;
    Generated GenerateMitigationShield(Player&, const Skill::LevelParams&, Player&, bool,
                                       std::function<void(int)>) override {
        return {};
    }
    void GenerateMitigationShieldCopyEffect(engine::Vector3, const Skill::LevelParams&) override {}
    void ReflectRPCGenerateMitigationShield(int, int target, int durability, bool) override {
        reflected.emplace_back(target, durability);
    }
    const Skill::LevelParams* GetSkillLevelParams(Player&, Skill::Kind, int) override { return nullptr; }
};

// Records the replayed strikes.
struct PeerReplay : ISkillAttackReplay {
    struct Strike {
        IngameManagerDefs::LoadedObjects kind;
        int playerId;
        int level;
    };
    std::vector<Strike> strikes;
    bool LendReplayedAttack(IngameManagerDefs::LoadedObjects kind, engine::Vector3, int playerId,
                            const Skill::LevelParams& params) override {
        // Stores the level as a number instead of keeping the reference to the parameters, so a
        // recorded strike can be checked after the call has ended.
        strikes.push_back({kind, playerId, params.Level()});
        return true;
    }
};

// Compares the bytes the two values would have on the wire, so a value written here and the one
// that came back through the service are equal when both encode alike.
bool SameValue(const PropertyValue& a, const PropertyValue& b) {
    return KorvoRoomWire::EncodeValue(a) == KorvoRoomWire::EncodeValue(b);
}

// The room service and korvo-server of this test program, started once.
testsupport::RoomServiceProcess& RoomService() {
    // A function-local static, so the processes start at the first call, not when the program
    // starts. Later tests get the same running service, which is why each login needs a name of
    // its own.
    static testsupport::RoomServiceProcess service(KORVO_SERVER_BINARY, KORVO_SOURCE_DIR);
    return service;
}

// Actors 1, 2 and 3 of one room of the real room service, 1 its creator and master: a raw client
// each, the device's handed to its gateway, the others' run here each frame as their devices.
class ServicePeers {
  public:
    // The service of actor `device`; every client is in the room. frame runs one frame.
    std::shared_ptr<IRoomService> Join(int device, const std::function<void()>& frame) {
        // The clients enter strictly one after another, because the tests rely on actor numbers 1,
        // 2 and 3 matching the order of entry. Actor 1 creates the room, and its name is then what
        // the other two join by.
        device_ = device;
        std::string room;
        for (int actor : {1, 2, 3}) {
            Client& client = clients_[actor];
            client.service =
                std::make_shared<KorvoRoomClient>(KorvoRoomClient::Settings{RoomService().Endpoint(), {}});
            // The service gets a bare pointer to the holder, so the holder is kept beside the
            // service in Client for as long as the client exists.
            client.holder = std::make_shared<roomtest::RoomHolder>();
            client.service->SetCallbacks(client.holder.get());
            // The counter is static and goes up with every client, so the names run peer-sync-1,
            // peer-sync-2 and on across tests and never repeat within one run of the program.
            const testsupport::RoomServiceCredentials login =
                RoomService().Login("peer-sync-" + std::to_string(++logins_));
            RoomConnectSettings settings;
            settings.customAuthentication = true;
            settings.authParameters = {{"userId", login.userId}, {"sessionToken", login.sessionToken}};
            EXPECT_TRUE(client.service->ConnectUsingSettings(settings));
            // Passes true because no gateway runs the device's client yet. The clients that are
            // already in the room are served too while a later one is still connecting.
            const auto step = [&] {
                Pump(true);
                frame();
            };
            // EXPECT is used throughout because an ASSERT needs a function returning void. A
            // failure here therefore doesn't stop the loop; Start checks HasFailure after Join
            // returns.
            EXPECT_TRUE(testsupport::FramesUntil(step, [&] { return client.holder->connected; }));
            EXPECT_TRUE(actor == 1 ? client.service->CreateRoom({}) : client.service->JoinRoom(room));
            EXPECT_TRUE(testsupport::FramesUntil(step, [&] { return client.holder->joined; }));
            EXPECT_EQ(client.service->LocalActorNumber(), actor);
            if (actor == 1) room = client.service->RoomName();
        }
        return clients_[device].service;
    }
    // Every other device's client; the device's too while no gateway runs it.
    void Pump(bool device = false) {
        // The device's own client is left out by default, because once the gateway has it the
        // gateway serves it. Join passes true for the time before that.
        for (auto& [actor, client] : clients_)
            if (device || actor != device_) {
                client.service->Service();
                client.service->Flush();
            }
    }
    // What actor's device writes; true once the device holds it.
    bool Publish(int actor, const std::string& key, const PropertyValue& value,
                 const std::function<void()>& frame) {
        // Writes through the actor's own client, then runs frames until the device's client shows
        // the same value. For a deletion (monostate) it waits until the key is gone. An actor that
        // is not in the room gives no table, so the result is then false.
        clients_.at(actor).service->SetLocalPlayerProperties({{key, value}});
        return testsupport::FramesUntil(frame, [&] {
            const PropertyTable* seen = PropertiesOf(actor);
            // The default-made iterator only fills the case without a table. The return below
            // tests seen first, so that iterator is neither compared nor followed.
            const auto found = seen ? seen->find(key) : PropertyTable::const_iterator{};
            return seen && (std::holds_alternative<std::monostate>(value)
                                ? found == seen->end()
                                : found != seen->end() && SameValue(found->second, value));
        });
    }
    // Actor's device leaves the room (the device's own connection drops); true once the device
    // knows.
    bool Leave(int actor, const std::function<void()>& frame) {
        // The two cases wait for different signs. The device's own client disconnects and is done
        // when it is no longer in a room; another actor leaves and is done when the device's
        // client no longer lists it.
        KorvoRoomClient& service = *clients_.at(actor).service;
        if (actor == device_) {
            service.Disconnect();
            return testsupport::FramesUntil(frame, [&] { return !service.InRoom(); });
        }
        service.LeaveRoom();
        return testsupport::FramesUntil(frame, [&] { return !PropertiesOf(actor); });
    }
    // What the master's device writes in the room properties; true once the device holds it.
    bool PublishRoom(const std::string& key, const PropertyValue& value, const std::function<void()>& frame) {
        // The write goes out through client 1, so this fits only while actor 1 is still in the
        // room as its master. Arrival is checked on the device's client.
        clients_.at(1).service->SetRoomProperties({{key, value}});
        return testsupport::FramesUntil(frame, [&] {
            const PropertyTable* seen = clients_.at(device_).service->RoomProperties();
            return seen && seen->contains(key) && SameValue(seen->at(key), value);
        });
    }
    // Actor's player properties as the device holds them; none when it is not in the room.
    const PropertyTable* PropertiesOf(int actor) const { return PropertiesSeenBy(device_, actor); }
    // Actor's player properties as viewer's client holds them.
    const PropertyTable* PropertiesSeenBy(int viewer, int actor) const {
        // The table returned is the client's own, not a copy. The waiting loops look it up again
        // after each frame instead of holding on to it.
        for (const RoomMember& member : clients_.at(viewer).service->Players())
            if (member.actorNumber == actor) return member.properties;
        return nullptr;
    }
    // The room properties as the device holds them.
    const PropertyTable* RoomProperties() const { return clients_.at(device_).service->RoomProperties(); }

  private:
    struct Client {
        std::shared_ptr<KorvoRoomClient> service;
        std::shared_ptr<roomtest::RoomHolder> holder;
    };
    std::map<int, Client> clients_;
    int device_ = 0;
    static inline int logins_ = 0;
};

// Runs the other devices' clients each frame.
class PeerPump : public engine::Behaviour {
  public:
    // Keeps a reference, so the ServicePeers must outlive this component. Start passes the
    // fixture's own member.
    explicit PeerPump(ServicePeers& peers) : peers_(peers) {}

  protected:
    void Update() override { peers_.Pump(); }

  private:
    ServicePeers& peers_;
};

// Builds the 13 integers of an "st" record by position: 0 level, 1 maximum HP, 2 HP, 3 experience,
// 4 control type, 5 revive count, 6 revive seconds left, 7 support flag, 8 phase, 10 durability.
// The positions without a parameter are 0. PeerStatuses(1, 1000, 500, 1, 2, 2) is an
// NPC-controlled player at 500 of 1000 HP with two revives, in phase 2.
Record PeerStatuses(int level, int maxHp, int hp, int control, int reviveCount, int phase,
                    int durability = 0) {
    return {level, maxHp, hp, 0, control, reviveCount, 0, 0, phase, 0, durability, 0, 0};
}

// Players 1, 2 and 3 of actors 1, 2 and 3 in Control on map 1; this device is actor `device`, and
// actor 1 is the room's master.
class PeerSyncTest : public playertest::PlayerTest {
  protected:
    // Sets up in a fixed order: master data, skill manager and gateway, then the room, then the
    // player manager with its multiplay flag, and last the players. The room is joined before the
    // players are instanced, so they start with their actors present. overService must be set
    // before this is called.
    void Start(int device) {
        maps.current = true;
        ASSERT_NO_FATAL_FAILURE(LoadMaster(kDrinkPatch));
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        if (overService) {
            std::shared_ptr<IRoomService> service = servicePeers.Join(device, [this] { Step(); });
            // Join reports its problems through EXPECT, which doesn't stop anything, so the set-up
            // is broken off here instead of going on with a client that may not be in the room.
            ASSERT_FALSE(HasFailure());
            photon->SetRoomService(service);
            engine::GameObject::Create("PeerPump")->AddComponent<PeerPump>(servicePeers);
        } else {
            // All three actors enter the test room, but only the device's service goes to the
            // gateway. The others need no client, since the tests write straight into the room's
            // tables for them.
            for (int actor : {1, 2, 3}) {
                std::shared_ptr<IRoomService> service = room->Join(actor);
                if (actor == device) photon->SetRoomService(service);
            }
            room->SetMasterClient(1);
        }
        Manager();
        players->SetMultiPlayFlag(true, true, device);
        std::vector<InitialPlayerParamNetworkObject> decks = {playertest::Slot(1, 1, 10000, 1),
                                                              playertest::Slot(2, 2, 10002, 2),
                                                              playertest::Slot(3, 3, 10000, 3)};
        ASSERT_NO_FATAL_FAILURE(Instance(decks, device));
        // Every player, peers included, is put on map 1 and into Control, so each test starts from
        // the same state. LeaverTest moves its player out of Control itself.
        for (int id : {1, 2, 3}) {
            Player* player = players->GetPlayerById(id);
            ASSERT_NE(player, nullptr);
            player->SetVirtualStick(stick);
            player->StartupAtNewMap(1);
            player->SetStateEvent(Player::StateEventId::Control);
        }
        Step();
        ASSERT_EQ(skills->GetStatus(), SkillManager::Status::Stable);
    }
    Player* PlayerOf(int id) const { return players->GetPlayerById(id); }
    // What actor publishes in its player properties, seen here from the next frame (none deletes).
    void Publish(int actor, const std::string& key, PropertyValue value) {
        // On the service, frames run until the value arrives and one more follows below; on the
        // test room the table is written and exactly one frame follows. A value may thus have been
        // applied a frame earlier on the service, which checks that count frames have to allow
        // for.
        if (overService) {
            // A failed ASSERT leaves only this helper, before its closing step. The test that
            // called it goes on and is marked as failed, with the key in the message.
            ASSERT_TRUE(servicePeers.Publish(actor, key, value, [this] { Step(); })) << key;
        } else if (std::holds_alternative<std::monostate>(value)) {
            room->PlayerProperties(actor).erase(key);
        } else {
            room->PlayerProperties(actor)[key] = std::move(value);
        }
        Step();
    }
    // What the master writes in the room properties.
    void PublishRoom(const std::string& key, PropertyValue value) {
        // Unlike Publish, this runs no closing frame on the test room, so the caller decides when
        // the value is read, for example by calling UpdateGameStatus directly.
        if (overService)
            ASSERT_TRUE(servicePeers.PublishRoom(key, value, [this] { Step(); })) << key;
        else
            room->RoomProperties()[key] = std::move(value);
    }
    // Actor's device leaves the room.
    void Leave(int actor) {
        // On the test room this removes the actor but names no new master; a test that needs one
        // calls SetMasterClient itself. On the service it returns once the device's client knows.
        if (overService)
            ASSERT_TRUE(servicePeers.Leave(actor, [this] { Step(); }));
        else
            room->Leave(actor);
    }
    // Actor's player property as this device holds it; none when absent.
    const PropertyValue* PublishedBy(int actor, const std::string& key) {
        // Looks once and doesn't wait, so a caller expecting something that is still on its way
        // has to run frames around it, as LeaverTest does for "2st".
        const PropertyTable* table =
            overService ? servicePeers.PropertiesOf(actor) : &room->PlayerProperties(actor);
        const auto found = table ? table->find(key) : PropertyTable::const_iterator{};
        return table && found != table->end() ? &found->second : nullptr;
    }
    // Actor's player property as viewer's device holds it, on the room service once it has come;
    // none when absent.
    const PropertyValue* SeenBy(int viewer, int actor, const std::string& key) {
        // The test room has one table per actor that every device shares, so viewer matters only
        // on the service, where each client holds its own view.
        const auto find = [&]() -> const PropertyValue* {
            const PropertyTable* table =
                overService ? servicePeers.PropertiesSeenBy(viewer, actor) : &room->PlayerProperties(actor);
            const auto found = table ? table->find(key) : PropertyTable::const_iterator{};
            return table && found != table->end() ? &found->second : nullptr;
        };
        // The outcome of the wait is not checked here. If the value does not come, the lookup
        // below returns null, and the caller's ASSERT_NE reports it.
        if (overService) testsupport::FramesUntil([this] { Step(); }, [&] { return find() != nullptr; });
        return find();
    }
    // The room's property as this device holds it, with `wait` on the room service once it has
    // come; none when absent.
    const PropertyValue* RoomValue(const std::string& key, bool wait = true) {
        const auto find = [&]() -> const PropertyValue* {
            const PropertyTable* table =
                overService ? servicePeers.RoomProperties() : &room->RoomProperties();
            const auto found = table ? table->find(key) : PropertyTable::const_iterator{};
            return table && found != table->end() ? &found->second : nullptr;
        };
        // A test that expects the key to be absent passes wait as false; otherwise it would run
        // frames until the wait gives up before it could say so.
        if (overService && wait)
            testsupport::FramesUntil([this] { Step(); }, [&] { return find() != nullptr; });
        return find();
    }
    Kind WeaponSkill(const Player& player) const { return player.playerSkills->GetCurrentEquipmentSkill(); }

    // Each fake is declared just before the scope that installs it. Members are destroyed in
    // reverse order, so the scope ends while its fake still exists; keep the pairs in this order.
    PeerSyncResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    PeerShields shields;
    Installed<IMitigationShieldGenerator>::Scope shieldsScope{shields};
    PeerReplay replay;
    Installed<ISkillAttackReplay>::Scope replayScope{replay};
    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    // The real room service instead of the test room.
    bool overService = false;
    // Holds the clients of all three actors when overService is set, and stays empty on the test
    // room.
    ServicePeers servicePeers;
    KorvoPhotonManager* photon = nullptr;
    SkillManager* skills = nullptr;
};

// This device is the guest of actor 2; player 1 is the host's.
class GuestPeerSyncTest : public PeerSyncTest {
  protected:
    void SetUp() override {
        PeerSyncTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the check keeps Start
        // from running on a half-built fixture.
        if (!HasFatalFailure()) Start(2);
    }
};

// The same device of actor 2 on the test room and on the room service.
class GuestPeerSyncOverTest : public PeerSyncTest, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        PeerSyncTest::SetUp();
        // Has to come before Start, which reads the flag to choose between the test room and the
        // service.
        overService = GetParam();
        if (!HasFatalFailure()) Start(2);
    }
};

INSTANTIATE_TEST_SUITE_P(TestRoomAndRoomService, GuestPeerSyncOverTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "RoomService" : "TestRoom";
                         });

TEST_P(GuestPeerSyncOverTest,
       ThePeersRecordGivesADownedNpcLevelThreePlayerWithItsReviveSecondsAndSupportFlag) {
    Player* peer = PlayerOf(1);
    // Read by position: level 3, 1200 maximum HP, 0 HP, 5400 experience, control type 1, 2
    // revives, 14 seconds left, support flag 1, phase 2. The checks below take the fields one by
    // one, with HP 0 showing as IsZeroHp and IsDead.
    Publish(1, "1st", Record{3, 1200, 0, 5400, 1, 2, 14, 1, 2, 0, 0, 0, 0});
    // The record still stands in the room, so it is there to be read again in this frame. The
    // statuses count below stays at 1 because an unchanged record is passed over.
    Step();
    EXPECT_EQ(peer->statuses.Level, 3);
    EXPECT_EQ(peer->statuses.MaxHp, 1200);
    EXPECT_TRUE(peer->IsZeroHp());
    EXPECT_TRUE(peer->IsDead()) << "no buff revive left";
    EXPECT_FALSE(peer->alivePostureState) << "down from its next process step";
    EXPECT_EQ(peer->statuses.Exp, 5400);
    EXPECT_TRUE(peer->statuses.IsNPCControl());
    EXPECT_FALSE(peer->IsLocalNPCControl()) << "run by its own device";
    EXPECT_EQ(peer->statuses.ReviveCount, 2);
    EXPECT_EQ(peer->GetReviveRemainSecond(), 14);
    EXPECT_EQ(peer->statuses.ReviveSupportFlag, 1);
    EXPECT_EQ(peer->StatusesPhase(), Player::Phase::Battle);
    EXPECT_EQ(peer->PeerReflections().statuses, 1) << "the same record again is not applied again";
    EXPECT_FALSE(peer->statuses.IsChanged) << "a peer's record is not published here";
}

TEST_P(GuestPeerSyncOverTest, ARisingReviveCountClearsBuffsByBuffReviveThenByAutomaticRevive) {
    Player* peer = PlayerOf(1);
    // One entry allows one buff revive. The count going 0 to 1 is covered by it, while 1 to 2 goes
    // beyond it and is treated as an automatic revive.
    peer->buffReviveInfoList = {Player::BuffReviveInfo{}};
    int revived = 0;
    // Adds 1 for a revive told by the peer and 100 for any other, so a total of 2 after two
    // records proves both the number of calls and their flag.
    peer->OnRevived.Add([&](bool byPeer) { revived += byPeer ? 1 : 100; });
    InGameBuffProcesser& buffs = *peer->inGameBuffProcesser;
    // The power-up drink (buff 42) ends on an automatic revive and stays on a buff revive.
    ASSERT_TRUE(buffs.AddInGameBuff(nullptr, skills->GetInGameBuff(static_cast<InGameBuffDefs::Kind>(42)),
                                    true, nullptr, false, false, nullptr));
    // Looks the buff up by its effect, not by its id, and copes with finding none, since the
    // status may be gone once the buff has ended.
    const auto drinking = [&buffs] {
        const InGameBuffProcesser::ReceivedInGameBuffStatus* drink =
            buffs.FindStatus(InGameBuffEffectDetailDefs::Kind::OverwriteHP);
        return drink && drink->IsEffective();
    };
    ASSERT_TRUE(drinking());
    Publish(1, "1st", PeerStatuses(1, 1000, 500, 1, 1, 2));
    EXPECT_EQ(revived, 1);
    EXPECT_TRUE(drinking()) << "0 -> 1 with one buff revive: BuffRevive";
    Publish(1, "1st", PeerStatuses(1, 1000, 500, 1, 2, 2));
    EXPECT_EQ(revived, 2);
    EXPECT_FALSE(drinking()) << "1 -> 2: AutomaticRevive";
}

TEST_P(GuestPeerSyncOverTest, AShieldFromNothingShowsOnceAndAWeakerOneShowsNothing) {
    // Durability goes from 0 to 250 here, which shows a shield and records the pair (1, 250). The
    // next record goes from 250 to 100 and adds nothing, so the list stays at one.
    Publish(1, "1st", PeerStatuses(1, 1000, 1000, 1, 0, 2, 250));
    Publish(1, "1st", PeerStatuses(1, 1000, 1000, 1, 0, 2, 100));
    ASSERT_EQ(shields.reflected.size(), 1u);
    EXPECT_EQ(shields.reflected[0], std::make_pair(1, 250));
}

TEST_P(GuestPeerSyncOverTest, AnHpDropFlashesThirtyFramesAndARiseDoesNot) {
    Player* peer = PlayerOf(1);
    Publish(1, "1st", PeerStatuses(1, 1000, 500, 1, 0, 2));
    // Forty frames outlast the thirty of a flash, so whatever the first record set off is over
    // before the timer is measured.
    Steps(40);
    ASSERT_FLOAT_EQ(peer->damageColorTimer, 0.0f);
    Publish(1, "1st", PeerStatuses(1, 1000, 800, 1, 0, 2));
    EXPECT_FLOAT_EQ(peer->damageColorTimer, 0.0f) << "a rise";
    Publish(1, "1st", PeerStatuses(1, 1000, 300, 1, 0, 2));
    // On the room service the record is applied in the frame it arrives, one frame before Publish
    // returns.
    EXPECT_FLOAT_EQ(peer->damageColorTimer, overService ? 29.0f : 30.0f);
    // Twenty-nine more frames take the timer from 30 to 1 on the test room and from 29 to 0 on the
    // service.
    Steps(29);
    EXPECT_FLOAT_EQ(peer->damageColorTimer, overService ? 0.0f : 1.0f);
}

TEST_P(GuestPeerSyncOverTest, EveryRefusedValueIsWarnedOnceNamingKeyPlayerAndSenderAndChangesNothing) {
    Player* peer = PlayerOf(1);
    // A valid starting point with level 2 and 700 HP. The refused records below carry level 9 and
    // 1 HP, so applying even a part of one would show in the comparison.
    Publish(1, "1st", PeerStatuses(2, 1000, 700, 1, 0, 2));
    Publish(1, "1mapId", 1);
    const Kind weapon = WeaponSkill(*peer);
    struct Case {
        const char* key;
        PropertyValue value;
        std::string warning;
    };
    // Covers a wrong type for each key, a wrong length, an odd number of roulette integers, and
    // two numbers out of range. PeerStatuses(9, 1, 1, 2, 0, 2) fails on control type 2, and
    // PeerStatuses(9, 1, 1, 1, 0, 5) has a valid control type and fails on phase 5.
    const std::vector<Case> cases = {
        {"1st", std::string("hp"), "\"1st\" of player 1 from actor 1: not an integer array"},
        {"1st", Record(12, 1), "\"1st\" of player 1 from actor 1: 12 integers, not 13"},
        {"1st", PeerStatuses(9, 1, 1, 2, 0, 2), "control type 2 is not 0-1"},
        {"1st", PeerStatuses(9, 1, 1, 1, 0, 5), "phase 5 is not 0-4"},
        {"1mapId", Record{3}, "\"1mapId\" of player 1 from actor 1: not an integer"},
        {"1atkS", Record{static_cast<int>(weapon), 3},
         "\"1atkS\" of player 1 from actor 1: not an integer map"},
        {"1supS", 4, "\"1supS\" of player 1 from actor 1: not an integer map"},
        {"1sr", std::string("77"), "\"1sr\" of player 1 from actor 1: not an integer array"},
        {"1sr", Record{77}, "\"1sr\" of player 1 from actor 1: not pairs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (": " + c.warning));
        // Each refusal is told once per key and sender: forget the earlier cases'.
        players->PeerRefusals().Clear();
        // Taken anew for every case, before the bad value is published, so each case is compared
        // with the state just before it.
        const auto before = peer->statuses.Serialize();
        const std::vector<Kind> attack = peer->playerSkills->OrderedAttackSkillKinds();
        const std::vector<Kind> support = peer->playerSkills->OrderedSpportSkillKinds();
        testsupport::LogCapture log;
        Publish(1, c.key, c.value);
        // The bad value stays in the room for these frames and is met again in them, yet there
        // must still be one warning and not one per frame.
        Steps(3);
        EXPECT_EQ(peer->statuses.Serialize(), before);
        EXPECT_EQ(peer->CurrentMapId, 1);
        EXPECT_EQ(peer->playerSkills->OrderedAttackSkillKinds(), attack);
        EXPECT_EQ(peer->playerSkills->GetAttackSkillLevel(weapon), 1);
        EXPECT_EQ(peer->playerSkills->OrderedSpportSkillKinds(), support);
        EXPECT_TRUE(players->SkillRoulettes().Entries().empty());
        const auto warnings = log.OfType(engine::LogType::Warning);
        // An ASSERT, because the next line reads the first element and there might be none.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].message.find(c.warning), std::string::npos) << warnings[0].message;
        // Takes the bad value away again, so that it cannot cause a warning during a later case,
        // after that case has cleared the list of refusals.
        Publish(1, c.key, std::monostate{});
    }
}

TEST_P(GuestPeerSyncOverTest, ThePeersSkillLevelsReachItsListsWithUnknownKindsSkippedOnce) {
    Player* peer = PlayerOf(1);
    const Kind weapon = WeaponSkill(*peer);
    testsupport::LogCapture log;
    // One entry for each outcome: the weapon is raised to 3, kind 999 is skipped with a warning,
    // and Thunder's 99 is lowered to the highest level the skill has.
    Publish(1, "1atkS",
            PropertyIntMap{{static_cast<int>(weapon), 3}, {999, 2}, {static_cast<int>(Kind::Thunder), 99}});
    // More frames with the same map still in the room; the single warning checked below shows that
    // kind 999 is not reported again.
    Steps(2);
    EXPECT_EQ(peer->playerSkills->OrderedAttackSkillKinds(), (std::vector<Kind>{weapon, Kind::Thunder}));
    EXPECT_EQ(peer->playerSkills->GetAttackSkillLevel(weapon), 3);
    EXPECT_EQ(peer->playerSkills->GetAttackSkillLevel(Kind::Thunder), skills->GetSkillMaxLevel(Kind::Thunder))
        << "capped at the maximum";
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("skill kind 999 has no master_skills row"), std::string::npos);
    // A list without the weapon: the weapon goes, the current weapon follows the list.
    Publish(1, "1atkS", PropertyIntMap{{static_cast<int>(Kind::Thunder), 1}});
    EXPECT_EQ(peer->playerSkills->OrderedAttackSkillKinds(), (std::vector<Kind>{Kind::Thunder}));
    EXPECT_EQ(peer->playerSkills->GetCurrentEquipmentSkill(), Kind::None);
}

TEST_P(GuestPeerSyncOverTest, ALevelUpPublishesTheListOnlyForALocalPlayerWithSyncOn) {
    Player* local = PlayerOf(2);
    Player* peer = PlayerOf(1);
    // Looks in the stock of properties waiting to be sent, which lets the test see what was queued
    // before the frame sends it.
    const auto stocked = [this](const std::string& key) {
        return players->CustomPropertiesStock().contains(key);
    };
    local->playerSkills->SkillLevelUp(WeaponSkill(*local));
    ASSERT_TRUE(stocked("2atkS"));
    // Copied out of the stock, because the frames run below send the entry and it is then gone
    // from there. The weapon starts at level 1, so one level-up gives 2.
    const PropertyIntMap levels = std::get<PropertyIntMap>(players->CustomPropertiesStock().at("2atkS"));
    EXPECT_EQ(levels, (PropertyIntMap{{static_cast<int>(WeaponSkill(*local)), 2}}));
    peer->playerSkills->SyncAttackSkills();
    EXPECT_FALSE(stocked("1atkS")) << "played by another device";
    Steps(2);
    const PropertyValue* sent = SeenBy(1, 2, "2atkS");
    ASSERT_NE(sent, nullptr) << "sent late in the frame";
    EXPECT_EQ(std::get<PropertyIntMap>(*sent), levels);
    // The stock no longer holds "2atkS" at this point, so an entry found after the next level-up
    // could only have come from the copy.
    std::unique_ptr<PlayerSkills> copy = local->playerSkills->CreateCopyInstance();
    copy->SkillLevelUp(WeaponSkill(*local));
    EXPECT_FALSE(stocked("2atkS")) << "a copy publishes nothing";
}

TEST_P(GuestPeerSyncOverTest, AThunderRecordReplaysOnlyAtTheLevelThisDeviceReceived) {
    // Three records that differ in one field each: a Thunder of player 1, the same with kind Rock,
    // and the same for player 9, who doesn't exist here. Only the first can replay, and only once
    // player 1's Thunder level is known.
    RPCSkillNetworkObject thunder;
    thunder.PlayerId = 1;
    thunder.SkillKind = static_cast<std::uint8_t>(Kind::Thunder);
    thunder.Position = engine::Vector3(2.0f, 3.0f, 0.0f);
    RPCSkillNetworkObject unknown = thunder;
    unknown.SkillKind = static_cast<std::uint8_t>(Kind::Rock);
    RPCSkillNetworkObject stranger = thunder;
    stranger.PlayerId = 9;
    skills->ReflectRPCSkill(std::vector<RPCSkillNetworkObject>{thunder, unknown, stranger});
    EXPECT_TRUE(replay.strikes.empty()) << "no thunder level received yet";
    Publish(1, "1atkS", PropertyIntMap{{static_cast<int>(Kind::Thunder), 2}});
    // The same three records as before. The strike comes out at level 2, which is taken from the
    // list just received, as the records set no level.
    skills->ReflectRPCSkill(std::vector<RPCSkillNetworkObject>{thunder, unknown, stranger});
    ASSERT_EQ(replay.strikes.size(), 1u);
    EXPECT_EQ(replay.strikes[0].kind, IngameManagerDefs::LoadedObjects::AttackSkillThunder);
    EXPECT_EQ(replay.strikes[0].playerId, 1);
    EXPECT_EQ(replay.strikes[0].level, 2);
    EXPECT_EQ(skills->ReplayedThunderStrikes(), 1);
}

TEST_F(GuestPeerSyncTest, CastsArePooledInNetworkPlayOnlyAndPulledOutOnce) {
    skills->RegisterSkillForRPCPool(2, Kind::Thunder, 77, engine::Vector3(1.0f, 2.0f, 0.0f), 0.0f, 0, 0);
    const std::vector<RPCSkillNetworkObject> pulled = skills->PullOutSkillRPCPool();
    ASSERT_EQ(pulled.size(), 1u);
    EXPECT_EQ(pulled[0].StartTimeStamp, 77);
    // The first pull emptied the pool, so a cast is handed over for sending once and not again.
    EXPECT_TRUE(skills->PullOutSkillRPCPool().empty());
    // Turns network play off on the running manager. The same cast as before is then not pooled at
    // all.
    players->SetMultiPlayFlag(false, false, 2);
    skills->RegisterSkillForRPCPool(2, Kind::Thunder, 77, engine::Vector3::zero, 0.0f, 0, 0);
    EXPECT_TRUE(skills->PullOutSkillRPCPool().empty()) << "solo play";
}

TEST_P(GuestPeerSyncOverTest, OneRouletteUidFromThePickupAndThePeersPropertyCountsOnce) {
    // Uid 77 arrives twice, from this pickup and from the peer's property, whose integers are
    // pairs of uid and value: (77, 2) and (78, 1). Two entries remain, not three.
    PlayerOf(1)->PickupSkillRouletteObject(77, 2);
    Publish(1, "1sr", Record{77, 2, 78, 1});
    Step();
    ASSERT_EQ(players->SkillRoulettes().Entries().size(), 2u);
    EXPECT_EQ(players->SkillRoulettes().Entries()[0], std::make_pair(77u, 2));
    EXPECT_EQ(players->SkillRoulettes().Entries()[1], std::make_pair(78u, 1));
}

TEST_F(GuestPeerSyncTest, StampsArePooledInNetworkPlayOnlyAndBurstIdsPendOnceEach) {
    Player* local = PlayerOf(2);
    std::vector<InGameStampDefs::Id> shown;
    // Collects what is shown on this device. Both stamps end up here, the solo one too, so network
    // play decides only whether a stamp is pooled for the others.
    local->OnPlayStamp.Add([&](InGameStampDefs::Id id) { shown.push_back(id); });
    players->PlayStamp(*local, InGameStampDefs::Id::Jorum_Ok);
    const std::vector<RPCStampNetworkObject> pool = players->PullOutStampRPCPool();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].PlayerId, 2);
    EXPECT_EQ(pool[0].StampId, InGameStampDefs::Id::Jorum_Ok);
    players->SetMultiPlayFlag(false, false, 2);
    players->PlayStamp(*local, InGameStampDefs::Id::Tavri_Victory);
    EXPECT_TRUE(players->PullOutStampRPCPool().empty()) << "solo play";
    EXPECT_EQ(shown, (std::vector<InGameStampDefs::Id>{InGameStampDefs::Id::Jorum_Ok,
                                                       InGameStampDefs::Id::Tavri_Victory}));

    // Player 2 is added three times and player 3 once, and the pull returns 2 and 3 once each. It
    // also empties the list, so the second pull returns nothing.
    for (int id : {2, 2, 3, 2})
        players->AddBurstAttackPlayerId(id);
    EXPECT_EQ(players->PullOutBurstAttackPlayerIdArray(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(players->PullOutBurstAttackPlayerIdArray().empty());
}

TEST_F(GuestPeerSyncTest, RefusedCallRecordsAreSkippedWithOneWarningEach) {
    Player* peer = PlayerOf(1);
    Player* local = PlayerOf(2);
    // Remembered before the call, to show that a record naming the player this device runs leaves
    // its position alone.
    const engine::Vector3 localAt = local->currentRPCInfo.position;
    testsupport::LogCapture log;
    RPCPlayerInfoNetworkObject mine;
    mine.PlayerId = 2;
    mine.Position = engine::Vector2(9.0f, 9.0f);
    RPCPlayerInfoNetworkObject theirs = mine;
    theirs.PlayerId = 1;
    RPCPlayerInfoNetworkObject nobody = mine;
    nobody.PlayerId = 7;
    // Sent as actor 1, with the record for player 2 in it twice. Player 1 moves to (9, 9, 0),
    // player 7 is unknown, and the repeated refusal of player 2 is not warned again. A refused
    // record doesn't stop those after it.
    players->ReflectPlayerInfo(std::vector<RPCPlayerInfoNetworkObject>{mine, theirs, nobody, mine}, 1);
    EXPECT_EQ(local->currentRPCInfo.position, localAt) << "this device runs player 2";
    EXPECT_EQ(peer->currentRPCInfo.position, engine::Vector3(9.0f, 9.0f, 0.0f));
    EXPECT_EQ(peer->PeerReflections().positions, 1);

    // Read as pairs: (1, 40) is applied, (7, 10) names an unknown player, and the last 1 has no
    // partner. The odd length costs only that last value, so player 1 still gets one heal.
    players->ReflectPlayerHealEffect(std::vector<std::int32_t>{1, 40, 7, 10, 1}, 1);
    EXPECT_EQ(peer->PeerReflections().heals, 1);

    std::vector<InGameStampDefs::Id> shown;
    peer->OnPlayStamp.Add([&](InGameStampDefs::Id id) { shown.push_back(id); });
    RPCStampNetworkObject ok;
    ok.PlayerId = 1;
    ok.StampId = InGameStampDefs::Id::Halder_Thank;
    RPCStampNetworkObject outside = ok;
    // Stamp ids run from 1 to 12, so 13 is just past the end and None, which is 0, just before the
    // start. Both are refused under one key and sender, so only the 13 is warned.
    outside.StampId = static_cast<InGameStampDefs::Id>(13);
    RPCStampNetworkObject none = ok;
    none.StampId = InGameStampDefs::Id::None;
    players->ReflectStampInfo(std::vector<RPCStampNetworkObject>{ok, outside, none}, 1);
    EXPECT_EQ(shown, std::vector<InGameStampDefs::Id>{InGameStampDefs::Id::Halder_Thank});

    // The whole list is compared, which fixes the number, order and wording of the warnings. The
    // one about the trailing heal value comes before the one about player 7.
    std::vector<std::string> warnings;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        warnings.push_back(entry.message);
    EXPECT_EQ(
        warnings,
        (std::vector<std::string>{
            "[PlayerManager] Refused \"RPCPlayerInfo\" of player 2 from actor 1: this device runs the "
            "player; nothing changed",
            "[PlayerManager] Refused \"RPCPlayerInfo\" of player 7 from actor 1: no such player here; "
            "nothing "
            "changed",
            "[PlayerManager] Refused the trailing value of \"RPCPlayerHealInfo\" from actor 1: 5 integers "
            "are "
            "no pairs; nothing changed",
            "[PlayerManager] Refused \"RPCPlayerHealInfo\" of player 7 from actor 1: no such player here; "
            "nothing changed",
            "[PlayerManager] Refused \"RPCStampInfo\" of player 1 from actor 1: stamp id 13 is not 1-12; "
            "nothing changed"}))
        << "the stamp 0 of the same key and sender is not warned again";
}

TEST_P(GuestPeerSyncOverTest, ALostConnectionIsDisconnectMultiplayWhateverTheHostSays) {
    // The host's status says that nothing is wrong, and it is read as such first. This shows that
    // the later DisconnectMultiplay comes from the lost connection and not from the room.
    PublishRoom("igs", static_cast<std::int32_t>(Status::None));
    players->UpdateGameStatus();
    EXPECT_EQ(players->GameOverStatus, Status::None);
    Leave(2);
    Step();
    players->UpdateGameStatus();
    EXPECT_EQ(players->GameOverStatus, Status::DisconnectMultiplay);
}

TEST_P(GuestPeerSyncOverTest, WhenTheOldMasterLeavesTheNewOneWritesTheStatusAndSkillPointsFromTheNextFrame) {
    // Added while this device is still a guest. The points must neither reach the room now nor
    // turn up later, so the total after the switch is 5 and not 10.
    players->AddTotalSkillPoint(5);
    Step();
    Steps(5);
    EXPECT_EQ(RoomValue("tds", false), nullptr) << "a guest counts nothing";
    // The service picks the next master by itself when actor 1 goes, while the test room has to be
    // told that it is actor 2.
    if (overService) {
        Leave(1);
    } else {
        room->Leave(1);
        room->SetMasterClient(2);
    }
    Step();
    ASSERT_TRUE(players->IsHost());
    EXPECT_FALSE(players->IsDisconnectMultiplay()) << "the new host keeps the room";
    players->AddTotalSkillPoint(5);
    // Makes the new host find a reason to end the game. UpdateGameStatus turns it into
    // AreaTimerOver, and the step after it lets the status and the points go out.
    maps.gameOver = true;
    players->UpdateGameStatus();
    Step();
    const PropertyValue* points = RoomValue("tds");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*points), 5);
    const PropertyValue* status = RoomValue("igs");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*status), static_cast<std::int32_t>(Status::AreaTimerOver));
}

// A device leaves while its player is in AreaClear; this device is the host (1) or the third
// device (3), on the test room or on the room service.
class LeaverTest : public PeerSyncTest, public testing::WithParamInterface<std::tuple<int, bool>> {
  protected:
    void SetUp() override {
        PeerSyncTest::SetUp();
        // The parameter is the device's actor number and whether the room service is used. The
        // flag is set first because Start depends on it.
        overService = std::get<1>(GetParam());
        if (!HasFatalFailure()) Start(std::get<0>(GetParam()));
    }
};

TEST_P(LeaverTest, TheHostSwitchesAtTheNextControlTheThirdDeviceReassignsAtOnce) {
    const bool host = std::get<0>(GetParam()) == 1;
    Player* leaver = PlayerOf(2);
    // Puts the player in AreaClear and runs a frame before its actor leaves, so that the host has
    // a state to wait out. Left in Control, the host's delay could not be seen.
    leaver->SetStateEvent(Player::StateEventId::AreaClear);
    Step();
    testsupport::LogCapture log;
    Leave(2);
    Steps(2);
    // A third device only changes whom it reads player 2 from, so the new actor number shows while
    // the player is still in AreaClear. The rest of the test is about the host, which has to take
    // over control.
    if (!host) {
        EXPECT_EQ(leaver->PhotonActorId, 1) << "read from the host at once";
        EXPECT_TRUE(leaver->IsRPCControl());
        EXPECT_TRUE(
            log.Contains(engine::LogType::Log,
                         "[PlayerManager] Actor 2 left the room: player 2 is read from the host, actor 1"));
        return;
    }
    // Two frames after the leave the player still carries actor 2, and nothing has been logged.
    // Setting Control below is what lets the host take over.
    EXPECT_EQ(leaver->PhotonActorId, 2) << "the switch waits for Control";
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "left the room"));
    leaver->SetStateEvent(Player::StateEventId::Control);
    Steps(2);
    EXPECT_EQ(leaver->PhotonActorId, 1);
    EXPECT_TRUE(leaver->IsLocalNPCControl());
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[PlayerManager] Actor 2 left the room: player 2 is NPC-driven by this device"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[PlayerManager] No partner AI is installed: player 2 stands where it is"));
    // The key begins with the player's id while the table belongs to the sender, so player 2's
    // record is now looked for among actor 1's properties. It takes some frames to appear, hence
    // the wait.
    ASSERT_TRUE(
        testsupport::FramesUntil([this] { Step(); }, [this] { return PublishedBy(1, "2st") != nullptr; }));
    // Position 4 of the record is the control type, where 1 means NPC, the same position
    // PeerStatuses fills with its control parameter.
    EXPECT_TRUE(std::get<std::vector<std::int32_t>>(*PublishedBy(1, "2st"))[4] == 1)
        << "the host publishes the taken-over player as an NPC";
}

// Two devices times two rooms give four runs. The name is put together from both values, so (3,
// true) becomes ThirdDeviceOnRoomService.
INSTANTIATE_TEST_SUITE_P(HostAndThirdDevice, LeaverTest,
                         testing::Combine(testing::Values(1, 3), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return std::string(std::get<0>(info.param) == 1 ? "Host" : "ThirdDevice") +
                                    (std::get<1>(info.param) ? "OnRoomService" : "OnTestRoom");
                         });

}  // namespace
