#pragma once
// The room screen's parameter: the quest's cell and whether the room came from a quick match (the
// screen then skips its preparation and starts in the go-to-in-game count-down).
#include "outgame/core/OutGameMenuParamBase.h"
#include "outgame/home/QuestStageSelect.h"

class MultiRoomControllerParam : public OutGameMenuParamBase {
  public:
    MultiRoomControllerParam(QuestStageSelectCellData cellData, bool notUsingRoomId)
        : cellData(std::move(cellData)), NotUsingRoomId(notUsingRoomId) {}

    QuestStageSelectCellData cellData;
    bool NotUsingRoomId = false;
};
