#pragma once
// The pooled enemy bullets. Partial: its run status (stable once it has started); the bullets and
// their parallel moves come with the enemy core. Fills its ManagerHolder slot in its Awake.
#include "core/singletons/SingletonScenode.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyRunStatus.h"

class EnemyBulletManager : public SingletonScenode<EnemyBulletManager>, public EnemyRunStatus {
  protected:
    void Awake() override;
    void Start() override { MarkStable(); }
};

template <>
struct ManagerSlot<EnemyBulletManager> {
    static constexpr ManagerId id = ManagerId::EnemyBulletManager;
};
