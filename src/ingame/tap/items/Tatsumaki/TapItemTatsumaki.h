#pragma once
// The tornado item's tornado: it rises at the cast centre (moved onto a walkable tile inside the
// map), pulls the enemies touching its inhale circle and, on the owner's device, hands them to the
// enemies' tornado state through the registry, where it publishes itself under its tornado id (the
// owner's id for a replay). Its life counts from the time since the cast on a replay. Flames of a
// torch touching it before its last 30 frames turn it into the fire tornado of sub-effect 2 (its
// own life again); a replay follows the owner's fire state from the registry. A row without
// sub-effect 2 never burns.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/ITatsumakiInfoProvider.h"
#include "ingame/tap/framework/TapItemObject.h"
#include "ingame/tap/items/Tatsumaki/PlayerTapItemProcessTatsumaki.h"

namespace engine {
class CircleCollider2D;
class ParticleSystem;
class SpriteAnimator;
class Transform;
}  // namespace engine
class TapItemTatsumakiTorchReceiver;

class TapItemTatsumaki final : public TapItemObject, public ITatsumakiInfoProvider {
  public:
    // A torch hit this close to the end of a form does not ignite.
    static constexpr float FlameChangeLimitFrames = 30.0f;
    static constexpr LoadingTarget::SoundKind RESERVED_SE[] = {
        LoadingTarget::SoundKind::TapItem_Tatsumaki_Appear,
        LoadingTarget::SoundKind::TapItem_FireTatsumaki_Appear};

    using TapItemObject::Setup;

    // The sweep's and a local cast's set-up: a fresh tornado id.
    void Setup(Skill::Kind tapItemKind, int playerId, OwnerType ownerType, engine::Vector3 position,
               float angle, int startTimeStamp) override;
    // rpcTatsumakiId: the cast's tornado id (kept for a replay or when not 0).
    void Setup(Skill::Kind tapItemKind, int playerId, OwnerType ownerType, engine::Vector3 position,
               float angle, int startTimeStamp, int rpcTatsumakiId);
    void Reset() override;
    void Play() override;
    void OnTriggerCommon2D(engine::Collider2D& other) override;

    // ITatsumakiInfoProvider.
    int OwnerPlayerId() const override { return PlayerId; }
    int TatsumakiId() const override { return tatsumakiId; }
    float InitialLifeTime() const override { return initiallifeTime; }
    TapItemManager::TatsumakiInfo::Parameter GetSkillParameter() const override;
    // Elite regular monster, then middle boss, then a common monster; 0 for any other.
    float GetInhalePower(const EnemyObject& enemyObject) const override;

    const PlayerTapItemProcessTatsumaki::ExtraParam& ExtraParam() const { return extraParam; }
    float AdjustFrame() const { return adjustFrame; }
    bool IsFlame() const { return isFlamed; }
    // Fixed steps the state routine has run in this use.
    int StateSteps() const { return stateSteps; }
    // The fire check at that timer (true: turn into fire now).
    bool TryChangeToFlameTornado(float timer, bool flamed);

    // Template fields.
    engine::ObjectRef<engine::Transform> scalingOffset;
    engine::ObjectRef<engine::ParticleSystem> normalEffect;
    engine::ObjectRef<engine::ParticleSystem> flameEffect;
    engine::ObjectRef<engine::SpriteAnimator> normalAnimator;
    engine::ObjectRef<engine::SpriteAnimator> flameAnimator;
    engine::ObjectRef<TapItemTatsumakiTorchReceiver> torchReceiver;
    engine::ObjectRef<engine::CircleCollider2D> inhaleCollider;

  protected:
    void Awake() override;

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> StateAsync(engine::CancellationToken cancel);
    void UpdateFlameParam();
    void ChangeToFlameTornado();
    void SetInhaleCircle();
    // The registry's time stamp of this tornado: the cast's for a replay, else 0.
    int RegistryTimeStamp() const { return IsReplay() ? startTimeStamp : 0; }
    bool Inhale(EnemyObject& enemy);

    PlayerTapItemProcessTatsumaki::ExtraParam extraParam;
    // The own row's fire sub-effect (kept by the skill manager), or null.
    const ::Skill::LevelParams* fireTornadoAttackParam = nullptr;
    int tatsumakiId = 0;
    float adjustFrame = 0.0f;
    float initiallifeTime = 0.0f;
    const ::Skill::LevelParams* baseSkillParams = nullptr;
    engine::Vector3 initialScalingOffset = engine::Vector3::one;
    bool isFlamed = false;
    int stateSteps = 0;
};
