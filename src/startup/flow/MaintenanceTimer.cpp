/*
 * Turns an announced maintenance time into one cancellable background wait that ends in a popup
 * and a return to the title. UpdateMaintenanceTime cancels the running wait through its token
 * source and starts a new coroutine with a fresh token. The coroutine is static and holds only the
 * time and the token, so it never touches the timer, which may be destroyed meanwhile. Cancelling
 * the source is what ends it early.
 */
#include "startup/flow/MaintenanceTimer.h"

#include <exception>
#include <utility>

#include "core/errors/StandardErrors.h"
#include "core/time/TimeUtility.h"
#include "engine/task/Waits.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "startup/flow/SceneLoader.h"

namespace {

bool OnOutgameScene() {
    const SceneLoader* loader = SceneLoader::Instance();
    return loader && loader->GetCurrentSceneName() == SceneLoader::SceneName::Outgame;
}

// Looked up afresh at each use, so that no pointer to the manager is kept across the waits.
PopupManager& Popups() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        throw InvalidOperationException("The maintenance notice needs a PopupManager in the loaded scenes");
    return *popups;
}

}  // namespace

MaintenanceTimer::~MaintenanceTimer() {
    CancelPending();
}

void MaintenanceTimer::CancelPending() {
    if (_internalCts) _internalCts->Cancel();
    _internalCts.reset();
}

// The old wait goes first, so 0 or a start already reached leaves none running. With the clock at
// 1000, an announced 1000 starts nothing, while 1001 starts a wait.
void MaintenanceTimer::UpdateMaintenanceTime(std::int64_t maintenanceUnixTime) {
    CancelPending();
    if (maintenanceUnixTime == 0) return;
    if (TimeUtility::GetUnixTimeNow() >= maintenanceUnixTime) return;
    _internalCts = std::make_unique<engine::CancellationTokenSource>();
    WaitAndHandleMaintenanceAsync(maintenanceUnixTime, _internalCts->Token()).Forget();
}

engine::Task<void> MaintenanceTimer::WaitAndHandleMaintenanceAsync(std::int64_t maintenanceUnixTime,
                                                                   engine::CancellationToken ct) {
    using engine::PlayerLoopTiming;
    using engine::WaitResult;
    try {
        // Each frame on the game clock, so that a server sync meanwhile moves the start with it.
        WaitResult result =
            co_await engine::WaitUntil(
                [maintenanceUnixTime] { return TimeUtility::GetUnixTimeNow() >= maintenanceUnixTime; },
                PlayerLoopTiming::Update, ct)
                .OrCanceled();
        if (result == WaitResult::Canceled) co_return;
        // Tested before the first delay, so a player already in the out-game scene waits no
        // longer. If a battle ends 12 s after the start, the tests at 0, 5 and 10 s fail and the
        // one at 15 s goes on.
        while (!OnOutgameScene()) {
            result =
                co_await engine::Delay(RetryIntervalSeconds, true, PlayerLoopTiming::Update, ct).OrCanceled();
            if (result == WaitResult::Canceled) co_return;
        }
        auto param = std::make_shared<MaintenancePopupParam>(
            GameTextStringExtensions::GetOutGameLocalizedString(kMaintenanceTextKey));
        PopupControllerBase* opened = co_await Popups().OpenPopupAsync(
            PopupDefinition::PopupCategory::MaintenanceSmallPopup, param, ct);
        // The popup may be destroyed during the wait, so it is watched through an ObjectRef, which
        // then reads as none; the raw pointer would dangle.
        const engine::ObjectRef<PopupControllerBase> popup(opened);
        result = co_await engine::WaitUntil([&popup] { return !popup.Get(); }, PlayerLoopTiming::Update, ct)
                     .OrCanceled();
        if (result == WaitResult::Canceled) co_return;
        Popups().DestroyAllPopup();
        if (SceneLoader* loader = SceneLoader::Instance()) co_await loader->GoToTitleSceneAsync(false, false);
    } catch (const engine::OperationCanceledException&) {
        // A newer announcement or none: nothing more to do.
    }
}

std::shared_ptr<MaintenanceTimer>& MaintenanceTimerProvider::Context() {
    static std::shared_ptr<MaintenanceTimer> context;
    return context;
}

MaintenanceTimer& MaintenanceTimerProvider::Get() {
    return *GetShared();
}

std::shared_ptr<MaintenanceTimer> MaintenanceTimerProvider::GetShared() {
    std::shared_ptr<MaintenanceTimer>& context = Context();
    if (!context) context = std::make_shared<MaintenanceTimer>();
    return context;
}

void MaintenanceTimerProvider::Reset() {
    Context().reset();
}
