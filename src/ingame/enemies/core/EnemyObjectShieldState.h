#pragma once
// The elemental shield of one enemy: there from the start, after an appear time or raised by a
// boss attack; hits take its endurance by the element relationship (at least 1) while the enemy's
// HP damage is reduced; it ends broken or, unless raised by an attack, expired. Owned by its enemy.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/task/ReactiveProperty.h"
#include "ingame/core/Element.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyShield.h"

class EnemyObject::ShieldState {
  public:
    enum class ShieldStatus : int { None = 0, Idle = 1, WaitAppearTime = 2, Active = 3, Expire = 4, Broken = 5, Damage = 6 };

    ShieldState(EnemyObject& owner, const EnemyShield& info, int maxHp);
    ~ShieldState() { Dispose(); }
    ShieldState(const ShieldState&) = delete;
    ShieldState& operator=(const ShieldState&) = delete;

    engine::ReactiveProperty<ShieldStatus>& Status() { return status; }
    ShieldStatus CurrentStatus() const { return status.Value(); }
    // Fire orange, water cyan, wood green, white otherwise.
    engine::Color GetShieldColor() const;
    bool IsEffective() const { return status.Value() == ShieldStatus::Active; }
    void SetShieldStatus(ShieldStatus value) { status.SetValue(value); }
    // Broken; a break by players counts; the break sound (boss or normal).
    void SetShieldBreakStatus(bool bySelf);
    // Full endurance and duration, no effect object yet.
    void ResetShield();
    float GetLeftDurationRate() const;
    void CreateShieldEffectObject();
    // Each processing step with the enemy's live time and clock.
    void Progress(float liveTime, float dt);
    // A hit while active: ceiling(rate x damage), at least 1, by the relationship of the attack to
    // the shield element; the hit sound; the record for the peers.
    void Damage(int mapId, int spawnerId, std::uint16_t enemyId, int damage, Element::Type attackElementType);
    // A peer's record while active: broken at once with isBroken, else the damage taken.
    void ReflectDamage(int damage, bool isBroken);
    void Dispose() { status.Dispose(); }

    int Hp() const { return hp; }
    int MaxHp() const { return maxHp; }
    float Duration() const { return duration; }
    int BreakCount() const { return breakCount; }
    Element::Type ShieldElementType() const { return shieldElementType; }
    const EnemyShield& Info() const { return info; }
    bool IsCreatedEffect() const { return isCreatedEffect; }

  private:
    engine::ReactiveProperty<ShieldStatus> status{ShieldStatus::None};
    float duration = 0.0f;
    int hp = 0;
    int maxHp = 0;
    Element::Type shieldElementType;
    int breakCount = 0;
    EnemyObject& owner;
    EnemyShield info;
    bool isCreatedEffect = false;
};
