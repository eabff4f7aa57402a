// OutGameRoomManager: the three entries into the room screen and their deck choice.
#include <algorithm>

#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/loading/LoadingManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/task/Waits.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestTables.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/multi/MultiRoomControllerParam.h"
#include "outgame/multi/OutGameRoomManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "stats/SharedUtility.h"

namespace {

using State = OutGameRoomManager::RoomState;
using Loading = LoadingManager::LoadingType;

constexpr int kDeckNumbersTried = 5;
// UpdatePlayerNumAsync counts this limit in summed frame times, so at 0.02 s a frame it gives up
// after about 500 frames.
constexpr float kRoomShowsWithinSeconds = 10.0f;
constexpr float kCountSettlesSeconds = 0.3f;

// No guard object stands behind this switch. An exit added to an entry after ShowLoading(true)
// must turn the indicator off itself, either directly or through CreateFailed or JoinFailed.
void ShowLoading(bool active) {
    if (LoadingManager* loading = LoadingManager::Instance())
        loading->SetActive(Loading::AsnycLoadWait, active);
}

// The player's stage of the quest in the event list.
const KorvoFunctionApp::StageData* EventStage(const std::shared_ptr<KorvoFunctionApp::UserStageList>& stages,
                                              int questId) {
    // The result points into the list passed in and is good only while that list lives.
    // RoomCellData reads the stage at once and does not keep the pointer.
    if (!stages || !stages->stageInfo) return nullptr;
    for (const KorvoFunctionApp::StageLists& list : *stages->stageInfo) {
        // The id is compared only inside event lists, so an equal stageId under another stage type
        // is not taken for this quest.
        if (list.stageType != static_cast<int>(KorvoFunctionApp::StageType::Event) || !list.stages) continue;
        for (const KorvoFunctionApp::StageData& stage : *list.stages)
            if (stage.stageId == questId) return &stage;
    }
    return nullptr;
}

void Toast(const char* key) {
    UINotificationTextOnly::Show(GameTextStringExtensions::GetOutGameLocalizedString(key)).Forget();
}

// A seat counts as empty both when it has no character data and when its character id is 0 or
// lower.
bool HasCharacter(const KorvoFunctionApp::ResDeckCharacterData& member) {
    return member.characterData && member.characterData->characterId > 0;
}

// The deck at the index when it has a character and its first such member reaches requireBp.
bool isUseableDeck(const std::vector<KorvoFunctionApp::ResDeckData>& decks, int index, int requireBp) {
    // The saved number comes from local storage and may lie outside the present deck list, so both
    // ends are tested before it is used as an index.
    if (index < 0 || static_cast<std::size_t>(index) >= decks.size()) return false;
    const KorvoFunctionApp::ResDeckData& deck = decks[static_cast<std::size_t>(index)];
    if (!deck.deckChara) return false;
    // Only the first filled seat is measured. With requireBp 5000 and seats of empty, 4000 and
    // 9000, the deck is refused, because the 4000 member comes first.
    const auto first = std::find_if(deck.deckChara->begin(), deck.deckChara->end(), HasCharacter);
    if (first == deck.deckChara->end()) return false;
    return SharedUtility::GetCharacterBattlePower(*first, deck) >= requireBp;
}

}  // namespace

void OutGameRoomManager::setDeckSelectNumber(int questId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterQuest* quest = master ? master->GetQuest(questId) : nullptr;
    const auto& decks = PlayerData().DeckList;
    if (!quest || !decks) return;
    const int saved = LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::DeckSelectNumber, 0);
    // The saved number leads, so a selection that still qualifies is kept. With 2 saved the order
    // is 2, 0, 1, 2, 3, 4; the repeated 2 only costs a second check.
    std::vector<int> tried = {saved};
    for (int number = 0; number < kDeckNumbersTried; ++number)
        tried.push_back(number);
    for (int number : tried) {
        if (!isUseableDeck(*decks, number, quest->require_force)) continue;
        // The save is written only for a deck that passed, so when none does the player's earlier
        // selection stays as it was.
        LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, number);
        return;
    }
}

