#pragma once
// A geyser of a boss's geyser attack (kind 613): placed with its column collider off, it shows its
// warning ("omen"), erupts (the eruption picture stretched to the eruption height, the start sound,
// the column on: players inside are hit by the bullet base's rule, on touch and while staying) and
// ends ("end", the column off, 0.5 s on the action clock). Its life never ends it: its attack calls
// Disappear. Its hit column stands on its foot, eruptionHeight high.
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class BoxCollider2D;
class SpriteAnimator;
class Transform;
}  // namespace engine

class EnemyAttackGeyserEruption final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackGeyserEruption";
    static constexpr float EruptionStopEffectDuration = 0.5f;
    static constexpr float EruptionVisualLength = 5.0f;
    static constexpr float BaseGeyserScale = 3.0f;
    static constexpr const char* StartSignTrigger = "omen";
    static constexpr const char* StartEruptionTrigger = "eruption";
    static constexpr const char* EndEruptionTrigger = "end";

    // A new use from the row at angle 0 without a life of its own; the geyser's scale is
    // geyserScale / BaseGeyserScale (in place of the row's), the column's height eruptionHeight.
    void Setup(EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master, float geyserScale,
               float eruptionHeight);
    void PlayEruptionSign();
    void StartEruption();
    // "end", the column off, then 0.5 s of the action clock.
    engine::Task<void> StopEruptionAsync(engine::CancellationToken cancellation);
    void Disappear() { OnRequestDestroyObject(); }

    float GeyserScale() const { return geyserScale; }
    float EruptionHeight() const { return eruptionHeight; }

    // Template fields.
    engine::SpriteAnimator* effectAnimator = nullptr;
    engine::Transform* eruptionEffectTransfrom = nullptr;
    engine::BoxCollider2D* eruptionAttackCollider = nullptr;

  private:
    void SetTrigger(const char* trigger);

    float geyserScale = BaseGeyserScale;
    float eruptionHeight = 0.0f;
};
