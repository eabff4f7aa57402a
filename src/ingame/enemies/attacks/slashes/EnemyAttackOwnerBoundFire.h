#pragma once
// The fire pieces that vanish with their owner (the lava golem's and the yellow crystal's): simple
// bullets of their row, placed and moved by the attack that lends them, that also end the moment
// their owner is released or destroyed, each through its own destroy request.
#include <optional>

#include "engine/task/CancellationToken.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class EnemyAttackOwnerBoundFire : public EnemyAttackSimpleBulletBaseObject {
  public:
    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The base set-up, then the watch on the owner's release or destruction.
    void Setup(float angle, int attackPower, float npcDamageAdjustRate, float autoPlayingNpcDamageAdjustRate,
               float moveSpeed, float lifeTime, ElementDefs::Type elementType, WallAction wallAction,
               bool penetrationFlg, InGameBuffDefs::Kind inGameBuffId, float scale,
               int eraseEnemyBulletSetting, bool isPossibleDisappearInBarrier,
               std::optional<float> overridePlayerMutekiFrame, bool lifeTimeAutoUpdate,
               PositionCallback onDestroyCallback, PositionCallback onHitWallCallback) override;
    // The watch ends first; then the base's request while the use lasts.
    void OnRequestDestroyObject() override;

  private:
    // Keeps the owner's cancellation alive while the registration is linked to it (declared first,
    // so that it goes last).
    engine::CancellationToken ownerToken_;
    std::optional<engine::CancellationRegistration> cancellationTokenRegistration;
    // The registration ran: it is unlinked already and must not be destroyed inside its own call.
    bool ownerGone_ = false;
};

class EnemyAttackLavaGolemRollingFire final : public EnemyAttackOwnerBoundFire {
  public:
    static constexpr const char* kTypeName = "EnemyAttackLavaGolemRollingFire";
};

class EnemyAttackYellowCrystalRollingFire final : public EnemyAttackOwnerBoundFire {
  public:
    static constexpr const char* kTypeName = "EnemyAttackYellowCrystalRollingFire";
};
