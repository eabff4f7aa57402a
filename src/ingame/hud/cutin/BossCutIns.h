#pragma once
// The boss cut-ins on the GameNotice canvas. InGameBossSpAttackStartCutIn (catalogue kind
// BossSpAttackStartCutIn) shows the boss's picture when a big boss starts its special attack and
// destroys itself at the end of its timeline. InGameBossAppearEffect (kind BossAppearEffect)
// announces a map boss and walks the map's boss cut-in status with the boss's entrance: the
// danger warning (its particle's play time up to dengerSecondTime) and 1 s of the boss's action
// time, BossAppear until the boss sets FinishedBossAppear, then the cut-in's timeline, and
// FinishedCutIn; it destroys itself at the end. A missing picture keeps the template's image.
// Each wait ends with the effect or with the boss (the map holds the boss). Main thread.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/IBossPresentations.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class PlayableDirector;
struct Sprite;
}  // namespace engine

// The timeline of a cut-in: played from its start, done once its time reaches its duration.
class BossCutInBase : public engine::Behaviour {
  public:
    // Template fields.
    engine::ObjectRef<engine::GameObject> cutinObject;
    engine::ObjectRef<engine::Image> bossImage;
    engine::ObjectRef<engine::PlayableDirector> playableDirector;

  protected:
    // Puts the picture (when there is one) into bossImage, native size when asked.
    void ShowPicture(const std::shared_ptr<const engine::Sprite>& bossIcon, bool nativeSize);
    // Shows cutinObject and plays its timeline from the start.
    void StartTimeline();
    bool IsTimelineDone() const;
};

class InGameBossSpAttackStartCutIn : public BossCutInBase {
  public:
    engine::Task<void> PlayAsync(std::shared_ptr<const engine::Sprite> bossIcon,
                                 engine::CancellationToken cancellation);
    void Dispose();
};

class InGameBossAppearEffect : public BossCutInBase {
  public:
    static constexpr float kWarningSeconds = 1.0f;
    static constexpr float kAnchoredY = 400.0f;

    engine::Task<void> PlayCutInAsync(ActionObject* boss, IMapBossCutInHost* map,
                                      std::shared_ptr<const engine::Sprite> bossIcon);

    // Template fields.
    float dengerSecondTime = 3.0f;
    engine::ObjectRef<engine::GameObject> dengerObject;
    engine::ObjectRef<engine::ParticleSystem> dengerParticle;

  protected:
    void Awake() override;

  private:
    engine::Task<void> PlayDangerAsync();
};
