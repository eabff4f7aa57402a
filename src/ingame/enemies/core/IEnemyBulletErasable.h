#pragma once
// An enemy bullet that player attacks may erase (found on, above or below a collider tagged
// "EnemyBullet"): a player attack of the same erase setting, or the barrier when the bullet
// disappears in it. The enemy shots implement it.
class IEnemyBulletErasable {
  public:
    virtual ~IEnemyBulletErasable() = default;
    // The erase setting an attack must carry to erase it (1 and up; 0 or below: none can).
    virtual int EraseEnemyBulletSetting() const = 0;
    // The player's barrier wipes it out.
    virtual bool IsPossibleDisappearInBarrier() const = 0;
    // Served once per use.
    virtual void EraseBullet() = 0;
};
