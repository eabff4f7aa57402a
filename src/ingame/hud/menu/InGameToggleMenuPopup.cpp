/*
 * Drives the pause menu and the two popups it opens. Setup stores the player and binds the
 * buttons, and Start then fills the skill displays from that player. A tap on retire or sound
 * starts a coroutine that creates the popup, switches off the menu's back key, waits for a result
 * and switches the key on again. Only a confirmed retirement carries over into the menu's own
 * result.
 */
#include "ingame/hud/menu/InGameToggleMenuPopup.h"

#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/menu/InGameRetireConfirmPopup.h"
#include "ingame/hud/menu/InGameSoundSettingPopup.h"
#include "ingame/hud/menu/PopupBackKey.h"
#include "ingame/hud/skills/InGameToggleMenuAttackSkillForm.h"
#include "ingame/hud/skills/IngameAttackSkillFormUtility.h"
#include "ingame/player/Player.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

// The sub-popup of the kind on the notice canvas; nullptr (and nothing left behind) without its
// component.
template <class Popup>
Popup* CreateSubPopup(Loaded kind) {
    engine::GameObject* made = HudPieces::CreateOnCanvas(kind, CanvasManagerDefs::Kind::GameNotice);
    Popup* popup = made ? made->GetComponent<Popup>() : nullptr;
    if (made && !popup) engine::GameObject::Destroy(made);
    return popup;
}

// Polls the popup's result once per frame at the update point until it is set or the popup is
// gone; the popup is destroyed then and its last result returned (None when it vanished).
template <class Popup, class ResultOf>
engine::Task<typename Popup::Result> AwaitSubPopup(Popup* opened, ResultOf resultOf,
                                                   engine::CancellationToken cancellation) {
    // The reference is looked up again on each poll, because the popup can be destroyed between
    // frames and a raw pointer would then dangle.
    const engine::ObjectRef<Popup> popup = opened;
    co_await engine::WaitUntil(
        [popup, resultOf] {
            const Popup* shown = popup.Get();
            return !shown || resultOf(*shown) != Popup::Result::None;
        },
        engine::PlayerLoopTiming::Update, cancellation);
    const Popup* decided = popup.Get();
    if (!decided) co_return Popup::Result::None;
    // The result is copied out before the popup that holds it is destroyed.
    const typename Popup::Result result = resultOf(*decided);
    engine::GameObject::Destroy(decided->gameObject());
    co_return result;
}

}  // namespace

void InGameToggleMenuPopup::Setup(Player* player, bool isMulti, bool retireButtonEnabled) {
    // Start reads the player and the multi flag, so Setup has to run before it. Otherwise the
    // header stays visible and the skill displays are updated without skills.
    currentPlayer = player;
    isMultiQuest = isMulti;
    if (KorvoButton* close = closeButton.Get())
        close->CustomOnClickCallBack = [this] { OnClickCloseButton(); };
    if (KorvoButton* retire = retireButton.Get()) {
        retire->CustomOnClickCallBack = [this] {
            // The click callback cannot wait, so the task is detached and tied to the menu's
            // destroy token.
            OnClickRetireButtonAsync(GetCancellationTokenOnDestroy()).Forget();
        };
        retire->SetButtonEnable(retireButtonEnabled);
    }
    if (KorvoButton* sound = soundButton.Get())
        sound->CustomOnClickCallBack = [this] {
            OnClickSoundButtonAsync(GetCancellationTokenOnDestroy()).Forget();
        };
    isEnableAndroidBackKey = true;
}

void InGameToggleMenuPopup::Start() {
    if (engine::GameObject* shown = header.Get(); shown && isMultiQuest) shown->SetActive(false);
    const Player* player = currentPlayer.Get();
    // Without a player or its skills a null pointer is passed on, and both update calls are still
    // made.
    const PlayerSkills* skills = player ? player->playerSkills.get() : nullptr;
    IngameAttackSkillFormUtility::UpdateAttackSkillFrames(attackSkillForm, skills);
    IngameAttackSkillFormUtility::UpdateSupportSkillFrames(supportSkillIcon, supportSkillLevelText, skills);
}

void InGameToggleMenuPopup::Update() {
    if (isEnableAndroidBackKey && PopupBackKey::IsDown()) PopupBackKey::Tap(closeButton.Get());
}

engine::Task<void> InGameToggleMenuPopup::OnClickRetireButtonAsync(engine::CancellationToken cancellation) {
    auto* confirm = CreateSubPopup<InGameRetireConfirmPopup>(Loaded::InGameRetireConfirmPopup);
    if (!confirm) co_return;
    // Both the menu and the popup poll the same key, so with this left on one press would cancel
    // the popup and close the menu too.
    isEnableAndroidBackKey = false;
    const InGameRetireConfirmPopup::Result result = co_await AwaitSubPopup(
        confirm, [](const InGameRetireConfirmPopup& shown) { return shown.ConfirmResult(); }, cancellation);
    // Cancelling, or a popup that vanished, leaves the menu's result at None, and the menu stays
    // open.
    if (result == InGameRetireConfirmPopup::Result::Retire) toggleMenuResult_ = Result::Retire;
    isEnableAndroidBackKey = true;
}

engine::Task<void> InGameToggleMenuPopup::OnClickSoundButtonAsync(engine::CancellationToken cancellation) {
    auto* sound = CreateSubPopup<InGameSoundSettingPopup>(Loaded::InGameSoundSettingPopup);
    if (!sound) co_return;
    isEnableAndroidBackKey = false;
    // Setup binds the popup's buttons and loads the volumes, so it runs before the wait for a
    // result begins.
    sound->Setup();
    co_await AwaitSubPopup(
        sound, [](const InGameSoundSettingPopup& shown) { return shown.SoundSettingResult(); }, cancellation);
    // The popup's result is not used: saving or cancelling both simply lead back to the menu.
    isEnableAndroidBackKey = true;
}
