/*
 * Turns the room service's reports into results and lists that other code polls. A result keeps
 * its value until the next report or its Reset call, so a flow has to reset it before a new
 * request or it would read the old outcome. The fail code and message are stored before the result
 * turns NG and are not cleared by a reset.
 */
#include "multiplayer/gateway/NetworkManager.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

void NetworkManager::OnConnectedToMaster() {
    isConnectServer = true;
    connectResult = ConnectResult::OK;
}

void NetworkManager::OnDisconnected(RoomDisconnectCause cause) {
    isConnectServer = false;
    connectResult = ConnectResult::Disconnected;
    disconnectCause = cause;
}

void NetworkManager::OnCreatedRoom() {
    createRoomResult = CreateRoomResult::OK;
}

void NetworkManager::OnCreateRoomFailed(std::int16_t code, const std::string& message) {
    createRoomFailCode = code;
    createRoomFailMassage = message;
    createRoomResult = CreateRoomResult::NG;
}

// The gateway's reset runs before joinRoomResult turns OK, so a flow that sees OK finds it already
// done.
void NetworkManager::OnJoinedRoom() {
    if (KorvoPhotonManager* gateway = gateway_.Get()) gateway->ResetLocalPlayerCustomProperties();
    isJoinRoom = true;
    joinRoomResult = JoinRoomResult::OK;
    if (const KorvoPhotonManager* gateway = gateway_.Get()) master_ = gateway->GetHostActorId();
}

// Leaves joinRoomResult alone, so a flow waiting for OK is not released by this call.
void NetworkManager::AdoptJoinedRoom() {
    isJoinRoom = true;
    if (const KorvoPhotonManager* gateway = gateway_.Get()) master_ = gateway->GetHostActorId();
}

// If master 1 leaves and actor 2 takes over, the change is logged; if another player leaves,
// nothing is.
void NetworkManager::OnPlayerLeftRoom(int) {
    const KorvoPhotonManager* gateway = gateway_.Get();
    if (!gateway) return;
    const int master = gateway->GetHostActorId();
    // A master not known before (0) has not changed.
    if (master_ != 0 && master != 0 && master != master_)
        engine::Debug::Log("[KorvoPhotonManager] Master changed: actor " + std::to_string(master));
    master_ = master;
}

void NetworkManager::OnJoinRoomFailed(std::int16_t code, const std::string& message) {
    joinRoomFailCode = code;
    joinRoomFailMassage = message;
    isJoinRoom = false;
    joinRoomResult = JoinRoomResult::NG;
}

void NetworkManager::OnLeftRoom() {
    isJoinRoom = false;
}

void NetworkManager::OnJoinedLobby() {
    joinRobbyResult = JoinLobbyResult::OK;
    // Replaces the former list with an empty one, so rooms from an earlier lobby visit do not
    // linger.
    roomInfoList.emplace();
}

void NetworkManager::OnRoomListUpdate(const std::vector<RoomListEntry>& rooms) {
    // A report may arrive before the lobby join has created the list.
    if (!roomInfoList) roomInfoList.emplace();
    for (const RoomListEntry& entry : rooms) {
        const auto listed =
            std::find_if(roomInfoList->begin(), roomInfoList->end(),
                         [&entry](const RoomListEntry& known) { return known.name == entry.name; });
        if (entry.removedFromList) {
            if (listed != roomInfoList->end()) roomInfoList->erase(listed);
        } else if (listed == roomInfoList->end()) {
            roomInfoList->push_back(entry);
        }
    }
}

void NetworkManager::SetGateway(KorvoPhotonManager* gateway) {
    gateway_ = gateway;
}
