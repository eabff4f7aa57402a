#pragma once
// An enemy bullet that player attacks may erase (found on, above or below a collider tagged
// "EnemyBullet"). Partial: the members the attack objects use; the enemy attacks implement it.
class IEnemyBulletErasable {
  public:
    virtual ~IEnemyBulletErasable() = default;
    // The erase setting an attack must carry to erase it (1 and up).
    virtual int EraseEnemyBulletSetting() const = 0;
    virtual void EraseBullet() = 0;
};
