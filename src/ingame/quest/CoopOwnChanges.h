#pragma once
// The enemy HP changes this device made itself that the room service has not yet ordered among the
// room's messages. A change waits for the batch that carries it; a batch is ordered once the
// service has acknowledged this device's calls up to its last. Until then the other devices do not
// hold the change, so the state hash of a second takes it out again.
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class CoopOwnChanges {
  public:
    struct EnemyKey {
        int mapId = 0;
        int spawnerId = 0;
        std::uint16_t enemyId = 0;
        auto operator<=>(const EnemyKey&) const = default;
    };
    // What of an enemy's HP is still this device's alone: the HP its changes took (negative for
    // heals), whether one of them killed it, and its maximum HP at the last.
    struct Unordered {
        std::int64_t hpTaken = 0;
        bool killed = false;
        std::int64_t maxHp = 0;
    };

    void NoteHpChange(const EnemyKey& key, std::int64_t hpTaken, bool killed, std::int64_t maxHp);
    // A batch left: the changes noted since the last batch go with this device's calls up to the
    // count of calls sent, `callsSent`.
    void BatchSent(int callsSent);
    // The service has ordered this device's calls up to `callsOrdered`: what they carry is shared.
    void Ordered(int callsOrdered);
    // The changes not yet ordered, by enemy.
    std::map<EnemyKey, Unordered> Pending() const;
    std::size_t Size() const { return changes_.size(); }

  private:
    struct Change {
        EnemyKey key;
        std::int64_t hpTaken = 0;
        bool killed = false;
        std::int64_t maxHp = 0;
        // The count of calls sent once the batch carrying it left; none before.
        std::optional<int> carriedBy;
    };
    // Oldest first.
    std::vector<Change> changes_;
};
