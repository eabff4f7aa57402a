#pragma once
// The re-hit cooldown table of a receiver: an attack id recorded with m frames can hit again after
// m whole frames of unpaused action time. A full table keeps growing, so no attack is ever let
// through for want of room. A flat table of the ids, searched in turn: no allocation while it holds
// at most MaxHistory ids (the room Initialize reserves) or as many as it ever held.
#include <algorithm>
#include <cstdint>
#include <vector>

class PlayerDamageHistory {
  public:
    static constexpr int MaxHistory = 32;

    // An empty table.
    void Initialize();
    void Reset();
    // The id has no running cooldown.
    bool IsPossibleDamage(int enemyAttackId) const {
        return std::none_of(entries.begin(), entries.end(),
                            [enemyAttackId](const Entry& entry) { return entry.attackId == enemyAttackId; });
    }
    // Records the id for the frames unless it is already recorded (a running cooldown keeps its time).
    void AddHistory(int enemyAttackId, std::uint8_t mutekiFrame);
    // Counts down by the given action delta (0 while the action is paused), in whole frames.
    void HistoryProgress(float actionFixedDT);
    std::size_t Count() const { return entries.size(); }

  private:
    struct Entry {
        int attackId;
        std::uint8_t frames;
    };
    std::vector<Entry> entries;
    float timer = 0.0f;
};
