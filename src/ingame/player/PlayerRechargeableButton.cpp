/*
 * Turns presses, user control and stock into the button's state and look. On each Progress,
 * FollowPlayer takes the current player and drops a held press if control is lost; then the
 * enabled look is settled, and ProgressVisual draws gauge, flash and counter. The pointer handlers
 * act on the player stored by the last FollowPlayer, so they depend on regular refreshes.
 */
#include "ingame/player/PlayerRechargeableButton.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace {

constexpr float kPi = 3.14159265f;

void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

PlayerRechargeableButton::PlayerRechargeableButton() = default;
PlayerRechargeableButton::~PlayerRechargeableButton() = default;

Player* PlayerRechargeableButton::CurrentPlayer() const {
    return currentPlayer_.Get();
}

void PlayerRechargeableButton::Initialize(std::function<void()> onClick, TapButtonKind buttonKind,
                                          bool enabled) {
    Setup();
    OnActivateSkill = std::move(onClick);
    buttonKind_ = buttonKind;
    SetEnabledVisual(enabled);
}

void PlayerRechargeableButton::OnPointerDown() {
    if (!enabledVisual_) return;
    SlideableButtonObject::OnPointerDown();
    if (Player* player = currentPlayer_.Get()) {
        player->SwitchToUserControl(true);
        player->tapItemAimFlag = true;
        player->OnTapButtonDown(buttonKind_);
    }
}

void PlayerRechargeableButton::OnPointerUp() {
    // The base handles the release while the aim flag is still set; the flag is cleared only
    // afterwards.
    SlideableButtonObject::OnPointerUp();
    if (Player* player = currentPlayer_.Get()) player->tapItemAimFlag = false;
}

void PlayerRechargeableButton::CancelToButtonDown() {
    SlideableButtonObject::CancelToButtonDown();
    if (Player* player = currentPlayer_.Get()) player->tapItemAimFlag = false;
}

void PlayerRechargeableButton::FollowPlayer(bool canUserControl) {
    const PlayerManager* players = PlayerManager::Instance();
    currentPlayer_ = players ? players->CurrentPlayer() : nullptr;
    if (!canUserControl && IsButtonDown()) CancelToButtonDown();
    SlideableButtonObject::Progress();
}

void PlayerRechargeableButton::Progress(bool canUserControl, float rate, float dt, int stock, int maxStock) {
    FollowPlayer(canUserControl);
    const bool enabled = stock > 0 && canUserControl;
    // Switching only on a change avoids setting all the objects active or inactive on each
    // refresh.
    if (enabled != enabledVisual_) SetEnabledVisual(enabled);
    ProgressVisual(rate, dt, stock, maxStock);
}

void PlayerRechargeableButton::ProgressVisual(float rate, float dt, int stock, int maxStock) {
    if (engine::Image* gauge = gaugeImage.Get()) gauge->SetFillAmount(rate);
    if (engine::Image* flash = flashImage.Get(); flash && stock > 0) {
        // The wrap keeps the timer below one cycle, so the sine covers only its positive half and
        // alpha never turns negative. At 30 of 60 alpha peaks at 0.5, and it returns to 0 at the
        // wrap.
        flashTimer_ = std::fmod(flashTimer_ + dt, kFlashCycle);
        engine::Color color = flash->color();
        color.a = 0.5f * std::sin(kPi * flashTimer_ / kFlashCycle);
        flash->SetColor(color);
    }
    engine::Text* counter = stockText.Get();
    if (!counter) return;
    const bool showCounter = stock > 0 && maxStock > 1;
    Show(counter, showCounter);
    // The text is rebuilt only for a new number. shownStock_ starts at -1, which no visible stock
    // equals, so the first one is written.
    if (showCounter && stock != shownStock_) {
        counter->SetText(std::to_string(stock));
        shownStock_ = stock;
    }
}

void PlayerRechargeableButton::SetEnabledVisual(bool enabled) {
    enabledVisual_ = enabled;
    Show(enabledImage.Get(), enabled);
    Show(flashImage.Get(), enabled);
    if (engine::GameObject* effect = particles.Get()) effect->SetActive(enabled);
    Show(disabledImage.Get(), !enabled);
    Show(gaugeImage.Get(), true);
    Show(gaugeBaseImage.Get(), true);
}
