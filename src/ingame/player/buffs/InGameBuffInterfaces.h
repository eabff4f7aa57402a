#pragma once
// The contracts through which in-game buffs reach their targets: players and enemies implement
// all three target interfaces; enemies also implement IInGameBuffEnemy, and the enemy manager
// IInGameBuffEnemyManager. The HUD's buff popup and thunder-mark icon implement IInGameBuffPopup
// and IInGameDebuffIcon.
#include <string_view>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/EnemyDefs.h"

namespace engine {
class Transform;
}
namespace KorvoMasterData {
class MasterInGameBuff;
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
    // An elite, a middle boss, a map boss or a slave boss.
    bool IsEliteZakoOrHigher() const {
        using Category = EnemyDefs::Category;
        const Category category = GetEnemyCategory();
        return category == Category::EliteZako || category == Category::MiddleBoss ||
               category == Category::MapBoss || category == Category::SlaveBoss;
    }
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

// The popup that names a buff or debuff over its target (a component of the popup templates).
class IInGameBuffPopup {
  public:
    virtual ~IInGameBuffPopup() = default;
    virtual void Setup(IInGameBufPopupBaseObject& popupBase,
                       const KorvoMasterData::MasterInGameBuff& buffData, bool isPlayer) = 0;
    // Shows the row's name, then destroys the popup (a player's stun or time stop: until destroyed).
    virtual engine::Task<void> PlayAsync(engine::CancellationToken cancellation) = 0;
    virtual void DestroyPopup() = 0;
    // The first template field the popup needs and lacks; empty when it has them all.
    virtual std::string_view MissingField() const = 0;
};

// The thunder-mark icon over a target (a component of the icon template).
class IInGameDebuffIcon {
  public:
    virtual ~IInGameDebuffIcon() = default;
    // Follows the target until released.
    virtual void Setup(IBuffEffectTarget& targetObject) = 0;
    // Back to its pool.
    virtual void ReleaseForObjectPool() = 0;
    virtual std::string_view MissingField() const = 0;
};
