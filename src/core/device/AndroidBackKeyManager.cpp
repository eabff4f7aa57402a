#include "core/device/AndroidBackKeyManager.h"

#include "core/device/ApplicationQuitManager.h"
#include "core/sound/UiSound.h"
#include "engine/ui/Input.h"

void AndroidBackKeyManager::Start() {
    for (BlockFlag* flag : {&isTouchGuardEnable, &isLoginInProgress, &isChangeSceneInProgress,
                            &isRequestInProgress, &isPopupInitialiseInProgress, &isGachaInProgress})
        flag->Clear();
}

bool AndroidBackKeyManager::IsBlocked() const {
    return isTouchGuardEnable || isLoginInProgress || isChangeSceneInProgress || isRequestInProgress ||
           isPopupInitialiseInProgress || isGachaInProgress;
}

void AndroidBackKeyManager::Update() {
    if (IsBlocked() || !targets_ || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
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
    if (targets_->IsGuidedTutorialStepRunning() || TryExecuteBackKeyForPopup()) return;
    const IBackKeyTargets::ScreenKind screen = targets_->CurrentScreen();
    if (screen == IBackKeyTargets::ScreenKind::NoBackKey || targets_->IsFirstQuestTutorialRunning()) return;
    if (screen == IBackKeyTargets::ScreenKind::Home) {
        IBackKeyTargets* targets = targets_;
        targets_->OpenConfirmation("KEY_BACK_TO_TITLE_CONFIRM_TITLE", "KEY_BACK_TO_TITLE_CONFIRM_LABEL",
                                   [targets] { targets->GoToTitle(); });
    } else {
        targets_->ReturnToHome();
    }
    UiSound::Play(UiSound::BuiltInSound::TAP_CANCEL);
}

void AndroidBackKeyManager::RouteTitle() {
    if (TryExecuteBackKeyForPopup()) return;
    targets_->OpenConfirmation("KEY_APPLICATION_QUIT_CONFIRM_TITLE", "KEY_APPLICATION_QUIT_CONFIRM_LABEL",
                               [] { ApplicationQuitManager::QuitApplication(); });
    UiSound::Play(UiSound::BuiltInSound::TAP_CANCEL);
}

bool AndroidBackKeyManager::TryExecuteBackKeyForPopup() {
    IBackKeyPopup* popup = targets_ ? targets_->FrontPopup() : nullptr;
    if (!popup) return false;
    if (popup->IsEnableAndroidBackKey()) {
        popup->OnAndroidBackKey();
        UiSound::Play(UiSound::BuiltInSound::TAP_CANCEL);
    }
    return true;
}
