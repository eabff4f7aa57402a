#pragma once
// What the in-game state reads of the player's start: the deck and stage of the quest, and the
// auto-play condition of that quest and deck.
#include <memory>
#include <utility>

#include "backend/records/DeckRecords.h"
#include "backend/records/QuestRecords.h"
#include "ingame/core/GameManager.h"

namespace KorvoMasterData {
class MasterQuest;
}
class PlayerDataManager;

// The record the back end's quest start returned, kept for the in-game scene; none before a
// normal start.
struct QuestStartRecord {
    static std::shared_ptr<const KorvoFunctionApp::QuestStartData>& Current();
};

struct DeckAndStage {
    KorvoFunctionApp::ResDeckData deck;
    KorvoFunctionApp::StageData stage;
};

// The restart data's deck and stage when a quest is being resumed; otherwise the start's stage
// and the first deck of the deck list with the start's deck number. Throws QuestStartRefusal
// naming the deck number when the list has no such deck (or there is no start record).
DeckAndStage GetDeckResAndStageData(const PlayerDataManager& playerData,
                                    const KorvoFunctionApp::QuestStartData* questStart);

// The condition for a deck of that battle power on the stage; quest: its row (refused, naming the
// stage, when null).
GameManager::AutoPlayingCondition GetAutoPlayingCondition(int battlePower,
                                                          const KorvoFunctionApp::StageData& stage,
                                                          const KorvoMasterData::MasterQuest* quest,
                                                          bool isLoopPlaying);
// The battle power compared: the first character's in a multi quest, else the deck's total.
int AutoPlayBattlePower(const KorvoFunctionApp::ResDeckData* deck, bool isMultiQuest);
