// Room stamps between two devices on the real room service: each device makes its stamp manager
// and holds the other's copy; a stamp reaches every device, the sender's own included, with the
// sender's slot; a peer's record out of form is ignored with one warning per sender.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RoomDevices.h"
#include "multiplayer/records/RoomStampRecord.h"
#include "outgame/multi/RoomStampManager.h"

namespace {

using namespace roomdevices;
using KorvoRoomWire::RoomValue;

// Records, per device, the stamp managers its gateway made and the (slot, stamp) pairs its room
// was told to show. A test calls Stamps on both devices, waits until each list holds two managers,
// the device's own and its copy of the other's, and only then sends.
class RoomStampTest : public RoomMachineTest {
  protected:
    // The device's stamp managers are made for its room manager; what it shows is recorded.
    void Stamps(Device& device) {
        Device* owner = &device;
        // The factory runs for the device's own manager and again for its copy of the other's, so
        // with two devices each list grows to two. UseRoom ties both to this device's room, which
        // is how a stamp that arrives at a copy ends in this device's ShowStampAction.
        device.gateway->SetNetworkObjectFactory([this, owner](const std::string& path) {
            EXPECT_EQ(path, KorvoPhotonManager::kRoomStampManagerPath);
            engine::GameObject* made = engine::GameObject::Create("RoomStampManager");
            made->AddComponent<NetworkView>();
            RoomStampManager* manager = made->AddComponent<RoomStampManager>();
            manager->UseRoom(owner->room);
            managers_[owner].push_back(manager);
            return made;
        });
        device.room->ShowStampAction = [this, owner](int slot, int stamp) {
            shown_[owner].push_back({slot, stamp});
        };
        // Comes last: the factory must already be set when the start makes the manager.
        device.gateway->StartRoomStampManager();
    }
    // Picks the manager whose view belongs to this device. It is null until that manager has been
    // made, so tests wait on the list sizes first.
    RoomStampManager* Own(Device& device) {
        for (RoomStampManager* manager : managers_[&device])
            if (manager->gameObject()->GetComponent<NetworkView>()->IsMine()) return manager;
        return nullptr;
    }
    // Takes the stamp first, while shown_ holds the slot first: Record(7, 2) is seen as the pair
    // (2, 7).
    static RoomValue Record(int stamp, int slot) {
        RoomStampNetworkObject record;
        record.StampId = stamp;
        record.PlayerId = slot;
        return WriteRoomStamp(record);
    }
    // Gives the value the right kind but a payload of free length, so that a refusal can come from
    // the length alone.
    static RoomValue ByteArray(const Vesko::Serializer::Bytes& bytes) {
        RoomValue value{static_cast<std::uint8_t>(KorvoRoomWire::ValueKind::ByteArray), {}};
        Vesko::Serializer::Serializer::Serialize(bytes, value.bytes);
        return value;
    }

    std::map<Device*, std::vector<RoomStampManager*>> managers_;
    std::map<Device*, std::vector<std::pair<int, int>>> shown_;
};

TEST_F(RoomStampTest, AStampReachesEveryDeviceWithTheSendersSlot) {
    Device& host = Host();
    Device& guest = Guest(host, "guest");
    guest.room->mySlotId = 2;
    Stamps(host);
    Stamps(guest);
    ASSERT_TRUE(Until([&] { return managers_[&host].size() == 2 && managers_[&guest].size() == 2; }));
    ASSERT_NE(Own(guest), nullptr);

    testsupport::LogCapture log;
    Own(guest)->SendRoomStamp(5);
    ASSERT_TRUE(Until([&] { return shown_[&host].size() == 1 && shown_[&guest].size() == 1; }));
    EXPECT_EQ(shown_[&host][0], std::make_pair(2, 5));
    EXPECT_EQ(shown_[&guest][0], std::make_pair(2, 5)) << "the sender's own frame shows it too";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[RoomStampManager] Stamp 5 from slot 2"));
    EXPECT_NE(RoomStampManager::Instance(), nullptr);

    // Without the room screen's action a stamp is dropped.
    host.room->ShowStampAction = nullptr;
    Own(host)->SendRoomStamp(12);
    ASSERT_TRUE(Until([&] { return shown_[&guest].size() == 2; }));
    EXPECT_EQ(shown_[&guest][1], std::make_pair(1, 12));
    // The guest's count only proves that the guest has the stamp. The extra frames give the host
    // time to receive it too, before its count is checked to be still 1.
    Frames(3);
    EXPECT_EQ(shown_[&host].size(), 1u);
}

TEST_F(RoomStampTest, APeersRecordOutOfFormIsIgnoredWithOneWarningPerSender) {
    Device& host = Host();
    Device& guest = Guest(host, "guest");
    Stamps(host);
    Stamps(guest);
    ASSERT_TRUE(Until([&] { return managers_[&host].size() == 2 && managers_[&guest].size() == 2; }));
    // The calls go out on the view of the guest's own manager, so on the host they reach its copy
    // of that manager.
    const int view = Own(guest)->gameObject()->GetComponent<NetworkView>()->ViewId();

    testsupport::LogCapture log;
    // Each case breaks one rule: the kind of the value, a length just beside eight bytes, or a
    // stamp or slot just outside its range. Stamp 12 is still shown in the test above, 13 is
    // refused here.
    const struct {
        const char* what;
        RoomValue argument;
    } cases[] = {
        {"an integer", KorvoRoomWire::EncodeValue(PropertyValue(std::int32_t{5}))},
        {"seven bytes", ByteArray({0, 0, 0, 5, 0, 0, 0})},
        {"nine bytes", ByteArray({0, 0, 0, 5, 0, 0, 0, 2, 0})},
        {"stamp 0", Record(0, 2)},
        {"stamp 13", Record(13, 2)},
        {"slot 0", Record(5, 0)},
        {"slot 5", Record(5, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadRoomStamp(c.argument).stamp, std::nullopt);
        guest.gateway->RoomService()->Call(view, RoomStampManager::kReceiveCall,
                                           KorvoRoomWire::CallTarget::Others, &c.argument);
    }
    // A stamp in form after them shows: every refused one has arrived before it.
    const RoomValue good = Record(7, 2);
    guest.gateway->RoomService()->Call(view, RoomStampManager::kReceiveCall,
                                       KorvoRoomWire::CallTarget::Others, &good);
    ASSERT_TRUE(Until([&] { return shown_[&host].size() == 1; }));
    EXPECT_EQ(shown_[&host][0], std::make_pair(2, 7));
    int warnings = 0;
    // A match at position 0 means the message starts with the prefix, and each such entry adds 1.
    // Seven refused records from one sender must add up to a single warning.
    for (const auto& entry : log.OfType(engine::LogType::Warning))
        warnings += entry.message.find("[RoomStampManager] refused \"ReceiveRoomStamp\" from actor") == 0;
    EXPECT_EQ(warnings, 1);
    // The calls were sent to Others, so the guest, as their sender, shows not even the good stamp.
    EXPECT_TRUE(shown_[&guest].empty());
}

}  // namespace
