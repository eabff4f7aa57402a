/*
 * Lets buff code run without real characters or a real enemy manager. A test sets the time step
 * and the HP rate of a target, runs buffs on it and reads back the calls it recorded. The manager
 * puts itself in the shared holder when it wakes, so it must be created before code looks it up
 * there.
 */
#pragma once
// Stand-ins for the owners of in-game buffs: a target that records what the buffs did to it
// (an enemy when asked), and the enemy manager, which the enemy library has not built yet.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "ingame/player/buffs/InGameBuffMarkOfThunderEnemies.h"

namespace bufftest {

// Implements the enemy interface in every case; the flag given at construction decides whether
// buffs get to see it.
class RecordingTarget : public IBuffEffectTarget, public IInGameBuffEnemy {
  public:
    explicit RecordingTarget(bool enemy = false) : enemy_(enemy) {}

    engine::Transform* MyTransform() override { return nullptr; }
    bool IsPause() override { return false; }
    float GetActionDT() override { return dt; }
    engine::Vector3 GetBuffEffectOffset() override { return {}; }
    float GetBuffEffectScale() override { return 1.0f; }
    engine::Vector3 GetCenterPosition() const override { return {}; }
    float HpRate() const override { return hpRate; }
    void UpdateMaxHp() override { ++maxHpUpdates; }
    // Only notes the rate: hpRate keeps its value, so HpRate() does not follow what a buff sets.
    void SetHpWithRate(float rate) override { hpRatesSet.push_back(rate); }
    engine::CancellationToken CancelAsBuffEffectTarget() override { return {}; }
    // Null is the answer for a target that is no enemy.
    IInGameBuffEnemy* AsInGameBuffEnemy() override { return enemy_ ? this : nullptr; }
    EnemyDefs::Category GetEnemyCategory() const override { return EnemyDefs::Category::Common; }
    int GetGaugeColorIndex() const override { return 0; }

    float dt = 1.0f;
    float hpRate = 1.0f;
    int maxHpUpdates = 0;
    std::vector<float> hpRatesSet;

  private:
    bool enemy_;
};

class StandInEnemyManager : public engine::Behaviour, public IInGameBuffEnemyManager {
  public:
    InGameBuffMarkOfThunderEnemies& MarkOfThunderEnemies() override { return marks; }
    InGameBuffMarkOfThunderEnemies marks;

  protected:
    void Awake() override {
        ManagerHolder::FillSlot(ManagerId::EnemyManager, this);
        marks.Initialize();
    }
};

}  // namespace bufftest
