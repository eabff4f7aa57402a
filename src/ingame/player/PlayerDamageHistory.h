#pragma once
// The re-hit cooldown table of a receiver: an attack id recorded with m frames can hit again after
// m whole frames of unpaused action time. A full table keeps growing, so no attack is ever let
// through for want of room.
#include <cstdint>
#include <unordered_map>
#include <vector>

class PlayerDamageHistory {
  public:
    static constexpr int MaxHistory = 32;

    // An empty table.
    void Initialize();
    void Reset();
    // The id has no running cooldown.
    bool IsPossibleDamage(int enemyAttackId) const {
        return !damageHistoryDictionary.contains(enemyAttackId);
    }
    // Records the id for the frames unless it is already recorded (a running cooldown keeps its time).
    void AddHistory(int enemyAttackId, std::uint8_t mutekiFrame);
    // Counts down by the given action delta (0 while the action is paused), in whole frames.
    void HistoryProgress(float actionFixedDT);
    std::size_t Count() const { return damageHistoryDictionary.size(); }

  private:
    std::unordered_map<int, std::uint8_t> damageHistoryDictionary;
    std::vector<int> attackIds;
    float timer = 0.0f;
};
