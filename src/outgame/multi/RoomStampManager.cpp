/*
 * Sends a stamp number with the local slot to the whole room, and passes each readable incoming
 * one to the room manager's callback. Awake has to run before a send, because it fetches the
 * network view. Without a view or a room manager a send does nothing.
 */
#include "outgame/multi/RoomStampManager.h"

#include <string>

#include "engine/log/Debug.h"
#include "multiplayer/records/RoomStampRecord.h"
#include "outgame/multi/OutGameRoomManager.h"

namespace {

engine::ObjectRef<RoomStampManager>& Newest() {
    static engine::ObjectRef<RoomStampManager> newest;
    return newest;
}

}  // namespace

RoomStampManager* RoomStampManager::Instance() {
    return Newest().Get();
}

void RoomStampManager::Awake() {
    view_ = gameObject()->GetComponent<NetworkView>();
    // A later manager replaces an earlier one here, so Instance follows the last to wake.
    Newest() = this;
}

std::shared_ptr<OutGameRoomManager> RoomStampManager::Room() const {
    // A room set through UseRoom wins over the process-wide one.
    if (room_) return room_;
    return OutGameRoomManager::HasInstance() ? OutGameRoomManager::Instance() : nullptr;
}

void RoomStampManager::SendRoomStamp(int stamp) {
    NetworkView* view = view_.Get();
    const std::shared_ptr<OutGameRoomManager> room = Room();
    if (!view || !room) return;
    RoomStampNetworkObject record;
    record.StampId = stamp;
    record.PlayerId = room->mySlotId;
    const KorvoRoomWire::RoomValue argument = WriteRoomStamp(record);
    view->RPC(kReceiveCall, KorvoRoomWire::CallTarget::All, &argument);
}

void RoomStampManager::OnRemoteCall(const RemoteCallInfo& call) {
    if (call.name == kReceiveCall) ReceiveRoomStamp(call);
}

void RoomStampManager::ReceiveRoomStamp(const RemoteCallInfo& call) {
    const RoomStampRead read = ReadRoomStamp(call.argument);
    if (!read.stamp) {
        // The insert reports true only for a sender not yet in the set, so a peer that repeats bad
        // records cannot flood the log.
        if (warnedSenders_.insert(call.sender).second) {
            engine::Debug::LogWarning(std::string("[RoomStampManager] refused \"") + kReceiveCall +
                                      "\" from actor " + std::to_string(call.sender) + ": " + read.refusal);
        }
        return;
    }
    engine::Debug::Log("[RoomStampManager] Stamp " + std::to_string(read.stamp->StampId) + " from slot " +
                       std::to_string(read.stamp->PlayerId));
    const std::shared_ptr<OutGameRoomManager> room = Room();
    if (room && room->ShowStampAction) room->ShowStampAction(read.stamp->PlayerId, read.stamp->StampId);
}
