#pragma once
// The process's frame effects: AddFrameEffect lays a copy of the out-game template
// "CommonIconFrameEffect" over a parent, and one shared loop fades every registered frame's
// opacity from 0 to 1 and back while any frame is registered, so frames added at different times
// pulse in step (a late one starts at the last opacity set). The loaded template is kept as a
// hidden copy until the last frame is destroyed.
#include <memory>
#include <optional>
#include <vector>

#include "core/singletons/Singleton.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "outgame/ui/widgets/CommonIconFrameEffect.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CommonIconFrameEffectManager : public Singleton<CommonIconFrameEffectManager>,
                                     public std::enable_shared_from_this<CommonIconFrameEffectManager> {
  public:
    static constexpr const char* kTemplateName = "CommonIconFrameEffect";

    // The new frame stretched over the parent, showing the type's image; none when the template
    // loads as nothing. Cancellation raises OperationCanceledException.
    engine::Task<CommonIconFrameEffect*> AddFrameEffect(engine::Transform* parent,
                                                        CommonIconFrameEffect::EffectType effectType,
                                                        engine::CancellationToken cancellation);
    void Register(CommonIconFrameEffect* effect);
    void Unregister(CommonIconFrameEffect* effect);

    // The first registered frame's, 1 when none is registered.
    float fadeDuration() const;
    bool IsFadeLoopRunning() const { return isFadeLoopRunning; }
    std::optional<float> LastAlpha() const { return _lastAlpha; }
    std::size_t RegisteredCount() const { return instances.size(); }
    engine::GameObject* CachedLoadedPrefab() const { return cachedLoadedPrefab.Get(); }

    // Stops the loop (Singleton::Destroy).
    void Dispose();

  private:
    void StopFadeLoop();
    engine::Task<void> FadeLoop(std::shared_ptr<CommonIconFrameEffectManager> self, int loop,
                                engine::CancellationToken cancellation);
    engine::Task<void> FadeTo(float from, float to, float duration, engine::CancellationToken cancellation);
    void SetAlphaOfAll(float alpha);
    engine::Task<engine::GameObject*> LoadedPrefab(engine::CancellationToken cancellation);

    std::vector<engine::ObjectRef<CommonIconFrameEffect>> instances;
    bool isFadeLoopRunning = false;
    std::optional<float> _lastAlpha;
    std::unique_ptr<engine::CancellationTokenSource> fadeLoopCts;
    // Tells a loop that was stopped from the one started after it.
    int fadeLoop_ = 0;
    engine::ObjectRef<engine::GameObject> cachedLoadedPrefab;
};
