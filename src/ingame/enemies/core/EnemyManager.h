#pragma once
// The registry of the quest's enemies. Partial: its run status (stable once it has started: it
// loads nothing of its own yet); the enemy objects, their templates and pools come with the enemy
// core. Fills its ManagerHolder slot in its Awake.
#include "core/singletons/SingletonScenode.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyRunStatus.h"

class EnemyManager : public SingletonScenode<EnemyManager>, public EnemyRunStatus {
  protected:
    void Awake() override;
    void Start() override { MarkStable(); }
};

template <>
struct ManagerSlot<EnemyManager> {
    static constexpr ManagerId id = ManagerId::EnemyManager;
};
