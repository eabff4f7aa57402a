// The gateway's party decks: the edit deck this device composes, its published copy (player
// property "ld") and the host's merged deck of the room (room property "hd").
#include <algorithm>

#include <fmt/format.h>

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/DeckRecords.h"
#include "core/errors/StandardErrors.h"
#include "core/save/LocalSaveManager.h"
#include "engine/math/Random.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {

// Yields 0 when there is no save manager, so the callers then apply the first deck of the list.
int SavedDeckNumber(KorvoLocalSaveKey key) {
    const LocalSaveManager* save = LocalSaveManager::Instance();
    return save ? save->GetInt(key, 0) : 0;
}

}  // namespace

// An assigned playerData_ takes precedence over the singleton. The singleton must exist when
// playerData_ is null, because the result is a reference.
PlayerDataManager& KorvoPhotonManager::DeckPlayerData() const {
    return playerData_ ? *playerData_ : *PlayerDataManager::Instance();
}

void KorvoPhotonManager::ApplyMyDeck(bool statusOk, int startIndex, int applyCount) {
    ApplyDeck(SavedDeckNumber(KorvoLocalSaveKey::DeckSelectNumber), statusOk, startIndex, applyCount);
}

void KorvoPhotonManager::DamageRankingApplyMyDeck(bool statusOk, int startIndex, int applyCount) {
    ApplyDeck(SavedDeckNumber(KorvoLocalSaveKey::DamageRankingDeckSelectNumber), statusOk, startIndex,
              applyCount);
}

// The number is a zero-based index into DeckList. A missing list, a negative number or one past
// the end throws before a slot has been touched, so a stale saved number leaves the edit deck as
// it was.
void KorvoPhotonManager::ApplyDeck(int deckNumber, bool statusOk, int startIndex, int applyCount) {
    const auto& decks = DeckPlayerData().DeckList;
    if (!decks || deckNumber < 0 || deckNumber >= static_cast<int>(decks->size())) {
        throw KeyNotFoundException(
            fmt::format("[KorvoPhotonManager] the deck list has no deck {}", deckNumber));
    }
    ApplyDeckData((*decks)[static_cast<std::size_t>(deckNumber)], statusOk, startIndex, applyCount);
}

// Fills the slots with player ids startIndex to startIndex + applyCount - 1. Player ids count from
// 1 and deck characters from 0, so startIndex 2 with applyCount 3 writes slots 2, 3 and 4 from
// characters 1, 2 and 3. Absent user data gives an empty name and zeros for the icons and level.
void KorvoPhotonManager::ApplyDeckData(const KorvoFunctionApp::ResDeckData& deck, bool statusOk,
                                       int startIndex, int applyCount) {
    PlayerDataManager* player = &DeckPlayerData();
    const auto* data = player->PlayerData.get();
    const auto* info = data ? data->userInfo.get() : nullptr;
    const std::string name = data && data->name ? *data->name : std::string();
    const auto* equipment = player->GetEquipmentListData ? &*player->GetEquipmentListData : nullptr;
    const PlayerNetworkStatus status =
        statusOk ? PlayerNetworkStatus::Ready : PlayerNetworkStatus::InPreparation;

    // The new slots are built as copies and stored only once all of them are done, so an exception
    // on the way leaves editPlayerDeck unchanged.
    std::vector<InitialPlayerParamNetworkObject> filled;
    for (int playerId = startIndex; playerId < startIndex + applyCount; ++playerId) {
        InitialPlayerParamNetworkObject slot = editPlayerDeck.GetOneParam(playerId);
        const std::size_t position = static_cast<std::size_t>(playerId - 1);
        // A deck with no character list, or with fewer characters than asked for, supplies a
        // default entry, and the slot is still rewritten.
        const KorvoFunctionApp::ResDeckCharacterData entry =
            deck.deckChara && position < deck.deckChara->size() ? (*deck.deckChara)[position]
                                                                : KorvoFunctionApp::ResDeckCharacterData{};
        slot.ApplyParamsByCharacterData(name, info ? info->iconFrameId : 0, info ? info->iconCharacterId : 0,
                                        info ? info->userLevel : 0, status, equipment, deck, entry);
        filled.push_back(std::move(slot));
    }
    for (const auto& slot : filled)
        editPlayerDeck.SetParams(slot);
    UpdateLocalDeck();
}

// Copies the edit slots over the local deck, then publishes only if changeFlag is set. Code that
// changes editPlayerDeck has to call this before other devices can see the change.
void KorvoPhotonManager::UpdateLocalDeck() {
    for (const auto& slot : editPlayerDeck.initParams)
        localSyncPlayerDeck.SetParams(slot);
    if (localSyncPlayerDeck.changeFlag) SyncLocalPlayerDeck();
}

// Sends the whole slot array whatever changeFlag says, then clears the flag so that the next
// UpdateLocalDeck does not send the same deck again.
void KorvoPhotonManager::SyncLocalPlayerDeck() {
    SetPlayerCustomProperties({{"ld", PlayerSlotArray(localSyncPlayerDeck.initParams.begin(),
                                                      localSyncPlayerDeck.initParams.end())}});
    localSyncPlayerDeck.ResetChangeFlag();
}

