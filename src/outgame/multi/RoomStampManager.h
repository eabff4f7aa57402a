#pragma once
// The room's stamp sender and receiver, a component of the network object "Manager/RoomStampManager"
// that every device in a room makes. A stamp goes to every player in the room, the sender included,
// as the call "ReceiveRoomStamp" carrying the sender's slot; a received stamp goes to the room
// manager's ShowStampAction. A peer's record that is not 8 bytes, or names a stamp outside 1 to 12
// or a slot outside 1 to 4, is ignored with one warning per sender.
#include <memory>
#include <set>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "multiplayer/gateway/NetworkView.h"

class OutGameRoomManager;

class RoomStampManager : public engine::Behaviour, public INetworkCallReceiver {
  public:
    static constexpr const char* kReceiveCall = "ReceiveRoomStamp";

    // The newest manager made on this device; null once it is gone.
    static RoomStampManager* Instance();

    // The room manager whose slot is sent and whose ShowStampAction shows: the process's unless set
    // (several devices in one process).
    void UseRoom(std::shared_ptr<OutGameRoomManager> room) { room_ = std::move(room); }

    void SendRoomStamp(int stamp);
    void OnRemoteCall(const RemoteCallInfo& call) override;

  protected:
    void Awake() override;

  private:
    void ReceiveRoomStamp(const RemoteCallInfo& call);
    std::shared_ptr<OutGameRoomManager> Room() const;

    engine::ObjectRef<NetworkView> view_;
    std::shared_ptr<OutGameRoomManager> room_;
    std::set<int> warnedSenders_;
};
