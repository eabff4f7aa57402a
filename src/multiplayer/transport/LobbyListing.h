#pragma once
// The lobby's room list as the room service's lobby sends it (msgpack of Colyseus' listings): a
// listing {roomId, clients, maxClients, locked, private, unlisted, metadata} becomes a room list
// entry named by its room id, open unless locked, visible unless private or unlisted, with the
// metadata's integers and texts as its lobby properties (null and other kinds left out).
#include <vector>

#include "engine/net/ColyseusProtocol.h"
#include "multiplayer/gateway/IRoomService.h"

namespace KorvoLobbyListing {

// Raises KorvoRoomWire::RoomWireError for a listing without its room id or counts, or a metadata
// integer outside 32 bits.
RoomListEntry ReadListing(const engine::colyseus::MsgpackValue& listing);
// "rooms": an array of listings.
std::vector<RoomListEntry> ReadRooms(const engine::colyseus::MsgpackValue& body);
// "+": [roomId, listing].
RoomListEntry ReadAdded(const engine::colyseus::MsgpackValue& body);
// "-": roomId; the entry is flagged as removed.
RoomListEntry ReadRemoved(const engine::colyseus::MsgpackValue& body);

}  // namespace KorvoLobbyListing
