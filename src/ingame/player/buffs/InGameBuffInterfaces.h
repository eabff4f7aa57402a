#pragma once
// The contracts through which in-game buffs reach their targets: players and enemies implement
// all three target interfaces; enemies also implement IInGameBuffEnemy, and the enemy manager
// IInGameBuffEnemyManager.
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/task/CancellationToken.h"
#include "masterdata/definitions/EnemyDefs.h"

namespace engine {
class Transform;
}
class IInGameBuffEnemy;
class InGameBuffMarkOfThunderEnemies;

// The object a buff acts on.
class IBuffEffectTarget {
  public:
    virtual ~IBuffEffectTarget() = default;
    virtual engine::Transform* MyTransform() = 0;
    virtual bool IsPause() = 0;
    // The target's action frame delta (0 while its action is paused).
    virtual float GetActionDT() = 0;
    virtual engine::Vector3 GetBuffEffectOffset() = 0;
    virtual float GetBuffEffectScale() = 0;
    virtual engine::Vector3 GetCenterPosition() const = 0;
    virtual float HpRate() const = 0;
    virtual void UpdateMaxHp() = 0;
    virtual void SetHpWithRate(float rate) = 0;
    virtual engine::CancellationToken CancelAsBuffEffectTarget() = 0;
    // The target as an enemy; null for a player.
    virtual IInGameBuffEnemy* AsInGameBuffEnemy() { return nullptr; }
};

// The object a buff popup is shown over.
class IInGameBufPopupBaseObject {
  public:
    virtual ~IInGameBufPopupBaseObject() = default;
    virtual engine::Vector3 GetInGameBuffPopupPosition() = 0;
    virtual engine::CancellationToken CancelAsPopupBase() = 0;
    virtual bool IsDead() = 0;
    virtual bool CanPlayBuffEffectSound() = 0;
};

// Who applied a buff or dealt a damage.
class IDamageExecutor {
  public:
    enum class Side : int { Player = 0, Enemy = 1 };
    virtual ~IDamageExecutor() = default;
    virtual std::pair<Side, int> GetIdAsDamageExecutor() const = 0;
};

// What a player's kill counts and damage rates read of an enemy.
class IInGameBuffEnemy {
  public:
    virtual ~IInGameBuffEnemy() = default;
    virtual EnemyDefs::Category GetEnemyCategory() const = 0;
    // The enemy's kind; None for a target that is no enemy of the master table.
    virtual EnemyDefs::Kind GetEnemyKind() const { return EnemyDefs::Kind::None; }
    // The colour index of the enemy's HP gauge (0 green).
    virtual int GetGaugeColorIndex() const = 0;
};

// The in-game enemy manager as the buffs see it; its presence in the manager holder means the
// in-game scene is running.
class IInGameBuffEnemyManager {
  public:
    virtual ~IInGameBuffEnemyManager() = default;
    virtual InGameBuffMarkOfThunderEnemies& MarkOfThunderEnemies() = 0;
};