std::optional<QuestStageSelectCellData> OutGameRoomManager::RoomCellData(int questId) const {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterQuest* quest = master ? master->GetQuest(questId) : nullptr;
    if (!quest) return std::nullopt;
    QuestStageSelectCellData cell;
    // The cell borrows this row, and the schedule row below, from the master data by pointer, so
    // it must not be used after those tables are replaced.
    cell.masterQuest = quest;
    if (const auto* schedules = master->GetQuestScheduleList()) {
        for (const auto& row : *schedules) {
            // Schedules belong to a quest group, so the match is on quest_group and not on the
            // quest's own id. CheckExpired returning true accepts the row, and the first accepted
            // row wins.
            if (row.quest_id == quest->quest_group &&
                TimeUtility::CheckExpired(row.start_time, row.end_time)) {
                cell.masterQuestSchedule = &row;
                break;
            }
        }
    }
    if (!cell.masterQuestSchedule) return std::nullopt;
    const KorvoFunctionApp::StageData* stage = EventStage(PlayerData().QuestData(), questId);
    if (!stage) return std::nullopt;
    cell.questData = *stage;
    cell.isClear = stage->clearCount > 0;
    cell.isMulti = true;
    return cell;
}

engine::Task<void> OutGameRoomManager::CreateRoomAcync(QuestStageSelectCellData cellData, int roomNumber,
                                                       engine::CancellationToken cancellation) {
    // The coroutine goes on using members after each await. This reference keeps the manager alive
    // until it finishes, even if the singleton is destroyed meanwhile.
    const std::shared_ptr<OutGameRoomManager> keep = shared_from_this();
    // The date is tested before the loading indicator or any room data is touched, so this exit
    // has nothing to undo.
    if (TimeUtility::CheckChangeDate()) co_return;
    ShowLoading(true);
    KorvoPhotonManager* gateway = Gateway();
    if (gateway) gateway->ResetAllData();
    // ResetData clears the host flag, the room UI flag, the room number and the quest id, so it
    // has to run before the assignments below. It also cancels a loop left from an earlier room.
    ResetData();
    isHost = true;
    IsUsingRoomUI = true;
    CurrentRoomNumber = roomNumber;
    CurrentQuestId = cellData.masterQuest ? cellData.masterQuest->id : 0;
    if (ServerAccessManager* server = ServerAccessManager::Instance()) {
        // The decks are fetched before the room is created, so a failed fetch ends the entry with
        // no new room to leave.
        co_await server->GetDeckListAsync();
        if (!server->IsSuccess()) {
            ShowLoading(false);
            co_return;
        }
    }
    if (!gateway) {
        CreateFailed();
        co_return;
    }
    const auto& player = PlayerData().PlayerData;
    const KorvoFunctionApp::PlayerInfo* info = player ? player->userInfo.get() : nullptr;
    // The four gateway exceptions share one clean-up through this flag. Anything else, a
    // cancellation included, passes through to the caller.
    bool refused = false;
    try {
        co_await gateway->CreateRoomAsync(LocalPlayerName(), CurrentQuestId, info ? info->iconCharacterId : 0,
                                          info ? info->iconFrameId : 0, roomNumber, true, cancellation);
    } catch (const KorvoPhotonManager::ConnectException&) {
        refused = true;
    } catch (const KorvoPhotonManager::JoinLobbyException&) {
        refused = true;
    } catch (const KorvoPhotonManager::CreateRoomException&) {
        refused = true;
    } catch (const KorvoPhotonManager::JoinRoomException&) {
        refused = true;
    }
    if (refused) {
        gateway->Disconnect();
        CreateFailed();
        co_return;
    }
    // The host publishes an empty bot record first, before any bots are chosen for this room.
    if (gateway->IsThisHostDevice()) gateway->SyncMatchingBotUserByHost(QuickMatchingBotUser{});
    UpdateDeck();
    // A timeout inside the wait disconnects by itself, which is why the failing branch here does
    // not.
    const bool roomShows = co_await UpdatePlayerNumAsync(cancellation);
    if (!roomShows) {
        CreateFailed();
        co_return;
    }
    Toast("KEY_ROOM_CREATED");
    gateway->UpdateHostPlayersDeck();
    // The screen change is awaited before the loop starts, so the first pass does not run while
    // the menu is still changing.
    co_await OpenRoomScreen(std::move(cellData), false);
    ShowLoading(false);
    StartUpdating();
}

