#pragma once
// The quest name's captions that open a quest's first area, on the GameNotice canvas over a
// translucent dark backdrop (a BlackBackGround fader lent at its first frame), for the whole
// seconds of its timeline; the quest start sound plays 2300 ms in, even after the captions have
// gone, unless the play was cancelled. Disposing destroys backdrop and captions, once.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class PlayableDirector;
class Text;
class Transform;
}  // namespace engine
class FadeController;

class QuestStartCaptionsUI : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> questNameText;
    engine::ObjectRef<engine::PlayableDirector> playableDirector;
    engine::Color32 FaderColor{24, 25, 45, 213};
    int soundPlayDelayMilliSecond = 2300;

    // Parents the captions to the canvas, local placement kept.
    void Setup(engine::Transform* parentCanvas);
    // Shows the name for the timeline's whole seconds, then deactivates and disposes the captions.
    engine::Task<void> PlayAsync(std::string questName, engine::CancellationToken cancellation);
    void Dispose();
    bool IsDisposed() const { return isDisposed; }
    // The lent backdrop; null before the first frame and after disposal.
    FadeController* Backdrop() const;
    // The timeline's duration truncated to whole seconds, in milliseconds (2.9 s: 2000).
    static int WaitMilliSeconds(double timelineSeconds);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void ReleaseBackdrop();

    engine::ObjectRef<FadeController> fadeController;
    bool isDisposed = false;
};
