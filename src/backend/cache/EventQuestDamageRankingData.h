#pragma once
// The player's state in the current damage-ranking event, as the player data cache keeps it: the
// standing the back end reports (event, rank, best damage, event stamina) and the last result's
// damage until the result screens have shown it.
#include <cstdint>
#include <optional>
#include <vector>

#include "backend/records/QuestResultRecords.h"

struct EventQuestDamageRankingData {
    std::int32_t EventId = 0;
    // The event's own stamina (the right count of its event rights).
    std::int32_t CurrentAP = 0;
    std::int64_t MaxDamage = 0;
    std::int32_t Rank = 0;
    // The result screens open the event's top screen next.
    bool ForceShowEventTop = false;
    // The last result set a new best damage.
    bool isMaxDamageUpdated = false;
    std::int64_t CurrentDamage = 0;
    std::optional<std::vector<KorvoFunctionApp::CharacterDamage>> CharacterDamages =
        std::vector<KorvoFunctionApp::CharacterDamage>{};

    // Forgets the last result: no new best, no damage, an empty damage list.
    void ResetAfterResult() {
        isMaxDamageUpdated = false;
        CurrentDamage = 0;
        CharacterDamages = std::vector<KorvoFunctionApp::CharacterDamage>{};
    }
};
