#pragma once
// The enemies that carry the thunder mark, each once, in the order marked. The enemy manager owns
// it; the cap is read by the callers (the list itself takes any number).
#include <vector>

class IInGameBuffEnemy;

class InGameBuffMarkOfThunderEnemies {
  public:
    // Reads the cap (in-game constant MaxMarkOfThunderForEnemies) from the master data, then
    // Clear(); the cap is 0 without master data.
    void Initialize();
    void Clear();
    // Ignored when the enemy is already listed.
    void AddEnemy(IInGameBuffEnemy* enemy);
    // Ignored when the enemy is not listed.
    void RemoveEnemy(IInGameBuffEnemy* enemy);
    bool IsMaxEnemyCount() const { return static_cast<int>(enemyList.size()) >= maxEnemies; }
    const std::vector<IInGameBuffEnemy*>& EnemyList() const { return enemyList; }
    int MaxEnemies() const { return maxEnemies; }

  private:
    int maxEnemies = 0;
    std::vector<IInGameBuffEnemy*> enemyList;
};
