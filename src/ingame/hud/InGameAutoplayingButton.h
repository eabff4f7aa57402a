#pragma once
// The HUD's auto-play button. While the quest's auto-play condition is not available it shows
// the locked button, whose tap opens a balloon explaining why (the required battle power when the
// quest sets one, else that the quest has none) and a second tap closes; the balloon also closes
// on its own tap and by itself after 3 s of real time (a new balloon's timer replaces the old
// one; the button's destruction ends it). Otherwise it shows the normal button (the user's
// control: a tap hands the current player to the partner AI) or the actived one (the partner
// AI's: a tap takes it back); each choice is saved. It follows the current player's control
// changes. Main thread.
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class KorvoButton;
class Player;

class InGameAutoplayingButton : public engine::Behaviour {
  public:
    // Real-time seconds the balloon stays open.
    static constexpr float kBalloonSeconds = 3.0f;

    InGameAutoplayingButton();
    ~InGameAutoplayingButton() override;

    // Shows the button of the condition and the current player's control, and the balloon view
    // of the quest's battle-power setting.
    void UpdateVisual();
    bool IsBalloonShown() const;

    // Template fields.
    engine::ObjectRef<KorvoButton> lockedButton;
    engine::ObjectRef<KorvoButton> normalButton;
    engine::ObjectRef<KorvoButton> activedButton;
    // The balloon itself: shown and hidden as a whole.
    engine::ObjectRef<KorvoButton> balloonButton;
    engine::ObjectRef<engine::GameObject> balloonUnmatchedConditionView;
    engine::ObjectRef<engine::GameObject> balloonSettingNothingView;
    engine::ObjectRef<engine::Text> focusedText;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnClickLockedButton();
    void OnClickActivedButton();
    void OnClickNormalButton();
    void ShowBalloon(bool shown);
    engine::Task<void> WaitForCloseBalloonAsync(engine::CancellationToken token);

    // The balloon timer's source, linked to the button's destruction; none without a timer.
    std::optional<engine::CancellationTokenSource> cancelByBalloonAppeared;
    engine::ObjectRef<Player> observedPlayer;
    engine::CallbackId controlHandler = 0;
};
