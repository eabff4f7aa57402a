/*
 * Subscribes to the hub in Start, unsubscribes in OnDestroy, and handles a published exception in
 * a detached coroutine: choose and open a popup, wait for it to vanish, then ask the SceneLoader
 * for the title. isRunning is the gate, held across all the awaits by a scope guard. A missing
 * PopupManager or SceneLoader ends the handling with an InvalidOperationException.
 */
#include "startup/flow/KorvoCriticalExceptionManager.h"

#include <memory>
#include <string>

#include "core/errors/StandardErrors.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Waits.h"
#include "outgame/common/CriticalErrorPopup.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/flow/CriticalExceptionPopupTable.h"
#include "startup/flow/SceneLoader.h"

namespace {

using Hub = ExceptionHandler<KorvoCriticalException>;
using Category = PopupDefinition::PopupCategory;

template <class T>
T& Required(T* instance, const char* what) {
    if (!instance)
        throw InvalidOperationException(std::string("The critical-exception hub needs a ") + what +
                                        " in the loaded scenes");
    return *instance;
}

}  // namespace

void KorvoCriticalExceptionManager::Start() {
    // RaiseEvent adds the handler, despite its name. OnDestroy has to bind the same method and
    // object to remove it.
    Hub::RaiseEvent(Hub::HandleException::Bind<&KorvoCriticalExceptionManager::OnReceivedException>(*this));
    subscribed_ = true;
}

void KorvoCriticalExceptionManager::OnDestroy() {
    if (subscribed_)
        Hub::RemoveEvent(
            Hub::HandleException::Bind<&KorvoCriticalExceptionManager::OnReceivedException>(*this));
    subscribed_ = false;
}

void KorvoCriticalExceptionManager::OnReceivedException(const ExceptionPtr& exception) {
    OnReceivedExceptionCoreAsync(exception).Forget();
}

// Takes the pointer by value, so the coroutine keeps its own copy after the publisher's reference
// has gone.
engine::Task<void> KorvoCriticalExceptionManager::OnReceivedExceptionCoreAsync(ExceptionPtr exception) {
    // No await lies between this test and the set, so on the main thread two exceptions cannot
    // both get through.
    if (isRunning) co_return;
    isRunning = true;
    // Reopens the gate on normal return and on a throw alike; a flag left set would drop each
    // later exception.
    struct ClearWhenDone {
        bool& running;
        ~ClearWhenDone() { running = false; }
    } const clear{isRunning};

    // Read before the popup opens, so the choice rests on the scenes present when the handling
    // began.
    bool shouldGoToTitle = !SceneLoader::HasScene(SceneLoader::SceneName::Title);
    PopupManager& popups = Required(PopupManager::Instance(), "PopupManager");
    PopupControllerBase* opened = nullptr;
    if (const std::optional<std::string> notice =
            CriticalExceptionPopupTable::MaintenanceTextOf(exception.get())) {
        opened = co_await popups.OpenPopupAsync(Category::MaintenancePopup,
                                                std::make_shared<MaintenancePopupParam>(*notice));
    } else {
        const std::optional<CriticalErrorPopup::PopupType> type =
            CriticalExceptionPopupTable::PopupTypeOf(exception.get());
        if (!type)
            throw NotImplementedException(std::string("No popup is defined for the critical exception: ") +
                                          (exception ? exception->what() : "none"));
        // A failed asset download reloads the title even when the title scene is already there,
        // where the flag would be false.
        if (*type == CriticalErrorPopup::PopupType::FetchableDownload) shouldGoToTitle = true;
        // The exception is not null here: PopupTypeOf gives no type for null, and that case has
        // already thrown.
        opened = co_await popups.OpenPopupAsync(
            Category::CriticalErrorPopup,
            std::make_shared<CriticalErrorPopupParam>(*type, exception->what()));
    }
    // A raw pointer would dangle once the popup is destroyed, while the reference then yields null
    // and ends the wait. If no popup was opened, the reference is null from the start and the wait
    // has nothing to wait for.
    const engine::ObjectRef<PopupControllerBase> popup(opened);
    co_await engine::WaitUntil([&popup] { return !popup.Get(); }, engine::PlayerLoopTiming::Update);
    // Looked up after the wait, so no SceneLoader pointer is held while the user reads the popup.
    co_await Required(SceneLoader::Instance(), "SceneLoader").ForceGoToTitleAsync(shouldGoToTitle);
}
