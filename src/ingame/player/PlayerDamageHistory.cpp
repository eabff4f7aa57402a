#include "ingame/player/PlayerDamageHistory.h"

void PlayerDamageHistory::Initialize() {
    damageHistoryDictionary = {};
    damageHistoryDictionary.reserve(MaxHistory);
    attackIds.clear();
    attackIds.reserve(MaxHistory);
    timer = 0.0f;
}

void PlayerDamageHistory::Reset() {
    damageHistoryDictionary.clear();
    timer = 0.0f;
}

void PlayerDamageHistory::AddHistory(int enemyAttackId, std::uint8_t mutekiFrame) {
    damageHistoryDictionary.try_emplace(enemyAttackId, mutekiFrame);
}

void PlayerDamageHistory::HistoryProgress(float actionFixedDT) {
    timer += actionFixedDT;
    if (timer < 1.0f) return;
    const int whole = static_cast<int>(timer);
    timer -= static_cast<float>(whole);
    const std::uint8_t n = static_cast<std::uint8_t>(whole);
    attackIds.clear();
    for (const auto& [id, frames] : damageHistoryDictionary)
        attackIds.push_back(id);
    for (const int id : attackIds) {
        std::uint8_t& frames = damageHistoryDictionary[id];
        if (n < frames)
            frames = static_cast<std::uint8_t>(frames - n);
        else
            damageHistoryDictionary.erase(id);
    }
}
