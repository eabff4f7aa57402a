// OutGameRoomManager: the room's shared properties, the merged-deck queries and the local slot.
#include <algorithm>

#include "outgame/multi/OutGameRoomManager.h"

namespace {

using Key = KorvoPhotonCustomProperty::Room::Key;
using Kind = OutGameRoomManager::RoomKey;

// An empty player name marks a vacant slot. The head count leaves such slots out, and isAllReady
// fails on them.
bool Filled(const InitialPlayerParamNetworkObject& slot) {
    return !slot.PlayerName.empty();
}

}  // namespace

// Null when there is no gateway, so the readers below need only one null test for both cases.
const PropertyTable* OutGameRoomManager::RoomProperties() const {
    KorvoPhotonManager* gateway = Gateway();
    return gateway ? gateway->GetRoomCustomProperties() : nullptr;
}

// One null answer covers three cases: no table, no such key, or a value that is not a 32-bit
// integer. Otherwise the pointer aims into the room's table itself, so it is read at once and not
// kept.
const std::int32_t* OutGameRoomManager::RoomInt(Kind kind) const {
    const PropertyTable* table = RoomProperties();
    if (!table) return nullptr;
    const auto found = table->find(Key::GetKey(kind));
    return found == table->end() ? nullptr : std::get_if<std::int32_t>(&found->second);
}

// Every property write in these methods passes through here. Outside a room the write is dropped
// without a message, so callers need not test for a room first.
void OutGameRoomManager::WriteRoom(const PropertyTable& table) {
    KorvoPhotonManager* gateway = Gateway();
    if (gateway && gateway->InRoom()) gateway->SetRoomCustomPropertiesAtOnce(table);
}

void OutGameRoomManager::SetToPublicRoom() {
    WriteRoom({{Key::GetKey(Kind::LobbyKeyRoomNumber), KorvoPhotonManager::EmptyRoomNumber}});
}

// A missing or non-integer property reads as not private; any value above 0 reads as private.
bool OutGameRoomManager::IsCurrentRoomIsPrivate() const {
    const std::int32_t* isPrivate = RoomInt(Kind::LobbyKeyIsPrivateRoom);
    return isPrivate && *isPrivate > 0;
}

// The start is stamped from the server's clock, the same clock GetRemainSecond reads, so devices
// with different local clocks count down from one common moment.
void OutGameRoomManager::SetPrivateRoomCountDownAt(Kind kind) {
    KorvoPhotonManager* gateway = Gateway();
    if (!gateway) return;
    WriteRoom({{Key::GetKey(kind), gateway->GetPhotonServerTimeStamp()}});
}

// First is the matching start, second the start of the move into the game. Both must be present as
// integers: with only one stamped the result is still the pair of zeros.
std::pair<int, int> OutGameRoomManager::GetPrivateRoomCountDownTime() const {
    const std::int32_t* matching = RoomInt(Kind::LobbyKeyPrivateRoomMatchingStartCountDownAt);
    const std::int32_t* toInGame = RoomInt(Kind::LobbyKeyPrivateRoomPrepareGoToInGameCountDownAt);
    if (!matching || !toInGame) return {0, 0};
    return {*matching, *toInGame};
}

int OutGameRoomManager::RemainSecondAt(int countDownTime, std::int32_t countDownStartAt, std::int32_t now) {
    // The subtraction is done unsigned because the millisecond clock can wrap past the top of its
    // 32-bit range. With a start of 2147483000 and a now of -2147483000, the difference still
    // comes out as 1296 ms; a signed subtraction would overflow.
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                                      static_cast<std::uint32_t>(countDownStartAt));
    // The fraction of a second is cut off: 2999 ms counts as 2 seconds, so a count-down of 10
    // shows 8. The clamp below keeps a finished count-down at 0.
    const int elapsed = static_cast<int>(difference / 1000.0);
    return std::max(0, countDownTime - elapsed);
}

// Without a gateway the clock reads as 0. The stamps read as 0 then too, so the two methods below
// give the full count-down length.
int OutGameRoomManager::GetRemainSecond(int countDownTime, int countDownStartAt) const {
    KorvoPhotonManager* gateway = Gateway();
    return RemainSecondAt(countDownTime, countDownStartAt, gateway ? gateway->GetPhotonServerTimeStamp() : 0);
}

