#pragma once
// The callbacks of a raw room-service client that no gateway drives: a test holds a room with it
// or acts as another device's member, reading what the callbacks told.
#include <vector>

#include "multiplayer/gateway/IRoomService.h"

namespace roomtest {

struct RoomHolder : IRoomServiceCallbacks {
    bool connected = false;
    bool joined = false;
    void OnConnectedToMaster() override { connected = true; }
    void OnDisconnected(RoomDisconnectCause) override { connected = false; }
    void OnCreatedRoom() override {}
    void OnCreateRoomFailed(std::int16_t, const std::string&) override {}
    void OnJoinedRoom() override { joined = true; }
    void OnJoinRoomFailed(std::int16_t, const std::string&) override {}
    void OnLeftRoom() override { joined = false; }
    void OnPlayerLeftRoom(int) override {}
    void OnJoinedLobby() override {}
    void OnLeftLobby() override {}
    void OnRoomListUpdate(const std::vector<RoomListEntry>&) override {}
};

}  // namespace roomtest
