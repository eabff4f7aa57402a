// The interrupted quest: QuestRestart resumes it (counting the resume of the game day) or closes it.
#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordCodec.h"

namespace localserver {

namespace records = KorvoFunctionApp;
using nlohmann::json;

FunctionAnswer BackendFunctions::QuestRestart(const FunctionCall& call) {
    const std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    std::optional<PendingQuest> quest = store_.PendingQuestOf(call.userId);
    if (!quest || call.Integer("stageId") != quest->stageId)
        return Invalid("QuestRestart: stageId names no interrupted quest");
    if (call.Integer("restartType") == kEnd) {
        store_.ClearPendingQuest(call.userId);
        return FunctionAnswer::Success(nullptr);
    }
    const bool expired = quest->expiresAt <= call.now;
    if (!expired) {
        // The resumes of an earlier game day do not count today.
        const std::int64_t today = Today(call.now);
        const int resumesToday = CountOnDay(quest->countByDay, quest->countDay, today);
        if (resumesToday >= quest->continueLimitCount) return Invalid("QuestRestart: no resumes left today");
        quest->countByDay = resumesToday + 1;
        quest->countDay = today;
        store_.SetPendingQuest(call.userId, *quest);
    }
    json stage = {{"stageId", quest->stageId},
                  {"playCount", 1},
                  {"clearCount", 0},
                  {"isOpen", true},
                  {"isFirstRewardReceived", false}};
    json questStartData = {
        {"questStartDate", UtcIso(quest->startedAt)},
        {"continueExpiryDate", UtcIso(quest->expiresAt)},
        {"deckNumber", quest->deckNumber},
        {"deckCharacterStatus", json::array()},
        {"stageId", quest->stageId},
        {"stage", stage},
        {"areaNum", 1},
        {"dropItemListByAreaList", json::array()},
        {"extraRewardItems", json::array()},
        {"multiPlayerInfos", json::array()},
        {"historyObjectId", nullptr},
        {"damageRankingEventId", 0},
        {"deckSkills", nullptr},
        {"apBoostType", nullptr},
        {"useItemList", json::array()},
        {"isRoom", false},
    };
    return FunctionAnswer::Success({
        {"isExpired", expired},
        {"questStartData", expired ? json(nullptr) : questStartData},
        {"playerData", records::WriteRecord(*PlayerDataOf(*player))},
        {"characterList", {{"charaCounter", 0}, {"characters", json::array()}}},
        {"assistCharacterList", {{"charaCounter", 0}, {"assistCharacters", json::array()}}},
        {"equipmentList", {{"equipmentDatas", json::array()}}},
        {"treasureDatas", json::array()},
        {"deckInfo", nullptr},
        {"revivalCount", 0},
        {"presentData", {{"page", 1}, {"totalCount", 0}, {"presentBoxData", json::array()}}},
    });
}

}  // namespace localserver
