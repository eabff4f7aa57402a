/*
 * Turns the start-up code's requests into popups of the shared popup manager, and their results
 * into plain answers. Text keys are resolved here, before the parameter record is built. Calls
 * that need an answer open the popup, wait for it to close and then read its result; the others
 * open it and return. Leaving for the title goes through whichever title return is installed, not
 * through the popup manager.
 */
#include "startup/popups/StartupPopupDialogs.h"

#include <memory>
#include <string_view>

#include "core/configuration/ProjectDefinition.h"
#include "core/singletons/Installed.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "outgame/common/GameDataResultPopups.h"
#include "outgame/common/TitleMenuConfirmPopups.h"
#include "outgame/common/TitleReturn.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/common/YesNoSelectionPopup.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using Category = PopupDefinition::PopupCategory;

std::string Text(std::string_view key) {
    return engine::LocalizationSettings::GetLocalizedString(ProjectDefinition::OutGameLocalizeTableName, key);
}

// Looked up on each call and not stored, so a manager that is loaded later is found. A null return
// has already been logged, so callers just stop.
PopupManager* Manager() {
    PopupManager* manager = PopupManager::Instance();
    if (!manager)
        engine::Debug::LogError("[StartupPopups] No PopupManager is loaded; the popup is not shown.");
    return manager;
}

// Opens a popup and completes with its result once it has closed (none when it did not open).
engine::Task<std::shared_ptr<IResultPopup>> OpenAndWaitAsync(Category category,
                                                             std::shared_ptr<OutGamePopupParamBase> param,
                                                             engine::CancellationToken token) {
    PopupManager* manager = Manager();
    if (!manager) co_return nullptr;
    // The same token covers both the opening and the wait for the close.
    PopupControllerBase* popup = co_await manager->OpenPopupAsync(category, std::move(param), token);
    if (!popup) co_return nullptr;
    co_return co_await popup->WaitUntilClosePopup(token);
}

// The clear-cache notice and the failure message both end on the title.
void ForceGoToTitle() {
    // True asks for the title to be loaded again; with false, SceneLoader would only close the
    // popups and fade back in.
    if (ITitleReturn* title = Installed<ITitleReturn>::Get()) title->ForceGoToTitle(true);
}

}  // namespace

void StartupPopupDialogs::OpenMessage(StartupMessage message) {
    // Only closeAction is moved out of the message, so its other members stay readable in whatever
    // order the arguments are evaluated.
    if (PopupManager* manager = Manager())
        manager->OpenPopup(Category::MessagePopup,
                           std::make_shared<MessagePopupParam>(
                               Text(message.titleKey), Text(message.bodyKey), MessagePopup::Size::Small,
                               52.0f, VerticalAlignmentOptions::Geometry, HorizontalAlignmentOptions::Center,
                               std::move(message.closeAction), message.titleAutoSize, message.titleFontSize));
}

engine::Task<bool> StartupPopupDialogs::AskYesNo(StartupQuestion question) {
    auto param = std::make_shared<YesNoSelectionPopupParam>(Text(question.titleKey), Text(question.bodyKey),
                                                            Text(question.yesKey), Text(question.noKey));
    // An empty token is passed, so a caller cannot cancel the question through it. A caller with a
    // token of its own has to check it after the answer, as OpeningMoviePopup::OnSkip does.
    const std::shared_ptr<IResultPopup> result =
        co_await OpenAndWaitAsync(Category::YesNoSelectionPopup, param, {});
    // The cast gives null both for a missing result and for a result of another type, so either
    // one reads as no. Only a Result with IsSelectedYes set gives true.
    const auto* answer = dynamic_cast<const YesNoSelectionPopup::Result*>(result.get());
    co_return answer && answer->IsSelectedYes;
}

void StartupPopupDialogs::OpenWebView(WebViewType type) {
    if (PopupManager* manager = Manager())
        manager->OpenPopup(Category::WebViewPopup, std::make_shared<WebViewPopup::WebViewPopupParam>(type));
}

engine::Task<void> StartupPopupDialogs::ShowTransferResultAsync(bool succeeded,
                                                                engine::CancellationToken token) {
    // The popup's result is dropped: callers learn only that it has closed, or that it did not
    // open.
    co_await OpenAndWaitAsync(Category::GameDataTransferResultPopup,
                              std::make_shared<GameDataTransferResultPopupParam>(succeeded), token);
}

engine::Task<bool> StartupPopupDialogs::ConfirmClearCacheAsync() {
    PopupManager* manager = Manager();
    if (!manager) co_return false;
    // Opened directly and not through OpenAndWaitAsync, because the popup's object is needed for
    // the second wait.
    PopupControllerBase* popup = co_await manager->OpenPopupAsync(
        Category::ClearCacheConfirmPopup, std::make_shared<ClearCacheConfirmPopupParam>());
    if (!popup) co_return false;
    // Taken before the wait, since the popup pointer may no longer be valid after it. The
    // reference can still be asked then, and gives null once the object is gone.
    const engine::ObjectRef<engine::GameObject> confirmation = popup->gameObject();
    const std::shared_ptr<IResultPopup> result = co_await popup->WaitUntilClosePopup();
    // Gone only once its out-animation has ended.
    co_await engine::WaitUntil([confirmation] { return !confirmation.Get(); });
    // The result is held by a shared pointer, so it can still be read after the popup object has
    // gone.
    const auto* decided = dynamic_cast<const ClearCacheConfirmPopupResult*>(result.get());
    co_return decided && decided->IsSelectedDecide;
}

void StartupPopupDialogs::OpenClearCacheResult(bool cleared) {
    // Success has a popup of its own; failure reuses the general message with its default title
    // settings.
    if (cleared) {
        if (PopupManager* manager = Manager())
            manager->OpenPopup(Category::ClearCachePopup, std::make_shared<ClearCachePopupParam>());
        return;
    }
    StartupMessage failure;
    failure.titleKey = "KEY_CLEAR_CACHE_FAILED_TITLE";
    failure.bodyKey = "KEY_CLEAR_CACHE_FAILED_BODY";
    // Runs when the message closes, not when it opens, so the player can read it first. It
    // captures nothing and so does not depend on this dialogs object still existing.
    failure.closeAction = [] { ForceGoToTitle(); };
    OpenMessage(std::move(failure));
}

void StartupPopupDialogs::ReloadTitleScene() {
    if (ITitleReturn* title = Installed<ITitleReturn>::Get()) {
        // The title is normally the active scene here, and SceneLoader skips a change to the
        // active scene unless it is forced.
        title->GoToTitleScene(true);
    } else {
        engine::Debug::LogError("[StartupPopups] No title return is installed; the title is not reloaded.");
    }
}