engine::Task<void> OutGameRoomManager::JoinRoomAcync(std::string roomName, int roomNumber, int questId,
                                                     engine::CancellationToken cancellation) {
    const std::shared_ptr<OutGameRoomManager> keep = shared_from_this();
    if (TimeUtility::CheckChangeDate()) co_return;
    ShowLoading(true);
    KorvoPhotonManager* gateway = Gateway();
    if (gateway) gateway->ResetAllData();
    // This leaves isHost false, which is what marks the device as a guest in the later checks.
    ResetData();
    CurrentRoomNumber = roomNumber;
    IsUsingRoomUI = true;
    CurrentQuestId = questId;
    if (!gateway) {
        JoinFailed();
        co_return;
    }
    const bool joined = co_await gateway->JoinRoomAsync(roomName, cancellation);
    if (!joined) {
        JoinFailed();
        co_return;
    }
    // The device already has its seat at this point, so a quest without a complete cell goes
    // through JoinFailed, which gives the seat back.
    std::optional<QuestStageSelectCellData> cell = RoomCellData(questId);
    if (!cell) {
        JoinFailed();
        co_return;
    }
    setDeckSelectNumber(questId);
    gateway->ApplyMyDeck(false, 1, 1);
    gateway->ReflectHostPlayersDeck();
    co_await OpenRoomScreen(std::move(*cell), false);
    ShowLoading(false);
    StartUpdating();
}

engine::Task<void> OutGameRoomManager::JoinRoomNonPrivate(int questId) {
    const std::shared_ptr<OutGameRoomManager> keep = shared_from_this();
    ShowLoading(true);
    if (ServerAccessManager* server = ServerAccessManager::Instance())
        co_await server->MatchingStandbyAsync(questId);
    // Unlike the other two entries, this one does not reset the gateway: the device is already in
    // the matched room and would lose that data. IsUsingRoomUI stays false from here on.
    ResetData();
    KorvoPhotonManager* gateway = Gateway();
    // Matching decides who hosts, so the role is asked of the gateway. It must be read after
    // ResetData, which sets it to false.
    isHost = gateway && gateway->IsThisHostDevice();
    // A quick-matched room has no number to enter; -1 also shows up in the JoinFailed log line.
    CurrentRoomNumber = -1;
    CurrentQuestId = questId;
    std::optional<QuestStageSelectCellData> cell = RoomCellData(questId);
    if (!cell) {
        JoinFailed();
        co_return;
    }
    co_await OpenRoomScreen(std::move(*cell), true);
    if (isHost) SetPrivateRoomCountDownAt(RoomKey::LobbyKeyPrivateRoomPrepareGoToInGameCountDownAt);
    ShowLoading(false);
    StartUpdating();
    // ResetData emptied the count-down callback above, so only one set since then, such as during
    // the opening of the screen, hears this change.
    ChangeState(State::countdown_to_ingame);
}

