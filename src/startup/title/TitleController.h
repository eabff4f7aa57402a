#pragma once
// The title scene's presentation: the application version, the screen's fade-in, the caution screen for
// CautionDisplaySeconds, then its fade, the title animation (a timeline; the title's texts fade in once it
// has reached its end) and the title music. A tap on the title skips the caution screen, then jumps the
// animation to its end, and once the animation has ended applies the saved volumes and hands the tap to the
// start-up owner. Main thread only; its coroutines are bound to its lifetime; a tap also ends the caution
// sequence.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class CanvasGroup;
class GameObject;
class PlayableDirector;
class Text;
}  // namespace engine
class TitleScreenObject;

class TitleController : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    static constexpr float TitleAnimationSeconds = 0.3f;
    static constexpr int CautionDisplaySeconds = 2;
    static constexpr float kTitleMusicVolumeRate = 0.3f;
    // The out-game text of the version; its named argument "Version" is the application's version.
    static constexpr const char* kVersionTextKey = "KEY_APP_VERSION";

    // Optional: without one the animation counts as ended.
    engine::ObjectRef<engine::PlayableDirector> titleAnimationPlayableDirector;
    engine::ObjectRef<engine::CanvasGroup> titleUICanvasGroup;
    engine::ObjectRef<engine::CanvasGroup> titleCautionCanvasGroup;
    engine::ObjectRef<TitleScreenObject> titleScreenObject;
    engine::ObjectRef<engine::GameObject> titleAnimationParent;
    engine::ObjectRef<engine::Text> versionText;

    void Initialize();
    void OnClickTitle();
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool IsTitleReady() const { return AnimationEnded(); }

  protected:
    void Start() override;

  private:
    engine::Task<void> StartAsync();
    engine::Task<void> TitleCautionAnimationAsync();
    // canceled is tested every frame.
    engine::Task<void> StartTitleAnimationAsync(std::function<bool()> canceled);
    engine::Task<void> FadeAsync(engine::CanvasGroup* group, float to, std::function<bool()> canceled);
    bool AnimationEnded() const;
    void ShowAnimation();
    void JumpAnimationToEnd();
    float CautionAlpha() const;

    bool isTitleAnimationRunning = false;
    bool isOnClickTitle = false;
    // A tap through the caution screen ends the caution sequence (tested every frame).
    bool cautionCanceled_ = false;
};