int OutGameRoomManager::GetRemainMatchingTime() const {
    return GetRemainSecond(countDownTimeMatching, GetPrivateRoomCountDownTime().first);
}

// The skip choice changes only the length of the count-down; the start stamp is the same for both.
int OutGameRoomManager::GetRemainToInGameTime(bool isSkip) const {
    return GetRemainSecond(isSkip ? countDownTimeToIngameSkip : countDownTimeToIngame,
                           GetPrivateRoomCountDownTime().second);
}

void OutGameRoomManager::SetCurrentPlayerRoom() {
    KorvoPhotonManager* gateway = Gateway();
    const std::optional<KorvoPhotonManager::CurrentRoomInfo> room =
        gateway ? gateway->CurrentRoom() : std::nullopt;
    if (!room || !RoomProperties()) return;
    const std::int32_t* stored = RoomInt(Kind::LobbyKeyPlayerCount);
    // An absent count is taken as 0, and a count equal to the stored one is not written again,
    // which spares the room a needless property update.
    if ((stored ? *stored : 0) == room->playerCount) return;
    WriteRoom({{Key::GetKey(Kind::LobbyKeyPlayerCount), room->playerCount}});
}

void OutGameRoomManager::SetCurrentRoomRequireReady() {
    // The flag is raised only in a room that already carries it as an integer; a room without the
    // property is left as it is.
    if (RoomInt(Kind::LobbyKeyIsRequireReady)) WriteRoom({{Key::GetKey(Kind::LobbyKeyIsRequireReady), 1}});
}

// Only the exact value 1 counts, the value SetCurrentRoomRequireReady writes.
bool OutGameRoomManager::IsCurrentRoomRequireReady() const {
    const std::int32_t* required = RoomInt(Kind::LobbyKeyIsRequireReady);
    return required && *required == 1;
}

// A property holds a single value, so the name list is read, rebuilt as one joined text and
// written back whole.
void OutGameRoomManager::Kick(const std::string& playerName) {
    const PropertyTable* table = RoomProperties();
    if (!table) return;
    std::vector<std::string> list = KickList();
    if (table->contains(Key::GetKey(Kind::LobbyKeyKickPlayerNameList))) list.push_back(playerName);
    std::string joined;
    // The separator goes before each entry except the first, the form KickList splits again.
    for (std::size_t i = 0; i < list.size(); ++i)
        joined += (i ? KICK_SEPERATOR : "") + list[i];
    WriteRoom({{Key::GetKey(Kind::LobbyKeyKickPlayerNameList), joined}});
}

// A missing or non-text property gives an empty list. An empty text gives a list with one empty
// entry, because the part after the last separator is added whatever its length.
std::vector<std::string> OutGameRoomManager::KickList() const {
    const PropertyTable* table = RoomProperties();
    if (!table) return {};
    const auto found = table->find(Key::GetKey(Kind::LobbyKeyKickPlayerNameList));
    const std::string* text = found == table->end() ? nullptr : std::get_if<std::string>(&found->second);
    if (!text) return {};
    std::vector<std::string> parts;
    const std::string separator = KICK_SEPERATOR;
    std::size_t start = 0;
    for (std::size_t at = text->find(separator); at != std::string::npos; at = text->find(separator, start)) {
        parts.push_back(text->substr(start, at - start));
        start = at + separator.size();
    }
    // The loop stores only parts that end in a separator; this adds the last part, or the whole
    // text when it holds no separator.
    parts.push_back(text->substr(start));
    return parts;
}

bool OutGameRoomManager::IsHostAlive() const {
    const PropertyTable* table = RoomProperties();
    if (!table) return false;
    const auto found = table->find(Key::GetKey(Kind::LobbyKeyPlayerName));
    const std::string* host = found == table->end() ? nullptr : std::get_if<std::string>(&found->second);
    if (!host) return false;
    // The gateway is used without a test here because the table found above can only have come
    // from an existing one.
    const std::vector<std::string> names = Gateway()->GetAllPlayerName();
    return std::find(names.begin(), names.end(), *host) != names.end();
}

// Uses the gateway without a null test, so a caller must first make sure that it exists, as the
// queries below do along with their connection check.
const std::array<InitialPlayerParamNetworkObject, 4>& OutGameRoomManager::MergedSlots() const {
    return Gateway()->GetHostPlayerDeck().initParams;
}