void OutGameRoomManager::UpdateDeck() {
    KorvoPhotonManager* gateway = Gateway();
    // The selection is settled before the deck is applied, so one that does not meet the quest's
    // demand is replaced first when another deck qualifies. The gateway must exist here, as
    // CreateRoomAcync has made sure.
    setDeckSelectNumber(CurrentQuestId);
    gateway->ApplyMyDeck(false, 1, 1);
    gateway->SetupMatchingDecks(0, 3, 1, CurrentQuestId, 1, 1, KorvoPhotonManager::RoomPhase::Matching);
}

engine::Task<bool> OutGameRoomManager::UpdatePlayerNumAsync(engine::CancellationToken cancellation) {
    KorvoPhotonManager* gateway = Gateway();
    float waited = 0.0f;
    while (true) {
        // Being in the room is not enough: a server time of 0 means that the room status has not
        // arrived yet, so the wait goes on.
        if (gateway->GetRoomStatus().ServerTime != 0 && gateway->InRoom()) {
            if (!gateway->IsConnectedServer() || !gateway->InRoom()) co_return false;
            if (gateway->IsThisHostDevice()) {
                const std::optional<KorvoPhotonManager::CurrentRoomInfo> room = gateway->CurrentRoom();
                // No bots are counted yet, hence the 0. The short delay below then gives the
                // published count time to settle before the caller goes on.
                gateway->SyncMathingCountByHost(room ? room->playerCount : 0, 0);
            }
            co_await engine::Delay(kCountSettlesSeconds, cancellation);
            co_return true;
        }
        if (!gateway->IsConnectedServer()) co_return false;
        // The limit is tested after the success check, so a room that appears on the last frame
        // still counts.
        if (waited >= kRoomShowsWithinSeconds) {
            gateway->Disconnect();
            co_return false;
        }
        co_await engine::NextFrame(cancellation);
        waited += engine::Time::deltaTime();
    }
}

void OutGameRoomManager::CreateFailed() {
    engine::Debug::LogWarning("[OutGameRoomManager] Room " + std::to_string(CurrentRoomNumber) +
                              " was not created");
    // With this state isUseRoom() answers true after a failed creation. The connection is left
    // alone, so a caller that still holds one has to drop it first.
    CurrentState = State::creating;
    Toast("KEY_ROOM_CREATE_FAILED");
    ShowLoading(false);
}

void OutGameRoomManager::JoinFailed() {
    engine::Debug::LogWarning("[OutGameRoomManager] Room " + std::to_string(CurrentRoomNumber) +
                              " of quest " + std::to_string(CurrentQuestId) + " was not joined");
    // A seat kept in a room whose screen never opens would hold the party's place.
    if (KorvoPhotonManager* gateway = Gateway(); gateway && gateway->InRoom() && gateway->RoomService())
        gateway->RoomService()->LeaveRoom();
    Toast("KEY_ROOM_JOIN_FAILED");
    ShowLoading(false);
}

engine::Task<void> OutGameRoomManager::OpenRoomScreen(QuestStageSelectCellData cellData,
                                                      bool notUsingRoomId) {
    OutGameManager* screens = OutGameManager::Instance();
    // Without a screen manager the method simply returns, and the entry carries on as if the
    // screen had opened.
    if (!screens) co_return;
    co_await screens->ChangeMenuAsync(
        OutGameManager::MenuCategory::MultiRoom,
        std::make_shared<MultiRoomControllerParam>(std::move(cellData), notUsingRoomId));
}

void OutGameRoomManager::AnnounceSlot() {
    // UpdatePass calls this on each pass that finds the player's own slot. The flag limits it to
    // one log line a room, and ResetData arms it again.
    if (slotAnnounced_ || !IsUsingRoomUI) return;
    slotAnnounced_ = true;
    const std::string room = std::to_string(CurrentRoomNumber);
    engine::Debug::Log(isHost ? "[OutGameRoomManager] Created room " + room + " for quest " +
                                    std::to_string(CurrentQuestId) + ": slot " + std::to_string(mySlotId)
                              : "[OutGameRoomManager] Joined room " + room + ": slot " +
                                    std::to_string(mySlotId));
}
