#pragma once
// The party presentation that opens a quest's first area, on the GameNotice canvas: the standing
// figure of every player's character in a slot with a name plate, the timeline, the screen fading
// in and each figure's action animation; closing fades the screen out and destroys it. A party
// below three uses the lower two slots moved up to the canvas's top.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Image;
class PlayableDirector;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine
class Player;

class InGameStartCharaDirection : public engine::Behaviour {
  public:
    static constexpr float loopWaitSec = 1.6f;
    static constexpr float actionWaitSec = 1.3f;
    static constexpr const char* actionName = "00_action1";
    static constexpr float inSetShift = 4.0f;
    static constexpr float topInSetHeightRatio = 0.2f;

    std::vector<engine::ObjectRef<engine::RectTransform>> charaRoots;
    std::vector<engine::ObjectRef<engine::Transform>> charaMasks;
    std::vector<engine::ObjectRef<engine::GameObject>> charaNamePlates;
    std::vector<engine::ObjectRef<engine::Text>> charaNames;
    engine::ObjectRef<engine::PlayableDirector> playableDirector;
    engine::ObjectRef<engine::Image> lowerCharaMaskImage;

    // Parents the presentation to the canvas, local placement kept.
    void Setup(engine::Transform* parentCanvas);
    // The players in party order; a cancellation passes to the caller, any other failure is logged
    // and passes on.
    engine::Task<void> PlayAsync(std::vector<const Player*> players,
                                 engine::CancellationToken externalCancellation);
    // Only the first call acts: stops the play, fades the screen out and destroys the presentation.
    engine::Task<void> CloseAsync();
    void PlayActionAnim();
    // rt's top edge `inset` below the root's top edge (world y only).
    static void SnapTopToRoot(engine::RectTransform& rt, engine::RectTransform& rootRect, float inset);
    bool IsClosing() const { return closing; }

  protected:
    void OnDestroy() override;

  private:
    engine::Task<void> PlayCoreAsync(std::vector<const Player*> players, engine::CancellationToken token);
    void ArrangeSmallParty();

    std::vector<engine::ObjectRef<engine::GameObject>> charaObjects;
    std::vector<engine::ObjectRef<engine::SkeletonGraphic>> skeletonGraphics;
    engine::CancellationTokenSource cts;
    bool hasCts_ = false;
    bool closing = false;
};
