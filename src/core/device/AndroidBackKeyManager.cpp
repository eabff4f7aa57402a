/*
 * Turns an Escape press into at most one action. Update drops the press when no targets are
 * installed or a block is held, then picks a route by scene, and each route offers the key to the
 * front popup before it does anything of its own. The popup step returns true when the key is used
 * up, which is not the same as a popup having closed. The targets are borrowed, and the routes use
 * them without a null check because Update has already made it.
 */
#include "core/device/AndroidBackKeyManager.h"

#include <utility>

#include "core/device/ApplicationQuitManager.h"
#include "core/sound/UiSound.h"
#include "engine/log/Debug.h"
#include "engine/ui/Input.h"

void AndroidBackKeyManager::Start() {
    // A hold taken before Start runs does not survive it, since Clear zeroes the count whoever
    // holds it.
    for (BlockFlag* flag : {&isTouchGuardEnable, &isLoginInProgress, &isChangeSceneInProgress,
                            &isRequestInProgress, &isPopupInitialiseInProgress, &isGachaInProgress})
        flag->Clear();
}

std::string AndroidBackKeyManager::HeldBlocks() const {
    // Update decides by this table, so a new flag must be entered here as well as in Start, or it
    // blocks nothing.
    const std::pair<const BlockFlag*, const char*> blocks[] = {
        {&isTouchGuardEnable, "the touch guard"},
        {&isLoginInProgress, "the login"},
        {&isChangeSceneInProgress, "a scene change"},
        {&isRequestInProgress, "a back-end request"},
        {&isPopupInitialiseInProgress, "a popup being created"},
        {&isGachaInProgress, "a gacha draw"},
    };
    std::string held;
    // The separator goes in front of each name but the first: login and gacha held together give
    // "the login, a gacha draw".
    for (const auto& [flag, name] : blocks)
        if (*flag) held += (held.empty() ? "" : ", ") + std::string(name);
    return held;
}

void AndroidBackKeyManager::Update() {
    if (!targets_ || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // A refused press is not remembered; the player has to press again once the block is gone.
    if (const std::string held = HeldBlocks(); !held.empty()) {
        engine::Debug::Log("[BackKey] The press was refused: " + held + " blocks the key");
        return;
    }
    switch (targets_->CurrentScene()) {
        case IBackKeyTargets::SceneKind::Outgame:
            RouteOutgame();
            break;
        case IBackKeyTargets::SceneKind::Ingame:
            TryExecuteBackKeyForPopup();
            break;
        case IBackKeyTargets::SceneKind::Title:
            RouteTitle();
            break;
        case IBackKeyTargets::SceneKind::Other:
            break;
    }
}

void AndroidBackKeyManager::RouteOutgame() {
    // The order matters: a guided step keeps the key even from a popup, while the first-quest
    // tutorial is tested only after the popup has had its chance.
    if (targets_->IsGuidedTutorialStepRunning() || TryExecuteBackKeyForPopup()) return;
    const IBackKeyTargets::ScreenKind screen = targets_->CurrentScreen();
    if (screen == IBackKeyTargets::ScreenKind::NoBackKey || targets_->IsFirstQuestTutorialRunning()) return;
    if (screen == IBackKeyTargets::ScreenKind::Home) {
        // The callback captures this copy and not the manager, so a yes goes to the targets that
        // opened the confirmation even if SetTargets has changed them since.
        IBackKeyTargets* targets = targets_;
        engine::Debug::Log("[BackKey] Opening the back-to-title confirmation");
        targets_->OpenConfirmation("KEY_BACK_TO_TITLE_CONFIRM_TITLE", "KEY_BACK_TO_TITLE_CONFIRM_LABEL",
                                   [targets] { targets->GoToTitle(); });
    } else {
        engine::Debug::Log("[BackKey] Returning to the home screen");
        targets_->ReturnToHome();
    }
    UiSound::Play(UiSound::BuiltInSound::TAP_CANCEL);
}

void AndroidBackKeyManager::RouteTitle() {
    if (TryExecuteBackKeyForPopup()) return;
    engine::Debug::Log("[BackKey] Opening the quit confirmation");
    targets_->OpenConfirmation("KEY_APPLICATION_QUIT_CONFIRM_TITLE", "KEY_APPLICATION_QUIT_CONFIRM_LABEL",
                               [] { ApplicationQuitManager::QuitApplication(); });
    UiSound::Play(UiSound::BuiltInSound::TAP_CANCEL);
}

bool AndroidBackKeyManager::TryExecuteBackKeyForPopup() {
    // Tested again because this method is public and can be called without passing through Update,
    // and so also without the block check.
    IBackKeyPopup* popup = targets_ ? targets_->FrontPopup() : nullptr;
    if (!popup) return false;
    if (!popup->IsEnableAndroidBackKey()) {
        engine::Debug::Log("[BackKey] The popup " + popup->BackKeyName() + " takes no back key");
        // Returning true here stops RouteOutgame and RouteTitle from opening a confirmation or
        // changing the screen behind the popup.
        return true;
    }
    engine::Debug::Log("[BackKey] Handing the key to the popup " + popup->BackKeyName());
    // The popup is not touched after this call, so its handler may close it.
    popup->OnAndroidBackKey();
    UiSound::Play(UiSound::BuiltInSound::TAP_CANCEL);
    return true;
}
