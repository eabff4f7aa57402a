#pragma once
// "QuestStart": registers the start of a quest and keeps the answer's start record in the cache
// (PlayerDataManager::QuestStartData), emptying the cached use-item list; a failed start writes
// nothing, so the selected items stay. The facade runs it (ServerAccessManager::QuestStartAsync).
//
// apBoostType is always sent: VipMonthlyPassApDouble when double AP is available and active and
// the quest row (none counts as yes) has double_ap_reward, else None. Code 850 (the quest is out
// of its period) is a handled failure: the onPeriodOver action runs (the out-game shows the period
// popup and returns home) and no exception is raised. Other errors take the default handling.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/Requester.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/QuestRecords.h"

namespace KorvoFunctionApp::API {

class QuestStartRequestParameter final : public IRequestParameter {
  public:
    // A solo or co-op start: no deck skills or statuses.
    QuestStartRequestParameter(std::int32_t setStageId, std::int32_t setDeckNumber,
                               std::optional<std::vector<MultiPlayerRequestInfo>> setMultiPlayerInfos,
                               std::optional<std::string> multiRoomId)
        : StageId(setStageId),
          DeckNumber(setDeckNumber),
          MultiPlayerInfos(std::move(setMultiPlayerInfos)),
          MultiRoomId(std::move(multiRoomId)) {}
    // A damage-ranking solo start: no other players, no room.
    QuestStartRequestParameter(std::int32_t setStageId, std::int32_t setDeckNumber,
                               std::optional<std::vector<deckSkill>> deckSKills,
                               std::optional<std::vector<DeckCharacterStatus>> deckStatus)
        : StageId(setStageId),
          DeckNumber(setDeckNumber),
          DeckSkills(std::move(deckSKills)),
          DeckStatus(std::move(deckStatus)) {}

    std::int32_t StageId = 0;
    std::int32_t DeckNumber = 0;
    std::optional<std::vector<MultiUserRequestInfo>> MultiUserInfos;
    std::optional<std::vector<MultiPlayerRequestInfo>> MultiPlayerInfos;
    std::optional<std::string> MultiRoomId;
    std::optional<std::vector<deckSkill>> DeckSkills;
    std::optional<std::vector<DeckCharacterStatus>> DeckStatus;
};

class QuestStart : public ::Requester {
  public:
    static constexpr int kStageIdNotPublish = 850;

    // isRoom: a co-op room is in use (the request's isRoom).
    QuestStart(std::function<void()> onPeriodOver, bool isRoom)
        : onPeriodOver_(std::move(onPeriodOver)), isRoom_(isRoom) {}

    // Sends nothing for a parameter of another class.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
    void HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse) override;

    // The apBoostType of a start of that quest.
    static std::int32_t ApBoostTypeOf(std::int32_t stageId);
    // The last failure was code 850.
    bool IsPeriodOver() const { return periodOver_; }

  private:
    std::function<void()> onPeriodOver_;
    bool isRoom_ = false;
    bool periodOver_ = false;
};

}  // namespace KorvoFunctionApp::API
