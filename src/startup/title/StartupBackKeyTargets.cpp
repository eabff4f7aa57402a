/*
 * Answers the back key manager's questions by looking up the scene loader, popup manager and
 * screen manager afresh on each call, so no pointer to them is kept. A missing singleton gives a
 * neutral answer, such as Other or null, or makes the action do nothing. Awake registers this
 * object and OnDestroy withdraws it. Confirmations run as a coroutine that carries the destroy
 * token across the player's decision.
 */
#include "startup/title/StartupBackKeyTargets.h"

#include <utility>
#include <vector>

#include "core/device/AndroidBackKeyManager.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/flow/SceneLoader.h"
#include "startup/popups/StartupPopupNeighbours.h"

void StartupBackKeyTargets::Awake() {
    if (AndroidBackKeyManager* backKey = AndroidBackKeyManager::Instance()) backKey->SetTargets(this);
}

// Withdraws the raw pointer given in Awake, so the manager does not keep one to a destroyed
// component.
void StartupBackKeyTargets::OnDestroy() {
    if (AndroidBackKeyManager* backKey = AndroidBackKeyManager::Instance()) backKey->SetTargets(nullptr);
}

IBackKeyTargets::SceneKind StartupBackKeyTargets::CurrentScene() const {
    const SceneLoader* loader = SceneLoader::Instance();
    // A missing loader is treated as None, which has no case of its own and so ends as Other.
    switch (loader ? loader->GetCurrentSceneName() : SceneLoader::SceneName::None) {
        case SceneLoader::SceneName::Title:
            return SceneKind::Title;
        case SceneLoader::SceneName::Outgame:
            return SceneKind::Outgame;
        case SceneLoader::SceneName::Ingame:
            return SceneKind::Ingame;
        default:
            return SceneKind::Other;
    }
}

IBackKeyTargets::ScreenKind StartupBackKeyTargets::CurrentScreen() const {
    const OutGameManager* screens = OutGameManager::Instance();
    return screens ? screens->CurrentScreenKind() : ScreenKind::Other;
}

void StartupBackKeyTargets::ReturnToHome() {
    if (OutGameManager* screens = OutGameManager::Instance()) screens->ReturnToHome();
}

// The newest shown popup, front ones first: a popup that switched itself off without closing (the
// opening movie's) takes no key.
IBackKeyPopup* StartupBackKeyTargets::FrontPopup() {
    const PopupManager* manager = PopupManager::Instance();
    if (!manager) return nullptr;
    // The front list is searched first and each list from its end, where the newest entry is. With
    // popups A, B and an inactive front popup C, C is skipped and B is returned.
    for (const std::vector<PopupManager::PopupInfo>* list : {&manager->frontPopups(), &manager->popups()})
        for (auto info = list->rbegin(); info != list->rend(); ++info)
            if (PopupControllerBase* popup = info->Controller.Get();
                popup && popup->gameObject()->activeInHierarchy())
                return popup;
    return nullptr;
}

void StartupBackKeyTargets::OpenConfirmation(const std::string& titleKey, const std::string& bodyKey,
                                             std::function<void()> onYes) {
    // The strings are passed on as copies, since the coroutine can outlast the references given
    // here.
    ConfirmAsync(titleKey, bodyKey, std::move(onYes), GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> StartupBackKeyTargets::ConfirmAsync(std::string titleKey, std::string bodyKey,
                                                       std::function<void()> onYes,
                                                       engine::CancellationToken token) {
    StartupQuestion question;
    question.titleKey = std::move(titleKey);
    question.bodyKey = std::move(bodyKey);
    question.yesKey = "KEY_COMMON_OK";
    question.noKey = "KEY_CANCEL_LABEL";
    const bool yes = co_await Installed<IStartupDialogs>::Get()->AskYesNo(std::move(question));
    // The token is checked after the wait because the component may have been destroyed while the
    // question was open; onYes is then dropped even for a yes.
    if (yes && !token.IsCancellationRequested()) onYes();
}

void StartupBackKeyTargets::GoToTitle() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->GoToTitleSceneAsync(false, true).Forget();
}
