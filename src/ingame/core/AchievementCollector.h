#pragma once
// The quest's achievement counters: defeated middle and map bosses, the total attack damage and
// the enemies destroyed per race. The in-game manager holds a NullAchievementCollector until the
// quest's start installs an AchievementSystem. In network play the host publishes its counts as
// the room properties "acv" and "acv2" and the guests read them back. Counts are 64-bit and
// clamped to the 32-bit range when published or read as int. Main thread.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "masterdata/definitions/EnemyDefs.h"

namespace InGame::Achievement::Definition {
enum class AggregateItemKind : int {
    None = 0,
    NumberOfMiddleBossDefeated = 1,
    NumberOfMapBossDefeated = 2,
    TotalAttackDamage = 3,
    AggregateItemMax = 4,
};
}  // namespace InGame::Achievement::Definition

namespace InGame::Achievement {

class AggregateItemData {
  public:
    struct Setting {
        int BorderValue = 0;
        int AddtionalValue = 0;
    };
    struct ValueData {
        // The fraction not counted yet.
        double Quantity = 0.0;
        // Counted in this quest.
        std::int64_t Current = 0;
        // A base carried in with a provided record.
        std::int64_t Record = 0;
        std::int64_t Total() const { return Current + Record; }
        void Reset() { *this = {}; }
        // The whole part of a non-negative quantity moves into Current.
        void ConvertQuantityToCurrent();
    };

    explicit AggregateItemData(Definition::AggregateItemKind kind) : aggregateItemKind(kind) {}

    void Setup(int borderValue, int addtionalValue) { setting = {borderValue, addtionalValue}; }
    void AddCount() { ++valueData.Current; }
    void AddCount(std::int64_t count) { valueData.Current += count; }
    void AddQueantity(double quantity);
    std::int64_t GetCount() const { return valueData.Total(); }
    void Reset() { valueData.Reset(); }
    const ValueData& GetValueData() const { return valueData; }
    void ProvideValueData(const ValueData& data) { valueData = data; }
    // (1 when BorderValue is 0, else Current / BorderValue) x AddtionalValue.
    std::int64_t GetStockValue() const;
    Definition::AggregateItemKind Kind() const { return aggregateItemKind; }

  private:
    Definition::AggregateItemKind aggregateItemKind;
    Setting setting;
    ValueData valueData;
};

}  // namespace InGame::Achievement

class IAchievementCollector {
  public:
    using EnemyRace = EnemyDefs::EnemyRace;
    using RaceCounts = std::map<EnemyRace, std::int64_t>;

    virtual ~IAchievementCollector() = default;
    virtual void Initialize() = 0;
    virtual void Notify_Defeated_Boss(EnemyDefs::Category category) = 0;
    virtual void Notify_Add_AttackDamage(int damageInt) = 0;
    virtual int GetMiddleBossDefeatedCount() const = 0;
    virtual int GetMapBossDefeatedCount() const = 0;
    virtual void SyncAggregateItemCountListByHost() = 0;
    // The "acv" array of the room; none without room properties, without the key, or when it is
    // not a valid array (see AggregateItemCountsFromArray).
    virtual std::optional<std::vector<int>> GetSyncAggregateItemCountListForGuset() const = 0;
    virtual const RaceCounts* GetEnemyDestroyCountByEnemyRace() const = 0;
    // The "acv2" pairs of the room, a race's first count kept; none without the key or when it is
    // not a valid array (see EnemyDestroyCountsFromArray).
    virtual std::optional<RaceCounts> GetSyncEnemyDestroyCountByEnemyRaceListForGuest() const = 0;
    virtual void SyncEnemyDestroyCountByEnemyRaceDictByHost() = 0;
    virtual void Notify_Defeated_EnemyRace(EnemyRace enemyRace) = 0;
};

// Records nothing, publishes nothing, answers 0 and no result.
class NullAchievementCollector final : public IAchievementCollector {
  public:
    void Initialize() override {}
    void Notify_Defeated_Boss(EnemyDefs::Category) override {}
    void Notify_Add_AttackDamage(int) override {}
    int GetMiddleBossDefeatedCount() const override { return 0; }
    int GetMapBossDefeatedCount() const override { return 0; }
    void SyncAggregateItemCountListByHost() override {}
    std::optional<std::vector<int>> GetSyncAggregateItemCountListForGuset() const override { return {}; }
    const RaceCounts* GetEnemyDestroyCountByEnemyRace() const override { return nullptr; }
    std::optional<RaceCounts> GetSyncEnemyDestroyCountByEnemyRaceListForGuest() const override { return {}; }
    void SyncEnemyDestroyCountByEnemyRaceDictByHost() override {}
    void Notify_Defeated_EnemyRace(EnemyRace) override {}
};

class AchievementSystem final : public IAchievementCollector {
  public:
    using AggregateItemData = InGame::Achievement::AggregateItemData;
    using AggregateItemKind = InGame::Achievement::Definition::AggregateItemKind;

    void Initialize() override;
    void Notify_Defeated_Boss(EnemyDefs::Category category) override;
    void Notify_Add_AttackDamage(int damageInt) override;
    int GetMiddleBossDefeatedCount() const override;
    int GetMapBossDefeatedCount() const override;
    void SyncAggregateItemCountListByHost() override;
    std::optional<std::vector<int>> GetSyncAggregateItemCountListForGuset() const override;
    const RaceCounts* GetEnemyDestroyCountByEnemyRace() const override {
        return &enemyDestroyCountByEnemyRace;
    }
    std::optional<RaceCounts> GetSyncEnemyDestroyCountByEnemyRaceListForGuest() const override;
    void SyncEnemyDestroyCountByEnemyRaceDictByHost() override;
    void Notify_Defeated_EnemyRace(EnemyRace enemyRace) override;

    // Replaces the values of items 0-3 by the list's first four entries.
    void ProvideValueDataList(const std::vector<AggregateItemData::ValueData>& list);
    // The counts of an "acv" array a peer sent; none unless it holds one non-negative entry per
    // aggregate item.
    static std::optional<std::vector<int>> AggregateItemCountsFromArray(
        const std::vector<std::int32_t>& values);
    // The race map of an "acv2" array a peer sent: pairs in order, a race's first count kept; none
    // for an odd length, a race outside 1-109 or a negative count.
    static std::optional<RaceCounts> EnemyDestroyCountsFromArray(const std::vector<std::int32_t>& values);
    // The "acv" and "acv2" arrays as the host publishes them.
    std::vector<std::int32_t> AggregateItemCountList() const;
    std::vector<std::int32_t> EnemyDestroyCountList() const;
    const AggregateItemData* Item(AggregateItemKind kind) const;

  private:
    AggregateItemData* MutableItem(AggregateItemKind kind);

    std::vector<AggregateItemData> aggregateItemDataList;
    RaceCounts enemyDestroyCountByEnemyRace;
    // An invalid array of the host is warned about once per quest.
    mutable bool warnedAggregateItems_ = false;
    mutable bool warnedEnemyRaces_ = false;
};

// A 64-bit count as the 32-bit value peers and the result record carry.
std::int32_t ClampToInt32(std::int64_t value);