// Puts bots in slots 2 to 4 and leaves slot 1 alone. With two ids, the first goes to slot 2 and
// the second to slot 3, while slot 4 is emptied, or kept as it is in a private room. Ids after the
// third are ignored, and a null or empty list changes nothing.
void KorvoPhotonManager::ApplyQuestBotForEditDeck(const std::vector<int>* questBotIdList,
                                                  bool isPrivateRoom) {
    if (!questBotIdList || questBotIdList->empty()) return;
    std::vector<InitialPlayerParamNetworkObject> filled;
    for (std::size_t i = 0; i < 3; ++i) {
        InitialPlayerParamNetworkObject slot = editPlayerDeck.GetOneParam(static_cast<int>(i) + 2);
        if (i < questBotIdList->size()) {
            // The number in the name is drawn anew on each call, so applying the same bot id again
            // can change its displayed name.
            slot.ApplyByBotUserId(fmt::format("プレイヤー_{}", engine::Random::Range(10000, 99999)),
                                  (*questBotIdList)[i]);
        } else if (!isPrivateRoom) {
            slot.ApplyEmptyParams();
        }
        filled.push_back(std::move(slot));
    }
    for (const auto& slot : filled)
        editPlayerDeck.SetParams(slot);
    UpdateLocalDeck();
}

// Each device publishes its own deck, then the host alone publishes the merged deck as it stands
// and the room status. The actor count, maxCom and enableEnemy are narrowed to eight bits, so they
// must lie within 0 to 255.
void KorvoPhotonManager::SetupMatchingDecks(int actorCount, int maxCom, int enableEnemy, int startQuestId,
                                            int startAreaId, int startWaveId, RoomPhase roomPhase) {
    UpdateLocalMatchingInfoObject(MatchingStatus::None, true);
    // The actor id has to be stamped before the sync, or the published slots would carry the old
    // one.
    localSyncPlayerDeck.SetAllActorId(GetDeviceActorID());
    SyncLocalPlayerDeck();
    if (!IsThisHostDevice()) return;
    SyncHostPlayersDeck();
    roomStatusObject.Phase = roomPhase;
    roomStatusObject.InitialActorCount = static_cast<std::uint8_t>(actorCount);
    roomStatusObject.MaxCom = static_cast<std::uint8_t>(maxCom);
    roomStatusObject.QuestId = startQuestId;
    roomStatusObject.AreaId = startAreaId;
    roomStatusObject.EnableEnemy = static_cast<std::uint8_t>(enableEnemy);
    roomStatusObject.QuestKind = QuestKind::Multi;
    roomStatusObject.WaveId = startWaveId;
    roomStatusObject.RandomSeed = 0;
    SyncHostRoomStatus();
}

// Once FixedHostDeck is set this does nothing, which keeps the merged deck frozen. Other devices
// only mirror the host's deck and return early, so the two isStable flags are recomputed on the
// host alone.
void KorvoPhotonManager::UpdateMatchingDecks(int maxCom) {
    if (FixedHostDeck) return;
    UpdateLocalMatchingInfoObject(MatchingStatus::Matching, false);
    UpdateLocalDeck();
    const std::vector<RoomMember> members = InRoom() ? roomService_->Players() : std::vector<RoomMember>{};
    const auto matching = std::count_if(members.begin(), members.end(), [this](const RoomMember& member) {
        const auto* info = MemberMatchingInfo(member);
        return info && info->Status != MatchingStatus::None;
    });
    if (!IsThisHostDevice()) {
        ReflectHostPlayersDeck();
        return;
    }
    UpdateHostPlayersDeck();
    // An empty member list never counts as stable, although zero matching members would equal zero
    // members.
    isStableAllActors = !members.empty() && static_cast<std::size_t>(matching) == members.size();
    // Two members with maxCom 1 check slots 1 to 3. Empty slots among them do not hold back
    // stability; a filled slot that is not ready does.
    const int checked = std::min(static_cast<int>(members.size()) + maxCom, PlayerDeck::SlotCount);
    isStableAllDecks = true;
    for (int playerId = 1; playerId <= checked; ++playerId) {
        const auto& slot = hostDeck_->initParams[static_cast<std::size_t>(playerId - 1)];
        if (!slot.IsEmpty() && !slot.IsReady()) isStableAllDecks = false;
    }
}

