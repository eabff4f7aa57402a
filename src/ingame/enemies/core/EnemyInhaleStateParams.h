#pragma once
// What a reaction hit leaves on an enemy until its body starts the reaction: the attack's
// instance id (the tornado id for a tornado), and the pull centre of a bite or an attraction.
#include "engine/math/Vector3.h"

class EnemyInhaleStateParams {
  public:
    explicit EnemyInhaleStateParams(int instanceId) : InstanceID(instanceId) {}
    virtual ~EnemyInhaleStateParams() = default;
    int InstanceID = 0;
};

class EnemyTatsumakiInhaleStateParams final : public EnemyInhaleStateParams {
  public:
    using EnemyInhaleStateParams::EnemyInhaleStateParams;
};

class EnemyWaterBarrierCaptureStateParams final : public EnemyInhaleStateParams {
  public:
    using EnemyInhaleStateParams::EnemyInhaleStateParams;
};

class EnemyPushUpStateParams final : public EnemyInhaleStateParams {
  public:
    using EnemyInhaleStateParams::EnemyInhaleStateParams;
};

class EnemyBittenStateParams final : public EnemyInhaleStateParams {
  public:
    EnemyBittenStateParams(int instanceId, engine::Vector3 attractCenterPosition)
        : EnemyInhaleStateParams(instanceId), AttractCenterPosition(attractCenterPosition) {}
    engine::Vector3 AttractCenterPosition;
};

class EnemyAttractionStateParams final : public EnemyInhaleStateParams {
  public:
    EnemyAttractionStateParams(int instanceId, engine::Vector3 attractCenterPosition)
        : EnemyInhaleStateParams(instanceId), AttractCenterPosition(attractCenterPosition) {}
    engine::Vector3 AttractCenterPosition;
};
