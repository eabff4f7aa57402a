#pragma once
// Devices of the room tests in one process, each with its own gateway and player data, on the real
// room service and korvo-server over the sample master rows with the meadow quest's bots.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/save/LocalSaveManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "outgame/multi/OutGameRoomManager.h"
#include "support/RoomContract.h"

namespace roomdevices {

using State = OutGameRoomManager::RoomState;
using Key = KorvoPhotonCustomProperty::Room::Key;

// A co-op event quest 20002 whose only schedule ended in 2024.
inline constexpr const char* kEndedQuestRows = R"(
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, boost_id, cell_bg, difficult, order_no, quest_type, join_type, cost, daily_try_count) VALUES
    (20002, 1, 'g1', 0, 'Meadow Gone', 0, 20002, '', 'quest_cell_forest', 0, 2, 3, 3, 10, 0);
INSERT INTO master_quest_schedules (id, enable, generation, remaining_dates_flag, del_flg, quest_id, start_time, end_time) VALUES
    (20002, 1, 'g1', 0, 0, 20002, 1704034800, 1717167600);
)";

inline const std::int32_t* IntOf(const PropertyTable* table, const std::string& key) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : std::get_if<std::int32_t>(&found->second);
}

struct Device {
    roomtest::ContractGateway* gateway = nullptr;
    std::shared_ptr<PlayerDataManager> player;
    std::shared_ptr<OutGameRoomManager> room;
    std::vector<State> entered;
};

class RoomMachineTest : public masterdatatest::MasterDataStartup {
  protected:
    using RoomKey = OutGameRoomManager::RoomKey;

    void SetUp() override {
        masterdatatest::MasterDataStartup::SetUp();
        clock_ = &engine::PlayerLoop::UseManualClock();
        lastFrame_ = std::chrono::steady_clock::now();
        ASSERT_NO_FATAL_FAILURE(PublishSample(kEndedQuestRows));
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
        ApplicationConfig config;
        config.SetRoomServiceAppID("korvo-room-test");
        config.SetEnableRoomServiceCustomAuth(true);
        ApplicationConfigManager::Instance()->SetConfigs(config, config);
        engine::GameObject::Create("LocalSave")->AddComponent<LocalSaveManager>();
    }
    void TearDown() override {
        for (auto& device : devices_)
            device->room->ResetData();
        Frames(2);
        masterdatatest::MasterDataStartup::TearDown();
    }

