#pragma once
// The inhale registry, a helper of the enemies that the in-game manager creates with itself (the
// other, the dog-costume queue, is EnemyDogifyVisualManager).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

class EnemyObject;

// Which attack instance holds which enemy, per reaction kind, and how many each holds: the
// per-attack limits of the carrying reactions. Main thread.
class EnemyInhaleStateManager {
  public:
    enum class InhaleKind : int {
        None = 0,
        Tatsumaki = 1,
        BlowUpByBomb = 2,
        BlowUpByExSpear = 3,
        BlowUpByRock = 4,
        BlowUpByFlash = 5,
        BlowUp = 6,
        WaterBarrier = 7,
        Bitten = 8,
        Attraction = 9,
    };
    struct TableKey {
        int MapID = -1;
        int SpawnerID = 0;
        std::uint16_t EnemyID = 0;
        static TableKey Of(const EnemyObject& enemy);
        bool operator==(const TableKey&) const = default;
    };
    struct InhaleStateInfo {
        InhaleKind Kind = InhaleKind::None;
        int InstanceID = 0;
        bool operator==(const InhaleStateInfo&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const TableKey& key) const {
            return std::hash<int>()(key.MapID) ^ std::hash<int>()(key.SpawnerID) ^
                   std::hash<int>()(key.EnemyID);
        }
        std::size_t operator()(const InhaleStateInfo& info) const {
            return std::hash<int>()(static_cast<int>(info.Kind)) ^ std::hash<int>()(info.InstanceID);
        }
    };

    // Both tables empty.
    void Initialize();
    void Dispose();
    bool IsInitialized() const { return initialized_; }
    // The first holder stays: an enemy already held changes nothing.
    void RegisterInhaleState(const EnemyObject& enemy, InhaleKind inhaleKind, int instanceId);
    void RegisterInhaleState(const TableKey& key, InhaleKind inhaleKind, int instanceId);
    // The enemy is free again (its holder's count down by one, never below 0); nothing for an
    // enemy not held.
    void RemoveInhaleState(const EnemyObject& enemy);
    void RemoveInhaleState(const TableKey& key);
    int GetInhaledEnemyCount(InhaleKind inhaleKind, int instanceId) const;

  private:
    std::unordered_map<TableKey, InhaleStateInfo, KeyHash> holders_;
    std::unordered_map<InhaleStateInfo, int, KeyHash> counts_;
    bool initialized_ = false;
};
