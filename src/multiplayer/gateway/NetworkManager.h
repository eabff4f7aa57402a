#pragma once
// The gateway's callback object: it records what the room service reports (the connection and its
// end with the cause, the created or refused room, the joined or refused room, the room left, the
// lobby and its room list) for the gateway's flows to wait on. Main thread: the service reports
// in its Service call at the start of a frame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "multiplayer/gateway/IRoomService.h"

class KorvoPhotonManager;

class NetworkManager : public engine::Behaviour, public IRoomServiceCallbacks {
  public:
    enum class ConnectResult : int { None = 0, OK = 1, Disconnected = 2 };
    enum class CreateRoomResult : int { None = 0, OK = 1, NG = 2 };
    enum class JoinLobbyResult : int { None = 0, OK = 1, NG = 2 };
    enum class JoinRoomResult : int { None = 0, OK = 1, NG = 2 };

    // The gateway whose local player properties are cleared when a room is joined.
    void SetGateway(KorvoPhotonManager* gateway);

    ConnectResult connectResult = ConnectResult::None;
    JoinLobbyResult joinRobbyResult = JoinLobbyResult::None;
    JoinRoomResult joinRoomResult = JoinRoomResult::None;

    RoomDisconnectCause GetDisconnectCause() const { return disconnectCause; }
    CreateRoomResult GetCreateRoomResult() const { return createRoomResult; }
    std::int16_t GetCreateRoomFailCode() const { return createRoomFailCode; }
    const std::string& GetCrateRoomFailMessage() const { return createRoomFailMassage; }
    std::int16_t GetJoinRoomFailCode() const { return joinRoomFailCode; }
    const std::string& GetJoinRoomFailMessage() const { return joinRoomFailMassage; }
    // The lobby's list as last reported; none before the lobby was first joined.
    const std::optional<std::vector<RoomListEntry>>& GetRoomInfoList() const { return roomInfoList; }
    bool IsConnectedServer() const { return isConnectServer; }
    bool IsJoinedRoom() const { return isJoinRoom; }
    bool IsJoinedLobby() const { return joinRobbyResult == JoinLobbyResult::OK; }
    void ResetConnectResult() { connectResult = ConnectResult::None; }
    void ResetCreateRoomResult() { createRoomResult = CreateRoomResult::None; }
    void ResetJoinRoomResult() { joinRoomResult = JoinRoomResult::None; }
    void ResetJoinLobbyResult() { joinRobbyResult = JoinLobbyResult::None; }

    // Records a room the service was in before it was installed, without the join's reset.
    void AdoptJoinedRoom();

    // IRoomServiceCallbacks.
    void OnConnectedToMaster() override;
    void OnDisconnected(RoomDisconnectCause cause) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(std::int16_t code, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(std::int16_t code, const std::string& message) override;
    void OnLeftRoom() override;
    // A departure that moved the master is logged: "[KorvoPhotonManager] Master changed: actor N".
    void OnPlayerLeftRoom(int actorNumber) override;
    void OnJoinedLobby() override;
    void OnLeftLobby() override {}
    // Removed entries leave the list; others are appended unless a room of the name is listed.
    void OnRoomListUpdate(const std::vector<RoomListEntry>& rooms) override;

  private:
    engine::ObjectRef<KorvoPhotonManager> gateway_;
    RoomDisconnectCause disconnectCause = RoomDisconnectCause::None;
    bool isConnectServer = false;
    CreateRoomResult createRoomResult = CreateRoomResult::None;
    std::int16_t createRoomFailCode = 0;
    std::string createRoomFailMassage;
    std::optional<std::vector<RoomListEntry>> roomInfoList;
    std::int16_t joinRoomFailCode = 0;
    std::string joinRoomFailMassage;
    bool isJoinRoom = false;
    // The master as of the join or the last departure.
    int master_ = 0;
};
