#pragma once
// The city bosses' pooled bullets. The common bullet leaves all movement and ageing to its
// volley's update job; the flex-speed bullet's speed follows five stages (accelerate, brake, wait,
// accelerate again, cruise) run by EnemyAttackCityBossSmallBulletUpdateJob; the large star keeps an
// upright picture and has a shot animation; the random bullet starts harmless, can flash, and
// breaks into an effect on a player.
#include <cstdint>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletBase.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace engine {
class GameObject;
}

class EnemyAttackCityBossCommonBullet : public EnemyAttackPoolableBulletBase {
  public:
    static constexpr const char* kTypeName = "EnemyAttackCityBossCommonBullet";
    // Neither ages nor moves: the update job does both.
    void CommonUpdate() override {}

  protected:
    void Start() override;
};

class EnemyAttackCityBossFlexSpeedBullet final : public EnemyAttackCityBossCommonBullet {
  public:
    static constexpr const char* kTypeName = "EnemyAttackCityBossFlexSpeedBullet";
    enum class UpdateState : std::uint8_t {
        None = 0,
        FirstAcceleration = 1,
        Deceleration = 2,
        Wait = 3,
        SecondAcceleration = 4,
        ConstantVelocity = 5,
    };

    using EnemyAttackCityBossCommonBullet::Setup;
    // The profile is zeroed; the attack sets it afterwards.
    void Setup(engine::Vector3 shotPosition, float angle, EnemyObject* context, const AttackParam& param,
               bool lifeTimeAutoUpdate, float initialScaleOverwrite) override;
    void ResetObject() override;
    // Starts in FirstAcceleration when it accelerates, else cruises.
    void OnInitializeBullet() override;

    float FirstAccelSpeed() const { return firstAccelSpeed; }
    void SetFirstAccelSpeed(float value) { firstAccelSpeed = value; }
    float FirstAccelFrame() const { return firstAccelFrame; }
    void SetFirstAccelFrame(float value) { firstAccelFrame = value; }
    float DecelerationSpeed() const { return decelerationSpeed; }
    void SetDecelerationSpeed(float value) { decelerationSpeed = value; }
    float WaitTimeFrame() const { return waitTimeFrame; }
    void SetWaitTimeFrame(float value) { waitTimeFrame = value; }
    float SecondAccelSpeed() const { return secondAccelSpeed; }
    void SetSecondAccelSpeed(float value) { secondAccelSpeed = value; }
    float SecondAccelFrame() const { return secondAccelFrame; }
    void SetSecondAccelFrame(float value) { secondAccelFrame = value; }
    UpdateState CurrentUpdateState() const { return currentUpdateState; }
    void SetCurrentUpdateState(UpdateState state) { currentUpdateState = state; }

  private:
    void ClearProfile();

    float firstAccelSpeed = 0.0f;
    float firstAccelFrame = 0.0f;
    float decelerationSpeed = 0.0f;
    float waitTimeFrame = 0.0f;
    float secondAccelSpeed = 0.0f;
    float secondAccelFrame = 0.0f;
    UpdateState currentUpdateState = UpdateState::None;
};

class EnemyAttackCityBossLargeStartBullet final : public EnemyAttackCityBossCommonBullet {
  public:
    static constexpr const char* kTypeName = "EnemyAttackCityBossLargeStartBullet";
    // Upright whatever its shot angle.
    void OnInitializeBullet() override;
    void PlayShotAnimation();
    void StopShotAnimation();

    engine::GameObject* starInObjecct = nullptr;
    engine::GameObject* starAnimObjecct = nullptr;
};

class EnemyAttackCityBossRandomBullet final : public EnemyAttackCityBossCommonBullet {
  public:
    static constexpr const char* kTypeName = "EnemyAttackCityBossRandomBullet";
    void SetBreakEffectAssetId(IngameManagerDefs::LoadedObjects id) { breakEffectAssetId = id; }
    IngameManagerDefs::LoadedObjects BreakEffectAssetId() const { return breakEffectAssetId; }
    // Placed harmless: its attack switches the collider on.
    void OnInitializeBullet() override;
    // The flash shown for 30 frames of the action clock.
    engine::Task<void> PlayFlashEffectAsync(engine::CancellationToken cancellation);
    // The break effect at the bullet's position and scale (none without an effect kind).
    void GenerateBreakEeffect();

    engine::GameObject* flashEffectObject = nullptr;

  protected:
    void OnPlayerHit(Player& player) override;

  private:
    IngameManagerDefs::LoadedObjects breakEffectAssetId = IngameManagerDefs::LoadedObjects::None;
};
