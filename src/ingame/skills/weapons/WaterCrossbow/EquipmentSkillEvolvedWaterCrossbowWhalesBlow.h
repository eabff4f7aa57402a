#pragma once
// The whale's blow (ESEWaterCrossbowWhalesBlow): a water column blowHeight units high in the world
// from the whale's blowhole, which it follows every unpaused fixed step, hitting with staying hits
// (walls leave it be). After LifeTime frames it plays its "end" animation and disappears one
// second later; WaitForDisappearedTask completes then. The top piece
// (EquipmentSkillEvolvedWaterCrossbowWhalesBlowTop, ESEWaterCrossbowWhalesBlowTop) sits at the
// column's top and keeps its template shape.
#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillEvolvedWaterCrossbowWhalesBlow : public AttackSkillCommonBase {
  public:
    static constexpr float BlowVisualLength = 1.0f;
    static constexpr const char* HashEndTrigger = "end";
    static constexpr engine::Vector2 WaterPillarColliderOffset{0.0f, 0.5f};
    static constexpr engine::Vector2 WaterPillarColliderSize{0.5f, 1.0f};

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, engine::Transform* emitterTransform, float blowHeight);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }
    float ActualWhalesBlowHeight() const { return actualWhalesBlowHeight; }

    // Template fields.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<engine::BoxCollider2D> attackCollier;
    engine::ObjectRef<engine::Transform> offsetTransform;

  protected:
    virtual void ApplyEffectScale();
    // Where the piece stands for the emitter's position.
    virtual engine::Vector3 PlaceAt(engine::Vector3 emitterPosition) const { return emitterPosition; }

    engine::ObjectRef<engine::Transform> emitterTransform;
    float blowHeight = 0.0f;

  private:
    engine::Task<void> SyncEmitterPositionAsync(engine::CancellationToken cancel);

    engine::CompletionSource<> waitForDisappearedTaskSource;
    float actualWhalesBlowHeight = 0.0f;
};

class EquipmentSkillEvolvedWaterCrossbowWhalesBlowTop final
    : public EquipmentSkillEvolvedWaterCrossbowWhalesBlow {
  protected:
    void ApplyEffectScale() override {}
    engine::Vector3 PlaceAt(engine::Vector3 emitterPosition) const override {
        return emitterPosition + engine::Vector3(0.0f, blowHeight, 0.0f);
    }
};