int OutGameRoomManager::CurrentPlayerAndBotCount() const {
    KorvoPhotonManager* gateway = Gateway();
    if (!gateway || !gateway->IsConnectedServer()) return 0;
    const auto& slots = MergedSlots();
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), Filled));
}

// All four slots must be filled and ready: two ready players beside two vacant slots give false.
bool OutGameRoomManager::isAllReady() const {
    KorvoPhotonManager* gateway = Gateway();
    if (!gateway || !gateway->IsConnectedServer()) return false;
    const auto& slots = MergedSlots();
    return std::all_of(slots.begin(), slots.end(), [](const InitialPlayerParamNetworkObject& slot) {
        return Filled(slot) && slot.Status() == PlayerNetworkStatus::Ready;
    });
}

bool OutGameRoomManager::isCoundownAllReady() const {
    KorvoPhotonManager* gateway = Gateway();
    if (!gateway || !gateway->IsConnectedServer()) return false;
    const auto& slots = MergedSlots();
    // Vacant slots pass this scan, but isAllReady below refuses them, so the final answer is true
    // only with four filled slots that meet both statuses.
    const bool allGoing =
        std::all_of(slots.begin(), slots.end(), [](const InitialPlayerParamNetworkObject& slot) {
            return !Filled(slot) ||
                   slot.PrivateRoomMatchingStatus() == MatchingStatus::PrepareGoToIngame_ready;
        });
    return allGoing && isAllReady();
}

// The local player is found by name, not by mySlotId, and the first slot with that name decides.
// No match means not ready.
bool OutGameRoomManager::isCurrentPlayerReady() const {
    KorvoPhotonManager* gateway = Gateway();
    if (!gateway || !gateway->IsConnectedServer()) return false;
    const std::string name = LocalPlayerName();
    for (const auto& slot : MergedSlots()) {
        if (Filled(slot) && slot.PlayerName == name) {
            return slot.PrivateRoomMatchingStatus() == MatchingStatus::PrepareGoToIngame_ready;
        }
    }
    return false;
}

bool OutGameRoomManager::IsMyDeckSet() const {
    KorvoPhotonManager* gateway = Gateway();
    // mySlotId counts from 1 while the array counts from 0, so slot 4 reads index 3. The range
    // test must come before the lookup, or an unassigned slot number would index outside the
    // array.
    if (!gateway || !gateway->IsConnectedServer() || mySlotId < 1 || mySlotId > 4) return false;
    return MergedSlots()[mySlotId - 1].Status() == PlayerNetworkStatus::Ready;
}

void OutGameRoomManager::ApplyMyPrivateRoomMatchingStatus(MatchingStatus myStatus) {
    KorvoPhotonManager* gateway = Gateway();
    if (!gateway) return;
    InitialPlayerParamNetworkObject& mine = gateway->GetEditPlayerDeck().initParams[0];
    // The host stamps the count-down the new status starts, through this device's own gateway.
    const bool stamps = myStatus == MatchingStatus::Matching || myStatus == MatchingStatus::PrepareGoToIngame;
    // The comparison needs the old status, so it must stay ahead of the assignment below; after it
    // the two would be equal and no stamp would be written. Applying the same status again
    // therefore does not restart the count-down.
    if (gateway->IsThisHostDevice() && stamps && myStatus != mine.PrivateRoomMatchingStatus()) {
        SetPrivateRoomCountDownAt(myStatus == MatchingStatus::Matching
                                      ? Kind::LobbyKeyPrivateRoomMatchingStartCountDownAt
                                      : Kind::LobbyKeyPrivateRoomPrepareGoToInGameCountDownAt);
    }
    mine.PrivateRoomMatchingStatus(myStatus);
    // The gateway is told after the field has changed, so that the update works from the new
    // status.
    gateway->UpdateLocalDeck();
}

void OutGameRoomManager::SetMyEditingFlag(bool isEditting) {
    KorvoPhotonManager* gateway = Gateway();
    if (!gateway) return;
    // The flag lives in the same first entry of the edit deck as the matching status, and is
    // stored as the integer of the enum.
    gateway->GetEditPlayerDeck().initParams[0].PrivateRoomEditingDeckStatus = static_cast<std::int32_t>(
        isEditting ? InitialPlayerParamNetworkObject::PrivateRoomEditingDeckStatusEnum::EdittingDeck
                   : InitialPlayerParamNetworkObject::PrivateRoomEditingDeckStatusEnum::None);
    gateway->UpdateLocalDeck();
}
