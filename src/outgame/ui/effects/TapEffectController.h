#pragma once
// Plays a pooled tap burst at every touch that began this frame, in the order the input reports
// them (two fingers, two bursts; a held finger, one). A burst goes back to the pool when its
// particles have stopped. The pool (made with the controller) makes a burst as a copy of
// originalEffect under effectParent, activates one it lends, deactivates one it takes back and
// destroys one it lets go; at most 10,000 are kept.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectPool.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class ComponentRegistry;
}
class TapEffect;

class TapEffectController : public engine::Behaviour {
  public:
    static constexpr int kInitialCapacity = 10;
    static constexpr int kMaxKept = 10000;

    engine::ObjectRef<engine::Transform> effectParent;
    // The burst every copy is made from (kept inactive).
    engine::ObjectRef<TapEffect> originalEffect;

    // The screen positions (x, y, 0) of the touches that began this frame.
    static std::vector<engine::Vector3> GetTapPositions();
    // Bursts out of the pool now.
    int PlayingCount() const { return playing_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    TapEffect* CreateTapEffect();

    std::unique_ptr<engine::ObjectPool<TapEffect>> effectPool;
    int playing_ = 0;
};
