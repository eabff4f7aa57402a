/*
 * Turns decoded msgpack from the lobby into RoomListEntry values. ReadListing checks and copies
 * one listing; ReadRooms and ReadAdded pass their listings through it, while ReadRemoved needs
 * only an id. Input the helpers refuse leaves as a RoomWireError, so a caller gets a whole result
 * or none. Nothing is kept between calls.
 */
#include "multiplayer/transport/LobbyListing.h"

#include <limits>

#include "multiplayer/transport/RoomWire.h"

namespace KorvoLobbyListing {

namespace {

using engine::colyseus::MsgpackValue;
using KorvoRoomWire::RoomWireError;

const std::string& RoomId(const MsgpackValue& value, const char* where) {
    const std::string* text = value.AsString();
    if (!text || text->empty()) throw RoomWireError(std::string(where) + " has no room id");
    return *text;
}

// A missing key, a value that is no integer and a number outside 0 to 1000 are refused alike: 1000
// passes, 1001 throws. The range also keeps the narrowing to int exact.
int Count(const MsgpackValue& listing, const char* key) {
    const MsgpackValue* value = listing.Find(key);
    const std::int64_t* number = value ? value->AsInteger() : nullptr;
    if (!number || *number < 0 || *number > 1000)
        throw RoomWireError(std::string("a listing's ") + key + " is no count");
    return static_cast<int>(*number);
}

// Unlike Count this does not throw: a missing key or a value that is no bool reads as false, so a
// listing without "locked" counts as open.
bool Flag(const MsgpackValue& listing, const char* key) {
    const MsgpackValue* value = listing.Find(key);
    const bool* flag = value ? std::get_if<bool>(&value->value) : nullptr;
    return flag && *flag;
}

}  // namespace

RoomListEntry ReadListing(const MsgpackValue& listing) {
    if (!listing.AsMap()) throw RoomWireError("a listing is not a map");
    const MsgpackValue* id = listing.Find("roomId");
    if (!id) throw RoomWireError("a listing has no room id");
    RoomListEntry entry;
    entry.name = RoomId(*id, "a listing");
    entry.playerCount = Count(listing, "clients");
    entry.maxPlayers = Count(listing, "maxClients");
    entry.isOpen = !Flag(listing, "locked");
    entry.isVisible = !Flag(listing, "private") && !Flag(listing, "unlisted");
    const MsgpackValue* metadata = listing.Find("metadata");
    const MsgpackValue::Map* fields = metadata ? metadata->AsMap() : nullptr;
    // Metadata that is missing or not a map is no error; the entry just has no custom properties.
    if (!fields) return entry;
    for (const auto& [key, value] : *fields) {
        const std::string* name = key.AsString();
        if (!name) continue;
        if (const std::int64_t* number = value.AsInteger()) {
            // Must come before the cast, which cannot hold 2147483648, for example. One such
            // number refuses the whole listing.
            if (*number < std::numeric_limits<std::int32_t>::min() ||
                *number > std::numeric_limits<std::int32_t>::max())
                throw RoomWireError("the lobby key \"" + *name + "\" is outside 32 bits");
            entry.customProperties[*name] = static_cast<std::int32_t>(*number);
        } else if (const std::string* text = value.AsString()) {
            entry.customProperties[*name] = *text;
        }
    }
    return entry;
}

std::vector<RoomListEntry> ReadRooms(const MsgpackValue& body) {
    const MsgpackValue::Array* listings = body.AsArray();
    if (!listings) throw RoomWireError("the room list is not an array");
    std::vector<RoomListEntry> rooms;
    // One bad listing throws out of the loop, so a partly read list is not returned.
    for (const MsgpackValue& listing : *listings)
        rooms.push_back(ReadListing(listing));
    return rooms;
}

RoomListEntry ReadAdded(const MsgpackValue& body) {
    const MsgpackValue::Array* pair = body.AsArray();
    if (!pair || pair->size() != 2) throw RoomWireError("an added room is not [roomId, listing]");
    RoomListEntry entry = ReadListing((*pair)[1]);
    // The id arrives twice, beside the listing and inside it, and both must agree.
    if (entry.name != RoomId((*pair)[0], "an added room")) throw RoomWireError("an added room names two ids");
    return entry;
}

// Sets only the name and the removed flag; the other fields keep their defaults and say nothing
// about the room.
RoomListEntry ReadRemoved(const MsgpackValue& body) {
    RoomListEntry entry;
    entry.name = RoomId(body, "a removed room");
    entry.removedFromList = true;
    return entry;
}

}  // namespace KorvoLobbyListing
