#pragma once
// The player's charge buttons of the HUD (tap skill, burst attack and, in damage-ranking quests,
// the character switch) on the slideable button: their activation action and kind, the enabled or
// dimmed look, the gauge of the charge, the pulse of the flash image while a stock is ready and the
// stock counter. A press on a button that looks enabled hands the player back to the user for a
// while, holds its stick (the aim flag) and tells it which button went down; the release lets the
// stick go and activates, and a held button is let go without activating when the player cannot be
// user-controlled.
#include <functional>

#include "engine/object/ObjectRef.h"
#include "ingame/core/ui/SlideableButtonObject.h"
#include "ingame/player/PlayerTapButtonKind.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class Player;

class PlayerRechargeableButton : public SlideableButtonObject {
  public:
    using TapButtonKind = PlayerTapButtonDefs::TapButtonKind;
    // Frame units of one flash pulse.
    static constexpr float kFlashCycle = 60.0f;

    PlayerRechargeableButton();
    ~PlayerRechargeableButton() override;

    // Resets the slideable part, binds the activation action and the kind and shows the enabled or
    // the disabled look.
    void Initialize(std::function<void()> onClick, TapButtonKind buttonKind, bool enabled);
    // One refresh (late in the frame): follows the current player, releases a held button when
    // that player cannot be user-controlled, advances the slideable part, shows the enabled look
    // exactly with stock above 0 and canUserControl, fills the gauge to rate, pulses the flash by
    // dt frame units while a stock is ready and shows the stock counter only with stock above 0
    // and maxStock above 1.
    virtual void Progress(bool canUserControl, float rate, float dt, int stock, int maxStock);
    using SlideableButtonObject::Progress;
    // Enabled: the enabled image, the flash and the particles shown, the disabled image hidden;
    // disabled the reverse; the gauge and its base always shown.
    virtual void SetEnabledVisual(bool enabled);
    // A press counts only on a button that looks enabled.
    void OnPointerDown() override;
    void OnPointerUp() override;
    void CancelToButtonDown() override;

    TapButtonKind ButtonKind() const { return buttonKind_; }
    bool IsEnabledVisual() const { return enabledVisual_; }
    Player* CurrentPlayer() const;

    // Template fields.
    engine::ObjectRef<engine::Image> enabledImage;
    engine::ObjectRef<engine::Image> disabledImage;
    engine::ObjectRef<engine::Image> flashImage;
    engine::ObjectRef<engine::Image> gaugeImage;
    engine::ObjectRef<engine::Image> gaugeBaseImage;
    engine::ObjectRef<engine::GameObject> particles;
    engine::ObjectRef<engine::Text> stockText;

  protected:
    // Follows the current player and lets a held button go when control is lost.
    void FollowPlayer(bool canUserControl);
    // Refreshes gauge, flash and counter for a button whose enabled look is already decided.
    void ProgressVisual(float rate, float dt, int stock, int maxStock);

  private:
    TapButtonKind buttonKind_ = TapButtonKind::None;
    bool enabledVisual_ = false;
    float flashTimer_ = 0.0f;
    int shownStock_ = -1;
    engine::ObjectRef<Player> currentPlayer_;
};