// Merges the members' decks in rounds: first each actor's first slot, then each one's second, and
// so on, with actors in ascending number. Actors 3 and 7 with two filled slots each take player
// ids 1 to 4 in the order 3, 7, 3, 7. Every player's leading character thus gets a place before
// anyone's second.
void KorvoPhotonManager::UpdateHostPlayersDeck() {
    const std::map<int, PlayerSlotArray> decks = GetAllActorDeckDictionary();
    int next = 1;
    for (std::size_t round = 0; round < PlayerDeck::SlotCount && next <= PlayerDeck::SlotCount; ++round) {
        for (const auto& [actor, slots] : decks) {
            // A skipped slot uses up no player id, so the filled part of the merged deck has no
            // gaps.
            if (round >= slots.size() || slots[round].IsEmpty()) continue;
            InitialPlayerParamNetworkObject slot = slots[round];
            slot.ActorId = actor;
            slot.PlayerId = next;
            hostDeck_->SetParams(slot);
            if (++next > PlayerDeck::SlotCount) break;
        }
    }
    // Ids left over are marked with actor -1 and the Empty status, while their other fields keep
    // the former values. IsReflectHostPlayersDeck tests for that -1.
    for (int playerId = next; playerId <= PlayerDeck::SlotCount; ++playerId) {
        InitialPlayerParamNetworkObject slot = hostDeck_->GetOneParam(playerId);
        slot.ActorId = -1;
        slot._Status = static_cast<std::int32_t>(PlayerNetworkStatus::Empty);
        hostDeck_->SetParams(slot);
    }
    if (hostDeck_->changeFlag) SyncHostPlayersDeck();
}

// Outside a room the return comes before the reset, so changeFlag stays set and the change can
// still be sent later.
void KorvoPhotonManager::SyncHostPlayersDeck() {
    if (!InRoom()) return;
    SendRoomNow({{"hd", PlayerSlotArray(hostDeck_->initParams.begin(), hostDeck_->initParams.end())}});
    hostDeck_->ResetChangeFlag();
}

// A property that is absent or holds another type leaves the mirrored deck as it was.
void KorvoPhotonManager::ReflectHostPlayersDeck() {
    if (!InRoom() || IsThisHostDevice()) return;
    const auto* slots = std::get_if<PlayerSlotArray>(GetCheckedRoomProperty(RoomKey::HostDeck));
    if (!slots) return;
    for (const auto& slot : *slots)
        hostDeck_->SetParams(slot);
    // Mirrored values are not changes made here; a flag left set would make this device send them
    // back if it became the host.
    hostDeck_->ResetChangeFlag();
}

// A room without the "hd" key counts as reflected, but a value that cannot be read as a slot array
// does not. Otherwise a single slot with actor -1 makes the answer false.
bool KorvoPhotonManager::IsReflectHostPlayersDeck() {
    if (!InRoom()) return false;
    const PropertyTable* room = roomService_->RoomProperties();
    if (!room || !room->contains("hd")) return true;
    const auto* slots = std::get_if<PlayerSlotArray>(GetCheckedRoomProperty(RoomKey::HostDeck));
    if (!slots) return false;
    return std::none_of(slots->begin(), slots->end(), [](const auto& slot) { return slot.ActorId == -1; });
}

void KorvoPhotonManager::UpdateHostPlayerDeckBySoloLocalDeck(int soloActorId) {
    UpdateLocalDeck();
    if (FixedHostDeck) return;
    // This is an alias and not a copy: from here on, writes through hostDeck_ change
    // localSyncPlayerDeck, and both share one changeFlag.
    hostDeck_ = &localSyncPlayerDeck;
    hostDeck_->SetAllActorId(soloActorId);
}

// Overwrites the slot with a default record on this device only; nothing is published here.
void KorvoPhotonManager::EmptyHostDeck(int playerId) {
    InitialPlayerParamNetworkObject empty;
    empty.PlayerId = playerId;
    hostDeck_->SetParams(empty);
}

// Outside a room there is nobody to wait for, so the answer is true.
bool KorvoPhotonManager::IsStandbyLocalDeck() {
    if (!InRoom()) return true;
    const std::vector<RoomMember> members = roomService_->Players();
    return std::all_of(members.begin(), members.end(),
                       [this](const RoomMember& member) { return MemberLocalDeck(member) != nullptr; });
}

// Members whose deck is missing or empty get no entry. UpdateHostPlayersDeck relies on the map's
// ascending actor order for a repeatable merge.
std::map<int, PlayerSlotArray> KorvoPhotonManager::GetAllActorDeckDictionary() {
    std::map<int, PlayerSlotArray> decks;
    if (!InRoom()) return decks;
    for (const RoomMember& member : roomService_->Players()) {
        const PlayerSlotArray* slots = MemberLocalDeck(member);
        if (slots && !slots->empty()) decks[member.actorNumber] = *slots;
    }
    return decks;
}

// A name held by several slots is listed once for each of them, in the service's member order.
std::vector<std::string> KorvoPhotonManager::GetAllPlayerName() {
    std::vector<std::string> names;
    if (!InRoom()) return names;
    for (const RoomMember& member : roomService_->Players()) {
        const PlayerSlotArray* slots = MemberLocalDeck(member);
        if (!slots) continue;
        for (const auto& slot : *slots) {
            if (!slot.PlayerName.empty()) names.push_back(slot.PlayerName);
        }
    }
    return names;
}
