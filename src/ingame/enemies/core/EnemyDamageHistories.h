#pragma once
// The re-hit table of one enemy (which attack uids hit it and how many frames before they may hit
// again) and the pool the enemy manager lends them from.
#include <cstdint>
#include <memory>
#include <vector>

class EnemyDamageHistories {
  public:
    // Stored repeat frames are capped here.
    static constexpr int MaxRepeatFrame = 255;

    EnemyDamageHistories(int id, int maxArrayCount);

    // False when full; true when nothing was stored yet; else false when a slot holds the uid.
    bool IsPossibleDamage(std::uint8_t attackUid) const;
    // Nothing when full; else the first empty slot below the used range, or the next one, takes
    // (uid, min(repeatFrame, 255)). An entry of the same uid is not looked for.
    void StoreDamageHistory(std::uint8_t attackUid, int repeatFrame);
    // Advances every occupied slot by min(count, 255) whole frames, emptying those that run out;
    // nothing when count < 1.
    void DamageHistoryProgress(int count);
    bool IsFull() const { return useCount >= maxArrayCount; }
    // Forgets the used range and the count (the slots keep bytes that are never read again).
    void Reset();
    void SetUseFlag(bool flag) { UseFlag = flag; }

    int Id() const { return id; }
    bool IsLent() const { return UseFlag; }
    int UseCount() const { return useCount; }
    int CurrentMaxIndex() const { return currentMaxIndex; }

  private:
    int FindInUsedRange(std::uint8_t value) const;

    int id;
    std::vector<std::uint8_t> damageWeaponIds;
    std::vector<std::uint8_t> damageWeaponTimes;
    int maxArrayCount;
    int currentMaxIndex = 0;
    int useCount = 0;
    bool UseFlag = false;
};

class EnemyDamageHistoryManager {
  public:
    // max histories of maxHistories slots each, none lent.
    void Setup(int max, int maxHistories);
    // The lent history of the lowest id. With every history lent the pool grows by another block
    // of `max` histories (logged once per pool) and lends the first of them.
    EnemyDamageHistories* Lend();
    void TakeBack(EnemyDamageHistories* data);
    // Adds dt to the carried fraction; only above 1 (strictly) the whole frames are taken off it
    // and every lent history advances by them.
    void Progress(float dt);

    int Count() const { return static_cast<int>(histories.size()); }
    int LentCount() const;

  private:
    void Grow();

    std::vector<std::unique_ptr<EnemyDamageHistories>> histories;
    int blockSize = 0;
    int slotsPerHistory = 0;
    float timer = 0.0f;
    bool grownLogged = false;
};