    // One frame after the real time since the last one, as on a device.
    void Frame() {
        const auto now = std::chrono::steady_clock::now();
        clock_->Advance(std::chrono::duration<double>(now - lastFrame_).count());
        lastFrame_ = now;
        engine::PlayerLoop::RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool Until(const std::function<bool()>& done) {
        return testsupport::FramesUntil([this] { Frame(); }, done);
    }
    template <class T>
    bool Finish(const engine::Task<T>& task) {
        return Until([&task] { return task.IsCompleted() || task.IsFaulted() || task.IsCanceled(); });
    }

    // A device of the player name, not connected; its state entries are recorded.
    Device& NewDevice(const std::string& name) {
        auto device = std::make_unique<Device>();
        const int index = static_cast<int>(devices_.size());
        engine::GameObject* object = engine::GameObject::Create("Gateway" + std::to_string(index));
        device->gateway = object->AddComponent<roomtest::ContractGateway>(index > 0, backend_.Login(name));
        device->gateway->SetRoomService(backend_.NewService());
        device->player = std::make_shared<PlayerDataManager>();
        device->player->PlayerData->name = name;
        device->player->PlayerData->userID = "user-" + name + std::to_string(index);
        device->room = std::make_shared<OutGameRoomManager>();
        device->room->UseDevice(*device->gateway, *device->player);
        devices_.push_back(std::move(device));
        Frames(1);
        return *devices_.back();
    }
    // The toast of a device that leaves cannot load its template here.
    static std::vector<std::string> ToastFailures() { return {"UINotificationManager"}; }
    // The host of a new private room 1234 of the meadow quest.
    Device& Host(const std::string& name = "host") {
        Device& host = NewDevice(name);
        auto created = host.gateway->CreateRoomAsync(name, 20001, 0, 0, 1234, true);
        EXPECT_TRUE(Finish(created));
        EXPECT_TRUE(created.IsCompleted() && created.GetResult());
        host.room->isHost = true;
        host.room->CurrentQuestId = 20001;
        return host;
    }
    Device& Guest(Device& host, const std::string& name) {
        const std::size_t members = host.gateway->GetActorIdList().size() + 1;
        Device& guest = NewDevice(name);
        auto connected = guest.gateway->ConnectPhotonNetworkAsync();
        EXPECT_TRUE(Finish(connected));
        auto joined = guest.gateway->JoinRoomAsync(host.gateway->CurrentRoom()->name);
        EXPECT_TRUE(Finish(joined));
        EXPECT_TRUE(Until([&] { return host.gateway->GetActorIdList().size() == members; }));
        guest.room->CurrentQuestId = 20001;
        return guest;
    }
    // The device's character into its own slot with the status, published; the machine enters
    // preparing, its state entries recorded, and its loop starts.
    void Seat(Device& device, int characterId, PlayerNetworkStatus status) {
        InitialPlayerParamNetworkObject& mine = device.gateway->GetEditPlayerDeck().initParams[0];
        mine.PlayerName = *device.player->PlayerData->name;
        mine.UserId = *device.player->PlayerData->userID;
        mine.CharacterId = characterId;
        mine.BattlePower = 1000;
        mine.Status(status);
        device.gateway->UpdateLocalDeck();
        OutGameRoomManager& room = *device.room;
        Device* recorded = &device;
        room.OnPreparingState = [recorded] { recorded->entered.push_back(State::preparing); };
        room.OnRequireReadyState = [recorded] { recorded->entered.push_back(State::require_ready); };
        room.OnReadyState = [recorded] { recorded->entered.push_back(State::ready); };
        room.OnReadyAllConfirmState = [recorded] { recorded->entered.push_back(State::ready_all_confirm); };
        room.OnMatchingState = [recorded] { recorded->entered.push_back(State::matching); };
        room.OnCountingDownToInGameState = [recorded] {
            recorded->entered.push_back(State::countdown_to_ingame);
        };
        // A guest enters the room screen once the host's deck has reached it.
        if (!room.isHost) EXPECT_TRUE(Until([&room] { return room.IsHostAlive(); }));
        room.ChangeState(State::preparing);
        room.StartUpdating();
    }
    static int Filled(const Device& device) {
        int filled = 0;
        for (const auto& slot : device.gateway->GetHostPlayerDeck().initParams)
            filled += !slot.PlayerName.empty();
        return filled;
    }
    void SetRoomInt(Device& host, RoomKey kind, int value) {
        host.gateway->SetRoomCustomPropertiesAtOnce({{Key::GetKey(kind), value}});
    }
    engine::ManualClock* clock_ = nullptr;
    std::chrono::steady_clock::time_point lastFrame_;
    roomtest::RealRoomBackend backend_;
    std::vector<std::unique_ptr<Device>> devices_;
};

// A deck of the list: the characters of its members in order (0 an empty member) and the battle
// power of each member with a character.
inline KorvoFunctionApp::ResDeckData DeckOf(int number, const std::vector<std::pair<int, int>>& members) {
    KorvoFunctionApp::ResDeckData deck;
    deck.deckNumber = number + 1;
    deck.deckChara.emplace();
    for (const auto& [character, power] : members) {
        KorvoFunctionApp::ResDeckCharacterData member;
        if (character > 0) {
            member.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
            member.characterData->characterId = character;
        }
        member.combatPower = power;
        deck.deckChara->push_back(member);
    }
    return deck;
}

}  // namespace roomdevices
