/*
 * Lets the user hand the current player to the partner control and back, and explains a locked
 * state in a balloon. Start wires the clicks and subscribes to the player's control changes; the
 * click handlers only request a switch, and UpdateVisual redraws when OnChangedControl fires. The
 * balloon runs on its own path: a tap on the locked button opens it and starts a cancellable
 * timer. Callbacks hold an ObjectRef instead of a raw pointer, so one that outlives the button
 * does nothing.
 */
#include "ingame/hud/InGameAutoplayingButton.h"

#include <string>

#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "ingame/hud/HudTemplateFields.h"
#include "ingame/hud/InGameText.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerSeams.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    // Accepts null because template fields may be empty, and skips SetActive when the object
    // already has the wanted state.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

Player* CurrentPlayer() {
    const PlayerManager* players = PlayerManager::Instance();
    return players ? players->CurrentPlayer() : nullptr;
}

// A button's click calls `action` on the auto-play button while that one lives.
void BindClick(KorvoButton* button, engine::ObjectRef<InGameAutoplayingButton> owner,
               void (*action)(InGameAutoplayingButton&)) {
    if (!button) return;
    // The owner is looked up again at each click, not when the callback is bound.
    button->CustomOnClickCallBack = [owner, action] {
        if (InGameAutoplayingButton* live = owner.Get()) action(*live);
    };
}

}  // namespace

InGameAutoplayingButton::InGameAutoplayingButton() = default;
InGameAutoplayingButton::~InGameAutoplayingButton() = default;

void InGameAutoplayingButton::Start() {
    // The result is ignored on purpose: later uses check each field for null, so an empty one
    // costs only its own piece.
    CheckHudTemplateFields(
        "InGameAutoplayingButton", "ImgameUI",
        {{"lockedButton", static_cast<bool>(lockedButton)},
         {"normalButton", static_cast<bool>(normalButton)},
         {"activedButton", static_cast<bool>(activedButton)},
         {"balloonButton", static_cast<bool>(balloonButton)},
         {"balloonUnmatchedConditionView", static_cast<bool>(balloonUnmatchedConditionView)},
         {"balloonSettingNothingView", static_cast<bool>(balloonSettingNothingView)},
         {"focusedText", static_cast<bool>(focusedText)}});
    if (Player* player = CurrentPlayer()) {
        // Remembered because the current player may be another one by OnDestroy, while the handler
        // id belongs to this player's list.
        observedPlayer = player;
        engine::ObjectRef<InGameAutoplayingButton> self(this);
        controlHandler = player->OnChangedControl.Add([self](Player::ControlType) {
            if (InGameAutoplayingButton* live = self.Get()) live->UpdateVisual();
        });
    }
    const engine::ObjectRef<InGameAutoplayingButton> self(this);
    BindClick(lockedButton.Get(), self, [](InGameAutoplayingButton& b) { b.OnClickLockedButton(); });
    BindClick(balloonButton.Get(), self, [](InGameAutoplayingButton& b) { b.ShowBalloon(false); });
    BindClick(activedButton.Get(), self, [](InGameAutoplayingButton& b) { b.OnClickActivedButton(); });
    BindClick(normalButton.Get(), self, [](InGameAutoplayingButton& b) { b.OnClickNormalButton(); });
    // UpdateVisual switches the buttons and the two explanation views but not the balloon, so its
    // initial hidden state is set here.
    ShowBalloon(false);
    const IAutoPlayingCondition* condition = Installed<IAutoPlayingCondition>::Get();
    // The power is written once, at start; UpdateVisual does not refresh it. Without a condition
    // the text shows 0.
    if (engine::Text* label = focusedText.Get())
        label->SetText(InGameText::KEY_POWER_REQUIREMENT.GetLocalizedString(
            std::to_string(condition ? condition->RequiredBattlePower() : 0)));
    UpdateVisual();
}

void InGameAutoplayingButton::OnDestroy() {
    // Cancelled before the source is dropped, so a pending balloon wait ends as Canceled.
    if (cancelByBalloonAppeared) cancelByBalloonAppeared->Cancel();
    cancelByBalloonAppeared.reset();
    if (Player* player = observedPlayer.Get()) player->OnChangedControl.Remove(controlHandler);
    controlHandler = 0;
}

void InGameAutoplayingButton::UpdateVisual() {
    const IAutoPlayingCondition* condition = Installed<IAutoPlayingCondition>::Get();
    // A missing condition counts as not available and shows the locked button.
    const bool available = condition && condition->IsAvailable();
    const Player* player = CurrentPlayer();
    const bool partner = player && player->IsVariableNpc();
    // The three conditions exclude each other, so one button is shown at a time: unavailable gives
    // locked, available with a variable NPC gives actived, and available otherwise, even without a
    // player, gives normal.
    Show(ObjectOf(lockedButton.Get()), !available);
    Show(ObjectOf(activedButton.Get()), available && partner);
    Show(ObjectOf(normalButton.Get()), available && !partner);
    const bool powerSetting = condition && condition->HasBattlePowerSetting();
    Show(balloonUnmatchedConditionView.Get(), powerSetting);
    Show(balloonSettingNothingView.Get(), !powerSetting);
}

bool InGameAutoplayingButton::IsBalloonShown() const {
    const engine::GameObject* balloon = ObjectOf(balloonButton.Get());
    return balloon && balloon->activeSelf();
}

void InGameAutoplayingButton::ShowBalloon(bool shown) {
    Show(ObjectOf(balloonButton.Get()), shown);
}

void InGameAutoplayingButton::OnClickLockedButton() {
    // Closing by tap leaves the timer pending; it either hides an already hidden balloon or is
    // cancelled by the next opening.
    if (IsBalloonShown()) {
        ShowBalloon(false);
        return;
    }
    ShowBalloon(true);
    // Without this an old timer would cut a new balloon short: opened at 0 s, closed at 1 s and
    // reopened at 2 s, it would vanish at 3 s instead of 5 s.
    if (cancelByBalloonAppeared) cancelByBalloonAppeared->Cancel();
    cancelByBalloonAppeared.emplace(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()}));
    WaitForCloseBalloonAsync(cancelByBalloonAppeared->Token()).Forget();
}

engine::Task<void> InGameAutoplayingButton::WaitForCloseBalloonAsync(engine::CancellationToken token) {
    const engine::WaitResult waited =
        co_await engine::Delay(kBalloonSeconds, true, engine::PlayerLoopTiming::Update, token).OrCanceled();
    // Cancellation may mean that the button is being destroyed or that a newer balloon is open, so
    // the balloon must not be touched here.
    if (waited == engine::WaitResult::Canceled) co_return;
    ShowBalloon(false);
}

void InGameAutoplayingButton::OnClickActivedButton() {
    if (Player* player = CurrentPlayer()) player->SwitchToUserControl(false);
}

void InGameAutoplayingButton::OnClickNormalButton() {
    if (Player* player = CurrentPlayer()) player->SwitchToNpcControl(false);
}
