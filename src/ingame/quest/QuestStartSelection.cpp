/*
 * Picks the deck and stage a quest starts with and works out whether that deck may auto-play it.
 * The deck and stage come first, the deck then yields a battle power, and the power is judged
 * against the quest's row. Input that cannot be resolved is refused by exception.
 */
#include "ingame/quest/QuestStartSelection.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "ingame/quest/IngameManager.h"
#include "masterdata/tables/QuestTables.h"

std::shared_ptr<const KorvoFunctionApp::QuestStartData>& QuestStartRecord::Current() {
    static std::shared_ptr<const KorvoFunctionApp::QuestStartData> record;
    return record;
}

DeckAndStage GetDeckResAndStageData(const PlayerDataManager& playerData,
                                    const KorvoFunctionApp::QuestStartData* questStart) {
    // Restart data wins only when its deck, start data and stage are all present; if one is
    // missing, the normal start record is used.
    if (const auto& restart = playerData.RestartData();
        restart && restart->deckInfo && restart->questStartData && restart->questStartData->stage)
        return {*restart->deckInfo, *restart->questStartData->stage};
    if (!questStart || !questStart->stage) throw QuestStartRefusal("there is no quest start record");
    if (playerData.DeckList)
        for (const KorvoFunctionApp::ResDeckData& deck : *playerData.DeckList)
            if (deck.deckNumber == questStart->deckNumber) return {deck, *questStart->stage};
    throw QuestStartRefusal("deck number " + std::to_string(questStart->deckNumber) +
                            " is not in the deck list");
}

GameManager::AutoPlayingCondition GetAutoPlayingCondition(int battlePower,
                                                          const KorvoFunctionApp::StageData& stage,
                                                          const KorvoMasterData::MasterQuest* quest,
                                                          bool isLoopPlaying) {
    if (!quest) throw QuestStartRefusal("stage " + std::to_string(stage.stageId) + " has no quest row");
    const KorvoMasterData::MasterQuest::StageData record{stage.stageId, stage.clearCount};
    GameManager::AutoPlayingCondition condition;
    condition.battlePower = battlePower;
    condition.available = quest->IsAbleAutoplay(battlePower, &record, {});
    condition.requiredBattlePower = quest->auto_require_force;
    condition.isLoopPlaying = isLoopPlaying;
    return condition;
}

int AutoPlayBattlePower(const KorvoFunctionApp::ResDeckData* deck, bool isMultiQuest) {
    if (!deck) return 0;
    // A deck with a total of 9000 whose first character has 2500 gives 9000 in a normal quest and
    // 2500 in a multi quest. A null deck, or a multi quest deck without characters, gives 0.
    if (!isMultiQuest) return deck->totalPower;
    if (!deck->deckChara || deck->deckChara->empty()) return 0;
    return deck->deckChara->front().combatPower;
}
